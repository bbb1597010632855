// The spider on the classroom wall gets a room of its own: it walks wider
// and wider loops round its web and ends in the middle; a tap on it gives a
// surprise, a big funny spider that zooms at the child with a giggle.
#include <cmath>

#include "app/app_scene.h"
#include "layout/spider_layout.h"
#include "platform/engine.h"
#include "scenes/scenes.h"

namespace cb::scenes {
namespace {

namespace L = layout;

struct WalkPoint {
  double x, y;
};

// The walk, in order; it ends on the web's centre.
constexpr WalkPoint kWalk[43] = {
    {199, 184}, {227, 192}, {250, 191}, {270, 177}, {274, 159}, {265, 140}, {241, 128}, {216, 127}, {195, 139},
    {186, 161}, {177, 134}, {163, 145}, {176, 179}, {197, 207}, {237, 215}, {287, 204}, {301, 172}, {300, 133},
    {276, 104}, {232, 96},  {188, 101}, {164, 112}, {147, 134}, {142, 162}, {141, 192}, {156, 220}, {189, 236},
    {238, 242}, {292, 236}, {321, 209}, {337, 130}, {326, 101}, {300, 79},  {266, 66},  {224, 58},  {175, 62},
    {141, 77},  {115, 119}, {110, 189}, {173, 236}, {163, 263}, {257, 269}, {224, 165},
};
constexpr int kWalkPoints = 43;

constexpr double kStartX = 192, kStartY = 172.8;
constexpr double kWalkMs = 700;
constexpr double kFirstStepMs = 400;
constexpr double kUnitsPerMs = 0.07;
constexpr double kHeadingOffset = 10;
constexpr double kPi = 3.14159265358979323846;
constexpr const char* kGiggle = "audio/spider/giggle.mp3";
constexpr double kOverlayStartScale = 2, kOverlayEndScale = 2.8;
constexpr double kScarySpiderEndScale = 1.4;
constexpr double kZoomMs = 400;

// The heading for a step to (x, y): from the point towards the web's centre.
double headingTowards(const WalkPoint& p) {
  return std::ceil(std::atan2(L::kWebCentreY - p.y, L::kWebCentreX - p.x) * 180 / kPi) + kHeadingOffset;
}

class Spider : public AppScene {
 public:
  explicit Spider(AppContext& ctx) : AppScene(ctx) {}

  Ref<Group> create(Scope& scope) override;
  void clean() override;

 private:
  void buildSpider();
  void walkTo(int index, double ms);
  void arrived(int index);
  void scare();
  void endScare();

  Ref<Group> root_, layer_;
  Ref<Sprite> spider_;
  Ref<Image> overlay_, scarySpider_, back_;
  SoundId giggle_ = 0;
  TweenId walk_, overlayZoom_, spiderZoom_;
};

Ref<Group> Spider::create(Scope& scope) {
  scope_ = &scope;
  mixer().stopAll();
  setFullVolume(mixer());
  giggle_ = scope.loadSound(kGiggle);

  root_ = stage().newGroup();
  const auto& bg = L::kSpiderBackground;
  stage().newImage(root_, bg.path, bg.w, bg.h, bg.cx, bg.cy);
  layer_ = stage().newGroup(root_);
  layer_->name = "spider layer";
  buildSpider();
  walkTo(0, kFirstStepMs);
  back_ = newBackButton(layer_, [this] {
    stopActiveChannels(mixer());
    gotoScene("classroom");
  });
  return root_;
}

void Spider::buildSpider() {
  const auto& s = L::kSpiderWalkSheet;
  auto sheet = stage().newImageSheet(s.path, s.frameWidth, s.frameHeight, s.frames());
  spider_ = stage().newSprite(layer_, sheet, {SpriteSequence{.name = "move", .start = 1, .count = s.frames(),
                                                             .timeMs = kWalkMs, .loopCount = 0}});
  spider_->name = "spider";
  spider_->setPosition(kStartX, kStartY);
  spider_->setSequence("move");
  spider_->play();
  spider_->onTap([this](const TapEvent&) {
    scare();
    return true;
  });
}

// index is 0-based: point 1 of the walk is kWalk[0].
void Spider::walkTo(int index, double ms) {
  const auto& p = kWalk[index];
  walk_ = scope().tween(spider_, {.x = p.x, .y = p.y}, ms, [this, index] { arrived(index); });
}

void Spider::arrived(int index) {
  walk_ = {};
  int next = index + 1;
  if (next >= kWalkPoints) {
    spider_->pause();  // home in the middle of the web
    return;
  }
  const auto& from = kWalk[index];
  const auto& to = kWalk[next];
  spider_->rotation = headingTowards(to);
  walkTo(next, std::hypot(to.x - from.x, to.y - from.y) / kUnitsPerMs);
}

// A copy of the room swells behind a big funny spider; both go when the room's
// zoom ends, and the little spider walks on underneath. The copy takes
// every touch meanwhile, but for the back button, brought in front of it.
void Spider::scare() {
  if (overlay_) return;
  scope().play(giggle_);
  const auto& bg = L::kSpiderBackground;
  overlay_ = stage().newImage(layer_, bg.path, bg.w, bg.h, bg.cx, bg.cy);
  overlay_->name = "scare";
  overlay_->setScale(kOverlayStartScale, kOverlayStartScale);
  overlay_->onTouch([](const TouchEvent&) { return true; });
  overlay_->onTap([](const TapEvent&) { return true; });
  const auto& big = L::kScarySpider;
  scarySpider_ = stage().newImage(layer_, big.path, big.w, big.h, big.cx, big.cy);
  scarySpider_->name = "surprise spider";
  spiderZoom_ = scope().tween(scarySpider_, {.xScale = kScarySpiderEndScale, .yScale = kScarySpiderEndScale}, kZoomMs);
  // The way out stays in front of the surprise and takes its taps.
  if (back_) back_->toFront();
  overlayZoom_ = scope().tween(overlay_, {.xScale = kOverlayEndScale, .yScale = kOverlayEndScale}, kZoomMs,
                               [this] { endScare(); });
}

void Spider::endScare() {
  overlayZoom_ = {};
  spiderZoom_ = {};
  if (scarySpider_) scarySpider_->removeSelf();
  if (overlay_) overlay_->removeSelf();
  overlay_ = {};
  scarySpider_ = {};
}

void Spider::clean() {
  scope().cancel(walk_);
  scope().cancel(overlayZoom_);
  scope().cancel(spiderZoom_);
  scope().disposeSound(giggle_);
  if (layer_) layer_->removeSelf();
  if (root_) root_->removeSelf();
}

}  // namespace

std::unique_ptr<Scene> makeSpider(AppContext& ctx) { return std::make_unique<Spider>(ctx); }

}  // namespace cb::scenes
