// The caterpillar crawls round the lawn without stopping; a tap sends it
// straight towards the tapped point, fruit appears at random places, and each fruit it
// touches is eaten with a crunch and makes it faster.

#include <algorithm>
#include <cmath>

#include "app/app_scene.h"
#include "layout/caterpillar_layout.h"
#include "platform/physics/physics.h"
#include "scenes/scenes.h"

namespace cb::scenes {
namespace {

namespace L = layout;

// The world only reports the caterpillar meeting fruit.
constexpr Vec2 kGravity{0, 0};

constexpr Vec2 kStart{240, 160};
constexpr double kCaterpillarScale = 0.8;
constexpr double kCrawlMs = 500;
// Bodies, around each centre (stage units).
constexpr Vec2 kCaterpillarShape[4] = {{-30, -4}, {-30, 12}, {30, 12}, {30, -4}};
constexpr Vec2 kFruitShape[4] = {{-8, -8}, {-8, 8}, {8, 8}, {8, -8}};

constexpr double kStartSpeed = 1.5;
constexpr double kSpeedGain = 0.5;
constexpr int kFruitEvery = 60;
constexpr int kMaxFruit = 8;
constexpr double kMargin = 20;
constexpr double kFarX = 460, kFarY = 300;  // the band's right and bottom edges
constexpr int kFruitMinX = 20, kFruitMaxX = 460, kFruitMinY = 20, kFruitMaxY = 300;

// Headings (degrees): at 0 it faces right.
constexpr double kRight = 0, kDown = 90, kUp = -90, kLeft = 180;
constexpr double kPi = 3.14159265358979323846;
// A tap on the caterpillar's own middle gives no direction.
constexpr double kTapDeadZone = 1;

constexpr const char* kCrunch = "audio/caterpillar/crunch.mp3";

class Caterpillar : public AppScene {
 public:
  explicit Caterpillar(AppContext& ctx) : AppScene(ctx) {}

  Ref<Group> create(Scope& scope) override;
  void clean() override;

 private:
  int draw(int lo, int hi) { return engine().dice().between(lo, hi); }
  void buildCaterpillar();
  void step();
  void turnAtEdges();
  void edgeTurn(double x, double y, bool place);
  void head(double rotation, Vec2 step);
  void addFruit();
  bool onLawnTap(const TapEvent& e);
  void onContact(const physics::Contact& c);

