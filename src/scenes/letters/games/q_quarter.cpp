// Letter q: a ticking clock started from the device's time of day. Its hour
// and minute hands can be dragged; two buttons on the digital display step
// on ("up") and back ("down") by quarter hours and speak the time. The
// display always reads what the dial shows.
#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "layout/quarter_layout.h"
#include "platform/input/turn_drag.h"
#include "scenes/letters/letter_frame.h"

namespace cb::scenes::letters {
namespace {

namespace L = layout;
constexpr double kTickMs = 1000;
constexpr int kDialHours = 12;
constexpr int kPerHour = 60;  // minutes run 0 to 59, and seconds too
constexpr int kQuarter = 15;
constexpr const char* kTic = "audio/letters/letterQ/tic.mp3";
constexpr const char* kToc = "audio/letters/letterQ/toc.mp3";

enum class Hand { Hour, Minute };

class QuarterGame : public LetterGame {
 public:
  void build(LetterFrame& frame) override;
  void stop() override;
  void clean() override;

 private:
  Ref<Group> clockGroup();
  Ref<Image> placed(Ref<Group> group, const L::Placed& p, bool buttonScaled);
  void buildClock();
  void buildDisplay();
  void buildHotspots();
  void grabStrip(Ref<Group> group, const L::Area& strip, const char* name);
  bool onStripTouch(const TouchEvent& e);
  Hand nearerHand(Vec2 finger) const;

  void tick();
  void updateDisplay();
  void showTwoDigits(int index, int value);
  void turnHands();
  void releaseHand(Hand hand, bool moved, double bearing);
  void stepBack();
  void stepOn();
  void afterStep();
  void speakTime();

