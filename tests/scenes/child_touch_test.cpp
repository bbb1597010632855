// Touch as a small child gives it: double taps, a palm resting on the
// screen, played through the real scenes.
#include <gtest/gtest.h>

#include "scenes/scene_test_util.h"

namespace cb::test {
namespace {

// A second tap 150 ms after the first lands where the first tap's scene
// stands now: it must not open anything there.
TEST(ChildTouch, ADoubleTapOpensOneSceneOnly) {
  struct Case {
    std::string from;
    Vec2 at;
    std::string opened;
  } cases[] = {
      {"classroom", {312, 56}, "scenes.lettersMain"},          // the blackboard, then tile e under it
      {"classroom", {230.4, 218.88}, "scenes.numbersMain"},    // the numbers board, then 8 under it
      {"scenes.lettersMain", {52, 36}, "scenes.letters.a"},    // tile a, then a's glyph under it
  };
  for (const auto& c : cases) {
    Harness h;
    h.gotoScene(c.from);
    h.advance(500);
    h.tap(c.at.x, c.at.y);
    // A menu tile opens once its name has been said.
    ASSERT_TRUE(h.waitForScene(c.opened, 1500)) << c.from;
    h.advance(150);
    h.tap(c.at.x, c.at.y);
    h.advance(1000);
    EXPECT_EQ(h.scene(), c.opened) << c.from << ": the second tap went through";
  }
  // Once the new scene has stood for 300 ms, a tap is a tap again.
  Harness h;
  h.gotoScene("classroom");
  h.advance(500);
  h.tap(312, 56);
  h.advance(330);
  h.tap(312, 56);
  EXPECT_TRUE(h.waitForScene("scenes.letters.e", 1500));
}

// A hand resting on the screen (finger 1) while finger 2 taps.
TEST(ChildTouch, AFingerRestingOnTheScreenNeverBlocksATap) {
  {
    Harness h;
    h.gotoScene("scenes.letters.k");
    h.advance(1200);
    h.touch(TouchPhase::Began, 300, 200, 1);
    Vec2 back = centreOf(h.find("back"));
    h.touch(TouchPhase::Began, back.x, back.y, 2);
    h.touch(TouchPhase::Ended, back.x, back.y, 2);
    h.frames(1);
    EXPECT_EQ(h.scene(), "scenes.lettersMain");
  }
  {
    Harness h;
    h.gotoScene("scenes.letters.b");
    h.advance(4000);  // the name said at the start has ended
    int before = playsOf(h, "audio/letters/EN-b.mp3");
    h.touch(TouchPhase::Began, 100, 200, 1);
    Vec2 at = centreOf(h.find("caption"));
    h.touch(TouchPhase::Began, at.x, at.y, 2);
    h.touch(TouchPhase::Ended, at.x, at.y, 2);
    EXPECT_EQ(playsOf(h, "audio/letters/EN-b.mp3"), before + 1);
    // The resting finger lifted later over the glyph opens nothing.
    Vec2 glyph = centreOf(h.find("upper glyph"));
    h.touch(TouchPhase::Moved, glyph.x, glyph.y, 1);
    h.touch(TouchPhase::Ended, glyph.x, glyph.y, 1);
    h.frames(1);
    EXPECT_EQ(h.scene(), "scenes.letters.b");
  }
}

// A caption answers its own tap only: the page beneath it draws nothing.
TEST(ChildTouch, ACaptionTapReachesNothingBeneathIt) {
  Harness h;
  h.gotoScene("scenes.letters.c");
  h.advance(4000);  // the name said, so a new line is heard at once
  int before = playsOf(h, "audio/letters/EN-c.mp3");
  Vec2 at = centreOf(h.find("caption"));
  h.tap(at.x, at.y);
  EXPECT_EQ(playsOf(h, "audio/letters/EN-c.mp3"), before + 1);
  EXPECT_EQ(countNamed(h.find("drawing"), "stroke"), 0);
  // A slide begun on the caption draws nothing either, on it or off it.
  slide(h, at, {at.x, 200});
  EXPECT_EQ(countNamed(h.find("drawing"), "stroke"), 0);
  // Beside it the page draws.
  h.tap(420, 200);
  EXPECT_EQ(countNamed(h.find("drawing"), "stroke"), 1);
}

// r's shapes turn on the stage, so their frames overlap: each takes touches
// on its drawn shape only. The triangle's lowest corner reaches into the
// rectangle's frame above it.
TEST(ChildTouch, OverlappingShapesTakeTouchesOnTheirOwnPicture) {
  Harness h;
  h.gotoScene("scenes.letters.r");
  h.advance(1200);
  h.tap(275, 114.5);  // the triangle's corner
  EXPECT_EQ(playsOf(h, "letterR/shape_3.mp3"), 1);
  EXPECT_EQ(playsOf(h, "letterR/shape_7.mp3"), 0);
  h.tap(280, 150);  // the rectangle's middle
  EXPECT_EQ(playsOf(h, "letterR/shape_7.mp3"), 1);
}

}  // namespace
}  // namespace cb::test
