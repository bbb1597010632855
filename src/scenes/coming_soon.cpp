// A plain "coming soon" screen for places that are not built yet; its back
// button returns to the classroom (or to the splash from the classroom).
#include "app/app_scene.h"
#include "scenes/scenes.h"

namespace cb::scenes {
namespace {

class ComingSoon : public AppScene {
 public:
  explicit ComingSoon(AppContext& ctx) : AppScene(ctx) {}

  Ref<Group> create(Scope& scope) override {
    scope_ = &scope;
    setFullVolume(mixer());
    std::string id = engine().scenes().currentId();
    backTo_ = id == "classroom" ? "splash" : "classroom";
    root_ = stage().newGroup();
    auto bg = stage().newRect(root_, 240, 160, 480, 320);
    bg->setFillColor({250, 244, 220, 255});
    auto title = stage().newText(root_, "Coming soon", 240, 140, "Print Bold", 36);
    title->setFillColor({60, 90, 160, 255});
    auto label = stage().newText(root_, id, 240, 185, "", 12);
    label->setFillColor({120, 120, 120, 255});
    newBackButton(root_, [this] {
      stopActiveChannels(mixer());
      gotoScene(backTo_);
    });
    return root_;
  }

  void clean() override {
    if (root_) root_->removeSelf();
  }

 private:
  Ref<Group> root_;
  std::string backTo_;
};

}  // namespace

std::unique_ptr<Scene> makeComingSoon(AppContext& ctx) { return std::make_unique<ComingSoon>(ctx); }

}  // namespace cb::scenes
