// The notebook: glyph placement, the walk, the case button, drawing within
// its bounds, clear, the crayons and the way back.
#include <gtest/gtest.h>

#include "scenes/scene_test_util.h"

namespace cb::test {
namespace {

// Each test gets its own Harness, and open() may be called again within a test to rebuild the
// scene. The order in open() matters: the glyph, caption and return scene go into the shared state
// before gotoScene, so that the scene finds them when it is built. The helpers look objects up by
// name on each call, so they follow a scene that has been reopened.
class NotebookTest : public ::testing::Test {
 protected:
  void open(const std::string& glyph, const std::string& text = "for Aircraft",
            const std::string& from = "scenes.letters.a") {
    h.state().chosenNumLetter = glyph;
    h.state().chosenNumText = text;
    h.state().fromScene = from;
    h.gotoScene("scenes.notebook");
  }
  void tapNamed(const std::string& name) {
    Vec2 at = centreOf(h.find(name));
    h.tap(at.x, at.y);
  }
  Ref<DisplayObject> front() { return h.find("front"); }
  int guideDots() { return countNamed(front(), "guide dot"); }
  Ref<Group> drawing() { return h.find("drawing").as<Group>(); }
  // Every point of the strokes drawn, in order.
  std::vector<Vec2> strokePoints() { return test::strokePoints(drawing()); }
  Harness h;
};

TEST_F(NotebookTest, LetterAShowsTheUpperCaseSpeaksAndWalksItsDots) {
  open("a");
  auto glyph = h.find("glyph");
  auto b = glyph->stageBounds();
  // These four checks pin a box 170 by 200 with its corner at 182.4, 40, so the glyph ends at x
  // 352.4 and y 240. The caption below must end at x 426 and rest its bottom edge on y 40, the
  // glyph's top.
  EXPECT_NEAR(b.xMin, 182.4, 1e-6);
  EXPECT_NEAR(b.yMin, 40, 1e-6);
  EXPECT_NEAR(b.xMax - b.xMin, 170, 1e-6);
  EXPECT_NEAR(b.yMax - b.yMin, 200, 1e-6);
  auto caption = h.find("caption").as<Text>();
  EXPECT_EQ(caption->text(), "for Aircraft");
  EXPECT_NEAR(caption->stageBounds().xMax, 426, 1e-6);
  EXPECT_NEAR(caption->stageBounds().yMax, 40, 1e-6);
  EXPECT_EQ(h.find("case label").as<Text>()->text(), "a");

  // At 950 ms the start is still to come. The loop then goes frame by frame to the first dot,
  // which makes the frame counts after it exact wherever the start timer falls between two frames.
  h.advance(950);
  EXPECT_EQ(playsOf(h, "audio/notebook/EN-practiceA.mp3"), 0);
  while (guideDots() == 0) h.frames(1);
  EXPECT_EQ(playsOf(h, "audio/notebook/EN-practiceA.mp3"), 1);
  // The loop has already seen dot 1, so 129 more frames at one dot each give 130. The marker
  // outlives the last dot by one frame.
  h.frames(129);
  EXPECT_EQ(guideDots(), 130);
  EXPECT_TRUE(h.find("marker").valid());
  h.frames(1);
  EXPECT_FALSE(h.find("marker").valid());
}

TEST_F(NotebookTest, CaseButtonTogglesTheLetterAndItsLabel) {
  open("a");
  tapNamed("case");
  EXPECT_EQ(playsOf(h, "audio/letters/EN-a.mp3"), 1);
  EXPECT_EQ(h.find("case label").as<Text>()->text(), "A");
  EXPECT_NEAR(h.find("glyph")->stageBounds().xMin, 182.4, 1e-6);
  // The walk starts at once on the new case and the start timer is gone.
  h.frames(3);
  // The tap itself takes the first step and three frames add one dot each: 1 + 3 = 4.
  EXPECT_EQ(guideDots(), 4);
  // Three seconds go well past the moment when the start timer would have spoken. A timer left
  // alive by the case button would show up as a play of the practice sound.
  h.advance(3000);
  EXPECT_EQ(playsOf(h, "practiceA"), 0);
  tapNamed("case");
  EXPECT_EQ(h.find("case label").as<Text>()->text(), "a");
  EXPECT_EQ(guideDots(), 1);  // cleared, and the new walk took its first step
}

// A coordinate of -1 means that it is not checked for that glyph. The label names the other case,
// so a letter opens in upper case and pressCase gives the lower one.
TEST_F(NotebookTest, GlyphPlacementRules) {
  struct Case {
    std::string glyph;
    bool pressCase;
    double x, y;
  } cases[] = {{"1", false, 216, 40}, {"5", false, 196.8, 40}, {"w", false, 144, 40},
               {"w", true, 144, -1},  {"j", true, -1, 94},    {"j", false, 182.4, 40}};
  for (const auto& c : cases) {
    open(c.glyph);
    if (c.pressCase) tapNamed("case");
    auto b = h.find("glyph")->stageBounds();
    if (c.x >= 0) {
      EXPECT_NEAR(b.xMin, c.x, 1e-6) << c.glyph;
    }
    if (c.y >= 0) {
      EXPECT_NEAR(b.yMin, c.y, 1e-6) << c.glyph;
    }
  }
  open("j");
  tapNamed("case");
  // The lower case j starts at y 94 and is 200 high, so it ends at 294, lower than the glyphs that
  // start at 40.
  EXPECT_NEAR(h.find("glyph")->stageBounds().yMax, 294, 1e-6);
}

TEST_F(NotebookTest, CaseButtonOfADigitOnlyClearsAndSpeaks) {
  open("5", "ignored", "scenes.numbers.5");
  EXPECT_FALSE(h.find("caption").valid());
  // By 1500 ms the walk is under way, so there are dots for the case button to clear.
  h.advance(1500);
  tapNamed("case");
  EXPECT_EQ(playsOf(h, "audio/numbers/5/EN-5-thisis.mp3"), 1);
  EXPECT_EQ(h.find("case label").as<Text>()->text(), "5");
  // For a letter ten frames would bring new dots. Zero dots here show that a digit's walk is not
  // started again, though the marker stays in place.
  h.frames(10);
  EXPECT_EQ(guideDots(), 0);
  EXPECT_TRUE(h.find("marker").valid());
}

TEST_F(NotebookTest, DrawingKeepsToTheBoundsAndIgnoresStillFingers) {
  open("a");
  h.touch(TouchPhase::Began, 400, 150);
  h.touch(TouchPhase::Moved, 420, 150);
  h.touch(TouchPhase::Moved, 420, 150);  // held still
  h.touch(TouchPhase::Moved, 436, 160);  // the right margin
  h.touch(TouchPhase::Moved, 436, 170);
  h.touch(TouchPhase::Moved, 430, 180);  // back inside
  h.touch(TouchPhase::Ended, 430, 180);
  auto pts = strokePoints();
  // The points kept are x 400, 420 and 430. The repeated 420 adds nothing, and both moves at x 436
  // are dropped without ending the stroke, so it goes on at 430.
  ASSERT_EQ(pts.size(), 3u);
  EXPECT_DOUBLE_EQ(pts[1].x, 420);
  EXPECT_DOUBLE_EQ(pts[2].x, 430);
  EXPECT_DOUBLE_EQ(pts[2].y, 180);
  auto line = drawing()->child(0).as<Line>();
  EXPECT_DOUBLE_EQ(line->strokeWidth, 12);

  // A dot may be set on the margin; no line reaches into it.
  h.touch(TouchPhase::Began, 80, 20);
  // The touch at 80, 20 leaves a single point and this move is refused, so the total goes from 3
  // to 4.
  h.touch(TouchPhase::Moved, 90, 30);
  h.touch(TouchPhase::Ended, 90, 30);
  EXPECT_EQ(strokePoints().size(), 4u);
}

TEST_F(NotebookTest, AFingerSlidingInContinuesTheLastStroke) {
  open("a");
  // Nothing begun yet: ignored.
  h.touch(TouchPhase::Began, 455, 300);
  h.touch(TouchPhase::Moved, 400, 290);
  h.touch(TouchPhase::Ended, 400, 290);
  // A touch that begins at x 455 starts no stroke, and with no earlier stroke there is no point to
  // continue from.
  EXPECT_EQ(drawing()->numChildren(), 0u);

  h.touch(TouchPhase::Began, 200, 100);
  h.touch(TouchPhase::Moved, 210, 110);
  h.touch(TouchPhase::Ended, 210, 110);
  tapNamed("strip 24");
  h.touch(TouchPhase::Began, 455, 300);
  h.touch(TouchPhase::Moved, 300, 200);
  h.touch(TouchPhase::Ended, 300, 200);
  auto pts = strokePoints();
  // The finger sliding in makes a second line and does not lengthen the first, which lets it take
  // the newly picked crayon's colour. Its two points are the old end at 210, 110 and the move to
  // 300, 200.
  ASSERT_EQ(drawing()->numChildren(), 2u);
  auto second = drawing()->child(1).as<Line>();
  ASSERT_EQ(second->points().size(), 2u);
  EXPECT_DOUBLE_EQ(second->x, 210);  // from the last point of the last stroke
  EXPECT_EQ(second->stroke.r, 227);
}

TEST_F(NotebookTest, ClearInTheFirstSecondLeavesTheStartToCome) {
  open("a");
  h.touch(TouchPhase::Began, 200, 100);
  h.touch(TouchPhase::Moved, 250, 120);
  h.touch(TouchPhase::Ended, 250, 120);
  h.advance(300);
  tapNamed("clear");
  EXPECT_EQ(drawing()->numChildren(), 0u);
  auto marker = h.find("marker").as<Circle>();
  ASSERT_TRUE(marker);
  EXPECT_EQ(marker->fill.r, 120);
  EXPECT_EQ(playsOf(h, "practiceA"), 0);
  // 300 + 800 ms passes the one-second start, so the timer set on opening must have survived the
  // clear.
  h.advance(800);
  EXPECT_EQ(playsOf(h, "practiceA"), 1);
  EXPECT_GT(guideDots(), 0);
  // The stroke list outlived the clear: a finger sliding in goes on from it.
  h.touch(TouchPhase::Began, 455, 300);
  h.touch(TouchPhase::Moved, 300, 200);
  h.touch(TouchPhase::Ended, 300, 200);
  ASSERT_EQ(drawing()->numChildren(), 1u);
  // The erased stroke ended at x 250, and the new line starts there although nothing of the old
  // one is on the page.
  EXPECT_DOUBLE_EQ(drawing()->child(0)->x, 250);
}

TEST_F(NotebookTest, ReplayClearsAndWalksAgainWithTheFollowSound) {
  open("3", "", "scenes.numbers.3");
  h.advance(1100);
  tapNamed("replay");
  EXPECT_EQ(playsOf(h, "audio/notebook/EN-followdotnumber.mp3"), 1);
  // The walk has been running since about one second, so a count of exactly 1 shows both that the
  // old dots went and that the new walk took its first step at once.
  EXPECT_EQ(guideDots(), 1);
  h.frames(2);
  EXPECT_EQ(guideDots(), 3);
}

TEST_F(NotebookTest, CrayonStripsPickTheirColour) {
  open("a");
  auto indicator = h.find("indicator").as<Image>();
  EXPECT_EQ(indicator->tint.r, 55);
  EXPECT_EQ(indicator->tint.g, 191);
  EXPECT_EQ(indicator->tint.b, 239);
  // The tap lands at y 14 + 299 = 313, near the bottom edge.
  h.tap(40, 14 + 13 * 23);  // strip 24, over the lowest crayon
  EXPECT_EQ(indicator->tint.r, 227);
  EXPECT_EQ(indicator->tint.g, 17);
  EXPECT_EQ(indicator->tint.b, 28);
  h.tap(40, 14);
  EXPECT_EQ(indicator->tint.r, 180);
  h.touch(TouchPhase::Began, 200, 200);
  h.touch(TouchPhase::Ended, 200, 200);
  // A touch without a move still makes a Line, so even a dot carries the crayon's colour.
  EXPECT_EQ(drawing()->child(0).as<Line>()->stroke.r, 180);
}

TEST_F(NotebookTest, BackReturnsToTheSceneThatOpenedIt) {
  open("z", "for Zebra", "scenes.letters.z");
  // Leaving at 200 ms comes before the walk's start timer has run out, so the later check on stale
  // references also covers a timer still pending at the exit.
  h.advance(200);
  tapNamed("back");
  h.frames(1);
  EXPECT_EQ(h.scene(), "scenes.letters.z");
  // Built anew: the walk starts over after a second.
  h.advance(1100);
  EXPECT_EQ(playsOf(h, "audio/letters/EN-z.mp3"), 1);
  EXPECT_EQ(h.engine().stage().staleRefUses(), 0);
}

}  // namespace
}  // namespace cb::test
