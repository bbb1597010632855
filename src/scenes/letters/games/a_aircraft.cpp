// Letter a: a small aircraft strip with two red viewfinders. Dragging a
// finder pans a large view of the aircraft under the whole scene, eight
// times as far and the other way: finder 1 the side view, finder 2 the front.
// A finder on the move whooshes.
#include <array>

#include "layout/letter_a_layout.h"
#include "scenes/letters/letter_frame.h"

namespace cb::scenes::letters {
namespace {

using layout::kFinders;

constexpr Color kFinderColour{240, 0, 0, 255};
constexpr double kFinderLine = 2;
constexpr const char* kWhoosh = "audio/letters/letterA/whoosh.mp3";
// While a finder keeps moving, a new whoosh as each one ends.
constexpr double kWhooshMs = 550;

class AircraftGame : public LetterGame {
 public:
  void clean() override {
    if (frame_) frame_->scope().disposeSound(whoosh_);
  }

  void build(LetterFrame& frame) override {
    frame_ = &frame;
    whoosh_ = frame.scope().loadSound(kWhoosh);
    Stage& stage = frame.stage();
    panorama_ = stage.newGroup(frame.gameLayer());
    panorama_->name = "panorama";
    const auto& s = layout::kAircraftStrip;
    stage.newImage(frame.foreground(), s.path, s.w, s.h, s.cx, s.cy)->name = "strip";
    for (int f = 0; f < 2; ++f) buildFinder(f);
  }

 private:
  struct Finder {
    Ref<Rect> rect;
    Vec2 grab;   // finger minus the anchor point
    Vec2 saved;  // the panorama offset this finder left
  };

  void buildFinder(int f) {
    auto r = frame_->stage().newRect(frame_->foreground(), kFinders[f].startX, kFinders[f].startY,
                                     layout::kFinderWidth, layout::kFinderHeight);
    r->setAnchor(Anchor::bottomLeft());
    r->hasFill = false;
    r->strokeWidth = kFinderLine;
    r->setStrokeColor(kFinderColour);
    r->name = f == 0 ? "finder 1" : "finder 2";
    r->onTouch([this, f](const TouchEvent& e) { return onFinder(f, e); });
    finders_[std::size_t(f)].rect = r;
  }

  bool onFinder(int f, const TouchEvent& e) {
    Finder& finder = finders_[std::size_t(f)];
    switch (e.phase) {
      case TouchPhase::Began:
        showView(f);
        frame_->engine().input().setFocus(finder.rect, e.id);
        finder.rect->toFront();
        finder.grab = {e.x - finder.rect->x, e.y - finder.rect->y};
        setPanorama(finder.saved);
        break;
      case TouchPhase::Moved:
        follow(f, e);
        break;
      case TouchPhase::Ended:
      case TouchPhase::Cancelled:
        frame_->engine().input().setFocus({}, e.id);
        finder.saved = {panorama_->x, panorama_->y};
        break;
    }
    return true;
  }

  // The finder follows the finger; the panorama moves eight times as far the
  // other way. At a bound both stop: x first, then y.
  void follow(int f, const TouchEvent& e) {
    Finder& finder = finders_[std::size_t(f)];
    double x = e.x - finder.grab.x, y = e.y - finder.grab.y;
    double px = finder.saved.x + layout::kPanoramaGain * (e.xStart - e.x);
    double py = finder.saved.y + layout::kPanoramaGain * (e.yStart - e.y);
    const auto& lim = kFinders[f];
    if (x <= lim.startX) x = lim.startX, px = 0;
    else if (x >= lim.maxX) x = lim.maxX, px = layout::kPanoramaMinX;
    if (y >= lim.startY) y = lim.startY, py = 0;
    else if (y <= layout::kFinderMinY) y = layout::kFinderMinY, py = layout::kPanoramaMaxY;
    bool moved = x != finder.rect->x || y != finder.rect->y;
    finder.rect->setPosition(x, y);
    setPanorama({px, py});
    if (moved) whooshOnTheMove();
  }

  void whooshOnTheMove() {
    double now = frame_->engine().clock().now();
    if (lastWhoosh_ >= 0 && now - lastWhoosh_ < kWhooshMs) return;
    lastWhoosh_ = now;
    frame_->scope().play(whoosh_);
  }

  void setPanorama(Vec2 offset) { panorama_->setPosition(offset.x, offset.y); }

  // The view's three panels over the sky that fills whatever they leave bare.
  void showView(int f) {
    if (shown_ == f) return;
    while (panorama_->numChildren() > 0) panorama_->child(0)->removeSelf();
    const auto& sky = layout::kAircraftSky;
    auto backdrop = frame_->stage().newImage(panorama_, sky.path, sky.w, sky.h);
    backdrop->setAnchor(Anchor::topLeft());
    backdrop->setPosition(sky.x, sky.y);
    backdrop->name = "sky";
    for (int n = 0; n < 3; ++n)
      frame_->stage().newImage(panorama_, layout::kAircraftViews[f][n], layout::kAircraftPanelSize,
                               layout::kAircraftPanelSize, layout::kAircraftPanelX[n], layout::kAircraftPanelY);
    shown_ = f;
  }

  LetterFrame* frame_ = nullptr;
  Ref<Group> panorama_;
  std::array<Finder, 2> finders_;
  int shown_ = -1;  // no view at start
  SoundId whoosh_ = 0;
  double lastWhoosh_ = -1;
};

}  // namespace

std::unique_ptr<LetterGame> makeAircraftGame() { return std::make_unique<AircraftGame>(); }

}  // namespace cb::scenes::letters
