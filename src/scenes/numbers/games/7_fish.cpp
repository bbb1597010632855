// Number 7: a school of seven fish of growing size swims in from the right;
// fish that meet eat one another, a tapped fish swims faster, and when one
// swims back out a new school comes. Seven jellyfish are counted by touch;
// they float in front of the fish, each taking touches over more than its
// small picture.
#include <vector>

#include "layout/number_fish_layout.h"
#include "platform/physics/physics.h"
#include "scenes/common/rising_bubbles.h"
#include "scenes/numbers/number_frame.h"

namespace cb::scenes::numbers {
namespace {

namespace L = layout;

// The world only reports fish meeting fish.
constexpr Vec2 kGravity{0, 0};

constexpr const char* kBuildNarration[] = {"7-eatfish", "7-countjellyfish"};
constexpr const char* kCrunch = "audio/caterpillar/crunch.mp3";
constexpr const char* kSchoolPrompts[] = {"7-eatfish", "7-countjellyfish"};
constexpr const char* kAllJellyfish = "7-7jellyfish";
constexpr const char* kFishDarts = "audio/numbers/7/blub.mp3";

// The school: fish k (1 to 7) starts at its x, in a row at y 160, speed 2.
constexpr double kSchoolStartX[7] = {500, 580, 690, 830, 1000, 1220, 1440};
constexpr double kSchoolY = 160;
constexpr double kSchoolSpeed = 2;
constexpr double kTurnAtX = 20;    // swimming left, a fish turns here
constexpr double kGoneAtX = 600;   // swimming right, it leaves here

// Bubbles: one every 60 frames from below the stage, rising 1 or 2 a frame.
constexpr int kBubbleEvery = 60;
constexpr BubbleRise kBubbles{20, 460, 360, -20};

constexpr double kBurstMs = 300;

struct Placing {
  double x, y, rotation;
};
constexpr Placing kJellyfish[7] = {{20, 190, 5},   {70, 290, 10},  {120, 230, -10}, {200, 220, 10},
                                   {260, 215, 20}, {390, 280, 5},  {440, 270, 10}};

struct Starfish {
  double w, h, x, y;
};
constexpr Starfish kStarfish[7] = {{14, 16, 90, 310},  {12, 14, 150, 316}, {16, 17, 200, 312}, {14, 16, 260, 316},
                                   {16, 17, 310, 308}, {16, 17, 330, 316}, {16, 17, 360, 312}};

struct Fish {
  Ref<Image> image;
  double speed;  // positive: swimming left
};

class FishGame : public NumberGame {
 public:
  void loadSounds(NumberFrame& frame) override;
  void build(NumberFrame& frame) override;
  void stop() override;
  void clean() override;

 private:
  int draw(int lo, int hi) { return frame_->engine().dice().between(lo, hi); }
  void addSchool();
  void addJellyfish();
  void addStarfish();
  void step();
  void swim();
  Fish* find(const Ref<DisplayObject>& o);
  bool onFishTap(const Ref<Image>& fish);
  void onContact(const physics::Contact& c);
  void eat(Fish& fish);
  bool onJellyfishTouch(const Ref<Group>& jellyfish, const TouchEvent& e);
  void bringJellyfishBack();

