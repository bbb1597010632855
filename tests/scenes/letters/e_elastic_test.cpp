// Letter e: the child on the trampoline's bands, driven headless.
#include <gtest/gtest.h>

#include <cmath>

#include "layout/letter_e_layout.h"
#include "scenes/scene_test_util.h"

namespace cb::test {
namespace {

namespace L = layout;

struct ElasticScene {
  Harness h;
  ElasticScene() { h.gotoScene("scenes.letters.e"); }
  Ref<Sprite> kid() const { return h.find("kid").as<Sprite>(); }
  // Where the first band ends, on the stage.
  Vec2 bandEnd() const {
    auto band = h.find("band").as<Line>();
    const auto& p = band->points().back();
    return {band->x + p.x, band->y + p.y};
  }
};

TEST(LetterE, ATapAnywhereOnTheChildChangesItAndLeavesItAtRest) {
  ElasticScene s;
  ASSERT_TRUE(s.kid());
  EXPECT_EQ(s.kid()->x, L::kKidRestX);
  EXPECT_EQ(s.kid()->y, L::kKidRestY);
  for (int i = 0; i < 9; ++i) {  // nine taps go round all eight children once
    int before = s.kid()->sheetFrame();
    s.h.touch(TouchPhase::Began, 255, 150);
    s.h.touch(TouchPhase::Moved, 258, 152);
    s.h.touch(TouchPhase::Ended, 258, 152);
    EXPECT_EQ(s.kid()->sheetFrame(), before % 8 + 1);
    EXPECT_EQ(playsOf(s.h, "letterE/boing.mp3"), 0);
    s.h.frames(20);
    EXPECT_DOUBLE_EQ(s.kid()->x, L::kKidRestX);
    EXPECT_DOUBLE_EQ(s.kid()->y, L::kKidRestY);
  }
}

// Extremes of the offset along one axis while the child swings freely.
std::vector<double> swingPeaks(ElasticScene& s, bool alongX, int frames) {
  std::vector<double> peaks;
  double prev = 0, prevDelta = 0;
  for (int i = 0; i < frames; ++i) {
    s.h.frames(1);
    double off = alongX ? s.kid()->x - L::kKidRestX : s.kid()->y - L::kKidRestY;
    double delta = off - prev;
    if (i > 1 && (delta > 0) != (prevDelta > 0)) peaks.push_back(prev);
    prev = off, prevDelta = delta;
  }
  return peaks;
}

TEST(LetterE, ADragReleasedToTheRightSwingsAlongTheHorizontalEachSwingSmaller) {
  ElasticScene s;
  s.h.drag(L::kKidRestX, L::kKidRestY, L::kKidRestX + 100, L::kKidRestY);
  // The release frame already takes the first step back from the release point.
  EXPECT_GT(s.kid()->x, L::kKidRestX + 90);
  auto peaks = swingPeaks(s, true, 150);
  EXPECT_DOUBLE_EQ(s.kid()->y, L::kKidRestY);
  ASSERT_GE(peaks.size(), 4u);
  EXPECT_LT(peaks[0], 0);  // the first swing goes through to the left
  for (std::size_t i = 1; i < peaks.size(); ++i) {
    EXPECT_LT(std::abs(peaks[i]), std::abs(peaks[i - 1]));
    EXPECT_NE(peaks[i] > 0, peaks[i - 1] > 0);
  }
  // The bands follow the child's harness.
  Vec2 end = s.bandEnd();
  EXPECT_DOUBLE_EQ(end.x, s.kid()->x);
  EXPECT_DOUBLE_EQ(end.y, s.kid()->y + L::kHarnessDrop);
}

TEST(LetterE, AReleaseStraightAboveOrBelowSwingsVertically) {
  for (double dy : {-40.0, 60.0}) {
    ElasticScene s;
    s.h.drag(L::kKidRestX, L::kKidRestY, L::kKidRestX, L::kKidRestY + dy);
    auto peaks = swingPeaks(s, false, 90);
    EXPECT_NEAR(s.kid()->x, L::kKidRestX, 1e-9) << dy;
    ASSERT_GE(peaks.size(), 2u) << dy;
    EXPECT_NE(peaks[0] > 0, dy > 0) << dy;
    EXPECT_LT(std::abs(peaks[1]), std::abs(peaks[0])) << dy;
  }
}

// The child is pulled down past the trampoline (or to a corner, or off the
// stage's side) and let go: it follows the finger only as far as the stage,
// boings, and swings wholly on the stage.
TEST(LetterE, AFlingBelowTheTrampolineOrOffTheStageKeepsTheSwingOnTheStage) {
  struct Case {
    Vec2 to;
  } cases[] = {{{240, 318}}, {{240, 400}}, {{470, 310}}, {{20, 10}}, {{-40, 140}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "to " << c.to.x << ", " << c.to.y);
    ElasticScene s;
    s.h.touch(TouchPhase::Began, L::kKidRestX, L::kKidRestY);
    s.h.touch(TouchPhase::Moved, (L::kKidRestX + c.to.x) / 2, (L::kKidRestY + c.to.y) / 2);
    s.h.touch(TouchPhase::Moved, c.to.x, c.to.y);
    auto held = s.kid()->stageBounds();
    EXPECT_GE(held.yMin, -1e-9);
    EXPECT_LE(held.yMax, 320 + 1e-9);
    EXPECT_GE(held.xMin, -1e-9);
    EXPECT_LE(held.xMax, 480 + 1e-9);
    s.h.touch(TouchPhase::Ended, c.to.x, c.to.y);
    EXPECT_EQ(playsOf(s.h, "letterE/boing.mp3"), 1);
    double top = 1e9, bottom = -1e9, left = 1e9, right = -1e9;
    for (int i = 0; i < 300; ++i) {
      s.h.frames(1);
      auto b = s.kid()->stageBounds();
      top = std::min(top, b.yMin), bottom = std::max(bottom, b.yMax);
      left = std::min(left, b.xMin), right = std::max(right, b.xMax);
    }
    EXPECT_GE(top, -1e-9);
    EXPECT_LE(bottom, 320 + 1e-9);
    EXPECT_GE(left, -1e-9);
    EXPECT_LE(right, 480 + 1e-9);
    // It still swings through its rest point and settles there.
    EXPECT_NEAR(s.kid()->x, L::kKidRestX, 5);
    EXPECT_NEAR(s.kid()->y, L::kKidRestY, 5);
  }
}

TEST(LetterE, LeavingMidSwingStopsTheSwingCleanly) {
  ElasticScene s;
  s.h.drag(L::kKidRestX, L::kKidRestY, L::kKidRestX + 80, L::kKidRestY - 30);
  s.h.frames(10);
  Vec2 back = centreOf(s.h.find("back"));
  s.h.tap(back.x, back.y);
  ASSERT_TRUE(s.h.waitForScene("scenes.lettersMain"));
  s.h.frames(30);
  EXPECT_EQ(s.h.engine().stage().staleRefUses(), 0);
  EXPECT_EQ(s.h.engine().clock().droppedAfterClose(), 0u);
}

}  // namespace
}  // namespace cb::test
