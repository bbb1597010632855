// The numbers menu: the digit pyramid with an invisible area over each
// drawn digit (a touch that ends on one says the digit and opens it),
// scaled as a whole by the button scales over a blank page, and the way
// back to the classroom.
#include <memory>
#include <string>

#include "app/app_scene.h"
#include "layout/buttons_layout.h"
#include "layout/numbers_menu_layout.h"
#include "layout/stars_layout.h"
#include "platform/engine.h"
#include "scenes/common/menu_stars.h"
#include "scenes/common/tile_opener.h"
#include "scenes/scenes.h"

namespace cb::scenes {
namespace {

class NumbersMain : public AppScene {
 public:
  explicit NumbersMain(AppContext& ctx) : AppScene(ctx) {}

  Ref<Group> create(Scope& scope) override {
    scope_ = &scope;
    root_ = stage().newGroup();
    // The blank page that shows around a shrunken menu.
    auto blank = stage().newRect(root_, 0, 0, layout::kStageWidth, layout::kStageHeight);
    blank->setAnchor(Anchor::topLeft());
    blank->name = "blank";

    menu_ = stage().newGroup(root_);
    menu_->name = "menu";
    const auto& pic = layout::kNumbersMenuPicture;
    stage().newImage(menu_, pic.path, pic.w, pic.h, pic.cx, pic.cy);
    setFullVolume(mixer());
    store::Stars stars = readKeptStars(engine().device().documentsDirectory(), engine().console());
    for (const auto& spot : layout::kDigitHotspots) {
      addHotspot(spot);
      if (stars.hasAny(spot.digit))
        addTileStar(stage(), menu_, spot.area, layout::kNumbersMenuStarSize, layout::kNumbersMenuStarInset,
                    spot.digit);
    }
    placeMenu();
    addBackButton();
    return root_;
  }

  void clean() override {
    opener_.stop(scope());
    if (menu_) menu_->removeSelf();
  }

 private:
  void addHotspot(const layout::DigitHotspot& spot) {
    auto r = newHitArea(menu_, spot.area, std::string("hotspot ") + spot.digit);
    r->id = std::string(1, spot.digit);
    r->onTouch([this, area = spot.area, digit = r->id](const TouchEvent& e) {
      if (e.phase == TouchPhase::Ended && e.startedHere)
        opener_.open(scope(), menu_, area, "audio/numbers/" + state().soundSuffix + digit + "-number.mp3",
                     "scenes.numbers." + digit);
      return true;
    });
  }

  // Scales picture and hotspots together, then centres their bounds on the
  // menu's place.
  void placeMenu() {
    menu_->setScale(state().buttonXScale, state().buttonYScale);
    auto b = menu_->stageBounds();
    menu_->x += layout::kNumbersMenuCentreX - (b.xMin + b.xMax) / 2;
    menu_->y += layout::kNumbersMenuCentreY - (b.yMin + b.yMax) / 2;
  }

  void addBackButton() {
    newBackButton(root_, [this] {
      opener_.cancel();
      stopActiveChannels(mixer());
      gotoScene("classroom");
    });
  }

  Ref<Group> root_, menu_;
  TileOpener opener_;
};

}  // namespace

std::unique_ptr<Scene> makeNumbersMain(AppContext& ctx) { return std::make_unique<NumbersMain>(ctx); }

}  // namespace cb::scenes
