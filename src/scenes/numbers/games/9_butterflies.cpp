// Number 9: in a forest nine butterflies (two of them flying loops) or
// nine flowers are counted by touching them; touching one kind puts the
// other back. The volcano erupts when touched; the parrot answers.
#include <algorithm>
#include <array>
#include <vector>

#include "layout/number_nine_layout.h"
#include "platform/time/path_motion.h"
#include "scenes/numbers/number_frame.h"

namespace cb::scenes::numbers {
namespace {

using namespace layout;

// Keeps two running counts, one for butterflies and one for flowers, and after each touch has been
// handled at most one of them is above zero. A touch first restores the other kind if some of it
// was counted, then passes through countOne, which speaks the result, and takes the touched object
// away; at nine the whole kind is rebuilt and its count returns to zero. The two flyers add a life
// of their own: makeFlyer creates the sprite and its restart timer, startFlight runs the path, and
// land puts it to rest. Catching a flyer must end its timers and motion before it is made anew.
constexpr int kNine = 9;
constexpr double kVolcanoMs = 8000;
constexpr const char* kEruption = "audio/numbers/9/volcano_eruption.mp3";

// Flying butterflies 8 and 9.
struct FlyerPlace {
  int number;
  Vec2 rest;
  double restRotation;
  // Degrees added to the heading of each path step: at heading 90, butterfly 8 is shown at 90 - 50
  // = 40 and butterfly 9 at 90 - 60 = 30.
  double headingOffset;
  // Runs from the moment the sprite is made, not from its landing, so a restart may come while the
  // butterfly is still in the air.
  double restartMs;
  // Matters only for the flyers made in build; one put back after being caught sets off without
  // this wait.
  int waitFrames;  // frames before the first flight
};
constexpr FlyerPlace kFlyers[2] = {
    {8, {94, 180}, 200, -50, 10000, 21},
    {9, {422, 198}, 0, -60, 12000, 0},
};
constexpr double kFlyerScale = 0.8;
constexpr double kWingsMs = 400;
constexpr int kWingsOpenFrame = 1;

// A counted flower wears a badge with its count, as a counted butterfly
// goes away.
constexpr double kBadgeRadius = 8, kBadgeTextSize = 12;
constexpr Color kBadgeFill{255, 244, 140, 255}, kBadgeInk{60, 40, 90, 255};

// Resting butterflies 1 to 7: frame, size, place, turn, mirrored. Each lies
// whole on the stage (3 a little above the bottom edge, the big turned 5 a
// little left of the right edge).
struct Resting {
  int frame;
  double w, h, x, y, rotation;
  bool mirrored;
};
constexpr Resting kResting[7] = {
    {1, 30, 34, 58, 230, 0, false},  {4, 30, 34, 140, 262, 0, false}, {2, 30, 34, 264, 298, 0, false},
    {3, 30, 34, 310, 272, 0, false}, {3, 46, 52, 444, 176, -30, false}, {2, 30, 34, 426, 110, 0, false},
    {1, 30, 34, 382, 48, 0, true},
};

constexpr double kPromptAfterNineMs = 4800;
constexpr const char* kNineButterflies = "9-9butterflies";
constexpr const char* kNineFlowersSaid = "9-9flowers";
constexpr const char* kParrotSays = "9-prettyboy";

class ButterflyGame : public NumberGame {
 public:
  void loadSounds(NumberFrame& frame) override { frame.narration("9-countbutterflies"); }
  void build(NumberFrame& frame) override;
  void stop() override;
  void clean() override;

 private:
  // Timer, frame and motion callbacks hold a reference to their Flyer, so flyers_ must keep its
  // elements at a fixed address; a container that moves them would leave those references
  // dangling.
  struct Flyer {
    const FlyerPlace* place = nullptr;
    std::vector<Vec2> path;
    // Becomes empty once the butterfly is caught, which is how putButterfliesBack knows which
    // flyers to make again.
    Ref<Sprite> sprite;
    PathMotion motion;
    TimerId restart;
    FrameListenerId wait;
    int waitLeft = 0;
    bool landed = false;
  };

  void buildVolcano();
  void makeFlyer(Flyer& f, bool flyNow);
  void startFlight(Flyer& f);
  void waitStep(Flyer& f);
  void onFlightStep(Flyer& f, const PathMotion::Step& s);
  void land(Flyer& f);
  void makeResting();
  void makeFlowers();
  bool onButterfly(int number, const TouchEvent& e);
  bool onFlower(const TouchEvent& e);
  bool onVolcano(const TouchEvent& e);
  void markFlower(const DisplayObject::Bounds& area, int count);
  void putFlowersBack();
  void putButterfliesBack();
  void countOne(int& count, int& otherCount, const char* nineSaid);
  void promptAfterNine();

