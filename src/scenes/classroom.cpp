// The classroom hub: the drawn room whose objects open the activities, a
// few toys that play a short animation with a sound, the child's name on
// its tag and, now and then, the prompt to rate the app.
#include <array>
#include <cctype>
#include <cmath>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "app/app_scene.h"
#include "layout/classroom_layout.h"
#include "platform/device/device.h"
#include "platform/engine.h"
#include "scenes/scenes.h"
#include "store/app_store.h"

namespace cb::scenes {
namespace {

namespace L = layout;

constexpr int kMusicChannel = 1;
// The helicopter gets a channel of its own so that endFlight() can cut its sound by number; the
// other toys' sounds are started without naming one.
constexpr int kHelicopterChannel = 32;

// Rate prompt: shown on the tenth entry; "Never" parks the counter at 20.
constexpr int kRateAt = 10;
constexpr int kRateNever = 20;
constexpr const char* kRateTitle = "Rate This App?";
constexpr const char* kRateMessage =
    "If you could spare a few seconds to rate this app it would be much appreciated!";
// The values are the button positions in the showAlert() call, counted from 1, so the list of
// labels there and this enum must keep the same order.
enum RateAnswer { kDismissed = 0, kOk = 1, kRemindLater = 2, kNever = 3 };

constexpr double kSpiderMoveMs = 1000;
constexpr double kSpiderReplayMs = 8000;

// Long enough for a child to see the caterpillar inside and tap it.
constexpr double kCupboardCloseMs = 5000;

// The horse swings between -12 and +12 degrees, six times forward.
constexpr double kHorseTilt = 12;
constexpr double kHorseHalfSwingMs = 200;
// A full swing covers 24 degrees in 400 ms and a half swing 12 degrees in 200 ms, so the horse
// keeps one speed through the whole ride.
constexpr double kHorseSwingMs = 400;
constexpr int kHorseSwings = 6;

// The robot walks up, a step right, and back home while its sheet plays twice.
constexpr double kRobotMoveMs = 3000;
constexpr int kRobotLoops = 2;
struct RobotLeg {
  double dx, dy, timeMs;
};
constexpr RobotLeg kRobotUp{0, -40, 2200};
constexpr RobotLeg kRobotRight{25, 0, 1100};
constexpr double kRobotHomeMs = 2200;

// A burst grows from 0.2 to well past its frame while rising and turning,
// then fades; sparks fly out from its middle meanwhile.
constexpr double kPuffDx = 2, kPuffDy = -10;
constexpr double kPuffStartScale = 0.2;
constexpr double kPuffEndScale = 1.7;
constexpr double kPuffRise = 15;
constexpr double kPuffRotation = -26;
constexpr double kPuffMs = 400;
// Growing and fading take 400 + 250 = 650 ms together, which is also the flying time given to each
// spark.
constexpr double kPuffFadeMs = 250;
constexpr int kSparks = 10;
constexpr double kSparkReach = 58;
constexpr double kPi = 3.14159265358979323846;

// The helicopter flies nearly one turn of a circle, one point per frame.
constexpr int kHelicopterFrames[] = {3, 1, 2};
constexpr double kHelicopterMoveMs = 450;
constexpr int kHelicopterLoops = 9;
constexpr double kCircleRadius = 100;
constexpr int kCircleFirst = 31, kCircleLast = 155;
// This is the number of points per radian, not the size of a step: a larger value puts the points
// closer together and slows the flight.
constexpr double kCircleStep = 20;

constexpr std::size_t kNameLabelLetters = 10;

// The name as the tag shows it: cut after ten letters, then capitalised.
std::string classroomNameLabel(const std::string& name, const std::string& caps) {
  // The dots come on top of the ten letters, so an eleven-letter "Christopher" becomes
  // "Christophe...", 13 characters, while a name of exactly ten is left whole.
  std::string text = name.size() > kNameLabelLetters ? name.substr(0, kNameLabelLetters) + "..." : name;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // toupper() and tolower() are undefined for negative values, which a plain char can hold,
    // hence the cast before the call.
    auto c = static_cast<unsigned char>(text[i]);
    // "both" raises the first letter and leaves the rest as typed, "true" raises every letter, and
    // any other value, the empty one included, lowers them all.
    if (caps == "both") {
      if (i == 0) text[i] = static_cast<char>(std::toupper(c));
    } else if (caps == "true") {
      text[i] = static_cast<char>(std::toupper(c));
    } else {
      text[i] = static_cast<char>(std::tolower(c));
    }
  }
  return text;
}

// Each toy has a flag that is set when its animation starts and cleared by the last callback of
// the chain, so taps in between are swallowed without starting a second run. Timer and tween ids
// are collected as they are made because the callbacks hold a bare `this`; clean() has to cancel
// them before the scene goes away.
class Classroom : public AppScene {
 public:
  explicit Classroom(AppContext& ctx) : AppScene(ctx) {}

