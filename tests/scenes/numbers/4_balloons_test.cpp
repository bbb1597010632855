// Number 4: balloons, cannon, trees and birds, driven headless.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "layout/number_balloons_layout.h"
#include "scenes/scene_test_util.h"

namespace cb::test {
namespace {

// The balloon with this number (1 to 4), whole or popped.
Ref<Image> balloon(Harness& h, int n) {
  auto sky = h.find("balloon group").as<Group>();
  for (std::size_t i = 0; sky && i < sky->numChildren(); ++i) {
    auto c = sky->child(i).as<Image>();
    if (c && c->name == "balloon" && c->id == std::to_string(n)) return c;
  }
  return {};
}

// Whether it shows its popped frame (upper row of the sheet).
bool popped(const Ref<Image>& b) { return b && b->source().y == 0; }

// A lift of the finger at a point of the sky.
void liftAt(Harness& h, Vec2 at) {
  h.touch(TouchPhase::Began, at.x, at.y);
  h.touch(TouchPhase::Ended, at.x, at.y);
}

Vec2 at(const Ref<Image>& o) { return {o->x, o->y}; }

TEST(Number4, FourWholeBalloonsDriftBetween29And451) {
  Harness h;
  h.gotoScene("scenes.numbers.4");
  const Vec2 starts[4] = {{384, 172.8}, {192, 147.2}, {288, 128}, {96, 147.2}};
  for (int n = 1; n <= 4; ++n) {
    auto b = balloon(h, n);
    ASSERT_TRUE(b) << n;
    EXPECT_DOUBLE_EQ(b->x, starts[n - 1].x);
    EXPECT_DOUBLE_EQ(b->y, starts[n - 1].y);
    EXPECT_EQ(b->width(), 57);
    EXPECT_FALSE(popped(b));
  }
  h.frames(10);
  EXPECT_DOUBLE_EQ(balloon(h, 1)->x, 374);
  // Balloon 4 turns below 30 and drifts right again; none leaves the band.
  double lo = 1e9, hi = -1e9;
  for (int i = 0; i < 900; ++i) {
    h.frames(1);
    for (int n = 1; n <= 4; ++n) {
      lo = std::min(lo, balloon(h, n)->x);
      hi = std::max(hi, balloon(h, n)->x);
    }
  }
  EXPECT_DOUBLE_EQ(lo, 29);
  EXPECT_DOUBLE_EQ(hi, 451);
  EXPECT_DOUBLE_EQ(balloon(h, 3)->y, 128);
}

// A lift right over any balloon, wherever it has drifted (the far left
// included), sends the ball into it: each is popped within a few frames.
TEST(Number4, ABallLiftedOverABalloonHitsItWhereverItIs) {
  for (int n = 1; n <= 4; ++n) {
    for (double waitMs : {0.0, 2500.0, 6000.0}) {
      Harness h;
      h.gotoScene("scenes.numbers.4");
      h.advance(waitMs);
      auto target = balloon(h, n);
      Vec2 p = at(target);
      liftAt(h, p);
      for (int i = 0; i < 15 && target.valid(); ++i) h.frames(1);
      EXPECT_TRUE(popped(balloon(h, n))) << "balloon " << n << " at " << p.x << "," << p.y;
    }
  }
}

// When did each play of a file begin, in order.
std::vector<double> playTimes(Harness& h, const std::string& part) {
  std::vector<double> t;
  for (const auto& r : h.mixer().log())
    if (r.op == "play" && r.path.find(part) != std::string::npos) t.push_back(r.timeMs);
  return t;
}

// One ball through three balloons at once: each pop is counted, one after
// another, "one" ended before "two" begins.
TEST(Number4, BalloonsPoppedTogetherAreCountedOneAfterAnother) {
  Harness h;
  h.gotoScene("scenes.numbers.4");
  h.advance(4500);  // past the introduction and its prompt
  for (int n : {2, 3, 4}) {
    balloon(h, n)->setPosition(240, 150);
  }
  h.frames(1);
  liftAt(h, {240, 150});
  for (int i = 0; i < 15 && !popped(balloon(h, 4)); ++i) h.frames(1);
  ASSERT_TRUE(popped(balloon(h, 2)) && popped(balloon(h, 3)) && popped(balloon(h, 4)));
  h.advance(4000);
  auto one = playTimes(h, "EN-1-number"), two = playTimes(h, "EN-2-number"), three = playTimes(h, "EN-3-number");
  ASSERT_EQ(one.size(), 1u);
  ASSERT_EQ(two.size(), 1u);
  ASSERT_EQ(three.size(), 1u);
  EXPECT_GE(two[0] - one[0], 600);    // "One." lasts about 0.7 s
  EXPECT_GE(three[0] - two[0], 600);
  EXPECT_LE(three[0] - one[0], 2000);
}

// Shots until all four are down: counted one, two, three, then "hot-air
// balloon"; when all four have fallen a prompt plays and four whole
// balloons come back at their starts.
TEST(Number4, EveryBalloonShotDownIsCountedThenFourComeBack) {
  Harness h;
  h.gotoScene("scenes.numbers.4");
  h.advance(4500);  // past the intro prompt
  for (int shots = 0; shots < 8; ++shots) {
    Ref<Image> target;
    for (int n = 1; n <= 4 && !target; ++n)
      if (!popped(balloon(h, n))) target = balloon(h, n);
    if (!target) break;
    liftAt(h, at(target));
    h.frames(12);
  }
  for (int n = 1; n <= 4; ++n) ASSERT_TRUE(popped(balloon(h, n))) << n;
  // A popped balloon falls 2 a frame straight down and goes below 360.
  auto last = balloon(h, 1);
  double x = last->x, y = last->y;
  h.frames(5);
  EXPECT_DOUBLE_EQ(last->x, x);
  EXPECT_DOUBLE_EQ(last->y, y + 10);
  int promptsBefore = playsOf(h, "4-poptheballoons") + playsOf(h, "4-howmanybirds") + playsOf(h, "4-countthetrees");
  h.frames(120);
  EXPECT_FALSE(last.valid());
  h.advance(3000);  // the prompt waits for the last count to be said
  int promptsAfter = playsOf(h, "4-poptheballoons") + playsOf(h, "4-howmanybirds") + playsOf(h, "4-countthetrees");
  EXPECT_EQ(promptsAfter, promptsBefore + 1);
  // Each pop was counted, in order, one after another.
  std::vector<std::string> counted;
  for (const auto& r : h.mixer().log())
    for (const char* w : {"EN-1-number", "EN-2-number", "EN-3-number", "4-hotairballoon"})
      if (r.op == "play" && r.path.find(w) != std::string::npos) counted.push_back(w);
  EXPECT_EQ(counted, (std::vector<std::string>{"EN-1-number", "EN-2-number", "EN-3-number", "4-hotairballoon"}));
  for (int n = 1; n <= 4; ++n) {
    ASSERT_TRUE(balloon(h, n));
    EXPECT_FALSE(popped(balloon(h, n)));
  }
  EXPECT_EQ(h.stage().staleRefUses(), 0);
}

TEST(Number4, BallsFlyOnLeaveTheStageAndNeverHitAPoppedBalloon) {
  Harness h;
  h.gotoScene("scenes.numbers.4");
  // Two in quick succession both fly (clear of the glyph at the top left).
  liftAt(h, {10, 200});
  liftAt(h, {20, 250});
  EXPECT_EQ(countNamed(h.find("balloon group"), "ball"), 2);
  h.frames(30);
  EXPECT_EQ(countNamed(h.find("balloon group"), "ball"), 0);  // out on the left
  // Right and bottom.
  liftAt(h, {470, 200});
  liftAt(h, {420, 318});
  h.frames(40);
  EXPECT_EQ(countNamed(h.find("balloon group"), "ball"), 0);
  // A popped balloon is not hit again.
  Vec2 p = at(balloon(h, 3));
  liftAt(h, p);
  h.frames(10);
  ASSERT_TRUE(popped(balloon(h, 3))) << p.x << "," << p.y;
  int cannon = playsOf(h, "4-cannon");
  liftAt(h, at(balloon(h, 3)));
  h.frames(10);
  EXPECT_EQ(playsOf(h, "4-cannon"), cannon + 1);  // the shot only
  EXPECT_EQ(playsOf(h, "EN-2-number"), 0);
}

TEST(Number4, TheCannonTurnsToTheFinger) {
  Harness h;
  h.gotoScene("scenes.numbers.4");
  auto cannon = h.find("cannon");
  h.touch(TouchPhase::Began, 300, 100);
  EXPECT_DOUBLE_EQ(cannon->rotation, 0);  // began does nothing
  h.touch(TouchPhase::Moved, 212.8, 300);  // straight left: 180 + 160
  EXPECT_DOUBLE_EQ(cannon->rotation, 340);
  h.touch(TouchPhase::Moved, 412.8, 200);  // straight up: -90 + 160
  EXPECT_DOUBLE_EQ(cannon->rotation, 70);
  h.touch(TouchPhase::Moved, 300, 150);  // -126.9 rounds up to -126
  EXPECT_DOUBLE_EQ(cannon->rotation, 34);
  h.touch(TouchPhase::Ended, 300, 150);
  EXPECT_EQ(countNamed(h.find("balloon group"), "ball"), 1);
}

TEST(Number4, TreesCountUntilTheSameTreeTwiceAndAlsoFire) {
  Harness h;
  h.gotoScene("scenes.numbers.4");
  auto tree = [&](int n) {
    const auto& a = layout::kBalloonTrees[n - 1];
    h.tap(a.cx, a.cy);
  };
  for (int n = 1; n <= 4; ++n) tree(n);
  EXPECT_EQ(playsOf(h, "EN-1-number"), 1);
  EXPECT_EQ(playsOf(h, "EN-2-number"), 1);
  EXPECT_EQ(playsOf(h, "EN-3-number"), 1);
  EXPECT_EQ(playsOf(h, "4-fourtree"), 1);
  EXPECT_EQ(playsOf(h, "4-cannon"), 4);  // each touch fired at its tree too
  tree(4);  // the same tree again: back to 0, silent
  EXPECT_EQ(playsOf(h, "4-fourtree"), 1);
  tree(1);
  tree(2);
  tree(1);
  EXPECT_EQ(playsOf(h, "EN-1-number"), 2);
  EXPECT_EQ(playsOf(h, "EN-2-number"), 2);
  EXPECT_EQ(playsOf(h, "EN-3-number"), 2);  // 1, 2, 1 counts three
}

TEST(Number4, BirdsFlyOffWithAFullTurnAndComeBack) {
  Harness h;
  h.gotoScene("scenes.numbers.4");
  h.tap(384, 34);
  EXPECT_EQ(playsOf(h, "4-4birds"), 1);
  EXPECT_EQ(playsOf(h, "4-cannon"), 1);
  auto birds = h.find("birds");
  h.advance(1500);
  EXPECT_GT(birds->x, 430);
  EXPECT_GT(birds->rotation, 150);
  h.advance(1600);
  EXPECT_DOUBLE_EQ(birds->x, 384);
  EXPECT_DOUBLE_EQ(birds->rotation, 0);
}

TEST(Number4, ALiftOnTheButtonsFiresNothing) {
  Harness h;
  h.gotoScene("scenes.numbers.4");
  auto next = h.find("next");
  Vec2 p = centreOf(next);
  h.tap(p.x, p.y);
  ASSERT_TRUE(h.waitForScene("scenes.numbers.5"));
  EXPECT_EQ(playsOf(h, "4-cannon"), 0);
}

TEST(Number4, LeavingMidGameStopsEverything) {
  Harness h;
  h.gotoScene("scenes.numbers.4");
  liftAt(h, at(balloon(h, 2)));
  h.frames(8);  // popped and falling
  h.tap(384, 34);  // birds in flight, a ball in the air
  h.frames(2);
  h.gotoScene("scenes.numbers.3");
  h.frames(60);
  EXPECT_EQ(h.engine().clock().droppedAfterClose(), 0u);
  EXPECT_EQ(h.stage().staleRefUses(), 0);
}

}  // namespace
}  // namespace cb::test
