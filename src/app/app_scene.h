#pragma once
// Base of the app's scenes: the shared context and the small helpers every
// screen uses (buttons with compensation scales, switching scenes).
#include <string>

#include "app/app_context.h"
#include "app/audio.h"
#include "layout/buttons_layout.h"
#include "layout/layout_types.h"
#include "platform/scene/scene.h"
#include "platform/scene/scope.h"

namespace cb {

class AppScene : public Scene {
 public:
  // What a scene, and a game inside one, works with.
  Engine& engine() { return ctx_.engine; }
  Stage& stage() { return ctx_.engine.stage(); }
  Mixer& mixer() { return ctx_.engine.mixer(); }
  AppState& state() { return ctx_.state; }
  Scope& scope() { return *scope_; }

  // An invisible rectangle that still takes touches and taps (alpha 0.01),
  // laid over the drawn thing it stands for.
  Ref<Rect> newHitArea(Ref<Group> parent, const layout::Area& area, const std::string& name) {
    auto r = stage().newRect(parent, area.cx, area.cy, area.w, area.h);
    r->alpha = kHitAreaAlpha;
    r->name = name;
    return r;
  }
  static constexpr double kHitAreaAlpha = 0.01;

 protected:
  explicit AppScene(AppContext& ctx) : ctx_(ctx) {}

  void gotoScene(const std::string& id) { ctx_.engine.scenes().gotoScene(id); }

  // A button picture of size x size, scaled by the button scales and placed
  // by its anchor corner (positions come from the unscaled size).
  Ref<Image> newButton(Ref<Group> parent, const std::string& path, Anchor anchor, double x, double y,
                       double size = 32) {
    auto b = stage().newImage(parent, path, size, size);
    b->setAnchor(anchor);
    b->setPosition(x, y);
    b->setScale(state().buttonXScale, state().buttonYScale);
    return b;
  }

  // The back button of almost every screen, bottom-left at (2, 318);
  // `onTap` runs when it is tapped.
  Ref<Image> newBackButton(Ref<Group> parent, std::function<void()> onTap) {
    const auto& b = layout::kBackButtonPlace;
    auto back = newButton(parent, b.path, Anchor::bottomLeft(), b.x, b.y);
    back->name = "back";
    back->onTap([onTap = std::move(onTap)](const TapEvent&) {
      onTap();
      return true;
    });
    return back;
  }

  AppContext& ctx_;
  Scope* scope_ = nullptr;
};

}  // namespace cb