  Ref<Group> create(Scope& scope) override {
    // Stored before anything else, as the helpers below take no scope argument and reach it
    // through scope().
    scope_ = &scope;
    mixer().stopAll();
    setFullVolume(mixer());
    music_ = scope.loadSound("audio/school_bk.mp3", SoundKind::Ambient);
    scope.play(music_, kMusicChannel, kLoopForever);

    root_ = stage().newGroup();
    background_ = stage().newGroup(root_);
    const auto& pic = L::kClassroomPicture;
    stage().newImage(background_, pic.path, pic.w, pic.h, pic.cx, pic.cy);

    // Only a build with a real store page asks to be rated.
    if ((state().appleGoogleMarket || state().otherMarket) && state().hasStorePage()) runRateCheck();

    // The toys go into a second group made after the background, so they are drawn over it. Within
    // the group the order of the calls below decides what covers what.
    toys_ = stage().newGroup(root_);
    addSpider();
    addCupboard(L::kCupboardClosed, false);
    addHorse();
    addRobot();
    addExplosionArea();
    addHelicopter();
    for (const auto& spot : L::kClassroomHotspots) addHotspot(spot);
    addNameLabel();
    addGrownupsButton();
    return root_;
  }

  void clean() override {
    // Ids are never taken out of these lists while the room is open, so they also hold entries
    // that finished long ago. Cancelling comes before the objects are removed, so no step or
    // callback runs on a room half taken down.
    for (auto& t : timers_) scope().cancel(t);
    for (auto& t : tweens_) scope().cancel(t);
    timers_.clear();
    tweens_.clear();
    if (heliStep_) scope().remove(heliStep_);
    if (cancelHold_) cancelHold_();
    scope().cancel(holdTween_);
    flying_ = false;
    for (SoundId* s : {&music_, &cupboardSound_, &horseSound_, &robotSound_, &heliSound_})
      scope().disposeSound(*s);
    for (auto& s : explosionSounds_) scope().disposeSound(s);
    // If the rate alert is still unanswered the connection is open here. Once it is dropped,
    // onRateAnswer() finds no database and writes nothing.
    db_.reset();
    if (toys_) toys_->removeSelf();
    if (root_) root_->removeSelf();
  }

 private:
  // --- Rate prompt ---------------------------------------------------------

  void runRateCheck() {
    // The counter is raised once per entry and saved at once while it is below ten: a stored 3
    // becomes 4. A stored 9 becomes 10 and brings up the alert, but 10 is not saved until an
    // answer comes, so quitting before that leaves 9 and the next entry asks again. A stored 20 is
    // above ten and only closes the database.
    db_ = store::openAppDatabase(engine().device().documentsDirectory(), engine().console());
    if (!db_) return;
    counter_ = store::readRatedCounter(*db_);
    if (counter_ <= kRateAt - 1) ++counter_;
    if (counter_ < kRateAt) {
      store::writeRatedCounter(*db_, counter_);
      db_.reset();
    } else if (counter_ > kRateAt) {
      db_.reset();
    } else {
      // The room keeps building; the connection waits with the alert.
      scope().showAlert(kRateTitle, kRateMessage, {"OK", "Remind Me Later", "Never"},
                        [this](int answer) { onRateAnswer(answer); });
    }
  }

  // "Remind Me Later" restarts the count, so the alert returns on the tenth entry from now;
  // "Never" stores 20, which runRateCheck() never raises or matches. A dismissed alert changes
  // nothing, so 10 is saved and the next entry asks again.
  void onRateAnswer(int answer) {
    if (answer == kOk) openRating();
    else if (answer == kRemindLater) counter_ = 0;
    else if (answer == kNever) counter_ = kRateNever;
    if (db_) store::writeRatedCounter(*db_, counter_);
    db_.reset();
  }

