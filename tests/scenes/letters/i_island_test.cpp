// Letter i: the boat on its four island routes, driven headless.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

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

// The grey route dots, in the order they were drawn.
std::vector<Vec2> routeDots(Harness& h) {
  std::vector<Vec2> dots;
  for (const auto& c : h.find("foreground").as<Group>()->children())
    if (c->kind() == Kind::Circle && static_cast<const Circle&>(*c).radius == 4) dots.push_back({c->x, c->y});
  return dots;
}

TEST(LetterI, TheFourRoutesAreDottedOnTheMapUpToWhereTheBoatCanSail) {
  IslandScene s;
  // Routes 1 to 3 are cut where the boat would leave the stage or cover the
  // caption, each at a point the boat visits (it steps two at a time).
  auto dots = routeDots(s.h);
  EXPECT_GT(dots.size(), 300u + 340 + 250 + 653);
  EXPECT_LT(dots.size(), 364u + 367 + 288 + 654);
  for (Vec2 d : dots) {
    EXPECT_GE(d.x - 20, 0);
    EXPECT_LE(d.x + 20, 480);
  }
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

// The child taps each route's ring and watches the boat to the end of it.
TEST(LetterI, EveryRouteEndsWhereItsTrackEndsInViewWithASoundAndTheBoatSailsHome) {
  struct Case {
    int route;
    const char* sound;
    bool treasure;
  } cases[] = {{1, "letterI/bell.mp3", false},
               {2, "letterI/bell.mp3", false},
               {3, "letterI/bell.mp3", false},
               {4, "letterI/cheers.mp3", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE("route " + std::to_string(c.route));
    IslandScene s;
    auto before = routeDots(s.h);
    s.tapStart(c.route);
    int frames = 1 + s.framesUntilStill();
    // The boat stands wholly on the stage (its picture upright), under the
    // caption's words...
    DisplayObject::Bounds box{s.boatAt().x - 20, s.boatAt().y - 40, s.boatAt().x + 20, s.boatAt().y};
    EXPECT_GE(box.xMin, 0);
    EXPECT_LE(box.xMax, 480);
    EXPECT_GE(box.yMin, 0);
    EXPECT_LE(box.yMax, 320);
    auto caption = s.h.find("caption").as<Text>();
    auto words = caption->stageBounds();
    bool underWords = box.xMax > words.xMin && box.xMin < words.xMax;
    if (underWords && !c.treasure) {
      EXPECT_GE(box.yMin, caption->y + caption->style().size / 2);
    }
    // ...on the last dot of a track, which it reached two points a frame.
    bool onLastDot = false;
    for (std::size_t i = 0; i < before.size(); ++i) {
      bool last = i + 1 == before.size() || std::hypot(before[i + 1].x - before[i].x, before[i + 1].y - before[i].y) > 8;
      if (last && std::abs(before[i].x - s.boatAt().x) < 1e-9 && std::abs(before[i].y - s.boatAt().y) < 1e-9)
        onLastDot = true;
    }
    EXPECT_TRUE(onLastDot);
    EXPECT_GT(frames, 100);
    s.h.frames(2);
    EXPECT_EQ(playsOf(s.h, c.sound), 1);
    EXPECT_EQ(playsOf(s.h, c.treasure ? "letterI/bell.mp3" : "letterI/cheers.mp3"), 0);
    EXPECT_EQ(s.h.find("chest").valid(), c.treasure);
    if (c.treasure) {
      EXPECT_DOUBLE_EQ(s.h.find("chest")->alpha, 0.9);
      // Route 4 keeps its 654 points but the last, which the boat never visits.
      EXPECT_EQ(frames, 327);
      EXPECT_NEAR(s.boatAt().x, 340, 2.5);
      EXPECT_NEAR(s.boatAt().y, 102, 2.5);
    }
    // After a moment it turns round, sails its track back and moors.
    s.h.advance(1600);
    EXPECT_EQ(s.boat()->xScale, -1);
    s.h.advance(12000);
    EXPECT_DOUBLE_EQ(s.boatAt().x, 48);
    EXPECT_DOUBLE_EQ(s.boatAt().y, 268.8);
    EXPECT_EQ(s.boat()->xScale, 1);
    EXPECT_EQ(s.h.find("chest").valid(), c.treasure);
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
  EXPECT_EQ(1 + s.framesUntilStill(), 126);  // 251 points, to the right edge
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
