// Letter x: the x-ray window is dragged by touches inside it only, and the
// box stays on it.
#include <gtest/gtest.h>

#include "layout/letter_x_layout.h"
#include "scenes/scene_test_util.h"

namespace cb::test {
namespace {

using namespace layout;

struct XRay {
  Ref<Image> picture, box;
  double maskX() const { return picture->mask()->x; }
  double maskY() const { return picture->mask()->y; }
};

XRay enter(Harness& h) {
  h.gotoScene("scenes.letters.x");
  return {h.find("xray").as<Image>(), h.find("xray box").as<Image>()};
}

TEST(LetterX, TheWindowStartsRightOfCentreWithTheBoxOnIt) {
  Harness h;
  XRay x = enter(h);
  ASSERT_TRUE(x.picture && x.box);
  ASSERT_NE(x.picture->mask(), nullptr);
  EXPECT_EQ(x.maskX(), 125);
  EXPECT_EQ(x.maskY(), 0);
  EXPECT_EQ(x.box->x, 365);
  EXPECT_EQ(x.box->y, 160);
}

TEST(LetterX, ADragInsideTheWindowMovesItByTheFingersTravelAndTheBoxFollows) {
  Harness h;
  XRay x = enter(h);
  // Grab the window off its centre and drag it to the left edge.
  h.touch(TouchPhase::Began, 380, 170);
  h.touch(TouchPhase::Moved, 200, 150);
  EXPECT_EQ(x.maskX(), 125 - 180);
  EXPECT_EQ(x.maskY(), -20);
  h.touch(TouchPhase::Moved, 15, 130);
  h.touch(TouchPhase::Ended, 15, 130);
  EXPECT_EQ(x.maskX(), 125 - 365);
  EXPECT_EQ(x.maskY(), -40);
  EXPECT_EQ(x.box->x, 240 + x.maskX());
  EXPECT_EQ(x.box->y, 160 + x.maskY());
  // At the left edge the window shows the x-ray picture and still takes touches.
  auto hits = h.stage().hitTest({10, 120});
  ASSERT_FALSE(hits.empty());
  EXPECT_EQ(hits[0], Ref<DisplayObject>(x.picture));
}

TEST(LetterX, TouchesOutsideTheWindowMoveNothing) {
  Harness h;
  XRay x = enter(h);
  // Began on the room away from the window, then slid over it and on.
  h.touch(TouchPhase::Began, 240, 250);
  h.touch(TouchPhase::Moved, 365, 160);
  h.touch(TouchPhase::Moved, 300, 100);
  h.touch(TouchPhase::Ended, 300, 100);
  EXPECT_EQ(x.maskX(), 125);
  EXPECT_EQ(x.maskY(), 0);
  for (const auto& hit : h.stage().hitTest({240, 250})) EXPECT_NE(hit, Ref<DisplayObject>(x.picture));
}

TEST(LetterX, TheDragKeepsTheTouchWhenTheFingerOutrunsTheWindow) {
  Harness h;
  XRay x = enter(h);
  h.touch(TouchPhase::Began, 365, 160);
  // One big jump: the finger lands far outside where the window was.
  h.touch(TouchPhase::Moved, 100, 280);
  EXPECT_EQ(x.maskX(), 100 - 240);
  EXPECT_EQ(x.maskY(), 280 - 160);
  h.touch(TouchPhase::Ended, 100, 280);
  // Released: a later touch away from the window moves it no more.
  h.touch(TouchPhase::Began, 400, 60);
  h.touch(TouchPhase::Moved, 420, 60);
  h.touch(TouchPhase::Ended, 420, 60);
  EXPECT_EQ(x.maskX(), -140);
}

TEST(LetterX, LeavingInTheMiddleOfADragLeavesNothingBehind) {
  Harness h;
  enter(h);
  h.touch(TouchPhase::Began, 365, 160);
  h.touch(TouchPhase::Moved, 300, 150);
  h.gotoScene("scenes.letters.y");
  h.touch(TouchPhase::Moved, 250, 150);
  h.touch(TouchPhase::Ended, 250, 150);
  h.frames(3);
  EXPECT_EQ(h.scene(), "scenes.letters.y");
  EXPECT_EQ(h.stage().staleRefUses(), 0);
  EXPECT_EQ(h.engine().clock().droppedAfterClose(), 0u);
}

}  // namespace
}  // namespace cb::test
