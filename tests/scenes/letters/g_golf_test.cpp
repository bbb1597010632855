// Letter g: the golf shot, driven headless.
#include <gtest/gtest.h>

#include "layout/letter_g_layout.h"
#include "scenes/scene_test_util.h"

namespace cb::test {
namespace {

Ref<Image> ball(Harness& h) { return h.find("ball").as<Image>(); }
Ref<Sprite> golfer(Harness& h) { return h.find("golfer").as<Sprite>(); }

// Holds a finger on the course for `ticks` frames of charging, then lifts it at `at`.
void shot(Harness& h, int ticks, Vec2 at) {
  h.touch(TouchPhase::Began, at.x, at.y);
  h.frames(ticks);
  h.touch(TouchPhase::Ended, at.x, at.y);
}

// Frames until the ball lands (a drop is heard) or `limit` passes; -1 if never.
int untilDrop(Harness& h, int limit = 200) {
  int before = playsOf(h, "ball_drop");
  for (int i = 0; i < limit; ++i) {
    h.frames(1);
    if (playsOf(h, "ball_drop") > before) return i;
  }
  return -1;
}

TEST(LetterG, BuildsGolferFlagBallOnTeeAndStepsOfGround) {
  Harness h;
  h.gotoScene("scenes.letters.g");
  auto g = golfer(h);
  ASSERT_TRUE(g);
  EXPECT_DOUBLE_EQ(g->x, 57.6);
  EXPECT_DOUBLE_EQ(g->y, 208);
  EXPECT_EQ(g->sheetFrame(), 1);
  EXPECT_FALSE(g->isPlaying());
  auto flag = h.find("flag");
  EXPECT_DOUBLE_EQ(flag->x, 403.2);
  EXPECT_DOUBLE_EQ(flag->width(), 55);
  EXPECT_EQ(countNamed(h.find("course"), "ground"), 5);
  EXPECT_FALSE(h.find("power bar"));
  // The ball rests on its tee (touching the first step) and no drop is heard.
  h.frames(60);
  EXPECT_NEAR(ball(h)->x, 63.6, 1e-6);
  EXPECT_NEAR(ball(h)->y, 236, 0.5);
  EXPECT_EQ(playsOf(h, "ball_drop"), 0);
}

TEST(LetterG, HoldingChargesTheBarToSixtyRedPastThirty) {
  Harness h;
  h.gotoScene("scenes.letters.g");
  h.touch(TouchPhase::Began, 300, 100);
  EXPECT_FALSE(h.find("power bar"));  // made at the first tick
  h.frames(1);
  auto bar = h.find("power bar").as<Rect>();
  ASSERT_TRUE(bar);
  EXPECT_DOUBLE_EQ(bar->x, 340);
  EXPECT_DOUBLE_EQ(bar->y, 8);
  EXPECT_DOUBLE_EQ(bar->h, 18);
  EXPECT_DOUBLE_EQ(bar->xScale, 1.2);
  EXPECT_EQ(bar->fill.g, 180);
  h.frames(14);  // tick 15: power 29
  EXPECT_NEAR(bar->xScale, 29 * 1.2, 1e-9);
  EXPECT_EQ(bar->fill.r, 0);
  h.frames(1);  // power 31: red
  EXPECT_EQ(bar->fill.r, 220);
  EXPECT_EQ(bar->fill.g, 0);
  h.frames(30);
  EXPECT_NEAR(bar->xScale, 60, 1e-9);  // capped at power 50
  EXPECT_NEAR(bar->stageBounds().xMax, 400, 1e-9);
  h.touch(TouchPhase::Ended, 300, 100);
  EXPECT_FALSE(bar.valid());  // removed at the shot
}

TEST(LetterG, AFullShotAtThreeHundredByHundredLandsByTheFlag) {
  Harness h;
  h.gotoScene("scenes.letters.g");
  shot(h, 40, {300, 100});
  auto teeBall = ball(h);  // put on the tee when the finger came down
  EXPECT_TRUE(golfer(h)->isPlaying());
  EXPECT_EQ(playsOf(h, "golf_swing"), 1);
  h.advance(300);
  EXPECT_NEAR(teeBall->x, 63.6, 1e-6);  // still waiting for the swing
  int frames = untilDrop(h);
  ASSERT_GE(frames, 0) << "the ball never landed";
  auto landed = ball(h);
  EXPECT_FALSE(teeBall.valid());  // replaced by a plain picture where it fell
  EXPECT_GT(landed->x, 340);
  EXPECT_LT(landed->x, 470);
  EXPECT_GT(landed->y, 240);
  EXPECT_LT(landed->y, 256);
  // It stays put without a body; the golfer stands at frame 1 again.
  double x = landed->x, y = landed->y;
  h.advance(1000);
  EXPECT_EQ(landed->x, x);
  EXPECT_EQ(landed->y, y);
  EXPECT_EQ(golfer(h)->sheetFrame(), 1);
  // The next touch brings a new ball to the tee.
  h.touch(TouchPhase::Began, 300, 100);
  EXPECT_FALSE(landed.valid());
  EXPECT_NEAR(ball(h)->x, 63.6, 1e-6);
  h.touch(TouchPhase::Ended, 300, 100);
}

// Every charge the bar can hold, lifted at the same point, lands on the
// course; a charge too small to reach the force threshold does not shoot.
TEST(LetterG, TheBarsWholeRangeLandsOnTheCourse) {
  Harness h;
  h.gotoScene("scenes.letters.g");
  double lastX = 63.6;
  for (int ticks : {3, 6, 10, 15, 20, 26}) {
    shot(h, ticks, {300, 100});
    ASSERT_GE(untilDrop(h), 0) << ticks << " ticks";
    double x = ball(h)->x;
    EXPECT_GT(x, lastX) << ticks << " ticks: a longer charge goes further";
    EXPECT_LT(x, 480) << ticks << " ticks";
    lastX = x;
  }
  // One tick: power 3 at the lift, force (35.5, -20.4) x 0.15... too weak upwards.
  shot(h, 1, {300, 100});
  EXPECT_EQ(untilDrop(h, 60), -1);
}

TEST(LetterG, ALiftBeforeTheFirstTickOnlySwings) {
  Harness h;
  h.gotoScene("scenes.letters.g");
  h.frames(5);
  h.tap(300, 100);  // began and ended in one frame: power 1, force (11.82, -6.8)
  EXPECT_TRUE(golfer(h)->isPlaying());
  EXPECT_EQ(playsOf(h, "golf_swing"), 1);
  EXPECT_FALSE(h.find("power bar"));
  h.advance(1500);
  // The new ball on the tee touched the ground after the lift: no landing.
  EXPECT_EQ(playsOf(h, "ball_drop"), 0);
  auto b = ball(h);
  EXPECT_NEAR(b->x, 63.6, 1e-6);
  EXPECT_NEAR(b->y, 236, 0.5);
  // Not in flight any more: a full shot now flies and lands.
  shot(h, 30, {300, 100});
  EXPECT_GE(untilDrop(h), 0);
  EXPECT_GT(ball(h)->x, 300);
}

TEST(LetterG, ALiftTooLowOrLeftSwingsWithoutHitting) {
  Harness h;
  h.gotoScene("scenes.letters.g");
  for (Vec2 at : {Vec2{40, 100}, Vec2{300, 250}, Vec2{70, 230}}) {
    shot(h, 30, at);
    h.advance(1000);
    EXPECT_NEAR(ball(h)->x, 63.6, 1e-6) << at.x << "," << at.y;
  }
  EXPECT_EQ(playsOf(h, "golf_swing"), 3);
  EXPECT_EQ(playsOf(h, "ball_drop"), 0);
}

TEST(LetterG, TheWeakestShotThatCountsStillLands) {
  Harness h;
  h.gotoScene("scenes.letters.g");
  // 10 ticks: power 21 at the lift; 20 right and 20 up: force (21, -21).
  // The ball hardly leaves the ground: it rolls to the first step's edge
  // and lands on the next one.
  shot(h, 10, {83.6, 216});
  EXPECT_GE(untilDrop(h, 400), 0);
  EXPECT_GT(ball(h)->x, 100);
  h.touch(TouchPhase::Began, 300, 100);  // no longer in flight: a new ball
  EXPECT_NEAR(ball(h)->x, 63.6, 1e-6);
  h.touch(TouchPhase::Ended, 300, 100);
}

TEST(LetterG, ABallThatLeavesTheStageComesBackToTheTee) {
  Harness h;
  h.gotoScene("scenes.letters.g");
  shot(h, 40, {470, 50});  // clear of the next button
  bool cameBack = false;
  bool wentFar = false;
  for (int i = 0; i < 200 && !cameBack; ++i) {
    h.frames(1);
    auto b = ball(h);
    if (b->x > 300) wentFar = true;
    if (wentFar && std::abs(b->x - 63.6) < 1e-6) cameBack = true;
  }
  EXPECT_TRUE(cameBack);
  EXPECT_EQ(playsOf(h, "ball_drop"), 0);
  // Back on the tee with its body, and ready for the next shot.
  shot(h, 40, {300, 100});
  EXPECT_GE(untilDrop(h), 0);
}

// In flight the ball is 8 across with a short fading trail behind it; on
// the ground it sits on the grass. A full charge lifted at (300, 100) lands
// by the flag and is cheered; a short one lands on the course, uncheered.
TEST(LetterG, TheBallReadsInFlightAndALandingByTheFlagIsCheered) {
  Harness h;
  h.gotoScene("scenes.letters.g");
  auto onTee = ball(h)->stageBounds();
  EXPECT_NEAR(onTee.xMax - onTee.xMin, 8, 1e-6);
  EXPECT_NEAR(onTee.yMax, 238, 0.5);  // resting on the first step's top
  shot(h, 40, {300, 100});
  h.advance(700);
  auto flying = ball(h);
  auto course = h.find("course").as<Group>();
  int trail = 0;
  for (const auto& c : course->children())
    if (c->name == "trail" && c->isVisible) {
      ++trail;
      EXPECT_LT(c->x, flying->x);  // behind the ball, which flies right
      EXPECT_LE(c->alpha, 0.56);
    }
  EXPECT_GE(trail, 4);
  ASSERT_GE(untilDrop(h), 0);
  EXPECT_NEAR(ball(h)->x, layout::kGolfHoleX, 40);
  EXPECT_EQ(playsOf(h, "letterG/cheers.mp3"), 1);
  for (const auto& c : course->children())
    if (c->name == "trail") {
      EXPECT_FALSE(c->isVisible);
    }

  shot(h, 6, {300, 100});
  ASSERT_GE(untilDrop(h), 0);
  EXPECT_LT(ball(h)->x, layout::kGolfHoleX - 40);
  EXPECT_EQ(playsOf(h, "letterG/cheers.mp3"), 1);
}

TEST(LetterG, LeavingMidShotStopsEverything) {
  Harness h;
  h.gotoScene("scenes.letters.g");
  shot(h, 40, {300, 100});  // the shot timer is pending
  h.gotoScene("scenes.letters.h");
  h.frames(30);
  EXPECT_EQ(h.engine().clock().droppedAfterClose(), 0u);
  h.gotoScene("scenes.letters.g");
  shot(h, 40, {300, 100});
  h.advance(600);  // the ball in the air
  h.touch(TouchPhase::Began, 300, 100);  // a held charge
  h.gotoScene("scenes.letters.h");
  h.touch(TouchPhase::Ended, 300, 100);
  h.frames(30);
  EXPECT_EQ(h.engine().clock().droppedAfterClose(), 0u);
  EXPECT_EQ(h.stage().staleRefUses(), 0);
  EXPECT_EQ(playsOf(h, "ball_drop"), 0);
}

}  // namespace
}  // namespace cb::test