  // The store's page is outside the app: a grown-up's check comes first.
  void openRating() {
    GrownupsCheck& check = engine().grownupsCheck();
    if (state().isNabi) {
      check.openUrl(scope().token(), state().nabiURL);
      return;
    }
    check.showRatePopup(scope().token(),
                        RateRequest{state().itunesAppId, state().nookAppId, state().supportedStores});
  }

  // --- Toys ----------------------------------------------------------------

  void addSpider() {
    const auto& s = L::kSpiderSheet;
    auto sheet = stage().newImageSheet(s.path, s.frameWidth, s.frameHeight, s.frames());
    SpriteSequence move{.name = "move", .start = 1, .count = s.frames(), .timeMs = kSpiderMoveMs,
                        .loopCount = 1, .direction = LoopDirection::Bounce};
    spider_ = stage().newSprite(toys_, sheet, {move});
    spider_->setAnchor(Anchor::topLeft());
    spider_->setPosition(L::kSpider.x, L::kSpider.y);
    spider_->name = "spider";
    spider_->setSequence("move");
    spider_->play();
    // The sequence runs once and stops, and this timer starts it again. The final 0 means repeat
    // for ever, so only clean() or the closing scope ends it.
    timers_.push_back(scope().timer(kSpiderReplayMs, [this] { spider_->play(); }, 0));
    spider_->onTap([this](const TapEvent&) { return leaveFor("scenes.spider"); });
  }

  // The closed and the open cupboard are separate images with different taps: the closed one
  // opens, the open one leads to the caterpillar. A tap therefore never closes the door; only the
  // timer set in toggleCupboard() does.
  void addCupboard(const L::Placed& picture, bool open) {
    cupboardOpen_ = open;
    cupboard_ = stage().newImage(toys_, picture.path, picture.w, picture.h, cupboardX_, cupboardY_);
    cupboard_->name = open ? "cupboardOpen" : "cupboard";
    if (open) cupboard_->onTap([this](const TapEvent&) { return leaveFor("scenes.caterpillar"); });
    else cupboard_->onTap([this](const TapEvent&) { return toggleCupboard(); });
  }

  bool toggleCupboard() {
    // The position is read before the old picture is removed, because addCupboard() places the new
    // one from these two fields.
    cupboardX_ = cupboard_->x;
    cupboardY_ = cupboard_->y;
    cupboard_->removeSelf();
    if (!cupboardSound_) cupboardSound_ = scope().loadSound("audio/classroom/cupboard.mp3");
    scope().play(cupboardSound_);
    bool opening = !cupboardOpen_;
    addCupboard(opening ? L::kCupboardOpen : L::kCupboardClosed, opening);
    // The open door swings out in front; the horse and the robot stay before it.
    horse_->toFront();
    robot_->toFront();
    // Only opening sets a timer, and the closing call it makes sets none, so the chain ends there.
    // As an open cupboard cannot be toggled by a tap, no more than one such timer is pending at a
    // time.
    if (opening) timers_.push_back(scope().timer(kCupboardCloseMs, [this] { toggleCupboard(); }));
    return true;
  }

  void addHorse() {
    const auto& h = L::kHorse;
    horse_ = stage().newImage(toys_, h.path, h.w, h.h);
    // The anchor is also the pivot of rotation, so the horse rocks on the middle of its base
    // rather than about its centre.
    horse_->setAnchor(Anchor::bottomCenter());
    horse_->setPosition(h.x, h.y);
    horse_->name = "horse";
    const auto& a = L::kHorseHitArea;
    // Taps go to a separate area that stays put while the picture tilts.
    auto area = newHitArea(toys_, a, "horseHitArea");
    area->onTap([this](const TapEvent&) {
      if (!rocking_) startRide();
      return true;
    });
  }

  // The ride is a chain of tweens, each started by the end of the one before: back to -12, then
  // six swings forward with five back between them, then upright. That makes 200 + 6 * 400 + 5 *
  // 400 + 200 = 4800 ms.
  void startRide() {
    rocking_ = true;
    swings_ = 0;
    if (!horseSound_) horseSound_ = scope().loadSound("audio/classroom/horse.mp3");
    scope().play(horseSound_);
    tweenHorse(-kHorseTilt, kHorseHalfSwingMs, [this] { swingForward(); });
  }

