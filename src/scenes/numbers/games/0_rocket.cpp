// Number 0: the rocket counts down from 9 to 0, flies its looping path to
// the moon and lands; a spaceman and a flag come out. A tap on the landed
// rocket sends it back to its pad and counts down the next trip.
#include <algorithm>
#include <cmath>
#include <vector>

#include "layout/number_rocket_layout.h"
#include "platform/time/path_motion.h"
#include "scenes/numbers/number_frame.h"

namespace cb::scenes::numbers {
namespace {

namespace L = layout;

// Runs a small state machine around one rocket sprite: waiting on the pad, busy with countdown and
// flight, then landed. A tap on the pad starts a repeating timer whose last tick hands the sprite
// to flight_, which calls fly() at each step and land() at the end. A tap after landing only
// clears the moon scene and puts a fresh rocket on the pad, so a further tap is needed to launch.
// busy_ and onPad_ hold the state, and taps are ignored while busy_ is set. The stars pulse on
// their own throughout, until stop() cancels them with the other motions.
constexpr const char* kCountdownSound = "0-countdown3";
constexpr const char* kGoToMoon = "0-gotomoon";
constexpr const char* kOnTheMoon[2] = {"0-iamonthemoon", "0-icanseeearth"};

constexpr double kStarSmall = 0.5, kStarBig = 1;
constexpr double kPadScale = 0.1;
// The scale grows by a thousandth a frame up to this.
constexpr int kScaleStepsToFull = 600;
constexpr double kScaleStep = 0.001;
constexpr double kMoveSequenceMs = 400;

// Countdown: ten numbers 780 ms apart, lift-off on the eleventh tick.
constexpr int kCountdownStart = 10;
constexpr double kTickMs = 780;
constexpr const char* kCountFont = "Print Bold";
constexpr double kCountSize = 140;
constexpr double kCountFromX = 384, kCountFromY = 44.8, kCountFromScale = 0.2;
constexpr double kCountToX = 40, kCountToY = 51.2, kCountToAlpha = 0.2;
constexpr double kCountFlyMs = 5000;

// The rocket keeps rotation 0 for its first points, and flies upright from
// this point of the path on (the climb and the descent).
constexpr std::size_t kFirstTurnedPoint = 4;
constexpr std::size_t kUprightFrom = 530;
constexpr double kNoseUp = 90;
constexpr double kSpacemanAboveRocket = 40;

// The whole rocket stays this far inside the top of the stage: where the
// path runs too high for the grown rocket, the flight runs lower, eased in
// and out over this many points either side.
constexpr double kTopMargin = 4;
constexpr int kLiftEasePoints = 30;

double scaleAt(std::size_t index) {
  return kPadScale + kScaleStep * double(std::min<std::size_t>(index, kScaleStepsToFull));
}

// The rocket's rotation at a point of the flight, as fly() sets it.
double rotationAt(const std::vector<Vec2>& path, std::size_t index, Vec2 pad) {
  if (index < kFirstTurnedPoint) return 0;
  if (index >= kUprightFrom) return 0;
  Vec2 prev = index == 1 ? pad : path[index - 2], at = path[index - 1];
  return std::ceil(std::atan2(prev.y - at.y, prev.x - at.x) * 180 / M_PI) - kNoseUp;
}

// The flight path with each point lowered as far as needed to keep the
// turned, growing rocket whole on the stage; the start by the pad and the
// landing on the moon are unchanged (the rocket is small, or low, there).
std::vector<Vec2> rocketFlightOnStage(const std::vector<Vec2>& path, Vec2 pad) {
  const auto& sheet = L::kRocketSheet;
  std::size_t n = path.size();
  std::vector<Vec2> lifted = path;
  // Twice: lowering a point turns the rocket a little at its neighbours.
  for (int pass = 0; pass < 2; ++pass) {
    std::vector<double> need(n), widest(n), eased(n);
    for (std::size_t i = 0; i < n; ++i) {
      double s = scaleAt(i + 1), r = rotationAt(lifted, i + 1, pad) * M_PI / 180;
      double halfHeight = std::abs(sheet.frameWidth * s / 2 * std::sin(r)) + std::abs(sheet.frameHeight * s / 2 * std::cos(r));
      need[i] = std::max(0.0, halfHeight + kTopMargin - path[i].y);
    }
    auto window = [n](std::size_t i) {
      std::size_t lo = i >= std::size_t(kLiftEasePoints) ? i - kLiftEasePoints : 0;
      return std::pair{lo, std::min(n - 1, i + kLiftEasePoints)};
    };
    for (std::size_t i = 0; i < n; ++i) {
      auto [lo, hi] = window(i);
      widest[i] = *std::max_element(need.begin() + long(lo), need.begin() + long(hi) + 1);
    }
    for (std::size_t i = 0; i < n; ++i) {
      auto [lo, hi] = window(i);
      double sum = 0;
      for (std::size_t k = lo; k <= hi; ++k) sum += widest[k];
      eased[i] = sum / double(hi - lo + 1);
      lifted[i] = {path[i].x, path[i].y + eased[i]};
    }
  }
  return lifted;
}

class RocketGame : public NumberGame {
 public:
  void loadSounds(NumberFrame& frame) override {
    frame.narration(kCountdownSound);
    frame.narration(kGoToMoon);
  }

