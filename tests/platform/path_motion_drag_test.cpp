// Motion along a point list and drag and drop with snapping, on a bare engine.
#include <gtest/gtest.h>

#include "platform/engine_fixture.h"
#include "platform/input/drag.h"
#include "platform/scene/scope.h"
#include "platform/time/path_motion.h"

namespace cb::test {
namespace {

TEST(PathMotion, HeadingIsTheAngleBackToThePreviousPointRoundedUp) {
  struct Case {
    Vec2 from, to;
    double heading;
  };
  const Case cases[] = {
      {{0, 10}, {0, 0}, 90},      // moving up: back is straight down
      {{0, 0}, {0, 10}, -90},     // moving down
      {{10, 0}, {0, 0}, 0},       // moving left: back is to the right
      {{0, 0}, {10, 0}, 180},     // moving right
      {{0, 0}, {10, 0.1}, -179},  // just below the left axis: -179.4 rounds up
      {{0, 0}, {10, -0.1}, 180},  // just above it: 179.4 rounds up to 180
  };
  for (const auto& c : cases) EXPECT_EQ(headingBack(c.from, c.to), c.heading) << c.to.x << "," << c.to.y;
}

TEST(PathMotion, OnePointPerFrameThenTheEndOnTheFrameAfterTheLast) {
  EngineFixture f;
  Scope scope(f.engine());
  auto dot = f.stage().newRect({}, 5, 5, 2, 2);
  PathMotion motion;
  std::vector<PathMotion::Step> steps;
  int ended = 0;
  motion.start(scope, dot, {{10, 5}, {10, 15}, {20, 15}}, [&](const PathMotion::Step& s) { steps.push_back(s); },
               [&] { ++ended; });
  EXPECT_EQ(motion.index(), 1u);
  f.frame();
  ASSERT_EQ(steps.size(), 1u);
  // The first step comes from where the object stood.
  EXPECT_EQ(steps[0].previous.x, 5);
  EXPECT_EQ(steps[0].heading, 180);  // moving right
  EXPECT_EQ(dot->x, 10);
  f.frames(2);
  ASSERT_EQ(steps.size(), 3u);
  EXPECT_EQ(steps[2].index, 3u);
  EXPECT_EQ(steps[1].heading, -90);
  EXPECT_EQ(dot->x, 20);
  EXPECT_EQ(dot->y, 15);
  EXPECT_EQ(ended, 0);
  f.frame();
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(motion.running());
  f.frames(3);
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(steps.size(), 3u);
  scope.close();
}

TEST(PathMotion, StoppingOrRemovingTheObjectEndsItAndAClosedScopeLeavesNothing) {
  EngineFixture f;
  Scope scope(f.engine());
  auto dot = f.stage().newRect({}, 0, 0, 2, 2);
  PathMotion motion;
  int steps = 0, ended = 0;
  std::vector<Vec2> line;
  for (int i = 1; i <= 10; ++i) line.push_back({double(i), 0});
  motion.start(scope, dot, line, [&](const PathMotion::Step&) { ++steps; }, [&] { ++ended; });
  f.frames(2);
  motion.stop();
  f.frames(3);
  EXPECT_EQ(steps, 2);
  // Starting again begins at point 1.
  motion.start(scope, dot, line, [&](const PathMotion::Step&) { ++steps; }, [&] { ++ended; });
  f.frame();
  EXPECT_EQ(dot->x, 1);
  dot->removeSelf();
  f.frames(2);
  EXPECT_FALSE(motion.running());
  EXPECT_EQ(steps, 3);
  EXPECT_EQ(ended, 0);
  EXPECT_EQ(f.stage().staleRefUses(), 0);

  auto other = f.stage().newRect({}, 0, 0, 2, 2);
  motion.start(scope, other, line);
  scope.close();
  f.frames(2);
  EXPECT_EQ(other->x, 0);
}

TEST(Drag, FollowsTheFingerFromWhereItStoodAndReportsTheDrop) {
  EngineFixture f;
  auto group = f.stage().newGroup();
  auto below = f.stage().newRect(group, 100, 100, 30, 30);
  auto piece = f.stage().newRect(group, 100, 100, 30, 30);
  auto cover = f.stage().newRect(group, 300, 300, 10, 10);
  (void)cover;
  below->toFront();  // the piece is now under another square
  std::vector<Vec2> drops;
  int begun = 0;
  makeDraggable(f.input(), below, {[&] { ++begun; }, [&](Vec2 p) { drops.push_back(p); }});
  makeDraggable(f.input(), piece, {{}, [&](Vec2 p) { drops.push_back(p); }});
  // Grab the top one off-centre: it keeps its offset to the finger.
  f.touch(TouchPhase::Began, 110, 95);
  EXPECT_EQ(begun, 1);
  EXPECT_EQ(group->child(group->numChildren() - 1), Ref<DisplayObject>(below));
  f.touch(TouchPhase::Moved, 150, 60);
  EXPECT_EQ(below->x, 140);
  EXPECT_EQ(below->y, 65);
  // Focus: far from the square it still follows.
  f.touch(TouchPhase::Moved, 400, 20);
  EXPECT_EQ(below->x, 390);
  f.touch(TouchPhase::Ended, 400, 20);
  ASSERT_EQ(drops.size(), 1u);
  EXPECT_EQ(drops[0].x, 390);
  EXPECT_EQ(drops[0].y, 25);
  EXPECT_EQ(piece->x, 100);
  // A cancelled touch drops as well.
  f.touch(TouchPhase::Began, 100, 100);
  f.touch(TouchPhase::Moved, 120, 100);
  f.touch(TouchPhase::Cancelled, 120, 100);
  ASSERT_EQ(drops.size(), 2u);
  EXPECT_EQ(drops[1].x, 120);
}

TEST(Drag, InAScaledGroupTheFingerTravelIsTurnedIntoTheGroupsUnits) {
  EngineFixture f;
  auto group = f.stage().newGroup();
  group->setScale(2, 2);
  auto piece = f.stage().newRect(group, 50, 50, 20, 20);  // on the stage at (100, 100)
  makeDraggable(f.input(), piece, {});
  f.touch(TouchPhase::Began, 100, 100);
  f.touch(TouchPhase::Moved, 140, 120);
  EXPECT_EQ(piece->x, 70);
  EXPECT_EQ(piece->y, 60);
  f.touch(TouchPhase::Ended, 140, 120);
}

TEST(Drag, SnapTargetTakesTheFirstThatContainsAndAccepts) {
  const std::vector<Vec2> zones = {{100, 100}, {200, 100}, {100, 100}};
  EXPECT_EQ(snapTarget({140, 60}, zones, 40), 0);   // bounds included
  EXPECT_EQ(snapTarget({140.5, 60}, zones, 40), -1);
  EXPECT_EQ(snapTarget({160, 100}, zones, 40), 1);  // no overlap with 0 past 140
  EXPECT_EQ(snapTarget({100, 100}, zones, 40, [](int i) { return i != 0; }), 2);
  EXPECT_EQ(snapTarget({100, 100}, zones, 40, [](int) { return false; }), -1);
  EXPECT_EQ(snapTarget({100, 100}, {}, 40), -1);
}

}  // namespace
}  // namespace cb::test
