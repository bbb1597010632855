// Letter a: two viewfinders over the aircraft strip pan the large views.
#include <gtest/gtest.h>

#include "scenes/scene_test_util.h"

namespace cb::test {
namespace {

class AircraftGameTest : public ::testing::Test {
 protected:
  void SetUp() override { h.gotoScene("scenes.letters.a"); }
  Ref<Group> panorama() { return h.find("panorama").as<Group>(); }
  Ref<Rect> finder(int n) { return h.find("finder " + std::to_string(n)).as<Rect>(); }
  // Grabs finder n in its middle and moves the finger by (dx, dy) in steps.
  void drag(int n, double dx, double dy, bool lift = true) {
    Vec2 c = centreOf(finder(n));
    h.touch(TouchPhase::Began, c.x, c.y);
    for (int i = 1; i <= 4; ++i) h.touch(TouchPhase::Moved, c.x + dx * i / 4, c.y + dy * i / 4);
    if (lift) h.touch(TouchPhase::Ended, c.x + dx, c.y + dy);
  }
  Harness h;
};

TEST_F(AircraftGameTest, NoViewAtStartAndFindersWhereTheyBegin) {
  EXPECT_EQ(panorama()->numChildren(), 0u);
  EXPECT_DOUBLE_EQ(finder(1)->x, 150);
  EXPECT_DOUBLE_EQ(finder(2)->x, 310);
  EXPECT_DOUBLE_EQ(finder(1)->y, 84);
  auto b = finder(1)->stageBounds();
  EXPECT_NEAR(b.xMax - b.xMin, 62, 1e-6);
  EXPECT_NEAR(b.yMin, 50, 1e-6);
}

TEST_F(AircraftGameTest, TheViewMovesEightTimesAsFarTheOtherWayAndStopsAtTheBounds) {
  drag(1, 30, 0);
  EXPECT_DOUBLE_EQ(finder(1)->x, 180);
  EXPECT_DOUBLE_EQ(panorama()->x, -240);
  ASSERT_EQ(panorama()->numChildren(), 3u);
  EXPECT_DOUBLE_EQ(panorama()->child(0)->x, 300);
  EXPECT_DOUBLE_EQ(panorama()->child(2)->x, 1100);

  // Past the right bound: pinned, with the panorama at its far end.
  drag(1, 200, 0);
  EXPECT_DOUBLE_EQ(finder(1)->x, 250);
  EXPECT_DOUBLE_EQ(panorama()->x, -808);
  // Towards the stage's left edge: back at the start, the panorama at 0.
  drag(1, -400, 0);
  EXPECT_DOUBLE_EQ(finder(1)->x, 150);
  EXPECT_DOUBLE_EQ(panorama()->x, 0);

  // Up and down: y between 60 and 84, the panorama between 180 and 0.
  drag(1, 0, -10);
  EXPECT_DOUBLE_EQ(finder(1)->y, 74);
  EXPECT_DOUBLE_EQ(panorama()->y, 80);
  drag(1, 0, -100);
  EXPECT_DOUBLE_EQ(finder(1)->y, 60);
  EXPECT_DOUBLE_EQ(panorama()->y, 180);
  drag(1, 0, 300);
  EXPECT_DOUBLE_EQ(finder(1)->y, 84);
  EXPECT_DOUBLE_EQ(panorama()->y, 0);
}

TEST_F(AircraftGameTest, EachFinderShowsItsOwnViewAndKeepsItsOwnOffset) {
  drag(1, 30, 0);
  auto sidePanel = panorama()->child(0).as<Image>();
  ASSERT_TRUE(sidePanel);
  auto sideTexture = sidePanel->texture();
  drag(2, 50, 0);
  EXPECT_DOUBLE_EQ(finder(2)->x, 360);
  EXPECT_DOUBLE_EQ(panorama()->x, -400);
  ASSERT_EQ(panorama()->numChildren(), 3u);
  EXPECT_NE(panorama()->child(0).as<Image>()->texture(), sideTexture);
  EXPECT_FALSE(sidePanel.valid());

  // Touching finder 1 again brings back the side view at its saved offset.
  Vec2 c = centreOf(finder(1));
  h.touch(TouchPhase::Began, c.x, c.y);
  EXPECT_DOUBLE_EQ(panorama()->x, -240);
  EXPECT_EQ(panorama()->child(0).as<Image>()->texture(), sideTexture);
  // The finder grabbed last lies on top.
  auto* fg = finder(1)->parent();
  EXPECT_EQ(fg->child(fg->numChildren() - 1), finder(1));
  h.touch(TouchPhase::Ended, c.x, c.y);
  EXPECT_DOUBLE_EQ(panorama()->x, -240);
}

TEST_F(AircraftGameTest, TheFinderKeepsTheTouchOverOtherObjectsAndLeavingMidDragIsClean) {
  // Dragging finder 2 far down over the glyph-free middle and back keeps it.
  drag(2, 0, 150, false);
  h.touch(TouchPhase::Moved, 300, 300);
  EXPECT_DOUBLE_EQ(finder(2)->y, 84);
  h.touch(TouchPhase::Ended, 300, 300);
  drag(2, 20, 0, false);
  h.gotoScene("scenes.lettersMain");
  h.touch(TouchPhase::Moved, 200, 60);
  h.touch(TouchPhase::Ended, 200, 60);
  h.frames(2);
  EXPECT_EQ(h.scene(), "scenes.lettersMain");
  EXPECT_EQ(h.engine().stage().staleRefUses(), 0);
}

}  // namespace
}  // namespace cb::test