  NumberFrame* frame_ = nullptr;
  SheetPtr volcanoSheet_, wingsSheet_, restingSheet_;
  Ref<Group> flowersLayer_, butterfliesLayer_;
  Ref<Sprite> volcano_;
  // True from the touch that starts an eruption until the sprite's sequence ends; touches in
  // between are swallowed.
  bool erupting_ = false;
  std::array<Flyer, 2> flyers_;
  // Counted butterflies stay in the list as empty references until the next rebuild, so each entry
  // is tested before use.
  std::vector<Ref<Image>> resting_;
  std::vector<Ref<Rect>> flowers_;
  std::vector<Ref<Group>> marks_;
  int butterflies_ = 0, flowerCount_ = 0;
  TimerId afterNine_;
  SoundId eruption_ = 0;
};

void ButterflyGame::build(NumberFrame& frame) {
  frame_ = &frame;
  auto& st = frame.stage();
  volcanoSheet_ = st.newImageSheet(kVolcanoSheet.path, kVolcanoSheet.frameWidth, kVolcanoSheet.frameHeight,
                                   kVolcanoSheet.frames());
  wingsSheet_ = st.newImageSheet(kButterflyAnimSheet.path, kButterflyAnimSheet.frameWidth,
                                 kButterflyAnimSheet.frameHeight, kButterflyAnimSheet.frames());
  restingSheet_ = st.newImageSheet(kRestingButterflySheet.path, kRestingButterflySheet.frameWidth,
                                   kRestingButterflySheet.frameHeight, kRestingButterflySheet.frames());
  buildVolcano();
  butterfliesLayer_ = st.newGroup(frame.sceneGroup());
  butterfliesLayer_->name = "butterflies";
  auto paths = tracer::butterFlyPaths();
  for (int i = 0; i < 2; ++i) {
    // Place and path must be filled in before makeFlyer: it reads the place at once, and for
    // butterfly 9, which has no wait, it also starts the flight along the path.
    flyers_[i].place = &kFlyers[i];
    for (const auto& p : paths[std::size_t(i)]) flyers_[i].path.push_back({p.x, p.y});
    makeFlyer(flyers_[i], false);
  }
  makeResting();
  flowersLayer_ = st.newGroup(frame.sceneGroup());
  flowersLayer_->name = "flowers";
  makeFlowers();
  auto parrot = frame.newHitArea(frame.sceneGroup(), kNineParrot, "parrot");
  parrot->onTap([this](const TapEvent&) {
    frame_->playNarration(kParrotSays);
    frame_->restartIdlePrompt();
    return true;
  });
}

void ButterflyGame::buildVolcano() {
  SpriteSequence move{"move", 1, kVolcanoSheet.frames(), {}, kVolcanoMs, 1};
  volcano_ = frame_->stage().newSprite(frame_->sceneGroup(), volcanoSheet_, {move});
  volcano_->setPosition(kNineVolcanoX, kNineVolcanoY);
  volcano_->name = "volcano";
  volcano_->onSequenceEnd = [this] { erupting_ = false; };
  volcano_->onTouch([this](const TouchEvent& e) { return onVolcano(e); });
}

bool ButterflyGame::onVolcano(const TouchEvent& e) {
  if (e.phase != TouchPhase::Ended || erupting_) return true;
  erupting_ = true;
  // Loaded at the first eruption rather than in loadSounds; a nonzero id means later eruptions
  // reuse it.
  if (!eruption_) eruption_ = frame_->scope().loadSound(kEruption);
  frame_->scope().play(eruption_);
  volcano_->setSequence("move");
  volcano_->play();
  frame_->restartIdlePrompt();
  return true;
}

// A flying butterfly at its resting place, its wings still, with its
// restart timer; `flyNow` sets it off on the next frame.
void ButterflyGame::makeFlyer(Flyer& f, bool flyNow) {
  const FlyerPlace& p = *f.place;
  SpriteSequence wings{"move", 1, 5, {}, kWingsMs, 0};
  f.sprite = frame_->stage().newSprite(butterfliesLayer_, wingsSheet_, {wings});
  f.sprite->setPosition(p.rest.x, p.rest.y);
  f.sprite->setScale(kFlyerScale, kFlyerScale);
  f.sprite->rotation = p.restRotation;
  f.sprite->setSequence("move");
  f.sprite->name = "butterfly " + std::to_string(p.number);
  int number = p.number;
  f.sprite->onTouch([this, number](const TouchEvent& e) { return onButterfly(number, e); });
  f.landed = false;
  f.restart = frame_->scope().timer(p.restartMs, [this, &f] { startFlight(f); }, 0);
  // Butterfly 9 has a wait of 0 and so takes this branch even in build, while butterfly 8 goes
  // through waitStep first.
  if (flyNow || p.waitFrames == 0) {
    startFlight(f);
  } else {
    f.waitLeft = p.waitFrames;
    f.wait = frame_->scope().onFrame([this, &f] { waitStep(f); });
  }
}

void ButterflyGame::waitStep(Flyer& f) {
  // With waitLeft at 21 the first 20 frames only count down, and the 21st starts the flight.
  if (--f.waitLeft > 0) return;
  frame_->scope().remove(f.wait);
  startFlight(f);
}

// From the resting place along the whole path but its last point, then
// home again. Starting again mid-flight goes back to the path's start.
void ButterflyGame::startFlight(Flyer& f) {
  if (!f.sprite) return;
  if (f.wait) frame_->scope().remove(f.wait);
  f.landed = false;
  f.sprite->setPosition(f.place->rest.x, f.place->rest.y);
  // Needs a path of at least one point, since end() - 1 is not valid on an empty one. The flight
  // gets its own copy, so the stored path serves the next start unchanged.
  std::vector<Vec2> flight(f.path.begin(), f.path.end() - 1);
  f.motion.start(
      frame_->scope(), f.sprite, std::move(flight), [this, &f](const PathMotion::Step& s) { onFlightStep(f, s); },
      [this, &f] { land(f); });
}

void ButterflyGame::onFlightStep(Flyer& f, const PathMotion::Step& s) {
  // The wings start to beat with the step of index 1, not when the flight is set up.
  if (s.index == 1) f.sprite->play();
  f.sprite->rotation = s.heading + f.place->headingOffset;
}

void ButterflyGame::land(Flyer& f) {
  // A second landing call for the same flight, or one after the butterfly was caught, changes
  // nothing; startFlight clears the flag for the next flight.
  if (f.landed || !f.sprite) return;
  f.landed = true;
  f.sprite->pause();
  // At rest its wings are open, never caught edge-on mid-beat.
  f.sprite->setFrame(kWingsOpenFrame);
  f.sprite->setPosition(f.place->rest.x, f.place->rest.y);
  f.sprite->rotation = f.place->restRotation;
}

void ButterflyGame::makeResting() {
  for (int i = 0; i < 7; ++i) {
    const Resting& r = kResting[i];
    auto b = frame_->stage().newImageFromSheet(butterfliesLayer_, restingSheet_, r.frame, r.w, r.h);
    b->setPosition(r.x, r.y);
    b->rotation = r.rotation;
    if (r.mirrored) b->xScale = -1;
    int number = i + 1;
    b->name = "butterfly " + std::to_string(number);
    b->onTouch([this, number](const TouchEvent& e) { return onButterfly(number, e); });
    resting_.push_back(b);
  }
}

void ButterflyGame::makeFlowers() {
  for (int i = 0; i < kNine; ++i) {
    auto f = frame_->newHitArea(flowersLayer_, kNineFlowers[i], "flower " + std::to_string(i + 1));
    f->id = std::to_string(i + 1);
    f->onTouch([this](const TouchEvent& e) { return onFlower(e); });
    flowers_.push_back(f);
  }
}

bool ButterflyGame::onButterfly(int number, const TouchEvent& e) {
  if (e.phase != TouchPhase::Ended) return true;
  // Done before counting, so badges from an unfinished flower count are gone when the first
  // butterfly is counted.
  if (flowerCount_ > 0) putFlowersBack();
  countOne(butterflies_, flowerCount_, kNineButterflies);
  // Must come before putButterfliesBack below: if the ninth butterfly is a flyer, its sprite has
  // to be gone for that method to make a new one.
  if (e.target) e.target->removeSelf();
  // Numbers 8 and 9 map to flyers_[0] and flyers_[1]. Their restart timer, wait and motion end
  // here, before any rebuild; cancelling afterwards would stop the timer of the new flyer instead.
  if (number >= 8) {
    Flyer& f = flyers_[std::size_t(number - 8)];
    frame_->scope().cancel(f.restart);
    if (f.wait) frame_->scope().remove(f.wait);
    f.motion.stop();
    f.landed = false;
  }
  if (butterflies_ == kNine) putButterfliesBack();
  frame_->restartIdlePrompt();
  return true;
}

bool ButterflyGame::onFlower(const TouchEvent& e) {
  if (e.phase != TouchPhase::Ended) return true;
  if (butterflies_ > 0) putButterfliesBack();
  countOne(flowerCount_, butterflies_, kNineFlowersSaid);
  if (e.target) {
    // The bounds are read while the flower still exists, and the count already includes it, so the
    // third flower touched gets a 3.
    markFlower(e.target->stageBounds(), flowerCount_);
    e.target->removeSelf();
  }
  // The ninth badge goes again within the same touch, together with the other eight, and the next
  // flower counts as 1.
  if (flowerCount_ == kNine) putFlowersBack();
  frame_->restartIdlePrompt();
  return true;
}

// One more of a kind, the other kind's count starts afresh; the number is
// said, or at nine `nineSaid` and, a little later, one idle prompt.
void ButterflyGame::countOne(int& count, int& otherCount, const char* nineSaid) {
  // The count is left at nine here; the caller sees that value and resets it through its put-back
  // method, so a new caller must do the same.
  ++count;
  otherCount = 0;
  if (count == kNine) {
    frame_->playNarration(nineSaid);
    promptAfterNine();
  } else {
    frame_->playNumber(count);
  }
}

void ButterflyGame::promptAfterNine() {
  // Replaces a prompt still pending from an earlier nine, so two rounds finished in quick
  // succession do not lead to two prompts.
  frame_->scope().cancel(afterNine_);
  afterNine_ = frame_->scope().prompt(kPromptAfterNineMs, [this] {
    afterNine_ = {};
    frame_->playIdlePrompt();
  });
}

// A badge on the counted flower's top corner, with the count it got.
void ButterflyGame::markFlower(const DisplayObject::Bounds& area, int count) {
  // Keeps the disc's right edge at 479 or less and its top at 1 or more: a flower ending at x 480
  // would put the centre at 472, which becomes 471, and one starting at y 0 gives 9 instead of 8.
  double x = std::min(area.xMax - kBadgeRadius, 480 - kBadgeRadius - 1), y = std::max(area.yMin + kBadgeRadius, kBadgeRadius + 1);
  auto badge = frame_->stage().newGroup(flowersLayer_);
  badge->name = "flower mark";
  badge->setPosition(x, y);
  auto disc = frame_->stage().newCircle(badge, 0, 0, kBadgeRadius);
  disc->setFillColor(kBadgeFill);
  disc->setStrokeColor(kBadgeInk);
  disc->strokeWidth = 1.5;
  auto n = frame_->stage().newText(badge, std::to_string(count), 0, 0.5, "Print Bold", kBadgeTextSize);
  n->setFillColor(kBadgeInk);
  marks_.push_back(badge);
}

void ButterflyGame::putFlowersBack() {
  flowerCount_ = 0;
  // Flowers not yet touched are removed too, so makeFlowers can add a full set of nine without
  // doubling any.
  for (auto& f : flowers_)
    if (f) f->removeSelf();
  flowers_.clear();
  for (auto& m : marks_)
    if (m) m->removeSelf();
  marks_.clear();
  makeFlowers();
}

void ButterflyGame::putButterfliesBack() {
  butterflies_ = 0;
  for (auto& b : resting_)
    if (b) b->removeSelf();
  resting_.clear();
  // Flyers not caught keep flying undisturbed; only missing ones are made. This runs before
  // makeResting so that the resting butterflies are added last and lie above the flyers, as in
  // build.
  for (auto& f : flyers_)
    if (!f.sprite) makeFlyer(f, true);
  makeResting();
}

void ButterflyGame::stop() {
  if (!frame_) return;
  frame_->scope().cancel(afterNine_);
  // Ends what could still call back into a flyer: its restart timer, its wait for the first flight
  // and its motion.
  for (auto& f : flyers_) {
    frame_->scope().cancel(f.restart);
    if (f.wait) frame_->scope().remove(f.wait);
    f.motion.stop();
  }
}

void ButterflyGame::clean() {
  // The id is still 0 here if the volcano was never touched, because the sound is loaded on
  // demand.
  if (frame_) frame_->scope().disposeSound(eruption_);
}

}  // namespace

std::unique_ptr<NumberGame> makeButterfliesGame() { return std::make_unique<ButterflyGame>(); }

}  // namespace cb::scenes::numbers
