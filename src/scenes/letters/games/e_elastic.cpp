// Letter e: a child hangs on two elastic bands over a trampoline. Drag the
// child and let go: with a boing it swings back through its rest point,
// each swing smaller, always wholly on the stage. A tap changes the child.
#include <algorithm>
#include <cmath>
#include <limits>

#include "layout/letter_e_layout.h"
#include "scenes/letters/letter_frame.h"

namespace cb::scenes::letters {
namespace {

namespace L = layout;

constexpr int kKidFrames = L::kKidsSheet.frames();
constexpr Color kBandColor{255, 0, 0, 255};
constexpr double kBandWidth = 3;
// A release within this many units of the touch's start, on both axes, is a tap.
constexpr double kTapReach = 5;
// The swing: r = A e^(-kDamping t) sin(kSwingRate t + kPhase), t += kTimeStep per frame.
constexpr double kTimeStep = 0.03;
constexpr double kDamping = 0.5;
constexpr double kSwingRate = 10;
constexpr double kPhase = 1.57075;
constexpr double kPi = 3.14159;
// The child's frame stays wholly on the stage: its centre keeps this far
// from the edges.
constexpr double kKidHalfWidth = L::kKidsSheet.frameWidth / 2.0, kKidHalfHeight = L::kKidsSheet.frameHeight / 2.0;
constexpr const char* kBoing = "audio/letters/letterE/boing.mp3";

class ElasticGame : public LetterGame {
 public:
  void build(LetterFrame& frame) override;
  void stop() override;
  void clean() override;

 private:
  bool onKidTouch(const TouchEvent& e);
  void holdAt(double x, double y);
  void release(const TouchEvent& e);
  double reach(double cosine, double sine) const;
  void swing();
  void stretchBands();

