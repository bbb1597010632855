/*
 * Flashes a tapped tile, plays its name and changes scene once. The sound's end and a timer both
 * lead to finish(), and whichever comes first wins. The scope is held by reference in both
 * handlers, so it must outlive them.
 */
#include "scenes/common/tile_opener.h"

#include "app/audio.h"
#include "platform/engine.h"

namespace cb::scenes {
namespace {

constexpr double kFlashAlpha = 0.45;
constexpr double kFlashMs = 450;

}  // namespace

void TileOpener::open(Scope& scope, Ref<Group> parent, const layout::Area& area, const std::string& namePath,
                      const std::string& sceneId) {
  if (opening_ || cancelled_) return;
  opening_ = true;
  auto flash = scope.stage().newRect(parent, area.cx, area.cy, area.w, area.h);
  flash->name = "tile flash";
  flash->setFillColor({255, 255, 255, 255});
  flash->alpha = kFlashAlpha;
  flash_ = scope.tween(flash, {.alpha = 0}, kFlashMs);

  if (!name_) name_ = scope.loadSound(namePath);
  int channel = scope.play(name_, 0, 0, [this, &scope, sceneId](bool) { finish(scope, sceneId); });
  // Channel 0 means the name is not playing, so there is nothing to wait for.
  if (channel == 0) {
    finish(scope, sceneId);
    return;
  }
  wait_ = scope.timer(kLongestWaitMs, [this, &scope, sceneId] { finish(scope, sceneId); });
}

void TileOpener::stop(Scope& scope) {
  scope.cancel(wait_);
  scope.cancel(flash_);
}

void TileOpener::finish(Scope& scope, const std::string& sceneId) {
  if (done_ || cancelled_) return;
  // Set before the channels are stopped, so an end callback from the name finds it and returns.
  done_ = true;
  stopActiveChannels(scope.engine().mixer());
  scope.engine().scenes().gotoScene(sceneId);
}

}  // namespace cb::scenes
