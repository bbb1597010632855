// Number 4: four hot-air balloons drift across the sky; the cannon fires
// where the finger lifts, and each balloon it hits pops, falls and is
// counted. Four trees are counted by touching them; the birds fly off.
#include <array>
#include <cmath>
#include <vector>

#include "layout/number_balloons_layout.h"
#include "platform/physics/physics.h"
#include "scenes/numbers/number_frame.h"

namespace cb::scenes::numbers {
namespace {

namespace L = layout;

// The world: gravity 10 down. At 45 stage units a metre a ball reaches the
// point where the finger lifted about a fifth of a second later, having
// dropped some 10 units, so it hits the balloon it was aimed at, even the
// small one; four steps a frame keep a fast ball from jumping over it.
constexpr Vec2 kGravity{0, 10};
constexpr double kUnitsPerMetre = 45;
constexpr int kSubsteps = 4;

constexpr const char* kCannonSound = "audio/numbers/4/4-cannon.mp3";
constexpr const char* kBuildNarration[] = {"4-hotairballoon", "4-4birds", "4-fourtree", "4-poptheballoons"};
constexpr const char* kAllHit = "4-hotairballoon";
constexpr const char* kBirdsWord = "4-4birds";
constexpr const char* kFourTrees = "4-fourtree";

// Balloons: whole frame, popped frame, start, sensor corners (none: the
// whole picture).
struct BalloonRow {
  int whole, popped;
  Vec2 start;
  std::array<Vec2, 4> corners;
  bool wholePicture;
};
constexpr BalloonRow kBalloons[4] = {
    {7, 3, {384, 172.8}, {{{-15, -10}, {15, -10}, {15, 10}, {-15, 10}}}, false},
    {5, 1, {192, 147.2}, {{{-30, -40}, {30, -40}, {30, 18}, {-30, 18}}}, false},
    {6, 2, {288, 128}, {}, true},
    {8, 4, {96, 147.2}, {{{-24, -25}, {24, -25}, {24, 10}, {-24, 10}}}, false},
};
constexpr double kDriftLeftOf = 30, kDriftRightOf = 450;
constexpr double kFallStep = 2, kFallenBelow = 360;

constexpr double kBallDensity = 10;
constexpr double kBallAbove = 6;  // the ball starts this far above the cannon's centre
constexpr double kCannonTurn = 160;

constexpr double kBirdsToX = 560, kBirdsTurn = 360, kBirdsMs = 3000;

struct Balloon {
  Ref<Image> image;
  int direction = 0;  // -1 or +1 drifting, 0 popped and falling
};

class BalloonsGame : public NumberGame {
 public:
  void loadSounds(NumberFrame& frame) override;
  void build(NumberFrame& frame) override;
  void stop() override;
  void clean() override;

 private:
  void addWholeBalloons();
  void addWholeBalloon(int index);
  void addTrees();
  void addBirds();
  bool onSkyTouch(const TouchEvent& e);
  void aim(Vec2 at);
  void fire(Vec2 at);
  bool onButton(Vec2 at) const;
  void step();
  void drift();
  void dropBallsAndBalloons();
  void onContact(const physics::Contact& c);
  void pop(int index);
  bool onTreeTouch(int tree, const TouchEvent& e);
  bool onBirdsTouch(const TouchEvent& e);

  NumberFrame* frame_ = nullptr;
  std::shared_ptr<physics::World> world_;
  Ref<Group> sky_;
  SheetPtr sheet_;
  std::array<Balloon, 4> balloons_;
  std::vector<Ref<Image>> balls_;
  Ref<Image> cannon_, birds_;
  int hits_ = 0, fallen_ = 0;

