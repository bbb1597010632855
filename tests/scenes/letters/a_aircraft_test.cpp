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
  ASSERT_EQ(panorama()->numChildren(), 4u);  // the sky, then three panels
  EXPECT_DOUBLE_EQ(panorama()->child(1)->x, 300);
  EXPECT_DOUBLE_EQ(panorama()->child(3)->x, 1100);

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
  auto sidePanel = panorama()->child(1).as<Image>();
  ASSERT_TRUE(sidePanel);
  auto sideTexture = sidePanel->texture();
  drag(2, 50, 0);
  EXPECT_DOUBLE_EQ(finder(2)->x, 360);
  EXPECT_DOUBLE_EQ(panorama()->x, -400);
  ASSERT_EQ(panorama()->numChildren(), 4u);
  EXPECT_NE(panorama()->child(1).as<Image>()->texture(), sideTexture);
  EXPECT_FALSE(sidePanel.valid());

  // Touching finder 1 again brings back the side view at its saved offset.
  Vec2 c = centreOf(finder(1));
  h.touch(TouchPhase::Began, c.x, c.y);
  EXPECT_DOUBLE_EQ(panorama()->x, -240);
  EXPECT_EQ(panorama()->child(1).as<Image>()->texture(), sideTexture);
  // The finder grabbed last lies on top.
  auto* fg = finder(1)->parent();
  EXPECT_EQ(fg->child(fg->numChildren() - 1), finder(1));
  h.touch(TouchPhase::Ended, c.x, c.y);
  EXPECT_DOUBLE_EQ(panorama()->x, -240);
}

// Whether the pictures of the panorama cover the whole stage.
bool panoramaCoversTheStage(const Ref<Group>& panorama) {
  for (std::size_t i = 0; i < panorama->numChildren(); ++i) {
    auto b = panorama->child(i)->stageBounds();
    if (b.xMin <= 0 && b.yMin <= 0 && b.xMax >= 480 && b.yMax >= 320) return true;
  }
  return false;
}

// The child takes a finder and moves it round every edge of its bounds,
// and just short of them: no bare band shows beside the panorama.
TEST_F(AircraftGameTest, ThePanoramaCoversTheViewAtEveryOffsetTheFindersReach) {
  for (int n : {1, 2}) {
    SCOPED_TRACE("finder " + std::to_string(n));
    Vec2 c = centreOf(finder(n));
    h.touch(TouchPhase::Began, c.x, c.y);
    EXPECT_TRUE(panoramaCoversTheStage(panorama()));  // at (0, 0)
    const Vec2 path[] = {{0, -23.5}, {99.5, -23.5}, {99.5, 0}, {200, 0}, {200, -60}, {0, -60}, {-50, 40}};
    for (Vec2 d : path) {
      h.touch(TouchPhase::Moved, c.x + d.x, c.y + d.y);
      EXPECT_TRUE(panoramaCoversTheStage(panorama())) << panorama()->x << ", " << panorama()->y;
    }
    h.touch(TouchPhase::Ended, c.x - 50, c.y + 40);
  }
}

// A finder on the move whooshes, one whoosh after another while it keeps
// moving; a touch that does not move it is silent.
TEST_F(AircraftGameTest, AFinderOnTheMoveWhooshes) {
  Vec2 c = centreOf(finder(1));
  h.touch(TouchPhase::Began, c.x, c.y);
  h.touch(TouchPhase::Ended, c.x, c.y);
  EXPECT_EQ(playsOf(h, "letterA/whoosh.mp3"), 0);
  h.touch(TouchPhase::Began, c.x, c.y);
  for (int i = 1; i <= 60; ++i) h.touch(TouchPhase::Moved, c.x + (i % 30) * 3, c.y);
  h.touch(TouchPhase::Ended, c.x, c.y);
  int whooshes = playsOf(h, "letterA/whoosh.mp3");
  EXPECT_GE(whooshes, 3);  // 60 frames, two seconds of moving
  EXPECT_LE(whooshes, 4);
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
