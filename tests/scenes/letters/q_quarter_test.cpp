// Letter q: the clock from the device's time, ticking, dragged hands and
// quarter-hour steps with their spoken times.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "scenes/scene_test_util.h"

namespace cb::test {
namespace {

// Centre of the dial in stage units. Every bearing handed to atBearing is measured around this
// point, so it must match where the scene pivots its hands.
constexpr double kCx = 240, kCy = 140.8;

// The device time has to be set before the scene is entered, because the clock takes its starting
// time from it. Calling this again on the same harness starts the clock afresh with the new time.
void startAt(Harness& h, int hour, int minute, int second) {
  h.backend().setLocalTime(hour, minute, second);
  h.gotoScene("scenes.letters.q");
}

// The six digits of the display as "hh:mm:ss".
std::string display(Harness& h) {
  // Relies on the digits being children of the foreground in reading order, hours first and
  // seconds last. Sheet frames count from 1 and frame 1 shows a zero, so frame 8 reads as '7'. A
  // colon goes in before the third and the fifth digit.
  std::string s;
  int n = 0;
  for (const auto& c : h.find("foreground").as<Group>()->children()) {
    if (c->name != "digit") continue;
    auto d = c->ref<Sprite>();
    if (n == 2 || n == 4) s += ':';
    s += char('0' + d->sheetFrame() - 1);
    ++n;
  }
  return s;
}

// A hand's rotation is its bearing minus 90: -90 points straight up, 0 to three o'clock, 90
// straight down.
double rotationOf(Harness& h, const std::string& name) { return h.find(name)->rotation; }

// A point `r` units from the centre along a bearing (degrees clockwise from up).
Vec2 atBearing(double bearing, double r) {
  // Stage y grows downwards, hence the minus before the cosine: bearing 0 with r 40 gives (240,
  // 100.8), bearing 90 gives (280, 140.8).
  double a = bearing * 3.14159265358979 / 180;
  return {kCx + r * std::sin(a), kCy - r * std::cos(a)};
}

// The log runs in playing order, so the last match is the newest. With no match the result is an
// empty string.
std::string lastPlay(Harness& h, const std::string& part) {
  std::string found;
  for (const auto& r : h.mixer().log())
    if (r.op == "play" && r.path.find(part) != std::string::npos) found = r.path;
  return found;
}

TEST(LetterQ, TheClockStartsFromTheDeviceTimeOnTheTwelveHourDial) {
  struct Case {
    int hour;
    const char* shown;
  } cases[] = {{0, "12:07:09"}, {9, "09:07:09"}, {12, "12:07:09"}, {13, "01:07:09"}, {23, "11:07:09"}};
  Harness h;
  for (const auto& c : cases) {
    startAt(h, c.hour, 7, 9);
    EXPECT_EQ(display(h), c.shown) << c.hour;
  }
  startAt(h, 15, 30, 0);
  // At half past, the hour hand has gone half way to the next hour: half a degree a minute, 30
  // minutes make the 15.
  EXPECT_DOUBLE_EQ(rotationOf(h, "hour hand"), 3 * 30 - 90 + 15);
  EXPECT_DOUBLE_EQ(rotationOf(h, "minute hand"), 90);
  EXPECT_DOUBLE_EQ(rotationOf(h, "second hand"), -90);
}

TEST(LetterQ, TheDisplayReadsTheDialsTimeAsItTicksOverTheHour) {
  Harness h;
  startAt(h, 23, 59, 58);
  EXPECT_EQ(display(h), "11:59:58");
  h.advance(1000);
  EXPECT_EQ(display(h), "11:59:59");
  h.advance(1000);
  // The new hour: the display and both hands say twelve o'clock.
  EXPECT_EQ(display(h), "12:00:00");
  // Angles are compared as plain numbers, not modulo a turn: twelve o'clock is 270 for the hour
  // hand, while the minute and second hands go back to -90.
  EXPECT_DOUBLE_EQ(rotationOf(h, "hour hand"), 12 * 30 - 90);
  EXPECT_DOUBLE_EQ(rotationOf(h, "minute hand"), -90);
  EXPECT_DOUBLE_EQ(rotationOf(h, "second hand"), -90);
  h.advance(61000);
  EXPECT_EQ(display(h), "12:01:01");
  EXPECT_DOUBLE_EQ(rotationOf(h, "minute hand"), 6 - 90);
  // 1 + 1 + 61 seconds have passed, so 63 ticks. They alternate beginning with a tic, which leaves
  // one more tic than toc.
  EXPECT_EQ(playsOf(h, "letterQ/tic.mp3"), 32);
  EXPECT_EQ(playsOf(h, "letterQ/toc.mp3"), 31);
  auto log = h.mixer().log();
  std::vector<std::string> ticks;
  for (const auto& r : log)
    if (r.op == "play" && (r.path.find("tic.mp3") != std::string::npos || r.path.find("toc.mp3") != std::string::npos))
      ticks.push_back(r.path);
  EXPECT_NE(ticks[0].find("tic"), std::string::npos);
  for (std::size_t i = 1; i < ticks.size(); ++i) EXPECT_NE(ticks[i], ticks[i - 1]);
}

TEST(LetterQ, UpStepsOnAndDownStepsBackByQuarterHoursAndSpeaksTheTime) {
  // A step goes to the next quarter in its direction, not 15 minutes on: 3:05 up gives 3:15 and
  // 7:44 down gives 7:30. From an exact quarter it moves a whole one, 3:00 down to 2:45. The
  // seconds stay at 30.
  struct Case {
    int hour, minute;
    const char* button;
    const char* shown;
    const char* spoken;
  } cases[] = {
      {3, 5, "quarter up", "03:15:30", "3-15.mp3"},    {3, 0, "quarter down", "02:45:30", "2-45.mp3"},
      {12, 50, "quarter up", "01:00:30", "1-00.mp3"},  {13, 0, "quarter down", "12:45:30", "12-45.mp3"},
      {7, 45, "quarter up", "08:00:30", "8-00.mp3"},   {7, 44, "quarter down", "07:30:30", "7-30.mp3"},
      {23, 59, "quarter up", "12:00:30", "12-00.mp3"}, {1, 0, "quarter down", "12:45:30", "12-45.mp3"},
  };
  for (const auto& c : cases) {
    Harness h;
    startAt(h, c.hour, c.minute, 30);
    Vec2 at = centreOf(h.find(c.button));
    h.tap(at.x, at.y);
    EXPECT_EQ(display(h), c.shown) << c.hour << ":" << c.minute << " " << c.button;
    EXPECT_EQ(lastPlay(h, "letterQ/"), std::string("audio/letters/letterQ/") + c.spoken);
  }
}

TEST(LetterQ, EveryQuarterTheDisplayCanReachIsSpokenFromItsOwnFile) {
  Harness h;
  startAt(h, 12, 0, 0);
  Vec2 up = centreOf(h.find("quarter up"));
  std::set<std::string> spoken;
  // Twelve hours of four quarters make 48 steps and end at twelve again. The waits add up to 96
  // seconds and tick one minute over on the way, but the next step lands on a quarter all the
  // same.
  for (int i = 0; i < 48; ++i) {
    h.tap(up.x, up.y);
    spoken.insert(lastPlay(h, "letterQ/"));
    h.advance(2000);  // let the voice end, so a channel is free for the next
  }
  // Two quarters sharing a file would leave fewer than 48 paths in the set.
  EXPECT_EQ(spoken.size(), 48u);
  EXPECT_EQ(display(h).substr(0, 2), "12");
  EXPECT_EQ(h.backend().missingFiles(), std::vector<std::string>{});
}

TEST(LetterQ, DraggedHandsSetTheTimeAndATapLeavesItAlone) {
  Harness h;
  startAt(h, 3, 30, 0);
  // The hour hand points a little past 3, the minute hand straight down.
  Vec2 hourGrab = atBearing(105, 40);
  h.touch(TouchPhase::Began, hourGrab.x, hourGrab.y);
  Vec2 to = atBearing(152, 90);
  h.touch(TouchPhase::Moved, to.x, to.y);
  // While held, the hand follows the finger exactly: 152 - 90 = 62.
  EXPECT_NEAR(rotationOf(h, "hour hand"), 62, 1e-6);
  h.advance(1500);  // ticks do not move a hand that is held
  EXPECT_NEAR(rotationOf(h, "hour hand"), 62, 1e-6);
  h.touch(TouchPhase::Ended, to.x, to.y);
  // Bearing 152 lies between five o'clock (150) and six (180), so the hour becomes 5 and the
  // minutes stay. Seconds are cut off the comparison because the clock ticked during the wait.
  EXPECT_EQ(display(h).substr(0, 5), "05:30");

  Vec2 minuteGrab = atBearing(180, 60);
  h.touch(TouchPhase::Began, minuteGrab.x, minuteGrab.y);
  Vec2 nine = atBearing(268, 70);
  h.touch(TouchPhase::Moved, nine.x, nine.y);
  h.touch(TouchPhase::Ended, nine.x, nine.y);
  EXPECT_EQ(display(h).substr(0, 5), "05:45");
  // Bearing 268 is 44.67 minutes. On release the hand settles on the whole minute 45, at 180
  // instead of the 178 it was dragged to.
  EXPECT_DOUBLE_EQ(rotationOf(h, "minute hand"), 45 * 6 - 90);

  std::string before = display(h).substr(0, 5);
  int spoken = playsOf(h, "letterQ/5-45.mp3");
  EXPECT_EQ(spoken, 1);  // said when the minute hand was let go
  Vec2 again = atBearing(270, 60);
  h.tap(again.x, again.y);
  EXPECT_EQ(display(h).substr(0, 5), before);
  EXPECT_EQ(playsOf(h, "letterQ/5-45.mp3"), spoken);  // a tap changes and says nothing
}

TEST(LetterQ, WhileTheHandsOverlapEitherCanBeTaken) {
  // At 12:00 both hands point straight up; at 3:16 nearly to 3 o'clock.
  struct Case {
    // Reach is the distance from the centre and decides between the hands. At 3:16 they stand at
    // 98 and 96 degrees; a grab at 92 is nearer the minute hand, yet at reach 30 it takes the hour
    // hand.
    int hour, minute;
    double bearing, reach;
    const char* moved;
    const char* shown;
  } cases[] = {
      {0, 0, 0, 30, "hour hand", "03:00"},    // near the middle: the short hour hand
      {0, 0, 0, 75, "minute hand", "12:15"},  // beyond the hour hand's tip
      {15, 16, 92, 30, "hour hand", "06:16"},
      {15, 16, 97, 75, "minute hand", "03:15"},
  };
  for (const auto& c : cases) {
    Harness h;
    startAt(h, c.hour, c.minute, 0);
    Vec2 grab = atBearing(c.bearing, c.reach);
    h.touch(TouchPhase::Began, grab.x, grab.y);
    double target = std::string(c.moved) == "hour hand" ? (c.hour % 12 == 0 ? 90 : 180) : 90;
    Vec2 to = atBearing(target, c.reach);
    h.touch(TouchPhase::Moved, to.x, to.y);
    EXPECT_NEAR(rotationOf(h, c.moved), target - 90, 1e-6) << c.hour << ":" << c.minute << " " << c.moved;
    h.touch(TouchPhase::Ended, to.x, to.y);
    EXPECT_EQ(display(h).substr(0, 5), c.shown) << c.hour << ":" << c.minute << " " << c.moved;
  }
}

TEST(LetterQ, LeavingStopsTheTicks) {
  Harness h;
  startAt(h, 10, 0, 0);
  h.advance(2500);
  Vec2 next = centreOf(h.find("next"));
  h.tap(next.x, next.y);
  // The prefix counts tic and toc together but no spoken time, since those file names begin with a
  // digit.
  int ticks = playsOf(h, "letterQ/t");
  h.advance(5000);
  EXPECT_EQ(h.scene(), "scenes.letters.r");
  EXPECT_EQ(playsOf(h, "letterQ/t"), ticks);
  EXPECT_EQ(h.stage().staleRefUses(), 0);
  EXPECT_EQ(h.engine().clock().droppedAfterClose(), 0u);
}

}  // namespace
}  // namespace cb::test