  void build(NumberFrame& frame) override {
    frame_ = &frame;
    for (const auto& s : L::kRocketStars) addStar(s);
    rocketLayer_ = frame.stage().newGroup(frame.sceneGroup());
    rocketLayer_->name = "rocket layer";
    putRocketOnPad();
    auto target = target_ = frame.stage().newRect(frame.sceneGroup(), L::kRocketTarget.cx, L::kRocketTarget.cy,
                                                  L::kRocketTarget.w, L::kRocketTarget.h);
    target->alpha = 0.01;
    target->name = "rocket target";
    target->onTap([this](const TapEvent&) {
      onRocketTapped();
      return true;
    });
  }

  // Neither prompt asks for the rocket while it counts down or flies.
  std::optional<std::string> idlePrompt() override {
    return busy_ ? std::optional<std::string>("") : std::nullopt;
  }
  bool introPromptAllowed() override { return !busy_; }
  // "Go to the moon" waits while the rocket counts down, flies or stands on
  // the moon already.
  bool promptBlocked() override { return busy_ || !onPad_; }

  void stop() override {
    for (auto& t : starTweens_) frame_->scope().cancel(t);
    frame_->scope().cancel(countdown_);
    for (auto& t : countTweens_) frame_->scope().cancel(t);
    countTweens_.clear();
    flight_.stop();
  }

  // For tests.
  bool busy() const { return busy_; }

 private:
  // Build.

  void addStar(const L::PulsingStar& s) {
    auto star = frame_->stage().newImage(frame_->sceneGroup(), L::kRocketStar, s.size, s.size, s.x, s.y);
    star->name = "star";
    star->setScale(kStarSmall, kStarSmall);
    // The slot is reserved first, and pulse() gets its index, not a reference, because the vector
    // may move its elements as more stars are added.
    starTweens_.emplace_back();
    pulse(star, starTweens_.size() - 1, s.periodMs, true);
  }

  // Grows to full size over its period and shrinks back, for ever.
  void pulse(Ref<Image> star, std::size_t slot, double periodMs, bool growing) {
    double to = growing ? kStarBig : kStarSmall;
    // Each finished tween starts the opposite one and stores it in the same slot, so stop() finds
    // the current tween there. With a period of 1000 ms, a full swell and shrink takes 2000 ms.
    starTweens_[slot] = frame_->scope().tween(star, {.xScale = to, .yScale = to}, periodMs,
                                              [this, star, slot, periodMs, growing] {
                                                pulse(star, slot, periodMs, !growing);
                                              });
  }

  void putRocketOnPad() {
    auto sheet = frame_->stage().newImageSheet(L::kRocketSheet.path, L::kRocketSheet.frameWidth,
                                               L::kRocketSheet.frameHeight, L::kRocketSheet.frames());
    SpriteSequence still{.name = "still", .start = 1, .count = 1};
    SpriteSequence move{.name = "move", .start = 2, .count = 4, .timeMs = kMoveSequenceMs, .loopCount = 0};
    rocket_ = frame_->stage().newSprite(rocketLayer_, sheet, {still, move});
    rocket_->name = "rocket";
    rocket_->setPosition(L::kRocketPadX, L::kRocketPadY);
    rocket_->setSequence("still");
    scaleSteps_ = 0;
    applyScale();
    onPad_ = true;
    if (target_) {
      target_->setPosition(L::kRocketTarget.cx, L::kRocketTarget.cy);
      target_->w = L::kRocketTarget.w;
      target_->h = L::kRocketTarget.h;
    }
  }

  // Handlers.

  void onRocketTapped() {
    if (busy_) return;
    if (onPad_) {
      rocket_->removeSelf();
      putRocketOnPad();
      busy_ = true;
      startCountdown();
    } else {
      // Landed: back to the pad, and the next trip counts down at once.
      if (flag_) flag_->removeSelf();
      if (spaceman_) spaceman_->removeSelf();
      rocket_->removeSelf();
      putRocketOnPad();
      busy_ = true;
      startCountdown();
    }
    frame_->restartIdlePrompt();
  }

  void startCountdown() {
    frame_->playNarration(kCountdownSound);
    count_ = kCountdownStart;
    tick();
    // The direct call above shows 9 at once, and ten timed ticks follow. The ninth of these shows
    // 0 and the tenth takes count_ to -1, which lifts off after 10 x 780 = 7800 ms.
    countdown_ = frame_->scope().timer(kTickMs, [this] { tick(); }, kCountdownStart);
  }

