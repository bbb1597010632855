// Number 3: an elephant, a fox and a camel race in three lanes after a
// traffic-light countdown; three stars are counted.
#include <array>
#include <string>

#include "layout/number_race_layout.h"
#include "scenes/numbers/number_frame.h"

namespace cb::scenes::numbers {
namespace {

namespace L = layout;

constexpr double kRunSequenceMs = 800;
// The elephant draws its run time; the fox and the camel take the others,
// so each runner wins one draw in three.
constexpr double kRunTimes[3][3] = {{8000, 8500, 9000}, {8500, 8000, 9000}, {9000, 8500, 8000}};
// The cup stands at the winner's height plus this.
constexpr double kCupBelowWinner[3] = {15, 0, 10};
constexpr const char* kWinnerNarration[3] = {"3-winnerelephant", "3-winnerfox", "3-winnercamel"};

constexpr int kRed = 1, kGreen = 3;
// The lights start one frame apart, and cycleLights() moves them on together, so they keep showing
// three different frames until a tap.
constexpr int kLightStartFrames[3] = {1, 2, 3};
constexpr double kLightCycleMs = 1000;
constexpr const char* kReadySteadyGo = "3-321go";
constexpr double kCountdownStepMs = 1190;
constexpr int kCountdownSteps = 3;
constexpr double kPromptAfterRaceMs = 3000;

constexpr const char* kLaneNarration[3] = {"3-Lane1Elephant", "3-Lane2Fox", "3-Lane3Camel"};
constexpr const char* kTapTheLights = "3-TapTrafficLights";

constexpr int kStarsToCount = 3;
constexpr const char* kThreeStars = "3-3stars";
constexpr double kStarFlightMs = 1400;
// The middle star keeps its own x and so leaves straight up; the other two go out to the left and
// right.
constexpr Vec2 kStarFlightTo[3] = {{-50, -50}, {L::kRaceStarX[1], -50}, {530, -50}};

// kTapTheLights and kThreeStars are left out here: onLaneTouched() and onStarTapped() ask for them
// on first use.
constexpr const char* kBuildSounds[] = {"3-Lane1Elephant", "3-Lane2Fox",       "3-Lane3Camel", "3-winnercamel",
                                        "3-winnerfox",     "3-winnerelephant", kReadySteadyGo, "3-runninglanes"};

// A round runs from a tap on the lights through the countdown and three run tweens to the cup,
// driven by timer and tween callbacks. The lanes and stars answer touches on their own and never
// look at racing_.
class RaceGame : public NumberGame {
 public:
  void loadSounds(NumberFrame& frame) override {
    for (const char* s : kBuildSounds) frame.narration(s);
  }

  void build(NumberFrame& frame) override {
    frame_ = &frame;
    // The runners must exist before the first redrawLights(), which ends by calling toFront() on
    // each of them.
    for (int i = 0; i < 3; ++i) addRunner(i);
    lightSheet_ = frame.stage().newImageSheet(L::kTrafficLightSheet.path, L::kTrafficLightSheet.frameWidth,
                                              L::kTrafficLightSheet.frameHeight, L::kTrafficLightSheet.frames());
    for (int i = 0; i < 3; ++i) lightFrames_[i] = kLightStartFrames[i];
    redrawLights();
    auto target = frame.newHitArea(frame.sceneGroup(), L::kTrafficLightTarget, "lights target");
    target->onTap([this](const TapEvent&) {
      onLightsTapped();
      return true;
    });
    for (int i = 0; i < 3; ++i) addLane(i);
    starSheet_ = frame.stage().newImageSheet(L::kRaceStarSheet.path, L::kRaceStarSheet.frameWidth,
                                             L::kRaceStarSheet.frameHeight, L::kRaceStarSheet.frames());
    for (int i = 0; i < 3; ++i) addStar(i);
    // Runs until the first tap on the lights. Nothing starts it again, so after a race the lights
    // stay on the last frame of the countdown.
    lightCycle_ = frame.scope().timer(kLightCycleMs, [this] { cycleLights(); }, 0);
  }

  // The callbacks behind these ids capture this, so a new timer or tween has to be cancelled here
  // too. Needs build() to have set frame_.
  void stop() override {
    Scope& scope = frame_->scope();
    scope.cancel(lightCycle_);
    scope.cancel(countdown_);
    for (auto& t : runTweens_) scope.cancel(t);
    scope.cancel(promptAfterRace_);
    for (auto& t : starFlights_) scope.cancel(t);
  }

  // The lights take no taps during the countdown and the race.
  bool promptBlocked() override { return racing_; }

  // For tests.
  bool racing() const { return racing_; }

 private:
  // Build.

