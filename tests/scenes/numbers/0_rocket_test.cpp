// Number 0: countdown, flight to the moon, landing and the spaceman.
#include <gtest/gtest.h>

#include "layout/number_rocket_layout.h"
#include "scenes/scene_test_util.h"

namespace cb::test {
namespace {

namespace L = layout;

void tapTarget(Harness& h) { h.tap(L::kRocketTarget.cx, L::kRocketTarget.cy); }

int countTexts(Harness& h) { return countNamed(h.find("scene"), "count"); }

Ref<Sprite> rocket(Harness& h) { return h.find("rocket").as<Sprite>(); }

TEST(RocketGame, CountsDownFliesTheLoopAndLandsUprightOnTheMoon) {
  Harness h;
  h.gotoScene("scenes.numbers.0");
  EXPECT_NEAR(rocket(h)->xScale, 0.1, 1e-12);
  EXPECT_EQ(rocket(h)->x, L::kRocketPadX);
  EXPECT_EQ(countNamed(h.find("scene"), "star"), 4);
  tapTarget(h);
  EXPECT_EQ(playsOf(h, "EN-0-countdown3"), 1);
  EXPECT_EQ(countTexts(h), 1);
  auto nine = h.find("count").as<Text>();
  EXPECT_EQ(nine->text(), "9");
  // Ten numbers, 780 ms apart, one at a time; the rocket still waits on
  // its pad.
  for (int n = 9; n >= 0; --n) {
    EXPECT_EQ(countTexts(h), 1) << n;
    EXPECT_EQ(h.find("count").as<Text>()->text(), std::to_string(n));
    h.advance(n > 0 ? 780 : 20);
  }
  EXPECT_EQ(rocket(h)->sequence(), "still");
  // Taps while busy do nothing.
  tapTarget(h);
  EXPECT_EQ(playsOf(h, "EN-0-countdown3"), 1);
  h.advance(760);
  EXPECT_EQ(rocket(h)->sequence(), "move");
  EXPECT_TRUE(rocket(h)->isPlaying());
  // The flight: 658 points, one per frame, growing to 0.7 by the 600th.
  h.frames(300);
  EXPECT_NE(rocket(h)->rotation, 0);
  tapTarget(h);
  h.frames(300);
  EXPECT_NEAR(rocket(h)->xScale, 0.7, 1e-12);
  h.frames(60);
  EXPECT_NEAR(rocket(h)->xScale, 0.7, 1e-12);
  EXPECT_EQ(rocket(h)->x, L::kMoonLandingX);
  EXPECT_NEAR(rocket(h)->y, L::kMoonLandingY, 1e-9);
  EXPECT_EQ(rocket(h)->rotation, 0);
  EXPECT_EQ(rocket(h)->sequence(), "still");
  EXPECT_FALSE(rocket(h)->isPlaying());
  Vec2 man = centreOf(h.find("spaceman"));
  EXPECT_NEAR(man.x, 160, 1e-9);
  EXPECT_NEAR(man.y, 150, 1e-9);
  EXPECT_TRUE(h.find("flag").valid());
  EXPECT_EQ(playsOf(h, "EN-0-countdown3"), 1);

  // The empty pad takes no taps now; a tap on the landed rocket sends a
  // fresh one to the pad and counts down the next trip.
  tapTarget(h);
  EXPECT_TRUE(h.find("flag").valid());
  EXPECT_EQ(playsOf(h, "EN-0-countdown3"), 1);
  h.tap(L::kMoonLandingX, L::kMoonLandingY + 40);
  EXPECT_FALSE(h.find("flag").valid());
  EXPECT_FALSE(h.find("spaceman").valid());
  EXPECT_EQ(rocket(h)->x, L::kRocketPadX);
  EXPECT_EQ(rocket(h)->y, L::kRocketPadY);
  EXPECT_NEAR(rocket(h)->xScale, 0.1, 1e-12);
  EXPECT_EQ(playsOf(h, "EN-0-countdown3"), 2);
  EXPECT_EQ(h.find("count").as<Text>()->text(), "9");
  // The touch area is back on the pad, taking no tap while busy.
  Vec2 target = centreOf(h.find("rocket target"));
  EXPECT_NEAR(target.x, L::kRocketTarget.cx, 1e-9);
  EXPECT_NEAR(target.y, L::kRocketTarget.cy, 1e-9);
  tapTarget(h);
  EXPECT_EQ(playsOf(h, "EN-0-countdown3"), 2);
}

// The grown rocket never leaves the stage, even where its path runs along
// the top; it still starts by its pad and lands on the moon.
TEST(RocketGame, TheWholeRocketStaysOnTheStageThroughoutItsFlight) {
  Harness h;
  h.gotoScene("scenes.numbers.0");
  tapTarget(h);
  h.advance(7800);
  double lowestTop = 320;
  int frames = 0;
  while (!h.find("spaceman").valid() && frames < 800) {
    h.frames(1);
    ++frames;
    auto b = rocket(h)->stageBounds();
    lowestTop = std::min(lowestTop, b.yMin);
    ASSERT_GE(b.yMin, 0) << "frame " << frames;
    ASSERT_GE(b.xMin, 0) << "frame " << frames;
    ASSERT_LE(b.xMax, 480) << "frame " << frames;
    ASSERT_LE(b.yMax, 320) << "frame " << frames;
  }
  EXPECT_NEAR(lowestTop, 4, 1.5);  // it still flies right up to the top
  EXPECT_EQ(rocket(h)->x, L::kMoonLandingX);
  EXPECT_NEAR(rocket(h)->y, L::kMoonLandingY, 1e-9);
}

TEST(RocketGame, PromptsStaySilentWhileTheRocketIsBusyAndComeBackAfter) {
  Harness h;
  h.gotoScene("scenes.numbers.0");
  // Lift-off ordered before the intro prompt (at 4 s): it is left out.
  h.advance(2000);
  tapTarget(h);
  h.advance(12000);
  EXPECT_EQ(playsOf(h, "EN-0-gotomoon"), 0);
  // Flight and landing (about 30 s) bring no prompt either.
  h.advance(20000);
  EXPECT_EQ(playsOf(h, "EN-0-gotomoon"), 0);
  ASSERT_TRUE(h.find("spaceman").valid());
  // On the moon "go to the moon" makes no sense: it waits.
  h.advance(30000);
  EXPECT_EQ(playsOf(h, "EN-0-gotomoon"), 0);
}

TEST(RocketGame, TheSpacemanSpeaksThenWavesAndBackSilently) {
  Harness h;
  h.gotoScene("scenes.numbers.0");
  tapTarget(h);
  h.advance(8000 + 700 * 1000 / 30);
  Vec2 man = centreOf(h.find("spaceman"));
  h.tap(man.x, man.y);
  EXPECT_EQ(playsOf(h, "EN-0-iamonthemoon") + playsOf(h, "EN-0-icanseeearth"), 1);
  EXPECT_TRUE(h.find("spaceman waving").valid());
  h.tap(man.x, man.y);
  EXPECT_EQ(playsOf(h, "EN-0-iamonthemoon") + playsOf(h, "EN-0-icanseeearth"), 1);
  EXPECT_TRUE(h.find("spaceman").valid());
}

TEST(RocketGame, LeavingInTheCountdownOrTheFlightLeavesNothingRunning) {
  for (double wait : {1500.0, 12000.0}) {
    Harness h;
    h.gotoScene("scenes.numbers.0");
    tapTarget(h);
    h.advance(wait);
    Vec2 back = centreOf(h.find("back"));
    h.tap(back.x, back.y);
    h.frames(2);
    EXPECT_EQ(h.scene(), "scenes.numbersMain");
    h.advance(30000);
    EXPECT_EQ(h.engine().clock().droppedAfterClose(), 0u) << wait;
    EXPECT_EQ(h.stage().staleRefUses(), 0);
  }
}

}  // namespace
}  // namespace cb::test