  void swingForward() {
    ++swings_;
    tweenHorse(kHorseTilt, kHorseSwingMs, [this] {
      // The count is checked at the forward end of a swing, so the sixth one goes straight to
      // upright instead of back to -12.
      if (swings_ == kHorseSwings) {
        tweenHorse(0, kHorseHalfSwingMs, [this] {
          rocking_ = false;
          swings_ = 0;
        });
      } else {
        tweenHorse(-kHorseTilt, kHorseSwingMs, [this] { swingForward(); });
      }
    });
  }

  void tweenHorse(double rotation, double ms, std::function<void()> done) {
    tweens_.push_back(scope().tween(horse_, TweenTo{.rotation = rotation}, ms, std::move(done)));
  }

  void addRobot() {
    const auto& s = L::kRobotSheet;
    auto sheet = stage().newImageSheet(s.path, s.frameWidth, s.frameHeight, s.frames());
    SpriteSequence move{.name = "move", .start = 1, .count = s.frames(), .timeMs = kRobotMoveMs,
                        .loopCount = kRobotLoops};
    robot_ = stage().newSprite(toys_, sheet, {move});
    robot_->setPosition(L::kRobot.cx, L::kRobot.cy);
    robot_->name = "robot";
    robot_->setSequence("move");
    robot_->onTap([this](const TapEvent&) {
      if (!walking_) startWalk();
      return true;
    });
  }

  void startWalk() {
    walking_ = true;
    if (!robotSound_) robotSound_ = scope().loadSound("audio/classroom/robot.mp3");
    scope().play(robotSound_);
    robot_->play();
    // The legs are nested because walkLeg() measures from where the robot stands when it is
    // called; starting the second leg before the first has ended would aim it at the wrong place.
    walkLeg(kRobotUp, [this] {
      walkLeg(kRobotRight, [this] {
        // The way home uses the layout's fixed position rather than an offset, so the robot goes
        // back diagonally from 25 right and 40 up, and repeated walks cannot drift.
        tweens_.push_back(scope().tween(robot_, TweenTo{.x = L::kRobot.cx, .y = L::kRobot.cy}, kRobotHomeMs,
                                        [this] { endWalk(); }));
      });
    });
  }

  void walkLeg(const RobotLeg& leg, std::function<void()> done) {
    TweenTo to{.x = robot_->x + leg.dx, .y = robot_->y + leg.dy};
    tweens_.push_back(scope().tween(robot_, to, leg.timeMs, std::move(done)));
  }

  void endWalk() {
    walking_ = false;
    // The walk ends after 2200 + 1100 + 2200 = 5500 ms, whatever frame the sheet has reached, so
    // the animation is halted and put back on its first frame.
    robot_->pause();
    robot_->setFrame(1);
  }

  void addExplosionArea() {
    const auto& s = L::kExplosionSheet;
    explosionSheet_ = stage().newImageSheet(s.path, s.frameWidth, s.frameHeight, s.frames());
    const auto& a = L::kExplosionHitArea;
    auto area = newHitArea(toys_, a, "explosionHitArea");
    area->onTap([this](const TapEvent&) {
      if (!exploding_) explode();
      return true;
    });
  }

  void explode() {
    exploding_ = true;
    int n = engine().dice().between(1, L::kExplosionSheet.frames());
    // One number picks both the picture and its sound. The array has three places, so the sheet
    // may not have more than three frames, and each frame needs an explosion file with its number.
    // The sound is loaded on first use and its id kept for later bursts.
    SoundId& sound = explosionSounds_[static_cast<std::size_t>(n - 1)];
    if (!sound) sound = scope().loadSound("audio/classroom/explosion" + std::to_string(n) + ".mp3");
    scope().play(sound);
    const auto& a = L::kExplosionHitArea;
    auto puff = stage().newImageFromSheet(toys_, explosionSheet_, n, L::kExplosionPuffSize, L::kExplosionPuffSize);
    puff->setPosition(a.cx + kPuffDx, a.cy + kPuffDy);
    puff->setScale(kPuffStartScale, kPuffStartScale);
    puff->name = "explosion";
    puff->id = std::to_string(n);
    TweenTo to{.y = puff->y - kPuffRise, .xScale = kPuffEndScale, .yScale = kPuffEndScale, .rotation = kPuffRotation};
    Ref<DisplayObject> target = puff;
    // The fade is started from the end of the growth, and exploding_ is cleared only when the fade
    // is done, so a new burst cannot begin for 650 ms.
    tweens_.push_back(scope().tween(puff, to, kPuffMs, [this, target] {
      tweens_.push_back(scope().tween(target, TweenTo{.alpha = 0}, kPuffFadeMs, [this, target] {
        if (auto* p = target.get()) p->removeSelf();
        exploding_ = false;
      }));
    }));
    for (int i = 0; i < kSparks; ++i) addSpark(puff->x, puff->y, i);
  }

