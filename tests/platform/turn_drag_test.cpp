// Turning by drag: bearings round a pivot, focus held off the grab object.
#include <gtest/gtest.h>

#include <vector>

#include "platform/engine_fixture.h"
#include "platform/input/turn_drag.h"

namespace cb::test {
namespace {

TEST(TurnDrag, BearingIsClockwiseFromStraightUp) {
  struct Case {
    Vec2 p;
    double bearing;
  } cases[] = {
      {{100, 50}, 0},   {{150, 100}, 90},  {{100, 150}, 180}, {{50, 100}, 270},
      {{150, 50}, 45},  {{50, 150}, 225},  {{99.999, 0}, 359.99},
  };
  for (const auto& c : cases) EXPECT_NEAR(bearingDegrees({100, 100}, c.p), c.bearing, 0.01) << c.p.x << "," << c.p.y;
}

TEST(TurnDrag, TheGrabKeepsTheTouchAndReportsEachBearingThenTheRelease) {
  EngineFixture f;
  auto hand = f.stage().newRect({}, 240, 150, 80, 12);
  auto other = f.stage().newRect({}, 240, 60, 60, 40);  // lies where the finger goes
  bool otherTouched = false;
  other->onTouch([&](const TouchEvent&) { return otherTouched = true; });
  std::vector<double> turns;
  int grabs = 0, releases = 0;
  bool movedAtRelease = false;
  double lastAtRelease = -1;
  attachTurnDrag(f.input(), hand,
                 {{200, 150},
                  [&] { ++grabs; },
                  [&](double b) { turns.push_back(b); },
                  [&](bool moved, double b) { ++releases, movedAtRelease = moved, lastAtRelease = b; }});
  f.touch(TouchPhase::Began, 260, 150);
  f.touch(TouchPhase::Moved, 200, 60);  // straight up from the pivot, over the other object
  f.touch(TouchPhase::Moved, 290, 150);
  f.touch(TouchPhase::Ended, 290, 150);
  EXPECT_EQ(grabs, 1);
  ASSERT_EQ(turns.size(), 2u);
  EXPECT_NEAR(turns[0], 0, 1e-9);
  EXPECT_NEAR(turns[1], 90, 1e-9);
  EXPECT_EQ(releases, 1);
  EXPECT_TRUE(movedAtRelease);
  EXPECT_NEAR(lastAtRelease, 90, 1e-9);
  EXPECT_FALSE(otherTouched);

  // A touch without movement releases unmoved; the next touch goes by hit testing again.
  f.touch(TouchPhase::Began, 260, 150);
  f.touch(TouchPhase::Ended, 260, 150);
  EXPECT_EQ(releases, 2);
  EXPECT_FALSE(movedAtRelease);
  f.tap(240, 60);
  EXPECT_TRUE(otherTouched);
}

}  // namespace
}  // namespace cb::test