  void tick() {
    --count_;
    if (count_ >= 0) {
      showCount(count_);
      return;
    }
    countdown_ = {};
    rocket_->setSequence("move");
    rocket_->play();
    std::vector<Vec2> path;
    for (const auto& p : tracer::rocketPaths()) path.push_back({p.x, p.y});
    flight_.start(frame_->scope(), rocket_, rocketFlightOnStage(path, {L::kRocketPadX, L::kRocketPadY}), [this](const PathMotion::Step& s) { fly(s); },
                  [this] { land(); });
  }

  // Only the number being said shows: the one before it goes.
  void showCount(int n) {
    for (auto& t : countTweens_) frame_->scope().cancel(t);
    countTweens_.clear();
    if (countText_) countText_->removeSelf();
    auto text = countText_ = frame_->stage().newText(frame_->sceneGroup(), std::to_string(n), kCountFromX, kCountFromY,
                                        kCountFont, kCountSize);
    text->name = "count";
    text->setScale(kCountFromScale, kCountFromScale);
    countTweens_.push_back(frame_->scope().tween(
        text, {.x = kCountToX, .y = kCountToY, .xScale = 1, .yScale = 1, .alpha = kCountToAlpha}, kCountFlyMs,
        [this, text] {
          text->removeSelf();
          countText_ = {};
        }));
  }

  // Step.

  // The motion has put the rocket on the step's point.
  void fly(const PathMotion::Step& s) {
    // The sprite is drawn nose up, so a heading of 90 means no rotation and a heading of 120 gives
    // 30.
    double heading = s.index >= kUprightFrom ? 0 : s.heading - kNoseUp;
    if (s.index >= kFirstTurnedPoint) rocket_->rotation = heading;
    // Growth is counted in path steps, not time: 100 steps give 0.1 + 0.1 = 0.2, and the cap of
    // 600 steps gives 0.7.
    if (scaleSteps_ < kScaleStepsToFull) ++scaleSteps_;
    applyScale();
  }

  void applyScale() {
    double s = kPadScale + kScaleStep * scaleSteps_;
    rocket_->setScale(s, s);
  }

  void land() {
    rocket_->pause();
    rocket_->setSequence("still");
    busy_ = false;
    onPad_ = false;
    // The touch area goes with the rocket: on the moon it is the rocket's
    // body (the flame's part of the picture is empty while it stands).
    auto b = rocket_->stageBounds();
    double bodyHeight = (b.yMax - b.yMin) * L::kRocketBodyHeight / L::kRocketSheet.frameHeight;
    target_->setPosition((b.xMin + b.xMax) / 2, b.yMin + bodyHeight / 2);
    target_->w = b.xMax - b.xMin;
    target_->h = bodyHeight;
    target_->toFront();
    showSpaceman(true);
    flag_ = frame_->stage().newImage(frame_->sceneGroup(), L::kMoonFlag.path, L::kMoonFlag.w, L::kMoonFlag.h,
                                     L::kMoonFlag.cx, L::kMoonFlag.cy);
    flag_->name = "flag";
  }

  void showSpaceman(bool first) {
    double y = rocket_->y - kSpacemanAboveRocket;
    spaceman_ = frame_->stage().newImage(frame_->sceneGroup(), L::kSpaceman[first ? 0 : 1], L::kSpacemanW,
                                         L::kSpacemanH, L::kSpacemanX, y);
    spaceman_->name = first ? "spaceman" : "spaceman waving";
    spacemanFirst_ = first;
    spaceman_->onTap([this](const TapEvent&) {
      onSpacemanTapped();
      return true;
    });
  }

  void onSpacemanTapped() {
    frame_->restartIdlePrompt();
    // Read before showSpaceman() overwrites the field. The first tap speaks and shows the waving
    // picture, the second silently brings back the first picture, and so on in turn.
    bool speak = spacemanFirst_;
    spaceman_->removeSelf();
    showSpaceman(!speak);
    if (speak) {
      frame_->playNarration(kOnTheMoon[frame_->engine().dice().between(0, 1)]);
    }
  }

  NumberFrame* frame_ = nullptr;
  Ref<Group> rocketLayer_;
  Ref<Sprite> rocket_;
  Ref<Rect> target_;
  Ref<Text> countText_;
  Ref<Image> spaceman_, flag_;
  std::vector<TweenId> starTweens_, countTweens_;
  TimerId countdown_;
  PathMotion flight_;
  int count_ = 0;
  int scaleSteps_ = 0;
  // onPad_ stays true through countdown and flight and turns false only on landing, so busy_ has
  // to be tested before it.
  bool onPad_ = true, busy_ = false, spacemanFirst_ = true;
};

}  // namespace

std::unique_ptr<NumberGame> makeRocketGame() { return std::make_unique<RocketGame>(); }

}  // namespace cb::scenes::numbers
