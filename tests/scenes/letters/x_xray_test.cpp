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
  h.touch(TouchPhase::Moved, 15, 140);
  h.touch(TouchPhase::Ended, 15, 140);
  EXPECT_EQ(x.maskX(), 44 - 240);  // stopped with its box's left side on the room's edge
  EXPECT_EQ(x.maskY(), -30);
  EXPECT_EQ(x.box->x, 240 + x.maskX());
  EXPECT_EQ(x.box->y, 160 + x.maskY());
  // At the left edge the window shows the x-ray picture and still takes touches.
  auto hits = h.stage().hitTest({10, 120});
  ASSERT_FALSE(hits.empty());
  EXPECT_EQ(hits[0], Ref<DisplayObject>(x.picture));
}

// The outline of the window's box on the stage.
DisplayObject::Bounds windowBox(const XRay& x) {
  double cx = 240 + x.maskX(), cy = 160 + x.maskY();
  return {cx - 44, cy - 29, cx + 44, cy + 29};
}

bool overlaps(const DisplayObject::Bounds& a, const DisplayObject::Bounds& b) {
  return a.xMin < b.xMax && a.xMax > b.xMin && a.yMin < b.yMax && a.yMax > b.yMin;
}

TEST(LetterX, DraggedPastAnyEdgeTheWindowStaysWholeInTheRoomAndCanBeTakenAgain) {
  struct Case {
    Vec2 to;
  } cases[] = {{{600, 160}}, {{-200, 160}}, {{300, -150}}, {{300, 500}}, {{700, 500}}, {{-100, -100}}};
  for (const auto& c : cases) {
    Harness h;
    XRay x = enter(h);
    h.touch(TouchPhase::Began, 365, 160);
    h.touch(TouchPhase::Moved, (365 + c.to.x) / 2, (160 + c.to.y) / 2);
    h.touch(TouchPhase::Moved, c.to.x, c.to.y);
    h.touch(TouchPhase::Ended, c.to.x, c.to.y);
    auto w = windowBox(x);
    EXPECT_GE(w.xMin, 0) << c.to.x << "," << c.to.y;
    EXPECT_LE(w.xMax, 480) << c.to.x << "," << c.to.y;
    EXPECT_GE(w.yMin, 0) << c.to.x << "," << c.to.y;
    EXPECT_LE(w.yMax, 320) << c.to.x << "," << c.to.y;
    // Whatever corner it ended in, a finger on it takes it back to the middle.
    double cx = (w.xMin + w.xMax) / 2, cy = (w.yMin + w.yMax) / 2;
    h.touch(TouchPhase::Began, cx, cy);
    h.touch(TouchPhase::Moved, 300, 200);
    h.touch(TouchPhase::Ended, 300, 200);
    EXPECT_EQ(x.maskX(), 60) << c.to.x << "," << c.to.y;
    EXPECT_EQ(x.maskY(), 40) << c.to.x << "," << c.to.y;
    EXPECT_EQ(h.scene(), "scenes.letters.x");
  }
}

TEST(LetterX, DroppedOnTheGlyphsTheWindowStaysClearOfThemAndTheNotebookStaysShut) {
  Harness h;
  XRay x = enter(h);
  auto upper = h.find("upper glyph")->stageBounds(), lower = h.find("lower glyph")->stageBounds();
  h.touch(TouchPhase::Began, 365, 160);
  h.touch(TouchPhase::Moved, 200, 100);
  h.touch(TouchPhase::Moved, 60, 50);  // onto "Xx"
  h.touch(TouchPhase::Ended, 60, 50);
  auto w = windowBox(x);
  EXPECT_FALSE(overlaps(w, upper));
  EXPECT_FALSE(overlaps(w, lower));
  // A small drag on the window now moves the window, not into the notebook.
  double cx = (w.xMin + w.xMax) / 2, cy = (w.yMin + w.yMax) / 2;
  h.touch(TouchPhase::Began, cx, cy);
  h.touch(TouchPhase::Moved, cx + 20, cy + 10);
  h.touch(TouchPhase::Ended, cx + 20, cy + 10);
  h.frames(2);
  EXPECT_EQ(h.scene(), "scenes.letters.x");
  EXPECT_NEAR(240 + x.maskX(), cx + 20, 1e-9);
}

TEST(LetterX, TheWindowHumsWhileABoneShowsInIt) {
  Harness h;
  enter(h);
  // From the dog (where it starts) to the empty wall above the cat and back.
  h.touch(TouchPhase::Began, 365, 160);
  EXPECT_EQ(playsOf(h, "letterX/hum.mp3"), 1);
  int stops = 0;
  auto countStops = [&] {
    int n = 0;
    for (const auto& r : h.mixer().log()) n += r.op == "stop";
    return n;
  };
  stops = countStops();
  h.touch(TouchPhase::Moved, 300, 60);  // the wall: no bone
  EXPECT_EQ(countStops(), stops + 1);
  h.touch(TouchPhase::Moved, 300, 170);  // the cat
  EXPECT_EQ(playsOf(h, "letterX/hum.mp3"), 2);
  h.touch(TouchPhase::Moved, 305, 175);  // still the cat: one hum, not a pile
  EXPECT_EQ(playsOf(h, "letterX/hum.mp3"), 2);
  h.touch(TouchPhase::Ended, 305, 175);
  h.advance(500);  // the hum ends soon after the finger lifts
  EXPECT_EQ(countStops(), stops + 2);
  EXPECT_EQ(h.backend().missingFiles(), std::vector<std::string>{});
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