  std::shared_ptr<physics::World> world_;
  Ref<Group> root_, layer_;
  Ref<Sprite> caterpillar_;
  SheetPtr fruitSheet_;
  SoundId crunch_ = 0;
  FrameListenerId stepper_;
  double speed_ = kStartSpeed;
  Vec2 step_{kStartSpeed, 0};
  int frames_ = 0;
  int fruitOnStage_ = 0;
  bool leaving_ = false;
};

Ref<Group> Caterpillar::create(Scope& scope) {
  scope_ = &scope;
  mixer().stopAll();
  world_ = physics::World::create(scope, kGravity);
  crunch_ = scope.loadSound(kCrunch);
  setFullVolume(mixer());

  root_ = stage().newGroup();
  const auto& bg = L::kCaterpillarBackground;
  auto lawn = stage().newImage(root_, bg.path, bg.w, bg.h, bg.cx, bg.cy);
  lawn->name = "lawn";
  layer_ = stage().newGroup(root_);
  layer_->name = "play layer";
  buildCaterpillar();
  const auto& f = L::kFruitSheet;
  fruitSheet_ = stage().newImageSheet(f.path, f.frameWidth, f.frameHeight, f.frames());

  stepper_ = scope.onFrame([this] { step(); });
  lawn->onTap([this](const TapEvent& e) { return onLawnTap(e); });
  world_->onContact([this](const physics::Contact& c) { onContact(c); });
  newBackButton(layer_, [this] {
    leaving_ = true;
    stopActiveChannels(mixer());
    gotoScene("classroom");
  });
  return root_;
}

void Caterpillar::buildCaterpillar() {
  const auto& s = L::kCaterpillarSheet;
  auto sheet = stage().newImageSheet(s.path, s.frameWidth, s.frameHeight, s.frames());
  caterpillar_ = stage().newSprite(
      layer_, sheet, {SpriteSequence{.name = "move", .start = 1, .count = s.frames(), .timeMs = kCrawlMs, .loopCount = 0}});
  caterpillar_->name = "caterpillar";
  caterpillar_->setPosition(kStart.x, kStart.y);
  caterpillar_->setScale(kCaterpillarScale, kCaterpillarScale);
  caterpillar_->setSequence("move");
  caterpillar_->play();
  world_->addBody(caterpillar_, {.type = physics::BodyType::Dynamic,
                                 .shapes = {physics::Shape::polygon({std::begin(kCaterpillarShape),
                                                                     std::end(kCaterpillarShape)})},
                                 .sensor = true});
}

void Caterpillar::step() {
  if (++frames_ == kFruitEvery) {
    if (fruitOnStage_ < kMaxFruit) addFruit();
    frames_ = 0;
  }
  turnAtEdges();
  caterpillar_->x += step_.x;
  caterpillar_->y += step_.y;
}

// Only the first rule that applies: round the border counter-clockwise.
// Heading across the lawn (after a tap) it can reach a corner, past two
// edges at once: the other coordinate comes back into the band too, and a
// turn that would lead straight out over the other edge takes that edge's
// turn as well, so it is never outside for two frames running.
void Caterpillar::turnAtEdges() {
  auto& c = *caterpillar_;
  bool outside = c.x >= kFarX || c.x <= kMargin || c.y >= kFarY || c.y <= kMargin;
  if (!outside) return;
  edgeTurn(c.x, c.y, true);
  c.x = std::clamp(c.x, kMargin + 1, kFarX - 1);
  c.y = std::clamp(c.y, kMargin + 1, kFarY - 1);
  edgeTurn(c.x + step_.x, c.y + step_.y, false);
}

// The turn for a caterpillar at (x, y), if it is at an edge; `place` puts
// it back inside that edge as well.
void Caterpillar::edgeTurn(double x, double y, bool place) {
  auto& c = *caterpillar_;
  if (x >= kFarX) {
    if (place) c.x = kFarX - 1;
    head(kUp, {0, -speed_});
  } else if (x <= kMargin) {
    if (place) c.x = kMargin + 1;
    head(kDown, {0, speed_});
  } else if (y >= kFarY) {
    if (place) c.y = kFarY - 1;
    head(kRight, {speed_, 0});
  } else if (y <= kMargin) {
    if (place) c.y = kMargin + 1;
    head(kLeft, {-speed_, 0});
  }
}

void Caterpillar::head(double rotation, Vec2 step) {
  caterpillar_->rotation = rotation;
  step_ = step;
}

void Caterpillar::addFruit() {
  ++fruitOnStage_;
  const auto& s = L::kFruitSheet;
  auto fruit = stage().newImageFromSheet(layer_, fruitSheet_, draw(1, s.frames()), s.frameWidth, s.frameHeight);
  fruit->name = "fruit";
  fruit->setPosition(draw(kFruitMinX, kFruitMaxX), draw(kFruitMinY, kFruitMaxY));
  world_->addBody(fruit, {.type = physics::BodyType::Dynamic,
                          .shapes = {physics::Shape::polygon({std::begin(kFruitShape), std::end(kFruitShape)})},
                          .sensor = true});
}

// A tap sends it straight towards the tapped point at its current speed,
// so the child steers it onto a fruit by tapping the fruit. The edges still
// turn it along the border when it gets there.
bool Caterpillar::onLawnTap(const TapEvent& e) {
  const auto& c = *caterpillar_;
  double dx = e.x - c.x, dy = e.y - c.y;
  double d = std::hypot(dx, dy);
  if (d < kTapDeadZone) return true;
  head(std::atan2(dy, dx) * 180 / kPi, {speed_ * dx / d, speed_ * dy / d});
  return true;
}

// The step in use keeps its length; the new speed counts from the next turn.
void Caterpillar::onContact(const physics::Contact& c) {
  if (leaving_ || c.phase != physics::ContactPhase::Began || !c.involves(caterpillar_)) return;
  auto fruit = c.other(caterpillar_);
  if (!fruit || fruit->name != "fruit") return;
  scope().play(crunch_);
  fruit->removeSelf();
  speed_ += kSpeedGain;
  --fruitOnStage_;
}

void Caterpillar::clean() {
  if (stepper_) scope().remove(stepper_);
  if (world_) world_->onContact({});
  scope().disposeSound(crunch_);
  if (layer_) layer_->removeSelf();
  if (root_) root_->removeSelf();
}

}  // namespace

std::unique_ptr<Scene> makeCaterpillar(AppContext& ctx) { return std::make_unique<Caterpillar>(ctx); }

}  // namespace cb::scenes