  LetterFrame* frame_ = nullptr;
  Ref<Sprite> kid_;
  Ref<Line> leftBand_, rightBand_;
  FrameListenerId swing_;
  bool dragging_ = false;
  double t_ = 0, amplitude_ = 0, angle_ = 0;
  // The swing's far side is shortened by this much where the stage is nearer.
  double farSide_ = 1;
  SoundId boing_ = 0;
};

void ElasticGame::build(LetterFrame& frame) {
  frame_ = &frame;
  boing_ = frame.scope().loadSound(kBoing);
  Stage& stage = frame.stage();
  const auto& tramp = L::kTrampoline;
  stage.newImage(frame.gameLayer(), tramp.path, tramp.w, tramp.h, tramp.cx, tramp.cy)->name = "trampoline";

  leftBand_ = stage.newLine(frame.gameLayer(), L::kBandLeftX, L::kBandTopY, L::kKidRestX,
                            L::kKidRestY + L::kHarnessDrop);
  rightBand_ = stage.newLine(frame.gameLayer(), L::kBandRightX, L::kBandTopY, L::kKidRestX,
                             L::kKidRestY + L::kHarnessDrop);
  for (auto& band : {leftBand_, rightBand_}) {
    band->setStrokeColor(kBandColor);
    band->strokeWidth = kBandWidth;
    band->name = "band";
  }

  const auto& kids = L::kKidsSheet;
  auto sheet = stage.newImageSheet(kids.path, kids.frameWidth, kids.frameHeight, kKidFrames);
  kid_ = stage.newSprite(frame.foreground(), sheet,
                         {SpriteSequence{.name = "kids", .start = 1, .count = kKidFrames}});
  kid_->name = "kid";
  kid_->setPosition(L::kKidRestX, L::kKidRestY);
  kid_->setFrame(frame.engine().dice().between(1, kKidFrames));
  kid_->onTouch([this](const TouchEvent& e) { return onKidTouch(e); });

  swing_ = frame.scope().onFrame([this] { swing(); });
}

bool ElasticGame::onKidTouch(const TouchEvent& e) {
  switch (e.phase) {
    case TouchPhase::Began:
      frame_->engine().input().setFocus(kid_, e.id);
      dragging_ = true;
      holdAt(e.x, e.y);
      break;
    case TouchPhase::Moved:
      if (dragging_) holdAt(e.x, e.y);
      break;
    case TouchPhase::Ended:
    case TouchPhase::Cancelled:
      release(e);
      break;
  }
  return true;
}

// The child follows the finger as far as the stage's edges.
void ElasticGame::holdAt(double x, double y) {
  kid_->setPosition(std::clamp(x, kKidHalfWidth, kStageWidth - kKidHalfWidth),
                    std::clamp(y, kKidHalfHeight, kStageHeight - kKidHalfHeight));
}

// The swing starts where the child was let go. A tap changes the child and
// leaves it hanging still at its rest point, wherever on the child it landed.
void ElasticGame::release(const TouchEvent& e) {
  frame_->engine().input().setFocus({}, e.id);
  if (!dragging_) return;
  dragging_ = false;
  t_ = 0;
  bool tap = std::abs(e.x - e.xStart) <= kTapReach && std::abs(e.y - e.yStart) <= kTapReach;
  if (tap) {
    kid_->setFrame(kid_->frame() % kKidFrames + 1);
    amplitude_ = 0;
    return;
  }
  double dx = kid_->x - L::kKidRestX, dy = kid_->y - L::kKidRestY;
  amplitude_ = std::hypot(dx, dy);
  angle_ = std::atan2(dy, dx) * 180 / kPi;
  // The first swing back reaches e^(-damping x pi / rate) of the pull; where
  // the stage's edge is nearer than that on the far side, the far side of
  // every swing is shortened in proportion, so the child never leaves it.
  farSide_ = 1;
  if (amplitude_ > 0) {
    double radians = angle_ * kPi / 180;
    double firstSwingBack = amplitude_ * std::exp(-kDamping * kPi / kSwingRate);
    farSide_ = std::min(1.0, reach(-std::cos(radians), -std::sin(radians)) / firstSwingBack);
  }
  frame_->scope().play(boing_);
}

// How far the child's centre can go from its rest point in a direction
// before its frame touches the stage's edge.
double ElasticGame::reach(double cosine, double sine) const {
  double r = std::numeric_limits<double>::infinity();
  auto limit = [&r](double room, double step) {
    if (step > 1e-9) r = std::min(r, room / step);
  };
  limit(kStageWidth - kKidHalfWidth - L::kKidRestX, cosine);
  limit(L::kKidRestX - kKidHalfWidth, -cosine);
  limit(kStageHeight - kKidHalfHeight - L::kKidRestY, sine);
  limit(L::kKidRestY - kKidHalfHeight, -sine);
  return r;
}

void ElasticGame::swing() {
  if (!kid_) return;
  if (!dragging_) {
    t_ += kTimeStep;
    double r = amplitude_ * std::exp(-kDamping * t_) * std::sin(kSwingRate * t_ + kPhase);
    if (r < 0) r *= farSide_;
    double radians = angle_ * kPi / 180;
    kid_->setPosition(L::kKidRestX + r * std::cos(radians), L::kKidRestY + r * std::sin(radians));
  }
  stretchBands();
  kid_->toFront();
}

void ElasticGame::stretchBands() {
  double hx = kid_->x, hy = kid_->y + L::kHarnessDrop;
  leftBand_->setPoints({{0, 0}, {hx - L::kBandLeftX, hy - L::kBandTopY}});
  rightBand_->setPoints({{0, 0}, {hx - L::kBandRightX, hy - L::kBandTopY}});
}

void ElasticGame::stop() {
  if (swing_) frame_->scope().remove(swing_);
}

void ElasticGame::clean() {
  if (frame_) frame_->scope().disposeSound(boing_);
}

}  // namespace

std::unique_ptr<LetterGame> makeElasticGame() { return std::make_unique<ElasticGame>(); }

}  // namespace cb::scenes::letters
