#include "app/scene_registry.h"

#include "scenes/scenes.h"

namespace cb {

void registerScenes(AppContext& ctx) {
  SceneManager& sm = ctx.engine.scenes();
  auto add = [&](const char* id, std::unique_ptr<Scene> (*make)(AppContext&)) {
    sm.registerScene(id, [&ctx, make] { return make(ctx); });
  };
  add("splash", scenes::makeSplash);
  // Every place of the app that is not built yet shows the placeholder.
  sm.setFallback([&ctx] { return scenes::makeComingSoon(ctx); });
}

}  // namespace cb
