// Number 0: the rocket counts down from 9 to 0, flies its looping path to
// the moon and lands; a spaceman and a flag come out.
#include <cmath>
#include <vector>

#include "layout/number_rocket_layout.h"
#include "platform/time/path_motion.h"
#include "scenes/numbers/number_frame.h"

namespace cb::scenes::numbers {
namespace {

namespace L = layout;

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
    auto target = frame.stage().newRect(frame.sceneGroup(), L::kRocketTarget.cx, L::kRocketTarget.cy,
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
    starTweens_.emplace_back();
    pulse(star, starTweens_.size() - 1, s.periodMs, true);
  }

  // Grows to full size over its period and shrinks back, for ever.
  void pulse(Ref<Image> star, std::size_t slot, double periodMs, bool growing) {
    double to = growing ? kStarBig : kStarSmall;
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
      if (flag_) flag_->removeSelf();
      if (spaceman_) spaceman_->removeSelf();
      rocket_->removeSelf();
      putRocketOnPad();
    }
    frame_->restartIdlePrompt();
  }

  void startCountdown() {
    frame_->playNarration(kCountdownSound);
    count_ = kCountdownStart;
    tick();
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
    flight_.start(frame_->scope(), rocket_, std::move(path), [this](const PathMotion::Step& s) { fly(s); },
                  [this] { land(); });
  }

  void showCount(int n) {
    auto text = frame_->stage().newText(frame_->sceneGroup(), std::to_string(n), kCountFromX, kCountFromY,
                                        kCountFont, kCountSize);
    text->name = "count";
    text->setScale(kCountFromScale, kCountFromScale);
    countTweens_.push_back(frame_->scope().tween(
        text, {.x = kCountToX, .y = kCountToY, .xScale = 1, .yScale = 1, .alpha = kCountToAlpha}, kCountFlyMs,
        [text] { text->removeSelf(); }));
  }

  // Step.

  // The motion has put the rocket on the step's point.
  void fly(const PathMotion::Step& s) {
    double heading = s.index >= kUprightFrom ? 0 : s.heading - kNoseUp;
    if (s.index >= kFirstTurnedPoint) rocket_->rotation = heading;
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
  Ref<Image> spaceman_, flag_;
  std::vector<TweenId> starTweens_, countTweens_;
  TimerId countdown_;
  PathMotion flight_;
  int count_ = 0;
  int scaleSteps_ = 0;
  bool onPad_ = true, busy_ = false, spacemanFirst_ = true;
};

}  // namespace

std::unique_ptr<NumberGame> makeRocketGame() { return std::make_unique<RocketGame>(); }

}  // namespace cb::scenes::numbers