  int treeCount_ = 0, lastTree_ = -1;
  SoundId cannonSound_ = 0;
  FrameListenerId stepper_;
  TweenId birdsFlight_;
  TimerId afterAll_;
};

void BalloonsGame::loadSounds(NumberFrame& frame) {
  cannonSound_ = frame.scope().loadSound(kCannonSound);
  for (const char* name : kBuildNarration) frame.narration(name);
}

void BalloonsGame::build(NumberFrame& frame) {
  frame_ = &frame;
  world_ = physics::World::create(frame.scope(), kGravity, kUnitsPerMetre);
  world_->setSubsteps(kSubsteps);
  const auto& s = L::kBalloonsSheet;
  sheet_ = frame.stage().newImageSheet(s.path, s.frameWidth, s.frameHeight, s.frames());
  addTrees();
  addBirds();
  // The balloon group lies above the frame's group.
  sky_ = frame.stage().newGroup(frame.root());
  sky_->name = "balloon group";
  addWholeBalloons();
  const auto& c = L::kCannon;
  cannon_ = frame.stage().newImage(sky_, c.path, c.w, c.h, c.cx, c.cy);
  cannon_->name = "cannon";
  if (auto bg = frame.background()) bg->onTouch([this](const TouchEvent& e) { return onSkyTouch(e); });
  stepper_ = frame.scope().onFrame([this] { step(); });
  world_->onContact([this](const physics::Contact& c) { onContact(c); });
}

void BalloonsGame::addWholeBalloons() {
  for (int i = 0; i < 4; ++i) addWholeBalloon(i);
  if (cannon_) cannon_->toFront();
}

void BalloonsGame::addWholeBalloon(int index) {
  const BalloonRow& row = kBalloons[index];
  auto b = frame_->stage().newImageFromSheet(sky_, sheet_, row.whole, L::kBalloonShownW, L::kBalloonShownH);
  b->setPosition(row.start.x, row.start.y);
  b->name = "balloon";
  b->id = std::to_string(index + 1);
  physics::BodyDef body{.type = physics::BodyType::Static, .sensor = true};
  if (!row.wholePicture)
    body.shapes = {physics::Shape::polygon({row.corners.begin(), row.corners.end()})};
  world_->addBody(b, body);
  balloons_[index] = {b, -1};
}

void BalloonsGame::addTrees() {
  for (int i = 0; i < 4; ++i) {
    const auto& a = L::kBalloonTrees[i];
    auto tree = frame_->stage().newRect(frame_->sceneGroup(), a.cx, a.cy, a.w, a.h);
    tree->alpha = 0.01;
    tree->name = "tree";
    tree->id = std::to_string(i + 1);
    tree->onTouch([this, i](const TouchEvent& e) { return onTreeTouch(i, e); });
  }
}

void BalloonsGame::addBirds() {
  const auto& b = L::kBirds;
  birds_ = frame_->stage().newImage(frame_->sceneGroup(), b.path, b.w, b.h, b.cx, b.cy);
  birds_->name = "birds";
  birds_->onTouch([this](const TouchEvent& e) { return onBirdsTouch(e); });
}

bool BalloonsGame::onSkyTouch(const TouchEvent& e) {
  if (e.phase == TouchPhase::Moved) aim({e.x, e.y});
  // A lift on the back or next button leaves; it fires nothing.
  if (e.phase == TouchPhase::Ended && !onButton({e.x, e.y})) fire({e.x, e.y});
  return true;
}

bool BalloonsGame::onButton(Vec2 at) const {
  for (const auto& hit : frame_->stage().hitTest(at))
    if (hit && (hit->name == "back" || hit->name == "next")) return true;
  return false;
}

void BalloonsGame::aim(Vec2 at) {
  double degrees = std::atan2(at.y - cannon_->y, at.x - cannon_->x) * 180 / M_PI;
  cannon_->rotation = std::ceil(degrees) + kCannonTurn;
}

void BalloonsGame::fire(Vec2 at) {
  frame_->scope().play(cannonSound_);
  const auto& look = L::kCannon;
  auto ball = frame_->stage().newImage(sky_, L::kCannonBall, L::kCannonBallSize, L::kCannonBallSize, look.cx,
                                       look.cy - kBallAbove);
  ball->name = "ball";
  world_->addBody(ball, {.type = physics::BodyType::Dynamic, .density = kBallDensity, .sensor = true});
  balls_.push_back(ball);
  cannon_->toFront();
  world_->applyForce(ball, {at.x - ball->x, at.y - ball->y}, {ball->x, ball->y});
  aim(at);
  frame_->restartIdlePrompt();
}

void BalloonsGame::step() {
  drift();
  dropBallsAndBalloons();
}

void BalloonsGame::drift() {
  for (auto& b : balloons_) {
    if (!b.image) continue;
    b.image->x += b.direction;
    if (b.direction == 0) continue;
    if (b.image->x < kDriftLeftOf) b.direction = 1;
    if (b.image->x > kDriftRightOf) b.direction = -1;
  }
}

void BalloonsGame::dropBallsAndBalloons() {
  for (auto& ball : balls_)
    if (ball && (ball->x < 0 || ball->x > kStageWidth || ball->y > kStageHeight)) ball->removeSelf();
  std::erase_if(balls_, [](const Ref<Image>& b) { return !b; });
  for (auto& b : balloons_) {
    if (!b.image || b.direction != 0) continue;
    b.image->y += kFallStep;
    if (b.image->y <= kFallenBelow) continue;
    b.image->removeSelf();
    ++fallen_;
  }
  if (hits_ == 4 && fallen_ == 4) {
    // One prompt once the last count has been said; the idle timer runs on.
    frame_->scope().cancel(afterAll_);
    afterAll_ = frame_->scope().prompt(0, [this] {
      afterAll_ = {};
      frame_->playIdlePrompt();
    });
    hits_ = fallen_ = 0;
    addWholeBalloons();
  }
}

void BalloonsGame::onContact(const physics::Contact& c) {
  if (c.phase != physics::ContactPhase::Began) return;
  Ref<DisplayObject> balloon = c.a->name == "balloon" ? c.a : c.b;
  Ref<DisplayObject> ball = c.other(balloon);
  if (!ball || ball->name != "ball" || balloon->name != "balloon") return;
  for (int i = 0; i < 4; ++i)
    if (balloons_[i].image == balloon && balloons_[i].direction != 0) pop(i);
}

// The whole balloon goes; its popped picture falls from the same place.
void BalloonsGame::pop(int index) {
  frame_->scope().play(cannonSound_);
  Balloon& b = balloons_[index];
  Vec2 at{b.image->x, b.image->y};
  b.image->removeSelf();
  auto popped = frame_->stage().newImageFromSheet(sky_, sheet_, kBalloons[index].popped, L::kBalloonShownW,
                                                  L::kBalloonShownH);
  popped->setPosition(at.x, at.y);
  popped->name = "balloon";
  popped->id = std::to_string(index + 1);
  b = {popped, 0};
  ++hits_;
  // Queued: one ball can pop several balloons in a frame, and each pop is
  // counted when the count before it has been said.
  frame_->scope().queue(hits_ < 4 ? frame_->number(hits_) : frame_->narration(kAllHit));
}

// Trees count up; the same tree twice in a row starts again. The touch
// goes on to the sky, so the cannon fires there too.
bool BalloonsGame::onTreeTouch(int tree, const TouchEvent& e) {
  if (e.phase != TouchPhase::Ended) return false;
  treeCount_ = tree != lastTree_ ? treeCount_ + 1 : 0;
  if (treeCount_ >= 1 && treeCount_ <= 3)
    frame_->playNumber(treeCount_);
  else if (treeCount_ == 4)
    frame_->playNarration(kFourTrees);
  lastTree_ = tree;
  frame_->restartIdlePrompt();
  return false;
}

bool BalloonsGame::onBirdsTouch(const TouchEvent& e) {
  if (e.phase != TouchPhase::Ended) return false;
  frame_->playNarration(kBirdsWord);
  frame_->scope().cancel(birdsFlight_);
  birdsFlight_ = frame_->scope().tween(birds_, {.x = kBirdsToX, .rotation = kBirdsTurn}, kBirdsMs, [this] {
    birdsFlight_ = {};
    birds_->x = L::kBirds.cx;
    birds_->rotation = 0;
  });
  frame_->restartIdlePrompt();
  return false;
}

void BalloonsGame::stop() {
  if (!frame_) return;
  if (stepper_) frame_->scope().remove(stepper_);
  if (world_) world_->onContact({});
  frame_->scope().cancel(birdsFlight_);
  frame_->scope().cancel(afterAll_);
}

void BalloonsGame::clean() {
  if (frame_) frame_->scope().disposeSound(cannonSound_);
}

}  // namespace

std::unique_ptr<NumberGame> makeBalloonsGame() { return std::make_unique<BalloonsGame>(); }

}  // namespace cb::scenes::numbers
