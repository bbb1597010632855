// Letter g: holding a finger down charges the power bar; lifting it swings
// the golfer, and a lift up and to the right of the ball sends it flying
// down the stepped course, harder the longer the charge, with a short trail
// behind it. A ball that lands by the flag gets a cheer.
#include <array>
#include <cmath>
#include <vector>

#include "layout/letter_g_layout.h"
#include "platform/physics/physics.h"
#include "scenes/letters/letter_frame.h"

namespace cb::scenes::letters {
namespace {

// The world: gravity 10 down; 26 stage units a metre, so that a full charge
// lifted at (300, 100) drops the ball by the flag and the bar's whole range
// of shots lands on the course.
constexpr Vec2 kGravity{0, 10};
constexpr double kUnitsPerMetre = 26;

constexpr Vec2 kGolferAt{57.6, 208};
constexpr double kSwingMs = 800;
constexpr Vec2 kTee{63.6, 236};

constexpr double kBallRadius = 2;
constexpr double kBallDensity = 100;
constexpr double kGroundFriction = 1, kGroundBounce = 0.02;

// The power bar: 1 by 18 at (340, 8), stretched to power x 1.2, red past 30.
constexpr Vec2 kBarAt{340, 8};
constexpr double kBarWidth = 1, kBarHeight = 18;
constexpr Color kBarGreen{0, 180, 0, 255}, kBarRed{220, 0, 0, 255};
constexpr double kBarPerPower = 1.2;
constexpr int kPowerStart = 1, kPowerStep = 2, kPowerMax = 50, kPowerRedAbove = 30;
constexpr double kPowerTickMs = 20;  // fires at most once a frame

// The shot: force = (finger - ball) x power / 20, applied 400 ms after the
// lift when it points up and to the right strongly enough.
constexpr double kShotDelayMs = 400;
constexpr double kForceDivisor = 20;
constexpr double kMinForceX = 20, kMaxForceY = -20;

constexpr double kLostRight = 484, kLostLeft = 0;

// The trail: the ball's last few places in flight, fading and shrinking.
constexpr int kTrailLength = 6;
constexpr double kTrailRadius = 2.6, kTrailAlpha = 0.55;
constexpr Color kTrailColour{255, 255, 255, 255};
// A landing this near the hole, either side, is cheered.
constexpr double kNearFlag = 40;

constexpr const char* kSwingSound = "audio/letters/letterG/golf_swing.mp3";
constexpr const char* kDropSound = "audio/letters/letterG/ball_drop.mp3";
constexpr const char* kCheerSound = "audio/letters/letterG/cheers.mp3";

class GolfGame : public LetterGame {
 public:
  void build(LetterFrame& frame) override;
  void stop() override;
  void clean() override;

 private:
  void buildGround();
  void buildGolfer();
  void putBallOnTee();
  void putPlainBall(Vec2 at);
  bool onCourseTouch(const TouchEvent& e);
  void charge();
  void release(Vec2 finger);
  void shoot(Vec2 force);
  Ref<Image> newBall(Vec2 at);
  void onContact(const physics::Contact& c);
  void step();
  void watchForLostBall();
  void followWithTrail();
  void clearTrail();

