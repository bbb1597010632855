#pragma once
// What the grown-ups' corner controls, kept in the store's settings table:
// the volume of voices, music and effects, and the child lock.
#include <string>

#include "app/app_context.h"
#include "platform/audio/sound_levels.h"
#include "store/app_store.h"

namespace cb {

// Voices are the narration (files carrying the language prefix, and the
// spoken clock, shapes and laughs); music the loops, tunes and the music
// room's notes; everything else is an effect.
VolumeKind classifySound(const std::string& path, const std::string& soundSuffix);

// Reads the settings (creating their table when missing) and applies them.
void loadSettings(AppContext& ctx);
// Applies the settings in the app state: levels at once, the lock.
void applySettings(AppContext& ctx);
// Changes one setting by name ("voices", "music", "effects": 0 to 4;
// "childLock": "on" or "off"), applies and stores it; false for anything else.
bool changeSetting(AppContext& ctx, const std::string& name, const std::string& value);

// The volume a step stands for: 0, 0.25, 0.5, 0.75, 1.
double volumeOfStep(int step);

}  // namespace cb
