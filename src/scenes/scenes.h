#pragma once
// Factories of the app's scenes, one per source file.
#include <memory>

#include "app/app_context.h"
#include "platform/scene/scene.h"

namespace cb::scenes {

std::unique_ptr<Scene> makeSplash(AppContext& ctx);
// A plain screen for places not built yet, with a way back.
std::unique_ptr<Scene> makeComingSoon(AppContext& ctx);

}  // namespace cb::scenes
