// Letter i: the boat on its four island routes, driven headless.
#include <gtest/gtest.h>

#include <cmath>

#include "layout/letter_i_layout.h"
#include "scenes/scene_test_util.h"

namespace cb::test {
namespace {

namespace L = layout;

struct IslandScene {
  Harness h;
  IslandScene() { h.gotoScene("scenes.letters.i"); }
  Ref<Image> boat() const { return h.find("boat").as<Image>(); }
  // The boat's anchor point: the bottom-centre of its picture.
  Vec2 boatAt() const { return {boat()->x, boat()->y}; }
  void tapStart(int route) {
    const auto a = L::kRouteStarts[route - 1].area.area();
    h.tap(a.cx, a.cy);
  }
  // Frames until the boat stops moving (or `limit` frames).
  int framesUntilStill(int limit = 1000) {
    Vec2 last = boatAt();
    for (int n = 1; n <= limit; ++n) {
      h.frames(1);
      Vec2 now = boatAt();
      if (now.x == last.x && now.y == last.y) return n - 1;
      last = now;
    }
    return limit;
  }
};

TEST(LetterI, TheFourRoutesAreDottedOnTheMapWithTheirPointCounts) {
  IslandScene s;
  // Routes of 364, 367, 288 and 654 points: one grey dot each.
  int dots = 0;
  for (const auto& c : s.h.find("foreground").as<Group>()->children())
    if (c->kind() == Kind::Circle && static_cast<const Circle&>(*c).radius == 4) ++dots;
  EXPECT_EQ(dots, 364 + 367 + 288 + 654);
  // The boat waits in the harbour, rocking between -10 and 10 degrees.
  EXPECT_DOUBLE_EQ(s.boatAt().x, 48);
  EXPECT_DOUBLE_EQ(s.boatAt().y, 268.8);
  double lo = 0, hi = 0;
  for (int i = 0; i < 90; ++i) {
    s.h.frames(1);
    lo = std::min(lo, s.boat()->rotation);
    hi = std::max(hi, s.boat()->rotation);
  }
  EXPECT_NEAR(lo, -10, 0.5);
  EXPECT_NEAR(hi, 10, 0.5);
}

TEST(LetterI, EachRouteSailsTwoPointsAFrameToItsEndOnlyRouteFourFindsTheTreasure) {
  struct Case {
    int route;
    int points;
    Vec2 end;
  } cases[] = {
      {1, 364, {198.6, 83.7}}, {2, 367, {500, 125.9}}, {3, 288, {517.2, 212.1}}, {4, 654, {340, 102}}};
  for (const auto& c : cases) {
    IslandScene s;
    s.tapStart(c.route);
    // The first step is taken in the frame of the tap: the route's first point.
    int frames = 1 + s.framesUntilStill();
    if (c.route == 1) {
      // Its last stretch runs up to the caption: the boat stops before it,
      // its mast below the words, a few dozen points short of the end.
      auto caption = s.h.find("caption").as<Text>();
      EXPECT_GE(s.boatAt().y - 40, caption->y + caption->style().size / 2);
      EXPECT_LT(frames, (c.points + 1) / 2);
      EXPECT_GT(frames, (c.points + 1) / 2 - 50);
    } else {
      EXPECT_EQ(frames, (c.points + 1) / 2) << "route " << c.route;
      // The last step lands on the last odd point (route 4: 653 of 654).
      EXPECT_NEAR(s.boatAt().x, c.end.x, 2.5) << "route " << c.route;
      EXPECT_NEAR(s.boatAt().y, c.end.y, 2.5) << "route " << c.route;
    }
    s.h.frames(2);
    bool treasure = c.route == 4;
    EXPECT_EQ(s.h.find("chest").valid(), treasure) << "route " << c.route;
    EXPECT_EQ(playsOf(s.h, "letterI/cheers.mp3"), treasure ? 1 : 0) << "route " << c.route;
    if (treasure) {
      EXPECT_DOUBLE_EQ(s.h.find("chest")->alpha, 0.9);
    }
  }
}

TEST(LetterI, AnotherStartMidVoyageSetsOffAtOnceFromItsFirstPointAndHidesTheChest) {
  IslandScene s;
  s.tapStart(4);
  s.h.frames(400);
  ASSERT_TRUE(s.h.find("chest").valid());
  s.tapStart(1);
  EXPECT_FALSE(s.h.find("chest").valid());
  EXPECT_NEAR(s.boatAt().x, 46.0, 0.1);
  EXPECT_NEAR(s.boatAt().y, 219.5, 0.1);
  s.h.frames(50);
  // Mid-voyage, route 3 takes over from its own start.
  s.tapStart(3);
  EXPECT_NEAR(s.boatAt().x, 82.6, 0.1);
  EXPECT_NEAR(s.boatAt().y, 254.9, 0.1);
  EXPECT_EQ(1 + s.framesUntilStill(), 144);
  // A touch that begins elsewhere and ends on a start counts too.
  const auto a = L::kRouteStarts[1].area.area();
  s.h.touch(TouchPhase::Began, 240, 200);
  s.h.touch(TouchPhase::Moved, a.cx, a.cy);
  s.h.touch(TouchPhase::Ended, a.cx, a.cy);
  EXPECT_NEAR(s.boatAt().x, 70, 0.1);
}

TEST(LetterI, LeavingMidVoyageStopsTheSailingAndTheRocking) {
  IslandScene s;
  s.tapStart(2);
  s.h.frames(40);
  Vec2 back = centreOf(s.h.find("back"));
  s.h.tap(back.x, back.y);
  ASSERT_TRUE(s.h.waitForScene("scenes.lettersMain"));
  s.h.advance(3000);
  EXPECT_EQ(s.h.engine().stage().staleRefUses(), 0);
  EXPECT_EQ(s.h.engine().clock().droppedAfterClose(), 0u);
}

}  // namespace
}  // namespace cb::test