  NumberFrame* frame_ = nullptr;
  std::shared_ptr<physics::World> world_;
  Ref<Group> sea_, jellyLayer_;
  std::vector<Fish> fish_;
  RisingBubbles bubbles_;
  std::vector<Ref<Group>> jellyfish_;
  Ref<Image> burst_;
  int bubbleCount_ = 0;
  int jellyfishCount_ = 0;
  SoundId crunch_ = 0, darts_ = 0;
  FrameListenerId stepper_;
  TimerId burstTimer_, schoolPrompt_;
};

void FishGame::loadSounds(NumberFrame& frame) {
  for (const char* name : kBuildNarration) frame.narration(name);
  crunch_ = frame.scope().loadSound(kCrunch);
  darts_ = frame.scope().loadSound(kFishDarts);
}

void FishGame::build(NumberFrame& frame) {
  frame_ = &frame;
  world_ = physics::World::create(frame.scope(), kGravity);
  addStarfish();
  burst_ = frame.stage().newImage(frame.sceneGroup(), L::kFishBurst, L::kFishBurstW, L::kFishBurstH);
  burst_->name = "burst";
  burst_->isVisible = false;
  // The sea group lies above the frame's group.
  sea_ = frame.stage().newGroup(frame.root());
  sea_->name = "sea group";
  bubbles_.build(frame.stage(), sea_, kBubbles);
  addSchool();
  // The jellyfish float in front of the fish, so a fish never hides one.
  jellyLayer_ = frame.stage().newGroup(frame.root());
  jellyLayer_->name = "jellyfish layer";
  addJellyfish();
  stepper_ = frame.scope().onFrame([this] { step(); });
  world_->onContact([this](const physics::Contact& c) { onContact(c); });
}

void FishGame::addSchool() {
  for (int k = 0; k < 7; ++k) {
    const auto& look = L::kSchoolFish[k];
    auto fish = frame_->stage().newImage(sea_, look.path, look.w, look.h, kSchoolStartX[k], kSchoolY);
    fish->name = "fish";
    fish->id = std::to_string(k + 1);
    fish->onTap([this, fish](const TapEvent&) { return onFishTap(fish); });
    world_->addBody(fish, {.type = physics::BodyType::Dynamic, .sensor = true});
    fish_.push_back({fish, kSchoolSpeed});
  }
}

// Each jellyfish: its picture and, turned with it, a touch area larger
// than the picture.
void FishGame::addJellyfish() {
  for (int k = 0; k < 7; ++k) {
    const Placing& p = kJellyfish[k];
    auto j = frame_->stage().newGroup(jellyLayer_);
    j->setPosition(p.x, p.y);
    j->rotation = p.rotation;
    j->name = "jellyfish";
    j->id = std::to_string(k + 1);
    frame_->stage().newImage(j, L::kJellyfish, L::kJellyfishW, L::kJellyfishH, 0, 0);
    auto area = frame_->newHitArea(j, {0, 0, L::kJellyfishTouchW, L::kJellyfishTouchH}, "jellyfish area");
    area->onTouch([this, j](const TouchEvent& e) { return onJellyfishTouch(j, e); });
    // The tap is the jellyfish's too, so a fish beneath never takes it.
    area->onTap([](const TapEvent&) { return true; });
    jellyfish_.push_back(j);
  }
}

void FishGame::addStarfish() {
  const auto& s = L::kStarfishSheet;
  auto sheet = frame_->stage().newImageSheet(s.path, s.frameWidth, s.frameHeight, s.frames());
  for (int k = 0; k < 7; ++k) {
    const Starfish& f = kStarfish[k];
    auto star = frame_->stage().newImageFromSheet(frame_->sceneGroup(), sheet, k + 1, f.w, f.h);
    star->setPosition(f.x, f.y);
    star->name = "starfish";
  }
}

void FishGame::step() {
  if (++bubbleCount_ == kBubbleEvery) {
    bubbleCount_ = 0;
    bubbles_.add(frame_->engine().dice());
  }
  bubbles_.step();
  swim();
}

// Left to the edge, turn (only a fish swimming left turns, so a fish that
// just turned never turns back), right and out; the last one out brings a
// new school.
void FishGame::swim() {
  bool newSchool = false;
  for (auto& f : fish_) {
    if (!f.image) continue;
    f.image->x -= f.speed;
    if (f.speed > 0 && f.image->x <= kTurnAtX) {
      f.speed = -f.speed;
      f.image->xScale = -1;
    } else if (f.speed < 0 && f.image->x >= kGoneAtX) {
      f.image->removeSelf();
      newSchool = true;
    }
  }
  std::erase_if(fish_, [](const Fish& f) { return !f.image; });
  if (newSchool) {
    // The new school's advice waits for quiet; an older one not yet said goes.
    std::string prompt = kSchoolPrompts[draw(0, 1)];
    frame_->scope().cancel(schoolPrompt_);
    schoolPrompt_ = frame_->scope().prompt(0, [this, prompt] {
      schoolPrompt_ = {};
      frame_->playNarration(prompt);
    });
    addSchool();
  }
}

Fish* FishGame::find(const Ref<DisplayObject>& o) {
  for (auto& f : fish_)
    if (f.image == o) return &f;
  return nullptr;
}

bool FishGame::onFishTap(const Ref<Image>& fish) {
  if (Fish* f = find(fish)) {
    f->speed += f->speed > 0 ? 1 : -1;
    frame_->scope().play(darts_);
  }
  frame_->restartIdlePrompt();
  return true;
}

// Fish meeting head-on: one of the two at random; the same way: the one
// further left (the second when level).
void FishGame::onContact(const physics::Contact& c) {
  if (c.phase != physics::ContactPhase::Began) return;
  Fish* a = find(c.a);
  Fish* b = find(c.b);
  if (!a || !b || !a->image || !b->image) return;
  Fish* eaten;
  if ((a->speed > 0) != (b->speed > 0))
    eaten = draw(0, 1) == 0 ? a : b;
  else
    eaten = a->image->x < b->image->x ? a : b;
  eat(*eaten);
}

void FishGame::eat(Fish& fish) {
  Vec2 at{fish.image->x, fish.image->y};
  fish.image->removeSelf();
  frame_->scope().play(crunch_);
  burst_->setPosition(at.x, at.y);
  burst_->isVisible = true;
  frame_->scope().cancel(burstTimer_);
  burstTimer_ = frame_->scope().timer(kBurstMs, [this] {
    burstTimer_ = {};
    burst_->isVisible = false;
  });
}

bool FishGame::onJellyfishTouch(const Ref<Group>& jellyfish, const TouchEvent& e) {
  if (e.phase != TouchPhase::Ended || !jellyfish) return true;
  Ref<Group>(jellyfish)->removeSelf();
  std::erase_if(jellyfish_, [](const Ref<Group>& j) { return !j; });
  ++jellyfishCount_;
  if (jellyfishCount_ == 7) {
    jellyfishCount_ = 0;
    // They come back when the sound has finished, or at once when it could not play.
    int channel = frame_->scope().play(frame_->narration(kAllJellyfish), 0, 0, [this](bool) { bringJellyfishBack(); });
    if (channel == 0) bringJellyfishBack();
  } else {
    frame_->playNumber(jellyfishCount_);
  }
  frame_->restartIdlePrompt();
  return true;
}

void FishGame::bringJellyfishBack() {
  for (auto& j : jellyfish_)
    if (j) j->removeSelf();
  jellyfish_.clear();
  addJellyfish();
}

void FishGame::stop() {
  if (!frame_) return;
  if (stepper_) frame_->scope().remove(stepper_);
  if (world_) world_->onContact({});
  frame_->scope().cancel(burstTimer_);
  frame_->scope().cancel(schoolPrompt_);
}

void FishGame::clean() {
  if (!frame_) return;
  frame_->scope().disposeSound(crunch_);
  frame_->scope().disposeSound(darts_);
}

}  // namespace

std::unique_ptr<NumberGame> makeFishGame() { return std::make_unique<FishGame>(); }

}  // namespace cb::scenes::numbers