  LetterFrame* frame_ = nullptr;
  std::shared_ptr<physics::World> world_;
  Ref<Group> course_;
  Ref<Sprite> golfer_;
  Ref<Image> flag_, ball_;
  Ref<Rect> bar_;
  int power_ = kPowerStart;
  bool inFlight_ = false;
  // The shot's force was applied: only from then on does touching the ground land the ball.
  bool struck_ = false;
  TimerId powerTimer_, shotTimer_;
  FrameListenerId lostBall_;
  std::array<Ref<Circle>, kTrailLength> trail_;
  std::vector<Vec2> trailPoints_;  // newest last
  SoundId swing_ = 0, drop_ = 0, cheer_ = 0;
};

void GolfGame::build(LetterFrame& frame) {
  frame_ = &frame;
  world_ = physics::World::create(frame.scope(), kGravity, kUnitsPerMetre);
  swing_ = frame.scope().loadSound(kSwingSound);
  drop_ = frame.scope().loadSound(kDropSound);
  cheer_ = frame.scope().loadSound(kCheerSound);
  course_ = frame.stage().newGroup(frame.gameLayer());
  course_->name = "course";
  buildGround();
  buildGolfer();
  const auto& f = layout::kGolfFlag;
  flag_ = frame.stage().newImage(course_, f.path, f.w, f.h, f.cx, f.cy);
  flag_->name = "flag";
  for (auto& dot : trail_) {
    dot = frame.stage().newCircle(course_, kTee.x, kTee.y, kTrailRadius);
    dot->setFillColor(kTrailColour);
    dot->isVisible = false;
    dot->name = "trail";
  }
  putBallOnTee();

  auto background = frame.background();
  if (background.valid() && background->numChildren() > 0)
    background->child(0)->onTouch([this](const TouchEvent& e) { return onCourseTouch(e); });
  lostBall_ = frame.scope().onFrame([this] { step(); });
  world_->onContact([this](const physics::Contact& c) { onContact(c); });
}

void GolfGame::buildGround() {
  for (const auto& g : layout::kGolfGround) {
    auto step = frame_->stage().newRect(course_, g.x, g.y, g.w, g.h);
    step->setAnchor(Anchor::topLeft());
    step->alpha = 0.01;
    step->name = "ground";
    world_->addBody(step, {.type = physics::BodyType::Static,
                           .friction = kGroundFriction,
                           .bounce = kGroundBounce});
  }
}

void GolfGame::buildGolfer() {
  const auto& s = layout::kGolferSheet;
  auto sheet = frame_->stage().newImageSheet(s.path, s.frameWidth, s.frameHeight, s.frames());
  SpriteSequence swing{"move", 1, s.frames(), {}, kSwingMs, 1, LoopDirection::Forward};
  golfer_ = frame_->stage().newSprite(course_, sheet, {swing});
  golfer_->name = "golfer";
  golfer_->setPosition(kGolferAt.x, kGolferAt.y);
  golfer_->setSequence("move");
  golfer_->onSequenceEnd = [this] {
    if (golfer_) golfer_->setFrame(1);
  };
}

// The ball's picture, lifted so that its bottom is its body's bottom.
Ref<Image> GolfGame::newBall(Vec2 at) {
  auto ball = frame_->stage().newImage(course_, layout::kGolfBall, layout::kGolfBallSize, layout::kGolfBallSize, at.x,
                                       at.y);
  ball->setAnchor({0.5, layout::kGolfBallAnchorY});
  ball->name = "ball";
  return ball;
}

void GolfGame::putBallOnTee() {
  if (ball_) ball_->removeSelf();
  clearTrail();
  ball_ = newBall(kTee);
  world_->addBody(ball_, {.type = physics::BodyType::Dynamic,
                          .shapes = {physics::Shape::circle(kBallRadius)},
                          .density = kBallDensity});
  if (flag_) flag_->toFront();
}

// A landed ball stays where it fell, a picture without a body.
void GolfGame::putPlainBall(Vec2 at) {
  if (ball_) ball_->removeSelf();
  clearTrail();
  ball_ = newBall(at);
  if (flag_) flag_->toFront();
}

bool GolfGame::onCourseTouch(const TouchEvent& e) {
  if (inFlight_) return true;
  switch (e.phase) {
    case TouchPhase::Began:
      putBallOnTee();
      frame_->scope().cancel(powerTimer_);
      powerTimer_ = frame_->scope().timer(kPowerTickMs, [this] { charge(); }, 0);
      break;
    case TouchPhase::Ended:
    case TouchPhase::Cancelled:
      release({e.x, e.y});
      break;
    case TouchPhase::Moved:
      break;
  }
  return true;
}

void GolfGame::charge() {
  if (!bar_) {
    bar_ = frame_->stage().newRect(course_, kBarAt.x, kBarAt.y, kBarWidth, kBarHeight);
    bar_->setAnchor(Anchor::topLeft());
    bar_->setFillColor(kBarGreen);
    bar_->name = "power bar";
  }
  bar_->xScale = power_ * kBarPerPower;
  if (power_ > kPowerRedAbove) bar_->setFillColor(kBarRed);
  power_ = std::min(power_ + kPowerStep, kPowerMax);
}

void GolfGame::release(Vec2 finger) {
  inFlight_ = true;
  if (bar_) bar_->removeSelf();
  Vec2 ball = ball_ ? Vec2{ball_->x, ball_->y} : kTee;
  Vec2 force{(finger.x - ball.x) * power_ / kForceDivisor, (finger.y - ball.y) * power_ / kForceDivisor};
  frame_->scope().cancel(shotTimer_);
  shotTimer_ = frame_->scope().timer(kShotDelayMs, [this, force] { shoot(force); });
  golfer_->setSequence("move");
  golfer_->play();
  frame_->scope().play(swing_);
  flag_->toFront();
  frame_->scope().cancel(powerTimer_);
  power_ = kPowerStart;
}

// A ball that lost its body (one that landed before a touch began) is not hit.
void GolfGame::shoot(Vec2 force) {
  shotTimer_ = {};
  if (force.x >= kMinForceX && force.y <= kMaxForceY && world_->hasBody(ball_)) {
    world_->applyForce(ball_, force, {ball_->x, ball_->y});
    struck_ = true;
  } else {
    inFlight_ = false;
  }
}

// The first touch of the ground after the strike lands the ball; resting on
// the tee before it is not a landing.
void GolfGame::onContact(const physics::Contact& c) {
  if (c.phase != physics::ContactPhase::Began || !inFlight_ || !struck_ || !c.involves(ball_)) return;
  inFlight_ = false;
  struck_ = false;
  frame_->scope().play(drop_);
  if (std::abs(ball_->x - layout::kGolfHoleX) <= kNearFlag) frame_->scope().play(cheer_);
  putPlainBall({ball_->x, ball_->y});
}

void GolfGame::step() {
  watchForLostBall();
  followWithTrail();
}

// In flight, the dots stand where the ball was in the last frames, the
// oldest smallest and faintest.
void GolfGame::followWithTrail() {
  if (!struck_ || !ball_) return;
  double lift = layout::kGolfBallSize * (layout::kGolfBallAnchorY - 0.5);
  trailPoints_.push_back({ball_->x, ball_->y - lift});
  if (trailPoints_.size() > std::size_t(kTrailLength) + 1) trailPoints_.erase(trailPoints_.begin());
  // The newest point is the ball itself; the dots take the ones before it.
  int shown = int(trailPoints_.size()) - 1;
  for (int i = 0; i < kTrailLength; ++i) {
    auto& dot = trail_[std::size_t(i)];
    if (!dot) continue;
    dot->isVisible = i < shown;
    if (i >= shown) continue;
    const Vec2& p = trailPoints_[std::size_t(shown - 1 - i)];
    double fade = 1 - double(i) / kTrailLength;
    dot->setPosition(p.x, p.y);
    dot->alpha = kTrailAlpha * fade;
    dot->setScale(fade, fade);
  }
  if (ball_) ball_->toFront();
}

void GolfGame::clearTrail() {
  trailPoints_.clear();
  for (auto& dot : trail_)
    if (dot) dot->isVisible = false;
}

void GolfGame::watchForLostBall() {
  if (!ball_ || (ball_->x < kLostRight && ball_->x > kLostLeft)) return;
  putBallOnTee();
  inFlight_ = false;
  struck_ = false;
}

void GolfGame::stop() {
  if (!frame_) return;
  auto& scope = frame_->scope();
  scope.cancel(powerTimer_);
  scope.cancel(shotTimer_);
  if (lostBall_) scope.remove(lostBall_);
  if (world_) world_->onContact({});
}

void GolfGame::clean() {
  if (!frame_) return;
  frame_->scope().disposeSound(swing_);
  frame_->scope().disposeSound(drop_);
  frame_->scope().disposeSound(cheer_);
}

}  // namespace

std::unique_ptr<LetterGame> makeGolfGame() { return std::make_unique<GolfGame>(); }

}  // namespace cb::scenes::letters
