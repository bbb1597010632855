// Letter f: fireworks under several fingers at once, driven headless.
#include <gtest/gtest.h>

#include "scenes/scene_test_util.h"

namespace cb::test {
namespace {

struct FireworksScene {
  Harness h;
  FireworksScene() { h.gotoScene("scenes.letters.f"); }
  // Bursts on the stage now, all of them or those centred on one point.
  int bursts() const { return countNamed(h.find("foreground"), "burst"); }
  int burstsAt(Vec2 p) const {
    int n = 0;
    for (const auto& c : h.find("foreground").as<Group>()->children())
      if (c->name == "burst" && c->x == p.x && c->y == p.y) ++n;
    return n;
  }
};

TEST(LetterF, EachFingerBurstsAtOnceThenTenTimesASecondUntilItLifts) {
  FireworksScene s;
  EXPECT_TRUE(s.h.engine().input().multitouch());
  const Vec2 a{300, 200}, b{400, 250}, c{250, 280};
  s.h.touch(TouchPhase::Began, a.x, a.y, 1);
  s.h.touch(TouchPhase::Began, b.x, b.y, 2);
  EXPECT_EQ(s.burstsAt(a), 1);
  EXPECT_EQ(s.burstsAt(b), 1);
  s.h.advance(1000);
  EXPECT_NEAR(s.burstsAt(a), 11, 1);
  EXPECT_NEAR(s.burstsAt(b), 11, 1);
  // A third finger, and the mouse too, each add a stream of their own.
  s.h.touch(TouchPhase::Began, c.x, c.y, 0);
  s.h.advance(500);
  EXPECT_NEAR(s.burstsAt(c), 6, 1);
  // Lifting finger 1 stops only its stream; finger 2 moves and its bursts follow.
  s.h.touch(TouchPhase::Ended, a.x, a.y, 1);
  int fromA = s.burstsAt(a), fromB = s.burstsAt(b);
  const Vec2 b2{420, 200};
  s.h.touch(TouchPhase::Moved, b2.x, b2.y, 2);
  s.h.advance(1000);
  EXPECT_EQ(s.burstsAt(a), fromA);
  EXPECT_LE(s.burstsAt(b), fromB + 1);
  EXPECT_NEAR(s.burstsAt(b2), 10, 1);
  // Every burst plays a firework on its own channel at 0.3, while channels last.
  int channel = 0;
  for (const auto& r : s.h.mixer().log())
    if (r.op == "play" && r.path.find("letterF/firework") != std::string::npos) channel = r.channel;
  ASSERT_NE(channel, 0);
  EXPECT_DOUBLE_EQ(s.h.mixer().volume(channel), 0.3);
}

TEST(LetterF, ABurstGrowsForThreeAndAHalfSecondsThenGoes) {
  FireworksScene s;
  s.h.touch(TouchPhase::Began, 300, 200, 4);
  s.h.touch(TouchPhase::Ended, 300, 200, 4);
  ASSERT_EQ(s.bursts(), 1);
  auto burst = s.h.find("burst");
  EXPECT_NEAR(burst->xScale, 0.1, 0.02);
  s.h.advance(1750);
  EXPECT_NEAR(burst->xScale, 0.65, 0.03);
  s.h.advance(1800);
  EXPECT_EQ(s.bursts(), 0);
}

TEST(LetterF, AFingerThatLiftsOverTheLettersStillEndsItsStream) {
  FireworksScene s;
  s.h.touch(TouchPhase::Began, 300, 200, 1);
  Vec2 glyph = centreOf(s.h.find("upper glyph"));
  s.h.touch(TouchPhase::Moved, glyph.x, glyph.y, 1);
  s.h.touch(TouchPhase::Ended, glyph.x, glyph.y, 1);
  int n = s.bursts();
  s.h.advance(500);
  EXPECT_EQ(s.bursts(), n);
  EXPECT_EQ(s.h.scene(), "scenes.letters.f");
}

TEST(LetterF, LeavingWithFingersDownStopsEverythingAndTurnsMultitouchOff) {
  for (const char* way : {"back", "upper glyph"}) {
    FireworksScene s;
    s.h.touch(TouchPhase::Began, 300, 200, 1);
    s.h.touch(TouchPhase::Began, 400, 250, 2);
    s.h.advance(300);
    Vec2 at = centreOf(s.h.find(way));
    s.h.tap(at.x, at.y);
    ASSERT_TRUE(s.h.waitForScene(std::string(way) == "back" ? "scenes.lettersMain" : "scenes.notebook")) << way;
    EXPECT_FALSE(s.h.engine().input().multitouch()) << way;
    s.h.advance(4000);
    s.h.touch(TouchPhase::Ended, 300, 200, 1);
    s.h.touch(TouchPhase::Ended, 400, 250, 2);
    EXPECT_EQ(s.h.engine().stage().staleRefUses(), 0) << way;
    EXPECT_EQ(s.h.engine().clock().droppedAfterClose(), 0u) << way;
  }
}

}  // namespace
}  // namespace cb::test