  LetterFrame* frame_ = nullptr;
  Ref<Group> face_, hourHand_, minuteHand_, secondHand_;
  std::vector<Ref<Sprite>> digits_;
  int hour_ = 12, minute_ = 0, second_ = 0;
  bool dragging_ = false;
  // The drag under way: which hand, whether it has moved, its last bearing.
  Hand held_ = Hand::Minute;
  bool moved_ = false;
  double bearing_ = 0;
  bool ticNext_ = true;
  TimerId tickTimer_;
  SoundId tic_ = 0, toc_ = 0;
  // Keyed by file path, so a spoken time is loaded once and kept until clean.
  std::map<std::string, SoundId> spoken_;
};

void QuarterGame::build(LetterFrame& frame) {
  frame_ = &frame;
  tic_ = frame.scope().loadSound(kTic);
  toc_ = frame.scope().loadSound(kToc);
  buildClock();
  buildDisplay();
  buildHotspots();

  LocalTime now = frame.engine().device().localTime();
  // On the 12-hour dial: 13 to 23 become 1 to 11, 0 becomes 12.
  hour_ = now.hour % kDialHours == 0 ? kDialHours : now.hour % kDialHours;
  minute_ = now.minute % kPerHour;
  second_ = now.second % kPerHour;  // a leap second (60) reads 00
  updateDisplay();
  tickTimer_ = frame.scope().timer(kTickMs, [this] { tick(); }, 0);
}

Ref<Group> QuarterGame::clockGroup() {
  auto g = frame_->stage().newGroup(frame_->foreground());
  // The group's origin is the middle of the dial, the same point the drag uses as its pivot, so
  // turning the group turns the hand about the clock's centre.
  g->setPosition(L::kClockX, L::kClockY);
  return g;
}

Ref<Image> QuarterGame::placed(Ref<Group> group, const L::Placed& p, bool buttonScaled) {
  auto image = frame_->stage().newImage(group, p.path, p.w, p.h, p.cx, p.cy);
  if (buttonScaled) image->setScale(frame_->state().buttonXScale, frame_->state().buttonYScale);
  return image;
}

void QuarterGame::buildClock() {
  face_ = clockGroup();
  face_->name = "clock face";
  face_->setScale(frame_->state().buttonXScale, frame_->state().buttonYScale);
  placed(face_, L::kClockFace, false);

  hourHand_ = clockGroup();
  hourHand_->name = "hour hand";
  placed(hourHand_, L::kHourHand, true);
  grabStrip(hourHand_, L::kHourGrab, "hour grab");

  minuteHand_ = clockGroup();
  minuteHand_->name = "minute hand";
  placed(minuteHand_, L::kMinuteHand, true);
  grabStrip(minuteHand_, L::kMinuteGrab, "minute grab");

  secondHand_ = clockGroup();
  secondHand_->name = "second hand";
  placed(secondHand_, L::kMiddlePoint, true);
  placed(secondHand_, L::kSecondHand, true);
}

// The hand pictures take no touches; an invisible strip over each does.
// Both strips share one handler, which picks the hand when the touch begins,
// so the hour hand can be taken even where the minute hand lies over it.
void QuarterGame::grabStrip(Ref<Group> group, const L::Area& strip, const char* name) {
  auto grab = frame_->newHitArea(group, strip, name);
  grab->setTouchBox(strip.w, std::max(strip.h, L::kMinTouchSize));  // a thin hand, a fingertip's strip
  grab->onTouch([this](const TouchEvent& e) { return onStripTouch(e); });
}

bool QuarterGame::onStripTouch(const TouchEvent& e) {
  auto& input = frame_->engine().input();
  Vec2 finger{e.x, e.y};
  switch (e.phase) {
    case TouchPhase::Began:
      input.setFocus(e.target, e.id);
      held_ = nearerHand(finger);
      dragging_ = true;
      moved_ = false;
      bearing_ = 0;
      break;
    case TouchPhase::Moved:
      if (!dragging_) break;
      moved_ = true;
      bearing_ = bearingDegrees({L::kClockX, L::kClockY}, finger);
      (held_ == Hand::Hour ? hourHand_ : minuteHand_)->rotation = bearing_ - 90;
      break;
    case TouchPhase::Ended:
    case TouchPhase::Cancelled:
      input.setFocus({}, e.id);
      if (!dragging_) break;
      releaseHand(held_, moved_, bearing_);
      break;
  }
  return true;
}

// The hand whose angle is nearer the finger's. Where both point the same way,
// the short hour hand is taken near the middle, the minute hand beyond it.
Hand QuarterGame::nearerHand(Vec2 finger) const {
  double b = bearingDegrees({L::kClockX, L::kClockY}, finger);
  auto off = [b](double rotation) {
    double d = std::fmod(std::abs(rotation + 90 - b), 360.0);
    return std::min(d, 360 - d);
  };
  double hourOff = off(hourHand_->rotation), minuteOff = off(minuteHand_->rotation);
  constexpr double kSameWay = 4;  // degrees
  if (std::abs(hourOff - minuteOff) < kSameWay) {
    double reach = std::hypot(finger.x - L::kClockX, finger.y - L::kClockY);
    return reach <= L::kHourGrab.cx + L::kHourGrab.w / 2 ? Hand::Hour : Hand::Minute;
  }
  return hourOff < minuteOff ? Hand::Hour : Hand::Minute;
}

void QuarterGame::buildDisplay() {
  frame_->stage().newImage(frame_->foreground(), L::kTimerPanel.path, L::kTimerPanel.w, L::kTimerPanel.h,
                           L::kTimerPanel.cx, L::kTimerPanel.cy)
      ->name = "display";
  const auto& s = L::kDigitSheet;
  auto sheet = frame_->stage().newImageSheet(s.path, s.frameWidth, s.frameHeight, s.frames());
  // The sequence serves to make the ten digits reachable by setFrame; the digits are not played as
  // an animation.
  SpriteSequence all{"digits", 1, s.frames(), {}, 1000, 1, LoopDirection::Forward};
  for (double right : L::kDigitRight) {
    auto digit = frame_->stage().newSprite(frame_->foreground(), sheet, {all});
    digit->name = "digit";
    digit->setAnchor(Anchor::bottomRight());
    digit->setPosition(right, L::kDigitBottom);
    digit->setScale(L::kDigitScale, L::kDigitScale);
    digits_.push_back(digit);
  }
}

void QuarterGame::buildHotspots() {
  struct Spot {
    const L::Area& area;
    const char* name;
    void (QuarterGame::*step)();
  };
  for (const Spot& spot : {Spot{L::kQuarterUp, "quarter up", &QuarterGame::stepOn},
                           Spot{L::kQuarterDown, "quarter down", &QuarterGame::stepBack}}) {
    auto r = frame_->newHitArea(frame_->foreground(), spot.area, spot.name);
    r->setTouchBox(spot.area.w, std::max(spot.area.h, L::kMinTouchSize));
    auto step = spot.step;
    r->onTouch([this, step](const TouchEvent& e) {
      if (e.phase == TouchPhase::Ended) {
        (this->*step)();
        afterStep();
      }
      return true;
    });
  }
}

// One second on, as a clock goes: 11:59:59 is followed by 12:00:00.
void QuarterGame::tick() {
  frame_->scope().play(ticNext_ ? tic_ : toc_);
  ticNext_ = !ticNext_;
  if (++second_ >= kPerHour) {
    second_ = 0;
    if (++minute_ >= kPerHour) {
      minute_ = 0;
      if (++hour_ > kDialHours) hour_ = 1;
    }
  }
  updateDisplay();
}

void QuarterGame::updateDisplay() {
  // 10, 11 and 12 read 1 and 0, 1, 2; the lower hours have a 0 in front.
  showTwoDigits(0, hour_);
  showTwoDigits(2, minute_);
  showTwoDigits(4, second_);
  secondHand_->rotation = second_ * 6 - 90;
  if (!dragging_) turnHands();
}

void QuarterGame::showTwoDigits(int index, int value) {
  // Frame 1 shows 0, so a digit d is frame d + 1: 7 sets frames 1 and 8, 12 sets frames 2 and 3.
  // The value must lie between 0 and 99 to fit two places.
  digits_[std::size_t(index)]->setFrame(value / 10 + 1);
  digits_[std::size_t(index) + 1]->setFrame(value % 10 + 1);
}

void QuarterGame::turnHands() {
  // The hour hand creeps on with the minutes: 3:30 gives 90 - 90 + 15 = 15 degrees. Dividing by
  // 60.0 keeps the fraction that whole numbers would drop.
  hourHand_->rotation = hour_ * 30 - 90 + minute_ / 60.0 * 30;
  minuteHand_->rotation = minute_ * 6 - 90;
}

// A hand let go where it was dragged sets the hour or the minute, and the
// clock says the time.
void QuarterGame::releaseHand(Hand hand, bool moved, double bearing) {
  if (moved) {
    if (hand == Hand::Hour) {
      hour_ = int(std::lround(bearing / 30));
      if (hour_ == 0) hour_ = kDialHours;
    } else {
      minute_ = int(std::lround(bearing / 6)) % kPerHour;
    }
  }
  dragging_ = false;
  updateDisplay();
  if (moved) speakTime();
}

// Back to the quarter hour before ("down").
void QuarterGame::stepBack() {
  int back = minute_ % kQuarter == 0 ? kQuarter : minute_ % kQuarter;
  minute_ -= back;
  if (minute_ < 0) {
    minute_ += kPerHour;
    if (--hour_ < 1) hour_ = kDialHours;
  }
}

// On to the next quarter hour ("up").
void QuarterGame::stepOn() {
  minute_ += kQuarter - minute_ % kQuarter;
  if (minute_ >= kPerHour) {
    minute_ -= kPerHour;
    if (++hour_ > kDialHours) hour_ = 1;
  }
}

void QuarterGame::afterStep() {
  speakTime();
  updateDisplay();
}

// "audio/letters/letterQ/{hour}-{00|15|30|45}.mp3", loaded the first time.
// Between the quarters the clock says the nearest one, as a child reads it.
void QuarterGame::speakTime() {
  int hour = hour_;
  int m = int(std::lround(minute_ / double(kQuarter))) * kQuarter;
  if (m == kPerHour) {
    m = 0;
    if (++hour > kDialHours) hour = 1;
  }
  std::string key = m == 0 ? "00" : std::to_string(m);
  std::string path = "audio/letters/letterQ/" + std::to_string(hour) + "-" + key + ".mp3";
  auto it = spoken_.find(path);
  if (it == spoken_.end()) it = spoken_.emplace(path, frame_->scope().loadSound(path, SoundKind::Narration)).first;
  frame_->scope().play(it->second);
}

// With the tick cancelled, the clock no longer advances by itself.
void QuarterGame::stop() { frame_->scope().cancel(tickTimer_); }

void QuarterGame::clean() {
  Scope& scope = frame_->scope();
  scope.disposeSound(tic_);
  scope.disposeSound(toc_);
  for (auto& [path, sound] : spoken_) scope.disposeSound(sound);
  spoken_.clear();
  // Removing a hand's group takes its picture and grab strip along with it.
  for (auto* group : {&face_, &hourHand_, &minuteHand_, &secondHand_})
    if (*group) (*group)->removeSelf();
}

}  // namespace

std::unique_ptr<LetterGame> makeQuarterGame() { return std::make_unique<QuarterGame>(); }

}  // namespace cb::scenes::letters
