/*
 * Turns the grown-ups' settings into sound levels and the device's child lock, and keeps them in a
 * database. The copy in ctx.state.settings is the one that counts while the app runs: loadSettings
 * fills it, changeSetting edits it, and both call applySettings, which pushes it to the engine.
 * classifySound decides which of the three levels a sound file falls under.
 */
#include "app/grownups.h"

#include <array>
#include <charconv>

namespace cb {
namespace {

bool startsWith(const std::string& s, const std::string& prefix) { return s.rfind(prefix, 0) == 0; }

std::string baseName(const std::string& path) {
  auto slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Narration that carries no language prefix in its file name.
constexpr std::array<const char*, 5> kVoiceFolders = {"audio/letters/letterQ/", "audio/letters/letterR/shape_",
                                                      "audio/letters/letterO/wow", "audio/letters/letterW/laugh",
                                                      "audio/spider/giggle"};
constexpr std::array<const char*, 7> kMusic = {
    "audio/school_bk.mp3",          "audio/letters/generic.mp3", "audio/letters/letterB/b.mp3",
    "audio/letters/letterH/background.mp3", "audio/numbers/0/0-space_bk.mp3", "audio/numbers/2/dance.mp3",
    "audio/musicroom/"};

std::unique_ptr<Database> openStore(AppContext& ctx) {
  return store::openAppDatabase(ctx.engine.device().documentsDirectory(), ctx.engine.console());
}

// from_chars must use up the whole text, so "3x", "+3" and an empty value fail, as does 5 when
// there are four steps; `out` keeps its value then.
bool parseStep(const std::string& text, int& out) {
  int v = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (ec != std::errc() || end != text.data() + text.size() || v < 0 || v > store::Settings::kVolumeSteps)
    return false;
  out = v;
  return true;
}

}  // namespace

// Looks for the prefix in the file name and for the listed folders in the whole path. The voice
// tests come first, so "audio/musicroom/EN-do.mp3" with the prefix "EN-" is a voice, not music. An
// empty prefix is skipped, since every name starts with it.
VolumeKind classifySound(const std::string& path, const std::string& soundSuffix) {
  if (!soundSuffix.empty() && startsWith(baseName(path), soundSuffix)) return VolumeKind::Voice;
  for (const char* v : kVoiceFolders)
    if (startsWith(path, v)) return VolumeKind::Voice;
  for (const char* m : kMusic)
    if (startsWith(path, m)) return VolumeKind::Music;
  return VolumeKind::Effect;
}

// The cast keeps step 3 of 4 at 0.75; integer division would give 0.
double volumeOfStep(int step) { return static_cast<double>(step) / store::Settings::kVolumeSteps; }

void loadSettings(AppContext& ctx) {
  // Voices are what the sound policy calls narration: its prefix decides.
  const SoundPolicy* policy = &ctx.engine.sound();
  // Asks for the prefix at each call, because every registered scene sets it anew when it is made.
  ctx.engine.soundLevels().setClassifier(
      [policy](const std::string& path) { return classifySound(path, policy->narrationPrefix()); });
  if (auto db = openStore(ctx)) {
    store::setUpSettings(*db);
    ctx.state.settings = store::readSettings(*db);
  }
  applySettings(ctx);
}

void applySettings(AppContext& ctx) {
  const store::Settings& s = ctx.state.settings;
  SoundLevels& levels = ctx.engine.soundLevels();
  levels.setLevel(VolumeKind::Voice, volumeOfStep(s.voices));
  levels.setLevel(VolumeKind::Music, volumeOfStep(s.music));
  levels.setLevel(VolumeKind::Effect, volumeOfStep(s.effects));
  if (ctx.engine.device().childLocked() != s.childLock) ctx.engine.device().setChildLock(s.childLock);
}

// False means an unknown name or value, and nothing has changed then. When the database does not
// open, the change still holds for this run and the result is true.
bool changeSetting(AppContext& ctx, const std::string& name, const std::string& value) {
  store::Settings& s = ctx.state.settings;
  const char* key = nullptr;
  std::string stored = value;
  if (name == store::kSettingVoices || name == store::kSettingMusic || name == store::kSettingEffects) {
    int step = 0;
    if (!parseStep(value, step)) return false;
    int& target = name == store::kSettingVoices ? s.voices : name == store::kSettingMusic ? s.music : s.effects;
    target = step;
    key = name == store::kSettingVoices ? store::kSettingVoices
          : name == store::kSettingMusic ? store::kSettingMusic
                                         : store::kSettingEffects;
  } else if (name == store::kSettingChildLock) {
    if (value != "on" && value != "off") return false;
    s.childLock = value == "on";
    key = store::kSettingChildLock;
  } else {
    return false;
  }
  applySettings(ctx);
  if (auto db = openStore(ctx)) {
    store::setUpSettings(*db);
    store::writeSetting(*db, key, stored);
  }
  return true;
}

}  // namespace cb