  void addSpark(double x, double y, int i) {
    // Ten sparks stand 36 degrees apart, with the odd ones pushed on by half a step: 0, 54, 72,
    // 126 degrees and so on. The gaps alternate between 54 and 18, which keeps the ring from
    // looking regular.
    double a = (i + 0.5 * (i % 2)) * 2 * kPi / kSparks;
    // Sparks 0, 3, 6 and 9 fly the full 58 units and are yellow; the others are orange and stop at
    // 43.5.
    double reach = kSparkReach * (i % 3 == 0 ? 1.0 : 0.75);
    auto spark = stage().newCircle(toys_, x, y, i % 2 ? 2.5 : 3.5);
    spark->setFillColor(i % 3 == 0 ? Color{255, 224, 102, 255} : Color{255, 146, 43, 255});
    spark->name = "spark";
    Ref<DisplayObject> target = spark;
    TweenTo to{.x = x + std::cos(a) * reach, .y = y + std::sin(a) * reach, .alpha = 0};
    tweens_.push_back(scope().tween(spark, to, kPuffMs + kPuffFadeMs, [target] {
      if (auto* s = target.get()) s->removeSelf();
    }));
  }

  void addHelicopter() {
    const auto& s = L::kHelicopterSheet;
    auto sheet = stage().newImageSheet(s.path, s.frameWidth, s.frameHeight, s.frames());
    SpriteSequence move{.name = "move", .frames = {std::begin(kHelicopterFrames), std::end(kHelicopterFrames)}, .timeMs = kHelicopterMoveMs,
                        .loopCount = kHelicopterLoops};
    heli_ = stage().newSprite(toys_, sheet, {move});
    heli_->setPosition(L::kHelicopter.cx, L::kHelicopter.cy);
    heli_->setScale(L::kHelicopterScale, L::kHelicopterScale);
    heli_->name = "helicopter";
    heli_->setSequence("move");
    heli_->onTap([this](const TapEvent&) {
      if (!flying_) startFlight();
      return true;
    });
  }

  void startFlight() {
    flying_ = true;
    heli_->play();
    if (!heliSound_) heliSound_ = scope().loadSound("audio/classroom/helicopter.mp3");
    scope().play(heliSound_, kHelicopterChannel);
    heliStart_ = {heli_->x, heli_->y};
    heliPath_.clear();
    // The circle's centre depends on the helicopter's height. For a start at y = 280 it lies at
    // 180, and the lowest point, 100 below, is level with the start; for other heights the flight
    // begins and ends with a small jump.
    double cy = heliStart_.y / 2 + 40;
    for (int i = kCircleFirst; i <= kCircleLast; ++i)
      heliPath_.push_back({heliStart_.x + kCircleRadius * std::cos(i / kCircleStep),
                           cy + kCircleRadius * std::sin(i / kCircleStep)});
    // Walked from the last point back to the first: counter-clockwise.
    heliIndex_ = heliPath_.size();
    heliStep_ = scope().onFrame([this] { flyStep(); });
  }

  void flyStep() {
    // The index is unsigned, so counting down from zero would wrap to a huge value and read
    // outside the path.
    if (heliIndex_ == 0) return;
    --heliIndex_;
    heli_->setPosition(heliPath_[heliIndex_].x, heliPath_[heliIndex_].y);
    // The landing happens in the same step that reaches the first point, so the helicopter is
    // shown at its starting place on that frame.
    if (heliIndex_ == 0) endFlight();
  }

  void endFlight() {
    mixer().stop(kHelicopterChannel);
    heli_->setPosition(heliStart_.x, heliStart_.y);
    flying_ = false;
    scope().remove(heliStep_);
  }

  // --- Ways out --------------------------------------------------------------

  void addHotspot(const L::Hotspot& spot) {
    auto r = newHitArea(toys_, spot.area, std::string("hotspot ") + spot.sceneId);
    r->id = spot.sceneId;
    // The handler keeps its own copy of the scene id, so it does not depend on the area or the
    // layout entry when the tap comes.
    r->onTap([this, id = r->id](const TapEvent&) { return leaveFor(id); });
  }

