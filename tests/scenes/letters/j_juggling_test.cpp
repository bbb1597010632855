// Letter j: the juggler with one, two or three balls.
#include <gtest/gtest.h>

#include "glyphs/stroke_path.h"
#include "layout/letter_j_layout.h"
#include "scenes/scene_test_util.h"

namespace cb::test {
namespace {

class JugglingGameTest : public ::testing::Test {
 protected:
  void SetUp() override { h.gotoScene("scenes.letters.j"); }
  Ref<Circle> ball(const std::string& colour) { return h.find(colour + " ball").as<Circle>(); }
  Vec2 at(const std::string& colour) { return {ball(colour)->x, ball(colour)->y}; }
  void tapPage() { h.tap(100, 200); }
  void tapBox() { h.tap(316.8, 281.6); }
  Harness h;
};

void expectAt(Vec2 p, double x, double y, const char* what) {
  EXPECT_NEAR(p.x, x, 0.05) << what;
  EXPECT_NEAR(p.y, y, 0.05) << what;
}

TEST_F(JugglingGameTest, OneBallRunsTheLoopOnePointAFrameAndRestsAtItsEnd) {
  expectAt(at("red"), 186, 169, "red at rest");
  expectAt(at("green"), 336, 288, "green in the box");
  tapPage();  // the first step runs in the frame of the tap
  expectAt(at("red"), 184, 174, "start of the left scoop");
  auto left = h.find("left hand");
  h.frames(1);
  EXPECT_LT(left->rotation, 0);  // flicking towards -180
  h.frames(11);
  EXPECT_NEAR(at("red").x, 219.6, 0.05);  // index 13, the end of the scoop
  EXPECT_NEAR(at("red").y, 177.7, 0.05);
  h.frames(26);  // index 39, the end of the throw
  EXPECT_NEAR(at("red").x, 293.5, 0.05);
  EXPECT_NEAR(at("red").y, 163.6, 0.05);
  EXPECT_DOUBLE_EQ(left->rotation, 0);  // the flick of 450 ms is over
  h.frames(1);
  expectAt(at("red"), 294, 174, "index 40, the right scoop");
  h.frames(1);
  EXPECT_GT(h.find("right hand")->rotation, 0);  // flicking towards 180
  h.frames(37);  // index 78
  expectAt(at("red"), 184.5, 163.6, "end of the throw back");
  h.frames(1);  // rests a frame
  expectAt(at("red"), 184.5, 163.6, "resting");
  h.frames(1);
  expectAt(at("red"), 184, 174, "a new lap");
}

TEST_F(JugglingGameTest, SpareBallsJoinAtTheRedBallsPointsAndGoBackInOrder) {
  tapBox();
  expectAt(at("green"), 293, 169, "green in the right hand");
  expectAt(at("blue"), 316.8, 288, "blue still in the box");
  tapBox();
  expectAt(at("blue"), 192, 169, "blue in the left hand");

  auto path = glyphs::arcPath({184, 0}, {202, 174}, 90, -90, 1, 1, 14);
  tapPage();  // red at index 1
  h.frames(13);  // red at 14: green starts running
  expectAt(at("green"), 293, 169, "green waits for the red ball");
  h.frames(1);
  expectAt(at("green"), 294, 174, "green from the right scoop");
  expectAt(at("blue"), 192, 169, "blue waits");
  h.frames(15);  // red at 30: blue starts running
  expectAt(at("blue"), 192, 169, "blue still waits");
  h.frames(1);
  expectAt(at("blue"), path[0].x, path[0].y, "blue from the left scoop");

  // A second tap puts all three back in the hands.
  tapPage();
  expectAt(at("red"), 186, 169, "red back");
  expectAt(at("green"), 293, 169, "green back");
  expectAt(at("blue"), 192, 169, "blue back");
  EXPECT_DOUBLE_EQ(h.find("left hand")->rotation, 0);
  EXPECT_DOUBLE_EQ(h.find("right hand")->rotation, 0);
  h.frames(5);
  expectAt(at("red"), 186, 169, "red stays");

  // A third ball more than the juggler holds: both spares go back to the box.
  tapBox();
  expectAt(at("green"), 336, 288, "green in the box");
  expectAt(at("blue"), 316.8, 288, "blue in the box");
  // Juggling again, with the red ball only.
  tapPage();
  h.frames(60);
  expectAt(at("green"), 336, 288, "green stays in the box");
}

TEST_F(JugglingGameTest, TheBoxStopsTheJugglingFirst) {
  tapPage();
  h.frames(20);
  tapBox();
  expectAt(at("red"), 186, 169, "red back in the hand");
  expectAt(at("green"), 293, 169, "green handed over");
  h.frames(10);
  expectAt(at("red"), 186, 169, "no juggling until the page is tapped");
}

TEST_F(JugglingGameTest, LeavingMidJuggleLeavesNothingRunning) {
  tapBox();
  tapPage();
  h.frames(39);  // a flick of the right hand is under way
  Vec2 back = centreOf(h.find("back"));
  h.tap(back.x, back.y);
  EXPECT_TRUE(h.waitForScene("scenes.lettersMain"));
  h.advance(600);
  EXPECT_EQ(h.engine().stage().staleRefUses(), 0);
  EXPECT_EQ(h.engine().clock().droppedAfterClose(), 0u);
}

// Every throw swishes and every catch pats: two of each per ball a lap, no
// pat for a ball's first point, where it starts in a hand.
TEST_F(JugglingGameTest, ThrowsSwishAndCatchesPat) {
  tapPage();
  h.frames(78);  // one lap of the red ball alone
  EXPECT_EQ(playsOf(h, "letterJ/throw.mp3"), 2);
  EXPECT_EQ(playsOf(h, "letterJ/catch.mp3"), 1);  // in the right hand; the left one starts it
  h.frames(2);  // its rest frame, then the left hand catches it again
  EXPECT_EQ(playsOf(h, "letterJ/catch.mp3"), 2);
  tapPage();  // stopped: no more sounds
  int throws = playsOf(h, "letterJ/throw.mp3"), catches = playsOf(h, "letterJ/catch.mp3");
  h.frames(100);
  EXPECT_EQ(playsOf(h, "letterJ/throw.mp3"), throws);
  EXPECT_EQ(playsOf(h, "letterJ/catch.mp3"), catches);
}

// The spare balls lie in a basket drawn under the ball box's touch area, so
// the child sees where to tap, with both balls out too; each tap there pats.
TEST_F(JugglingGameTest, TheBasketShowsWhereTheSpareBallsComeFrom) {
  auto basket = h.find("basket front");
  ASSERT_TRUE(basket.valid());
  EXPECT_GT(basket->alpha, 0.9);
  auto b = basket->stageBounds();
  auto box = h.find("ball box")->stageBounds();
  EXPECT_LE(b.xMin, box.xMin);
  EXPECT_GE(b.xMax, box.xMax);
  double rim = b.yMin + layout::kBallBasketRimY;
  EXPECT_GT(rim, box.yMin);
  EXPECT_LT(rim, box.yMax);
  // The spare balls show above its rim.
  EXPECT_LT(at("green").y - 8, rim);
  tapBox();
  tapBox();
  expectAt(at("green"), 293, 169, "green in the right hand");
  expectAt(at("blue"), 192, 169, "blue in the left hand");
  EXPECT_TRUE(basket.valid());
  EXPECT_TRUE(basket->isVisible);
  EXPECT_EQ(playsOf(h, "letterJ/catch.mp3"), 2);
  tapBox();  // both back in the basket
  expectAt(at("green"), 336, 288, "green back in the basket");
  EXPECT_EQ(playsOf(h, "letterJ/catch.mp3"), 3);
}

}  // namespace
}  // namespace cb::test