  void addRunner(int i) {
    const auto& r = L::kRunners[i];
    auto sheet = frame_->stage().newImageSheet(r.sheet.path, r.sheet.frameWidth, r.sheet.frameHeight, r.sheet.frames());
    SpriteSequence run{.name = "run", .start = 1, .count = r.sheet.frames(), .timeMs = kRunSequenceMs, .loopCount = 0};
    runners_[i] = frame_->stage().newSprite(frame_->sceneGroup(), sheet, {run});
    runners_[i]->name = r.name;
    runners_[i]->setScale(r.scale, r.scale);
    runners_[i]->setPosition(r.startX, r.y);
    runners_[i]->setSequence("run");
  }

  // Replaces the three lights by pictures of their frames; the runners stay
  // in front.
  void redrawLights() {
    for (int i = 0; i < 3; ++i) {
      if (lights_[i]) lights_[i]->removeSelf();
      lights_[i] = frame_->stage().newImageFromSheet(frame_->sceneGroup(), lightSheet_, lightFrames_[i],
                                                     L::kTrafficLightW, L::kTrafficLightH);
      lights_[i]->setPosition(L::kTrafficLightX[i], L::kTrafficLightY);
      lights_[i]->name = "light " + std::to_string(i + 1);
    }
    for (auto& r : runners_) r->toFront();
  }

  void setAllLights(int frame) {
    lightFrames_.fill(frame);
    redrawLights();
  }

  // The lanes lie under the frame's buttons, so the back button keeps
  // taking its taps where lane 3 runs beneath it.
  void addLane(int i) {
    const auto& a = L::kLanes[i];
    auto lane = frame_->newHitArea(frame_->sceneGroup(), a, "lane " + std::to_string(i + 1));
    const auto& back = L::kBackButtonPlace;
    double left = a.bottom() > back.y - back.h ? back.x + back.w + 2 : 0;  // clear of the back button
    // Takes left off the lane's left end only: the box narrows by left and its centre moves right
    // by half of that. With a lane 480 wide and left 60, the box is 420 wide and shifted by 30, so
    // its right edge stays at 240 from the lane's centre.
    lane->setTouchBox(a.w - left, std::max(a.h, L::kMinTouchSize), left / 2, 0);
    frame_->sceneGroup()->insertAt(0, lane);
    lane->onTouch([this, i](const TouchEvent& e) {
      // A tap on the back button is not a lane touch.
      if (onBackButton({e.x, e.y})) return false;
      if (e.phase == TouchPhase::Ended) onLaneTouched(i);
      return true;
    });
  }

  // Compares in stage coordinates, edges included. Without a back button the lanes keep every
  // touch.
  bool onBackButton(Vec2 p) const {
    auto back = frame_->backButton();
    if (!back) return false;
    auto b = back->stageBounds();
    return p.x >= b.xMin && p.x <= b.xMax && p.y >= b.yMin && p.y <= b.yMax;
  }

  void addStar(int i) {
    stars_[i] = frame_->stage().newImageFromSheet(frame_->sceneGroup(), starSheet_, i + 1, L::kRaceStarSize,
                                                  L::kRaceStarSize);
    stars_[i]->setPosition(L::kRaceStarX[i], L::kRaceStarY[i]);
    stars_[i]->name = "star " + std::to_string(i + 1);
    stars_[i]->onTap([this](const TapEvent&) {
      onStarTapped();
      return true;
    });
  }

  // Handlers.

  void cycleLights() {
    // Frames count from 1, so 1 becomes 2, 2 becomes 3 and 3 goes back to 1.
    for (int& f : lightFrames_) f = f % 3 + 1;
    redrawLights();
  }

  void onLightsTapped() {
    if (racing_) return;
    racing_ = true;
    frame_->scope().cancel(lightCycle_);
    frame_->scope().cancel(promptAfterRace_);  // the last round's advice is stale
    // A cup means a race has been run and the runners stand at the finish. They go back before the
    // countdown; only x needs resetting, as the run tween changes nothing else.
    if (cup_) {
      cup_->removeSelf();
      cup_ = {};
      for (int i = 0; i < 3; ++i) runners_[i]->x = L::kRunners[i].startX;
    }
    setAllLights(kRed);
    frame_->playNarration(kReadySteadyGo);
    countdownStep_ = 0;
    countdown_ = frame_->scope().timer(kCountdownStepMs, [this] { countdownTick(); }, kCountdownSteps);
  }

  void countdownTick() {
    ++countdownStep_;
    // Ticks 1 and 2 show frames 2 and 3 on all lights, at 1190 and 2380 ms; tick 3, at 3570 ms,
    // starts the race.
    if (countdownStep_ < kCountdownSteps) {
      setAllLights(kRed + countdownStep_);
      return;
    }
    countdown_ = {};
    startRace();
  }