  // Always returns true, so a tap handler can return the call itself to report the tap as handled.
  bool leaveFor(const std::string& sceneId) {
    stopActiveChannels(mixer());
    gotoScene(sceneId);
    return true;
  }

  // The way to the grown-ups' corner: small and plain, at the top edge where
  // a child's resting hand does not fall; held for 2 s, then the check.
  void addGrownupsButton() {
    const auto& g = L::kGrownupsButton;
    // Drawn round its own origin, so it swells about its centre.
    auto group = stage().newGroup(toys_);
    group->name = "grownups";
    group->setPosition(g.cx, g.cy);
    auto face = stage().newCircle(group, 0, 0, g.radius);
    face->setFillColor({238, 234, 224, 235});
    face->setStrokeColor({150, 146, 138, 255});
    face->strokeWidth = 1;
    for (int i = -1; i <= 1; ++i) {
      auto dot = stage().newCircle(group, i * 3.5, 0, 1.1);
      dot->setFillColor({120, 116, 108, 255});
    }
    // The hit area belongs to toys_ and not to the disc's group, so it keeps its size while the
    // disc swells.
    auto area = newHitArea(toys_, {g.cx, g.cy, g.hit, g.hit}, "grownupsButton");
    Ref<DisplayObject> disc = group;
    // While held, the disc swells slowly: a grown-up sees the hold is working.
    auto holding = [this, disc](bool on) {
      // The running tween is cancelled first, or the swelling and the shrinking would both set the
      // scale. Swelling lasts exactly as long as the hold, so full size and opening come together;
      // letting go shrinks it back in 150 ms.
      scope().cancel(holdTween_);
      double k = on ? L::kGrownupsHoldScale : 1;
      holdTween_ = scope().tween(disc, TweenTo{.xScale = k, .yScale = k}, on ? L::kGrownupsHoldMs : 150);
    };
    cancelHold_ = holdToOpen(
        scope(), area,
        [this] {
          engine().grownupsCheck().open(scope().token(), [this] {
            // The pass is granted before the switch, so it is already in place when the grown-ups'
            // scene is asked for.
            engine().grownupsCheck().grantPass();
            leaveFor("scenes.grownups");
          });
        },
        L::kGrownupsHoldMs, holding);
  }

  void addNameLabel() {
    if (state().childsName.empty()) return;
    auto label = stage().newText(toys_, classroomNameLabel(state().childsName, state().childCaps), L::kNameLabelX,
                                 L::kNameLabelY, "Print Bold", L::kNameLabelSize);
    const auto& c = L::kNameLabelColour;
    label->setFillColor({static_cast<std::uint8_t>(c.r), static_cast<std::uint8_t>(c.g),
                         static_cast<std::uint8_t>(c.b), 255});
    // A long name gets a smaller size, so it stays on the tag.
    label->shrinkToWidth(L::kNameLabelMaxWidth);
    label->name = "nameLabel";
  }

  Ref<Group> root_, background_, toys_;
  SoundId music_ = 0, cupboardSound_ = 0, horseSound_ = 0, robotSound_ = 0, heliSound_ = 0;
  std::array<SoundId, 3> explosionSounds_{};
  std::vector<TimerId> timers_;
  std::vector<TweenId> tweens_;

  // Open only while runRateCheck() works or the rate alert waits for its answer; null at other
  // times.
  std::unique_ptr<Database> db_;
  int counter_ = 0;

  Ref<Sprite> spider_, robot_, heli_;
  Ref<Image> cupboard_, horse_;
  SheetPtr explosionSheet_;
  double cupboardX_ = L::kCupboardClosed.cx, cupboardY_ = L::kCupboardClosed.cy;
  bool cupboardOpen_ = false;
  bool rocking_ = false;
  int swings_ = 0;
  bool walking_ = false;
  bool exploding_ = false;
  bool flying_ = false;
  Vec2 heliStart_;
  std::vector<Vec2> heliPath_;
  // Number of path points still to visit; flyStep() lowers it before using it as an index.
  std::size_t heliIndex_ = 0;
  FrameListenerId heliStep_;
  std::function<void()> cancelHold_;
  TweenId holdTween_;
};

}  // namespace

std::unique_ptr<Scene> makeClassroom(AppContext& ctx) { return std::make_unique<Classroom>(ctx); }

}  // namespace cb::scenes
