// Letter c: drawing on the page with the crayon bar along the bottom.
#include <gtest/gtest.h>

#include "scenes/scene_test_util.h"

namespace cb::test {
namespace {

class CrayonGameTest : public ::testing::Test {
 protected:
  void SetUp() override { h.gotoScene("scenes.letters.c"); }
  // Looked up by name on each call, so no reference is kept from one scene to the next.
  Ref<Group> drawing() { return h.find("drawing").as<Group>(); }
  // The qualifier is needed: inside the class the plain name means this method, which hides the
  // helper of the same name.
  std::vector<Vec2> strokePoints() { return test::strokePoints(drawing()); }
  Harness h;
};

TEST_F(CrayonGameTest, TheBarStandsWhereItShould) {
  auto swatch = h.find("swatch").as<Rect>();
  ASSERT_TRUE(swatch);
  auto b = swatch->stageBounds();
  EXPECT_NEAR(b.xMin, 2, 1e-6);
  EXPECT_NEAR(b.yMax, 254, 1e-6);
  // The colour before any crayon is chosen. Its red of 55 serves the later tests as the sign that
  // no crayon was picked.
  EXPECT_EQ(swatch->fill.r, 55);
  EXPECT_EQ(swatch->fill.g, 191);
  EXPECT_EQ(swatch->fill.b, 239);
  auto crayons = h.find("crayons")->stageBounds();
  EXPECT_NEAR(crayons.xMax, 479, 1e-6);
  // From 167 to 479 are 312 units, room for 24 crayons of 13 each.
  EXPECT_NEAR(crayons.xMin, 167, 1e-6);
  auto clear = h.find("clear")->stageBounds();
  EXPECT_NEAR(clear.xMin, 100, 1e-6);
  EXPECT_NEAR(clear.yMax, 318, 1e-6);
  // The drawing layer lies under the foreground: marks never cover the bar.
  auto drawingParent = drawing()->parent();
  ASSERT_NE(drawingParent, nullptr);
  EXPECT_EQ(drawingParent->name, "game");
}

TEST_F(CrayonGameTest, AStillTouchLeavesOneDotOfTheBrushWidth) {
  h.touch(TouchPhase::Began, 300, 150);
  // A move to the same place adds no point, so the line keeps the single one that makes it a dot.
  h.touch(TouchPhase::Moved, 300, 150);
  h.touch(TouchPhase::Ended, 300, 150);
  ASSERT_EQ(drawing()->numChildren(), 1u);
  auto dot = drawing()->child(0).as<Line>();
  EXPECT_EQ(dot->points().size(), 1u);
  EXPECT_DOUBLE_EQ(dot->strokeWidth, 12);
  EXPECT_DOUBLE_EQ(dot->x, 300);
  EXPECT_DOUBLE_EQ(dot->y, 150);
}

TEST_F(CrayonGameTest, CrayonsColourLaterMarksOnly) {
  h.touch(TouchPhase::Began, 250, 150);
  h.touch(TouchPhase::Moved, 270, 160);
  h.touch(TouchPhase::Ended, 270, 160);
  // Crayon i covers x 167 + 13 (i - 1) to 180 + 13 (i - 1).
  struct Case {
    double x;
    int r, g, b;
  } cases[] = {{173, 180, 180, 180}, {167.5 + 13 * 23, 227, 17, 28}, {180 + 13 * 9 - 1, 37, 108, 179}};
  for (const auto& c : cases) {
    h.tap(c.x, 290);
    auto swatch = h.find("swatch").as<Rect>();
    EXPECT_EQ(swatch->fill.r, c.r) << c.x;
    EXPECT_EQ(swatch->fill.g, c.g) << c.x;
    EXPECT_EQ(swatch->fill.b, c.b) << c.x;
  }
  h.touch(TouchPhase::Began, 300, 100);
  h.touch(TouchPhase::Moved, 320, 110);
  h.touch(TouchPhase::Ended, 320, 110);
  ASSERT_EQ(drawing()->numChildren(), 2u);
  EXPECT_EQ(drawing()->child(0).as<Line>()->stroke.r, 55);
  // Crayon 10 was tapped last, so the second stroke has its red of 37, while the first keeps the
  // 55 it was drawn with.
  EXPECT_EQ(drawing()->child(1).as<Line>()->stroke.r, 37);
}

TEST_F(CrayonGameTest, ADragFollowsTheFingerOverTheBarAndStaysOnTheStage) {
  h.touch(TouchPhase::Began, 200, 200);
  h.touch(TouchPhase::Moved, 250, 300);  // over the crayons: still drawing
  h.touch(TouchPhase::Moved, 250, 300);  // held still
  h.touch(TouchPhase::Moved, 260, 330);  // off the stage
  h.touch(TouchPhase::Moved, 270, 310);
  h.touch(TouchPhase::Ended, 270, 310);
  auto pts = strokePoints();
  // Five positions give three points: the repeated one and the one at y 330, below the stage, are
  // dropped, and the stroke goes on at (270, 310) without being split.
  ASSERT_EQ(pts.size(), 3u);
  EXPECT_DOUBLE_EQ(pts[1].y, 300);
  EXPECT_DOUBLE_EQ(pts[2].x, 270);
  // The swatch kept its colour: the drag was no tap on a crayon.
  EXPECT_EQ(h.find("swatch").as<Rect>()->fill.r, 55);
}

TEST_F(CrayonGameTest, ClearRemovesTheMarksAndKeepsTheColour) {
  h.tap(167.5 + 13 * 23, 290);
  for (int i = 0; i < 3; ++i) {
    h.touch(TouchPhase::Began, 200 + 40 * i, 120);
    h.touch(TouchPhase::Moved, 210 + 40 * i, 140);
    h.touch(TouchPhase::Ended, 210 + 40 * i, 140);
  }
  EXPECT_EQ(drawing()->numChildren(), 3u);
  auto c = centreOf(h.find("clear"));
  h.tap(c.x, c.y);
  EXPECT_EQ(drawing()->numChildren(), 0u);
  EXPECT_EQ(h.find("swatch").as<Rect>()->fill.r, 227);
  // Drawing goes on after a clear, and leaving mid-stroke is clean.
  h.touch(TouchPhase::Began, 300, 100);
  h.touch(TouchPhase::Moved, 310, 120);
  EXPECT_EQ(drawing()->numChildren(), 1u);
  auto back = centreOf(h.find("back"));
  h.touch(TouchPhase::Ended, 310, 120);
  h.tap(back.x, back.y);
  EXPECT_TRUE(h.waitForScene("scenes.lettersMain"));
  EXPECT_EQ(h.engine().stage().staleRefUses(), 0);
}

// Each line the child begins starts with a soft scribble (the strokes that
// carry on do not); taking a crayon ticks; clearing is silent.
TEST_F(CrayonGameTest, ALineBeginsWithAScribbleAndACrayonTicks) {
  for (int i = 0; i < 3; ++i) {
    h.touch(TouchPhase::Began, 200 + 40 * i, 120);
    for (int k = 1; k <= 10; ++k) h.touch(TouchPhase::Moved, 200 + 40 * i + k, 120 + 3 * k);
    h.touch(TouchPhase::Ended, 210 + 40 * i, 150);
  }
  EXPECT_EQ(playsOf(h, "letterC/scribble.mp3"), 3);
  h.tap(167.5 + 13 * 4, 290);
  EXPECT_EQ(playsOf(h, "crayon_tick.mp3"), 1);
  auto c = centreOf(h.find("clear"));
  h.tap(c.x, c.y);
  EXPECT_EQ(playsOf(h, "letterC/scribble.mp3"), 3);
  EXPECT_EQ(playsOf(h, "crayon_tick.mp3"), 1);
}

}  // namespace
}  // namespace cb::test
