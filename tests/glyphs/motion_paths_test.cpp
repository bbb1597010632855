// The fixed motion paths: lengths and the points their loops pass.

#include <gtest/gtest.h>

#include <functional>

#include "glyphs/glyph_layout.h"

namespace cb::glyphs {
namespace {

// Compares the fixed paths with known lengths and a few numbered points, then checks the shapes of
// the moon and rocket paths by rule. Positions in the waypoint table count from 1, while the shape
// tests index the lists directly from 0, so the same point appears under two numbers.
struct Waypoint {
  std::size_t number;  // 1-based position in the list
  double x, y;
};

struct MotionCase {
  const char* name;
  // A std::function lets plain functions and lambdas that fix the butterfly's number share one
  // table.
  std::function<PointList()> make;
  std::size_t points;
  std::vector<Waypoint> passes;  // quoted to 0.1 unless exact
};

TEST(MotionPaths, LengthsAndWaypoints) {
  const MotionCase cases[] = {
      {"butterfly 1", [] { return butterFlyPath(1); }, 201,
       {{1, 96.4, 172.2}, {91, 281.8, 42.4}, {92, 282, 45}, {201, 96.4, 177.4}}},
      {"butterfly 2", [] { return butterFlyPath(2); }, 262,
       {{1, 430, 200}, {131, 134.3, 62.1}, {132, 134, 64}, {262, 429.7, 201.9}}},
      {"rocket", rocketPath, 658,
       {{1, 439.9, 67.8}, {257, 177.2, 21.0}, {508, 263, 76.4}, {558, 263, 52.4}, {658, 263, 190}}},
      {"moon", moonPath, 361, {{1, 240, 40}, {181, 240, 280}, {182, 236.5, 280.0}, {361, 240, 40}}},
  };
  for (const MotionCase& c : cases) {
    const PointList path = c.make();
    // Fatal, since the waypoints below index the path without a bounds check.
    ASSERT_EQ(path.size(), c.points) << c.name;
    for (const Waypoint& w : c.passes) {
      EXPECT_NEAR(path[w.number - 1].x, w.x, 0.05) << c.name << " #" << w.number;
      EXPECT_NEAR(path[w.number - 1].y, w.y, 0.05) << c.name << " #" << w.number;
    }
  }
}

// The centre is (240, 160) with half axes 200 and 120. The top point (240, 40) gives 0 + (-1)
// squared = 1.
TEST(MotionPaths, MoonIsOneClockwiseEllipse) {
  const PointList moon = moonPath();
  for (const Point& p : moon) {
    const double dx = (p.x - 240) / 200, dy = (p.y - 160) / 120;
    EXPECT_NEAR(dx * dx + dy * dy, 1, 1e-9);
  }
  // from the top it first heads right (clockwise on a y-down screen)
  EXPECT_GT(moon[1].x, moon[0].x);
}

// Indices 507 and 557 are waypoints 508 and 558 of the table. With y pointing down, going from
// 76.4 to 52.4 is a climb of 24, after which the path drops to 190.
TEST(MotionPaths, RocketRisesThenFallsStraight) {
  const PointList rocket = rocketPath();
  for (std::size_t i = 508; i < rocket.size(); ++i) EXPECT_NEAR(rocket[i].x, 263, 1e-9) << i;
  EXPECT_NEAR(rocket[507].y, 76.4, 1e-9);
  EXPECT_NEAR(rocket[557].y, 52.4, 1e-9);
}

TEST(MotionPaths, EachCallReturnsANewList) {
  PointList first = butterFlyPath(2);
  first.clear();
  EXPECT_EQ(butterFlyPath(2).size(), 262u);
}

// Numbers start at 1, so both neighbours of the valid range must throw.
TEST(MotionPaths, OnlyTwoButterflies) {
  EXPECT_THROW(butterFlyPath(0), std::invalid_argument);
  EXPECT_THROW(butterFlyPath(3), std::invalid_argument);
}

}  // namespace
}  // namespace cb::glyphs
