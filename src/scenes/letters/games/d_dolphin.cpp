// Letter d: a dolphin in the sea follows the finger up and down and
// catches the fish that swim in from the left into its head; bubbles rise
// between them and the waves rock gently to and fro.
#include <span>
#include <vector>

#include "layout/letter_d_layout.h"
#include "platform/physics/physics.h"
#include "scenes/common/rising_bubbles.h"
#include "scenes/letters/letter_frame.h"

namespace cb::scenes::letters {
namespace {

constexpr Vec2 kGravity{0, 0};

// Waves: five strips that glide 20 units right and back, a second each way.
constexpr double kWaveXs[5] = {30, 130, 230, 330, 430};
constexpr double kWaveY = 190;
constexpr double kWaveShift = 20;
constexpr double kWaveMs = 1000;

// The dolphin and its steering.
constexpr Vec2 kDolphinAt{390, 172.8};
constexpr double kDolphinSequenceMs = 1400;
constexpr double kSteerTickMs = 1;  // fires at most once a frame
constexpr double kSteerStep = 4;
constexpr double kSteerDeadband = 2;
// It steps down only while its lowest step keeps the whole dolphin on the stage.
constexpr double kDolphinLowest = kStageHeight - layout::kDolphinReachBelow - kSteerStep, kDolphinHighest = 80;

// Fish: in at the left, 7 units a frame to the right, gone at x 500.
constexpr double kFishStartX = -30;
constexpr int kFishMinY = 80, kFishMaxY = 280;
constexpr double kFishStep = 7;
constexpr double kFishGoneX = 500;
constexpr int kFirstFishFrame = 40;
constexpr int kFishGapMin = 10, kFishGapMax = 40;

// Bubbles: from below the stage, rising 1 or 2 units a frame and turning.
constexpr int kBubbleFrame = 30;
// With these values a bubble at speed 1 is removed after 281 frames (360 - 281 = 79, above the 80
// mark) and one at speed 2 after 141.
constexpr BubbleRise kBubbles{0, int(kStageWidth), 360, 80, 0.5};

constexpr const char* kClicks = "audio/letters/letterD/dolphinclicks.mp3";
constexpr double kClicksVolume = 0.3;

// The corners run round the edge from the top left, so consecutive points are always neighbours
// and the outline never crosses itself.
std::vector<Vec2> corners(const layout::Area& a) {
  return {{a.left(), a.top()}, {a.right(), a.top()}, {a.right(), a.bottom()}, {a.left(), a.bottom()}};
}

std::vector<Vec2> outline(std::span<const layout::Pivot> points) {
  std::vector<Vec2> out;
  for (const auto& p : points) out.push_back({p.x, p.y});
  return out;
}

class DolphinGame : public LetterGame {
 public:
  void build(LetterFrame& frame) override;
  void stop() override;
  void clean() override;

 private:
  int draw(int lo, int hi) { return frame_->engine().dice().between(lo, hi); }
  void buildWaves();
  void rockWaves(double by);
  void buildDolphin();
  bool onSeaTouch(const TouchEvent& e);
  void steer();
  void step();
  void addFish();
  void moveFishAndBubbles();
  void onContact(const physics::Contact& c);

