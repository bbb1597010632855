// The spider room: the walk round the web and the funny surprise.
#include <gtest/gtest.h>

#include "layout/spider_layout.h"
#include "scenes/scene_test_util.h"

namespace cb::test {
namespace {

struct SpiderScene {
  Harness h;
  SpiderScene() { h.gotoScene("scenes.spider"); }
  Ref<Sprite> spider() const { return h.find("spider").as<Sprite>(); }
  void tapSpider() {
    Vec2 at{spider()->x, spider()->y};
    h.tap(at.x, at.y);
  }
};

TEST(SpiderRoom, TheWalkTurnsTowardsTheCentreAndEndsThereAfterAbout24Seconds) {
  SpiderScene s;
  ASSERT_TRUE(s.spider());
  EXPECT_TRUE(s.spider()->isPlaying());
  // At point 1 after 400 ms, turned for the 416 ms step to point 2, (227, 192).
  while (s.spider()->x != 199 && s.h.now() < 1000) s.h.frames(1);
  EXPECT_DOUBLE_EQ(s.spider()->y, 184);
  EXPECT_DOUBLE_EQ(s.spider()->rotation, -86);
  double leftPoint1 = s.h.now();
  while (s.spider()->x != 227 && s.h.now() < 2000) s.h.frames(1);
  EXPECT_NEAR(s.h.now() - leftPoint1, 416, 34);
  // 24.6 s of steps; each step ends on a frame, so up to a frame more each.
  s.h.advance(24000 - s.h.now());
  EXPECT_TRUE(s.spider()->isPlaying());
  while (s.spider()->isPlaying() && s.h.now() < 30000) s.h.frames(1);
  EXPECT_NEAR(s.h.now(), 24570 + 43 * 17, 43 * 17);
  EXPECT_DOUBLE_EQ(s.spider()->x, layout::kWebCentreX);
  EXPECT_DOUBLE_EQ(s.spider()->y, layout::kWebCentreY);
  EXPECT_FALSE(s.spider()->isPlaying());
  // For the centre itself the heading is 10 degrees.
  EXPECT_DOUBLE_EQ(s.spider()->rotation, 10);
}

TEST(SpiderRoom, ATapScaresWithAZoomThatTakesEveryTouchUntilItEnds) {
  SpiderScene s;
  s.h.advance(2000);
  s.tapSpider();
  EXPECT_EQ(playsOf(s.h, "spider/giggle.mp3"), 1);
  auto overlay = s.h.find("scare");
  auto big = s.h.find("surprise spider");
  ASSERT_TRUE(overlay);
  ASSERT_TRUE(big);
  // A tap on the spider during the zoom does nothing.
  s.h.advance(150);
  s.tapSpider();
  s.h.frames(1);
  EXPECT_EQ(s.h.scene(), "scenes.spider");
  EXPECT_EQ(playsOf(s.h, "spider/giggle.mp3"), 1);
  EXPECT_GT(big->xScale, 1.05);
  s.h.advance(300);
  EXPECT_FALSE(overlay.valid());
  EXPECT_FALSE(big.valid());
  // The little spider walked on underneath, and scares again.
  double x = s.spider()->x;
  s.h.advance(300);
  EXPECT_NE(s.spider()->x, x);
  s.tapSpider();
  EXPECT_EQ(playsOf(s.h, "spider/giggle.mp3"), 2);
}

TEST(SpiderRoom, TheSpiderStillScaresAtTheCentreAndLeavingMidScareLeavesNothing) {
  SpiderScene s;
  s.h.advance(25000);
  s.tapSpider();
  ASSERT_TRUE(s.h.find("scare"));
  s.h.frames(2);
  // The back button stays in front of the surprise and leaves at once.
  Vec2 back = centreOf(s.h.find("back"));
  s.h.tap(back.x, back.y);
  ASSERT_TRUE(s.h.waitForScene("classroom"));
  s.h.advance(1000);
  EXPECT_FALSE(s.h.find("scare").valid());
  EXPECT_FALSE(s.h.find("surprise spider").valid());
  EXPECT_EQ(s.h.engine().clock().droppedAfterClose(), 0u);
  EXPECT_EQ(s.h.engine().stage().staleRefUses(), 0);
}

TEST(SpiderRoom, TheClassroomsSpiderAndPictureOpenTheirRooms) {
  Harness h;
  h.gotoScene("classroom");
  Vec2 spider = centreOf(h.find("spider"));
  h.tap(spider.x, spider.y);
  EXPECT_TRUE(h.waitForScene("scenes.spider"));
  h.advance(300);  // a scene opened by a tap takes touches after 300 ms
  Vec2 back = centreOf(h.find("back"));
  h.tap(back.x, back.y);
  ASSERT_TRUE(h.waitForScene("classroom"));
  h.advance(300);
  h.tap(70, 70);  // the framed picture on the wall
  EXPECT_TRUE(h.waitForScene("scenes.picture"));
}

}  // namespace
}  // namespace cb::test