  void startRace() {
    // The draw picks a row of kRunTimes, not a winner by name: draw 1 gives 8500, 8000 and 9000
    // ms, so the fox gets there first and arrive() records it.
    int draw = frame_->engine().dice().between(0, 2);
    arrivals_ = 0;
    winner_ = -1;
    for (int i = 0; i < 3; ++i) {
      runners_[i]->play();
      runTweens_[i] = frame_->scope().tween(runners_[i], {.x = L::kRunners[i].finishX}, kRunTimes[draw][i],
                                            [this, i] { arrive(i); });
    }
  }

  void arrive(int i) {
    runTweens_[i] = {};
    runners_[i]->pause();
    // Only the first arrival finds -1 here, so later ones can't replace the winner; startRace()
    // sets it back.
    if (winner_ < 0) winner_ = i;
    // The cup and the next round wait for the slowest runner, 9000 ms after the start in every
    // draw.
    if (++arrivals_ < 3) return;
    racing_ = false;
    auto won = runners_[winner_]->stageBounds();
    // The x passed is the cup's centre. With the winner's left edge at 400, a gap of 10 and a cup
    // 40 wide, it is 370, which puts the cup's right edge at 390.
    double cupX = won.xMin - L::kRaceCupBehindWinner - L::kRaceCupW / 2;
    cup_ = frame_->stage().newImage(frame_->sceneGroup(), L::kRaceCup, L::kRaceCupW, L::kRaceCupH, cupX,
                                    runners_[winner_]->y + kCupBelowWinner[winner_]);
    cup_->name = "cup";
    frame_->playNarration(kWinnerNarration[winner_]);
    // The id is kept so that a tap on the lights within these 3000 ms can drop the prompt.
    promptAfterRace_ = frame_->scope().prompt(kPromptAfterRaceMs, [this] {
      promptAfterRace_ = {};
      frame_->playIdlePrompt();
    });
  }

  void onLaneTouched(int i) {
    // Loaded with the first lane touch, for the prompts that ask for the lights.
    frame_->narration(kTapTheLights);
    frame_->playNarration(kLaneNarration[i]);
    frame_->restartIdlePrompt();
  }

  void onStarTapped() {
    // The words are fetched once, on the first star tap. Number 3 isn't needed, because the third
    // count says kThreeStars.
    if (!starNumbersLoaded_) {
      starNumbersLoaded_ = true;
      frame_->number(1);
      frame_->number(2);
      frame_->narration(kThreeStars);
    }
    // Counts taps, whichever star they land on. A tap while the stars are flying takes the count
    // past three and sends them off again from where they are.
    ++starCount_;
    if (starCount_ < kStarsToCount) {
      frame_->playNumber(starCount_);
    } else {
      frame_->playNarration(kThreeStars);
      sendStarsOff();
    }
    frame_->restartIdlePrompt();
  }

  void sendStarsOff() {
    for (int i = 0; i < 3; ++i) {
      frame_->scope().cancel(starFlights_[i]);
      std::function<void()> done;
      // All three flights last equally long, so one callback, on the last star, brings them all
      // back.
      if (i == 2) done = [this] { bringStarsBack(); };
      starFlights_[i] = frame_->scope().tween(stars_[i], {.x = kStarFlightTo[i].x, .y = kStarFlightTo[i].y, .rotation = 360},
                                              kStarFlightMs, done);
    }
  }

  void bringStarsBack() {
    for (int i = 0; i < 3; ++i) {
      // A flight not yet finished would otherwise move its star again after it has been put back.
      frame_->scope().cancel(starFlights_[i]);
      stars_[i]->setPosition(L::kRaceStarX[i], L::kRaceStarY[i]);
      // Back to 0 so that the next flight, which turns to 360, makes a full turn again.
      stars_[i]->rotation = 0;
    }
    starCount_ = 0;
  }

  NumberFrame* frame_ = nullptr;
  std::array<Ref<Sprite>, 3> runners_;
  std::array<Ref<Image>, 3> lights_, stars_;
  // Each value stays within 1 to 3 and is set before redrawLights() reads it.
  std::array<int, 3> lightFrames_{};
  SheetPtr lightSheet_, starSheet_;
  Ref<Image> cup_;
  TimerId lightCycle_, countdown_, promptAfterRace_;
  std::array<TweenId, 3> runTweens_, starFlights_;
  int countdownStep_ = 0, arrivals_ = 0, winner_ = -1, starCount_ = 0;
  // racing_ is true from the tap on the lights, countdown included, until the third arrival.
  bool racing_ = false, starNumbersLoaded_ = false;
};

}  // namespace

std::unique_ptr<NumberGame> makeRaceGame() { return std::make_unique<RaceGame>(); }

}  // namespace cb::scenes::numbers
