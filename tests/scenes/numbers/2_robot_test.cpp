// Number 2: parts named while held, turning under the finger, the dance.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "layout/number_robot_layout.h"
#include "scenes/numbers/number_frame.h"
#include "scenes/scene_test_util.h"

namespace cb::test {
namespace {

namespace L = layout;

constexpr Vec2 kBackground{100, 280};

// Where a point of the robot's own frame lies on the stage (rotation 0).
Vec2 onStage(Harness& h, double x, double y) {
  auto robot = h.find("robot");
  return robot->worldTransform().apply({x - robot->x, y - robot->y});
}

struct PartCase {
  const char* id;
  Vec2 at;  // robot frame for parts of the robot, stage for the prints
  bool onRobot;
  const char* narration;
  const char* lit;
  bool hidesLegs;
};
const PartCase kPartCases[] = {
    {"legs", {L::kRobotLegs.cx, L::kRobotLegs.cy}, true, "EN-2-twolegs", "lit legs", true},
    {"hands", {L::kRobotHands.cx + 100, L::kRobotHands.cy}, true, "EN-2-twohands", "lit hands", false},
    {"eyes", {L::kRobotEyes.cx, L::kRobotEyes.cy}, true, "EN-2-twoeyes", "lit eyes", false},
    {"handL", {L::kHandPrintLeft.cx, L::kHandPrintLeft.cy}, false, "EN-2-lefthand", "lit handL", false},
    {"handR", {L::kHandPrintRight.cx, L::kHandPrintRight.cy}, false, "EN-2-righthand", "lit handR", false},
    {"footL", {L::kFootPrintLeft.cx, L::kFootPrintLeft.cy}, false, "EN-2-leftfoot", "lit footL", true},
    {"footR", {L::kFootPrintRight.cx, L::kFootPrintRight.cy}, false, "EN-2-rightfoot", "lit footR", true},
};

TEST(RobotGame, HoldingAPartNamesItClicksOnChannelOneAndLightsIt) {
  Harness h;
  h.gotoScene("scenes.numbers.2");
  EXPECT_EQ(h.mixer().reserved(), 1);
  for (const auto& c : kPartCases) {
    Vec2 p = c.onRobot ? onStage(h, c.at.x, c.at.y) : c.at;
    h.touch(TouchPhase::Began, p.x, p.y);
    EXPECT_EQ(playsOf(h, c.narration), 1) << c.id;
    EXPECT_EQ(h.mixer().playingPath(1), "audio/numbers/2/click.mp3") << c.id;
    EXPECT_TRUE(h.find(c.lit).valid()) << c.id;
    EXPECT_EQ(h.find("legs")->isVisible, !c.hidesLegs) << c.id;
    h.advance(3000);  // the click loops on
    EXPECT_TRUE(h.mixer().isPlaying(1)) << c.id;
    h.touch(TouchPhase::Ended, p.x, p.y);
    EXPECT_FALSE(h.find(c.lit).valid()) << c.id;
    EXPECT_FALSE(h.mixer().isPlaying(1)) << c.id;
    EXPECT_TRUE(h.find("legs")->isVisible) << c.id;
  }
  // The lit left hand is drawn on the child's right.
  EXPECT_GT(L::kLeftHandLit.cx, 240);
}

TEST(RobotGame, ThePrintHotspotsShrinkWithTheBackgroundOnAnotherScreenShape) {
  Harness h;
  h.state().buttonXScale = 0.8;
  h.state().buttonYScale = 0.9;
  h.gotoScene("scenes.numbers.2");
  // The prints are part of the background, shrunk about the stage's centre.
  for (const auto& c : kPartCases) {
    if (c.onRobot) continue;
    Vec2 print{240 + (c.at.x - 240) * 0.8, 160 + (c.at.y - 160) * 0.9};
    h.touch(TouchPhase::Began, print.x, print.y);
    EXPECT_EQ(playsOf(h, c.narration), 1) << c.id;
    h.touch(TouchPhase::Ended, print.x, print.y);
  }
  // Where the right foot's print would be on an unscaled picture is now floor.
  h.touch(TouchPhase::Began, L::kFootPrintRight.cx + 15, L::kFootPrintRight.cy);
  h.touch(TouchPhase::Ended, L::kFootPrintRight.cx + 15, L::kFootPrintRight.cy);
  EXPECT_EQ(playsOf(h, "EN-2-rightfoot"), 1);
}

TEST(RobotGame, ACancelledHoldStopsTheClickToo) {
  Harness h;
  h.gotoScene("scenes.numbers.2");
  h.touch(TouchPhase::Began, L::kHandPrintLeft.cx, L::kHandPrintLeft.cy);
  h.touch(TouchPhase::Cancelled, L::kHandPrintLeft.cx, L::kHandPrintLeft.cy);
  EXPECT_FALSE(h.mixer().isPlaying(1));
  EXPECT_FALSE(h.find("lit handL").valid());
}

TEST(RobotGame, TheRobotTurnsWithTheFingerByAtMostTheLimit) {
  Harness h;
  h.gotoScene("scenes.numbers.2");
  auto robot = h.find("robot");
  Vec2 c{robot->x, robot->y};
  // From straight right of the centre 13 degrees down: cut to 10.
  h.touch(TouchPhase::Began, c.x + 160, c.y);
  h.touch(TouchPhase::Moved, c.x + 160, c.y + 160 * std::tan(13 * 3.14159265 / 180));
  EXPECT_NEAR(robot->rotation, 10, 1e-9);
  h.touch(TouchPhase::Moved, c.x + 160, c.y + 160 * std::tan(16 * 3.14159265 / 180));
  EXPECT_NEAR(robot->rotation, 13, 1e-6);
  h.touch(TouchPhase::Ended, c.x + 160, c.y);

  // Left of the centre the angle jumps from 180 to -180: a raw difference
  // near 360, which the clamp cuts to the limit.
  double before = robot->rotation;
  h.touch(TouchPhase::Began, c.x - 140, c.y + 8);
  h.touch(TouchPhase::Moved, c.x - 140, c.y - 8);
  EXPECT_NEAR(robot->rotation, before - 10, 1e-9);
  h.touch(TouchPhase::Ended, c.x - 140, c.y - 8);

  // Holding a part turns by at most 4 degrees a move.
  before = robot->rotation;
  Vec2 eyes = onStage(h, L::kRobotEyes.cx, L::kRobotEyes.cy);
  h.touch(TouchPhase::Began, eyes.x, eyes.y);
  h.touch(TouchPhase::Moved, c.x + 150, c.y);
  EXPECT_NEAR(robot->rotation, before + 4, 1e-9);
  h.touch(TouchPhase::Ended, c.x + 150, c.y);
}

// The big robot dances itself: its body gives way to its dancing pieces,
// whose arms swing in turn and which bob on the beat; the robot stays where
// it stands, and nothing else dances at the side.
TEST(RobotGame, TheBigRobotDancesOnceAtATimeAndGivesItsChannelBackAtFullVolume) {
  Harness h;
  h.gotoScene("scenes.numbers.2");
  Vec2 button = onStage(h, L::kRobotDanceButton.cx, L::kRobotDanceButton.cy);
  auto robot = h.find("robot");
  auto before = robot->stageBounds();
  h.tap(button.x, button.y);
  ASSERT_TRUE(h.find("dancing body").valid());
  EXPECT_FALSE(h.find("body")->isVisible);
  EXPECT_FALSE(h.find("dancer").valid());
  int channel = 0;
  for (int ch = 1; ch <= kChannels; ++ch)
    if (h.mixer().playingPath(ch) == "audio/numbers/2/dance.mp3") channel = ch;
  ASSERT_GT(channel, 1);
  EXPECT_DOUBLE_EQ(h.mixer().volume(channel), 0.4);
  // The arms swing in turn and the body bobs; the robot dances in its place.
  auto left = h.find("left arm"), right = h.find("right arm");
  double lowest = 0, highest = 0, bob = 0;
  for (int f = 0; f < 30; ++f) {
    h.frames(1);
    lowest = std::min(lowest, left->rotation);
    highest = std::max(highest, left->rotation);
    bob = std::min(bob, h.find("dancing body")->y);
    EXPECT_DOUBLE_EQ(right->rotation, left->rotation);  // mirrored: one up, one down
  }
  EXPECT_LT(lowest, -20);
  EXPECT_GT(highest, 20);
  EXPECT_LT(bob, -5);
  auto during = robot->stageBounds();
  EXPECT_NEAR((during.xMin + during.xMax) / 2, (before.xMin + before.xMax) / 2, 12);
  // A second tap while it dances does nothing.
  h.advance(500);
  h.tap(button.x, button.y);
  EXPECT_EQ(playsOf(h, "dance.mp3"), 1);
  EXPECT_EQ(countNamed(robot, "dancing body"), 1);
  // Two passes of 2 s, then the robot stands as before; the music (three plays) ends.
  h.advance(3700);
  EXPECT_FALSE(h.find("dancing body").valid());
  EXPECT_TRUE(h.find("body")->isVisible);
  EXPECT_DOUBLE_EQ(h.find("legs")->rotation, 0);
  h.advance(4000);
  EXPECT_FALSE(h.mixer().isPlaying(channel));
  EXPECT_DOUBLE_EQ(h.mixer().volume(channel), 1);
  h.tap(button.x, button.y);
  EXPECT_EQ(playsOf(h, "dance.mp3"), 2);
}

const char* const kIdle[] = {"2-footprints", "2-handprints", "2-rotaterobot"};

int idlePrompts(Harness& h) {
  int n = 0;
  for (const char* p : kIdle) n += playsOf(h, p);
  return n;
}

TEST(RobotGame, NoIdlePromptWhileAPartIsHeldOneAPeriodAfterLettingGo) {
  Harness h;
  h.gotoScene("scenes.numbers.2");
  h.advance(4500);  // the introduction and its prompt
  int before = idlePrompts(h);
  h.touch(TouchPhase::Began, kBackground.x, kBackground.y);
  h.advance(30000);
  EXPECT_EQ(idlePrompts(h), before);
  h.touch(TouchPhase::Ended, kBackground.x, kBackground.y);
  h.advance(11900);
  EXPECT_EQ(idlePrompts(h), before);
  h.advance(200);
  EXPECT_EQ(idlePrompts(h), before + 1);
}

TEST(RobotGame, LeavingWhileHoldingOrDancingLeavesNothingRunning) {
  Harness h;
  h.gotoScene("scenes.numbers.2");
  Vec2 button = onStage(h, L::kRobotDanceButton.cx, L::kRobotDanceButton.cy);
  h.tap(button.x, button.y);
  h.touch(TouchPhase::Began, L::kFootPrintLeft.cx, L::kFootPrintLeft.cy);
  h.advance(500);
  // The next button, with the finger still on the foot print.
  dynamic_cast<scenes::numbers::NumberFrame*>(h.engine().scenes().current())->leaveTo("scenes.numbers.3");
  h.frames(2);
  EXPECT_EQ(h.scene(), "scenes.numbers.3");
  EXPECT_FALSE(h.mixer().isPlaying(1));
  // Channel 1 stays kept for the rest of the run.
  EXPECT_EQ(h.mixer().reserved(), 1);
  h.advance(8000);
  EXPECT_EQ(h.engine().clock().droppedAfterClose(), 0u);
  EXPECT_EQ(h.stage().staleRefUses(), 0);
}

}  // namespace
}  // namespace cb::test
