// The two samplers: which points they emit and how many.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "glyphs/stroke_path.h"

namespace cb::glyphs {
namespace {

constexpr double kPi = std::numbers::pi;

// A segment needs two control points, so a lone one gives an empty list although it asks for 10
// samples.
TEST(LinePath, OneControlPointYieldsNothing) { EXPECT_TRUE(linePath({{3, 4, 10, 0.1}}).empty()); }

TEST(LinePath, LeavesOutTheStartAndReachesTheEnd) {
  const PointList p = linePath({{0, 0, 4, 0.25}, {8, 0}});
  ASSERT_EQ(p.size(), 4u);
  const double xs[] = {2, 4, 6, 8};
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_DOUBLE_EQ(p[i].x, xs[i]);
    EXPECT_DOUBLE_EQ(p[i].y, 0);
  }
}

TEST(LinePath, CountTimesStepNeedNotBeOne) {
  // 30 x 0.03 stops at 0.9, 12 x 0.09 runs on to 1.08; the next segment
  // starts from its own control point and the last one's count is unread.
  struct Case {
    double step;
    int count;
    double reach;
  };
  for (const Case c : {Case{0.03, 30, 0.9}, Case{0.04, 20, 0.8}, Case{0.09, 12, 1.08}}) {
    // With 12 x 0.09 the first segment ends at x = 108, y = 54, past the next control point. The
    // sizes add up as 12 + 2 + 0: the 99 on the last point adds no samples.
    const PointList p = linePath({{0, 0, c.count, c.step}, {100, 50, 2, 0.5}, {100, 150, 99, 1}});
    ASSERT_EQ(p.size(), static_cast<std::size_t>(c.count) + 2) << c.step;
    EXPECT_NEAR(p[c.count - 1].x, 100 * c.reach, 1e-9) << c.step;
    EXPECT_NEAR(p[c.count - 1].y, 50 * c.reach, 1e-9) << c.step;
    // Halfway from y 50 to y 150 is 100. Starting from the previous sample instead, say y 45 after
    // a reach of 0.9, would give 97.5.
    EXPECT_NEAR(p[c.count].y, 100, 1e-9);
    EXPECT_NEAR(p.back().y, 150, 1e-9);
  }
}

TEST(LinePath, StepsAddUpByRepeatedAddition) {
  // 0.1 added ten times is not exactly 1: the last sample shows it.
  const PointList p = linePath({{0, 0, 10, 0.1}, {1, 0}});
  // This loop repeats the sampler's additions, so the comparison can be exact; the single product
  // 10 * 0.1 rounds to 1.0 and would not match.
  double t = 0;
  for (int i = 0; i < 10; ++i) t += 0.1;
  EXPECT_EQ(p.back().x, t);
  EXPECT_NE(p.back().x, 1.0);
}

struct ArcCase {
  const char* name;
  Point edge, centre;
  // The order is that of arcPath's arguments: end before start, y stretch before x stretch. All
  // are doubles, so a swapped pair still compiles. Angles are in degrees.
  double end, start, ys, xs, step;
  std::size_t count;
  Point first, last;
};

class ArcPathCases : public ::testing::TestWithParam<ArcCase> {};

TEST_P(ArcPathCases, CountAndEnds) {
  const ArcCase& c = GetParam();
  const PointList p = arcPath(c.edge, c.centre, c.end, c.start, c.ys, c.xs, c.step);
  ASSERT_EQ(p.size(), c.count);
  EXPECT_NEAR(p.front().x, c.first.x, 1e-9);
  EXPECT_NEAR(p.front().y, c.first.y, 1e-9);
  EXPECT_NEAR(p.back().x, c.last.x, 1e-9);
  EXPECT_NEAR(p.back().y, c.last.y, 1e-9);
}

// The backwards case visits 84, 80 and so on down to 8, which makes (84 - 8) / 4 + 1 = 20 samples;
// the next angle, 4, would pass the end at 6.
const double kSin8 = std::sin(8 * kPi / 180), kCos8 = std::cos(8 * kPi / 180);
const double kSin84 = std::sin(84 * kPi / 180), kCos84 = std::cos(84 * kPi / 180);

// The expected points follow from radius r = centre.x - edge.x, x = centre.x + r * xs * sin(angle)
// and y = centre.y + r * ys * cos(angle). For "mirrored", r = 10 - 30 = -20, so angle 0 gives (10,
// -20) and 90 gives (-10, 0).
INSTANTIATE_TEST_SUITE_P(
    Samples, ArcPathCases,
    ::testing::Values(
        // defaults: step 2, no stretch; 0 below the centre, 90 to its right
        ArcCase{"quarter", {0, 0}, {10, 0}, 90, 0, 1, 1, 2, 46, {10, 10}, {20, 0}},
        // falling angles step backwards; 6 is never reached
        ArcCase{"backwards", {0, 0}, {10, 0}, 6, 84, 1, 1, 4, 20, {10 + 10 * kSin84, 10 * kCos84},
                {10 + 10 * kSin8, 10 * kCos8}},
        ArcCase{"single", {0, 0}, {10, 0}, 30, 30, 1, 1, 2, 1, {15, 10 * std::cos(kPi / 6)},
                {15, 10 * std::cos(kPi / 6)}},
        // a full ring closes on itself
        ArcCase{"ring", {0, 0}, {10, 5}, 450, 90, 1, 1, 3, 121, {20, 5}, {20, 5}},
        // edge right of the centre: negative radius, mirrored through it
        ArcCase{"mirrored", {30, 99}, {10, 0}, 90, 0, 1, 1, 2, 46, {10, -20}, {-10, 0}},
        // stretches scale each axis about the centre
        ArcCase{"stretched", {0, 0}, {10, 0}, 90, 0, 0.5, 3, 90, 2, {10, 5}, {40, 0}},
        // half steps are exact
        ArcCase{"half steps", {0, 0}, {10, 0}, 2, 0, 1, 1, 0.5, 5, {10, 10},
                {10 + 10 * std::sin(kPi / 90), 10 * std::cos(kPi / 90)}}),
    [](const ::testing::TestParamInfo<ArcCase>& info) {
      std::string n = info.param.name;
      // GoogleTest takes only letters, digits and underscores in parameter names, so "half steps"
      // becomes "half_steps".
      for (char& ch : n)
        if (ch == ' ') ch = '_';
      return n;
    });

TEST(ArcPath, EllipseExtentFollowsTheStretch) {
  // radius 200, y stretch 0.6: 400 wide, 240 high
  const PointList p = arcPath({40, 0}, {240, 160}, -180, 180, 0.6, 1, 1);
  // Steps of one degree land on 180, 90, 0 and -90, where the extremes lie. A step that skipped
  // them would measure a slightly smaller box than 400 by 240.
  double minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9;
  for (const Point& q : p) {
    minX = std::min(minX, q.x);
    maxX = std::max(maxX, q.x);
    minY = std::min(minY, q.y);
    maxY = std::max(maxY, q.y);
  }
  EXPECT_NEAR(maxX - minX, 400, 1e-9);
  EXPECT_NEAR(maxY - minY, 240, 1e-9);
}

TEST(ArcPath, EdgeYIsNeverRead) {
  const PointList a = arcPath({0, 0}, {10, 0}, 90, 0);
  const PointList b = arcPath({0, -1234}, {10, 0}, 90, 0);
  ASSERT_EQ(a.size(), b.size());
  for (std::size_t i = 0; i < a.size(); ++i) {
    EXPECT_EQ(a[i].x, b[i].x);
    EXPECT_EQ(a[i].y, b[i].y);
  }
}

TEST(ArcPath, ZeroStepGivesTheStartAloneInsteadOfLooping) {
  EXPECT_EQ(arcPath({0, 0}, {10, 0}, 90, 0, 1, 1, 0).size(), 1u);
}

class DebugDotsTest : public ::testing::Test {
 protected:
  // The settings outlive a test. Resetting them also drops the draw callback, which holds a
  // reference to the test's local list, gone by the time this runs.
  void TearDown() override { debugDots() = DebugDots{}; }
};

TEST_F(DebugDotsTest, OffByDefaultAndDrawsEverySampleWhenOn) {
  EXPECT_FALSE(debugDots().enabled);
  EXPECT_EQ(kDebugDotColor.r, 255);
  EXPECT_EQ(kDebugDotColor.g, 60);
  EXPECT_EQ(kDebugDotColor.b, 60);

  PointList drawn;
  debugDots().draw = [&](Point p) { drawn.push_back(p); };
  linePath({{0, 0, 4, 0.25}, {8, 0}});
  EXPECT_TRUE(drawn.empty());

  debugDots().enabled = true;
  const PointList line = linePath({{0, 0, 4, 0.25}, {8, 0}});
  const PointList arc = arcPath({0, 0}, {10, 0}, 90, 0);
  // 4 line samples and 46 arc samples make 50 dots, in the order of the two calls.
  ASSERT_EQ(drawn.size(), line.size() + arc.size());
  EXPECT_EQ(drawn.front().x, line.front().x);
  EXPECT_EQ(drawn.back().x, arc.back().x);
}

}  // namespace
}  // namespace cb::glyphs