  LetterFrame* frame_ = nullptr;
  std::shared_ptr<physics::World> world_;
  Ref<Group> waves_, swimmers_;
  Ref<Sprite> dolphin_;
  SheetPtr fishSheet_;
  std::vector<Ref<Image>> fish_;
  RisingBubbles bubbles_;
  int frameCount_ = 0;
  int nextFish_ = kFirstFishFrame;
  double fingerY_ = 0;
  TweenId waveTween_;
  TimerId steerTimer_;
  bool steering_ = false;
  FrameListenerId stepper_;
  SoundId clicks_ = 0;
};

void DolphinGame::build(LetterFrame& frame) {
  frame_ = &frame;
  world_ = physics::World::create(frame.scope(), kGravity);
  clicks_ = frame.scope().loadSound(kClicks);
  fishSheet_ = frame.stage().newImageSheet(layout::kDolphinFishSheet.path, layout::kDolphinFishSheet.frameWidth,
                                           layout::kDolphinFishSheet.frameHeight,
                                           layout::kDolphinFishSheet.frames());
  // The waves go into the game layer before the swimmers, which puts fish and bubbles in front of
  // them. The swimmers group must exist before bubbles_.build takes it as parent.
  buildWaves();
  swimmers_ = frame.stage().newGroup(frame.gameLayer());
  swimmers_->name = "swimmers";
  bubbles_.build(frame.stage(), swimmers_, kBubbles);
  buildDolphin();

  auto background = frame.background();
  if (background.valid() && background->numChildren() > 0)
    background->child(0)->onTouch([this](const TouchEvent& e) { return onSeaTouch(e); });

  stepper_ = frame.scope().onFrame([this] { step(); });
  world_->onContact([this](const physics::Contact& c) { onContact(c); });
}

void DolphinGame::buildWaves() {
  waves_ = frame_->stage().newGroup(frame_->gameLayer());
  waves_->name = "waves";
  for (double x : kWaveXs) {
    auto wave = frame_->stage().newImage(waves_, layout::kDolphinSea, layout::kDolphinSeaWidth,
                                         layout::kDolphinSeaHeight, x, kWaveY);
    wave->name = "wave";
  }
  rockWaves(kWaveShift);
}

// Glides the waves to `to` over a second, then back, for ever.
void DolphinGame::rockWaves(double to) {
  waveTween_ = frame_->scope().tween(waves_, {.x = to}, kWaveMs, [this, to] { rockWaves(to == 0 ? kWaveShift : 0); },
                                     0, Easing::InOutQuad);
}

void DolphinGame::buildDolphin() {
  const auto& s = layout::kDolphinSheet;
  auto sheet = frame_->stage().newImageSheet(s.path, s.frameWidth, s.frameHeight, layout::kDolphinFrames);
  SpriteSequence move{"move", 1, layout::kDolphinFrames, {}, kDolphinSequenceMs, 0, LoopDirection::Bounce};
  dolphin_ = frame_->stage().newSprite(frame_->foreground(), sheet, {move});
  dolphin_->name = "dolphin";
  dolphin_->setPosition(kDolphinAt.x, kDolphinAt.y);
  dolphin_->setSequence("move");
  dolphin_->play();
  // At its lowest the dolphin swims under the caption, not over its letters.
  if (auto caption = frame_->captionText()) caption->toFront();
  world_->addBody(dolphin_, {.type = physics::BodyType::Static,
                             .shapes = {physics::Shape::polygon(outline(layout::kDolphinHead))},
                             .sensor = true});
}

// The sea steers the dolphin towards the finger's height.
bool DolphinGame::onSeaTouch(const TouchEvent& e) {
  auto& scope = frame_->scope();
  switch (e.phase) {
    case TouchPhase::Began:
    case TouchPhase::Moved:
      fingerY_ = e.y;
      // Started once per touch: restarting it on every move would hold it
      // back for as long as the finger keeps moving.
      if (!steering_) steerTimer_ = scope.timer(kSteerTickMs, [this] { steer(); }, 0);
      steering_ = true;
      break;
    case TouchPhase::Ended:
    case TouchPhase::Cancelled:
      scope.cancel(steerTimer_);
      steering_ = false;
      break;
  }
  return true;
}

void DolphinGame::steer() {
  if (!dolphin_) return;
  double y = dolphin_->y;
  // The limits are tested before the step, so the dolphin can pass them by less than one step:
  // from 172.8 it gets down to 292.8 and up to 76.8. For a finger at 200 it takes seven steps to
  // 200.8 and rests there, inside the deadband.
  if (fingerY_ >= y + kSteerDeadband && y <= kDolphinLowest)
    dolphin_->y = y + kSteerStep;
  else if (fingerY_ <= y - kSteerDeadband && y >= kDolphinHighest)
    dolphin_->y = y - kSteerStep;
}

void DolphinGame::step() {
  ++frameCount_;
  // The count restarts with each fish, and the fish is tested first. A bubble therefore comes only
  // when the drawn gap is 31 to 40; with a gap of 30 or less the count is reset before the
  // bubble's turn. The first round, with its gap of 40, gives a bubble at frame 30.
  if (frameCount_ == nextFish_) {
    addFish();
    frameCount_ = 0;
    nextFish_ = draw(kFishGapMin, kFishGapMax);
  } else if (frameCount_ == kBubbleFrame) {
    bubbles_.add(frame_->engine().dice());
  }
  moveFishAndBubbles();
}

void DolphinGame::addFish() {
  const auto& s = layout::kDolphinFishSheet;
  auto fish = frame_->stage().newImageFromSheet(swimmers_, fishSheet_, draw(1, s.frames()), s.frameWidth,
                                                s.frameHeight);
  fish->name = "fish";
  fish->setPosition(kFishStartX, draw(kFishMinY, kFishMaxY));
  world_->addBody(fish, {.type = physics::BodyType::Dynamic,
                         .shapes = {physics::Shape::polygon(corners(layout::kDolphinFishBody))},
                         .sensor = true});
  fish_.push_back(fish);
}

void DolphinGame::moveFishAndBubbles() {
  bubbles_.step();
  for (auto& f : fish_) {
    if (!f) continue;
    f->x += kFishStep;
    // From -30 in steps of 7 a missed fish reaches 502 on its 76th move and is removed. Caught
    // fish, already removed by onContact, are skipped above and lose their entries below.
    if (f->x >= kFishGoneX) f->removeSelf();
  }
  std::erase_if(fish_, [](const Ref<Image>& f) { return !f; });
}

void DolphinGame::onContact(const physics::Contact& c) {
  if (c.phase != physics::ContactPhase::Began || !c.involves(dolphin_)) return;
  auto fish = c.other(dolphin_);
  if (!fish || fish->name != "fish") return;
  frame_->scope().play(clicks_, {.volume = kClicksVolume});
  fish->removeSelf();
}

void DolphinGame::stop() {
  if (!frame_) return;
  auto& scope = frame_->scope();
  scope.cancel(waveTween_);
  scope.cancel(steerTimer_);
  if (stepper_) scope.remove(stepper_);
  if (world_) world_->onContact({});
}

void DolphinGame::clean() {
  if (frame_) frame_->scope().disposeSound(clicks_);
}

}  // namespace

std::unique_ptr<LetterGame> makeDolphinGame() { return std::make_unique<DolphinGame>(); }

}  // namespace cb::scenes::letters
