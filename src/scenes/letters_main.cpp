// The letters menu: the alphabet picture with an invisible hotspot over
// each drawn letter (a tap says the letter and opens it), and the way back
// to the classroom.
#include <memory>
#include <string>

#include "app/app_scene.h"
#include "layout/buttons_layout.h"
#include "layout/letters_menu_layout.h"
#include "layout/stars_layout.h"
#include "platform/engine.h"
#include "scenes/common/menu_stars.h"
#include "scenes/common/tile_opener.h"
#include "scenes/scenes.h"

namespace cb::scenes {
namespace {

class LettersMain : public AppScene {
 public:
  explicit LettersMain(AppContext& ctx) : AppScene(ctx) {}

  Ref<Group> create(Scope& scope) override {
    scope_ = &scope;
    const auto& pic = layout::kLettersMenuPicture;
    root_ = stage().newGroup();
    stage().newImage(root_, pic.path, pic.w, pic.h, pic.cx, pic.cy);
    // Not moved or scaled: hotspot centres are stage coordinates.
    menu_ = stage().newGroup(root_);
    setFullVolume(mixer());
    store::Stars stars = readKeptStars(engine().device().documentsDirectory(), engine().console());
    for (const auto& spot : layout::kLetterHotspots) {
      addHotspot(spot);
      if (stars.hasAny(spot.letter))
        addTileStar(stage(), menu_, spot.area, layout::kMenuStarSize, layout::kLettersMenuStarInset, spot.letter);
    }
    addBackButton();
    return root_;
  }

  void clean() override {
    opener_.stop(scope());
    if (menu_) menu_->removeSelf();
  }

 private:
  void addHotspot(const layout::LetterHotspot& spot) {
    auto r = newHitArea(menu_, spot.area, std::string("hotspot ") + spot.letter);
    r->id = std::string(1, spot.letter);
    r->onTap([this, area = spot.area, letter = r->id](const TapEvent&) {
      opener_.open(scope(), menu_, area, "audio/letters/" + state().soundSuffix + letter + ".mp3",
                   "scenes.letters." + letter);
      return true;
    });
  }

  void addBackButton() {
    newBackButton(menu_, [this] {
      opener_.cancel();
      stopActiveChannels(mixer());
      gotoScene("classroom");
    });
  }

  Ref<Group> root_, menu_;
  TileOpener opener_;
};

}  // namespace

std::unique_ptr<Scene> makeLettersMain(AppContext& ctx) { return std::make_unique<LettersMain>(ctx); }

}  // namespace cb::scenes
