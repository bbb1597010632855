// Letter n: night and day following the finger, driven headless.
#include <gtest/gtest.h>

#include <cmath>

#include "scenes/scene_test_util.h"

namespace cb::test {
namespace {

double alphaOf(Harness& h, const char* name) { return h.find(name)->alpha; }
int orbitPoint(Harness& h, const char* name) { return std::stoi(h.find(name)->id); }

TEST(LetterN, StartsAtNightWithTheMoonOnTopAndTheSunBelow) {
  Harness h;
  h.gotoScene("scenes.letters.n");
  EXPECT_DOUBLE_EQ(alphaOf(h, "night"), 1);
  for (const char* sky : {"sunrise", "day", "sunset"}) EXPECT_DOUBLE_EQ(alphaOf(h, sky), 0.01) << sky;
  EXPECT_EQ(orbitPoint(h, "moon"), 1);
  EXPECT_EQ(orbitPoint(h, "sun"), 182);
  Vec2 moon = centreOf(h.find("moon"));
  EXPECT_NEAR(moon.x, 240, 1e-6);
  EXPECT_NEAR(moon.y, 40, 1e-6);
}

TEST(LetterN, TheFingerChoosesTheTimeOfDayAndTheMoonFollowsIt) {
  struct Case {
    Vec2 finger;
    const char* shown;
    int moon, sun, birds;
  } cases[] = {
      {{480, 160}, "sunset", 90, 270, 0},   // right
      {{240, 300}, "day", 180, 360, 1},     // straight down: a bird sings
      {{10, 160}, "sunrise", 270, 90, 0},   // left
      {{240, 10}, "night", 1, 181, 0},      // straight up: 0 degrees is point 1
  };
  for (const auto& c : cases) {
    Harness h;
    h.gotoScene("scenes.letters.n");
    // Begin at the right, then move to the finger's place (the moved phase counts too).
    h.touch(TouchPhase::Began, 400, 100);
    h.touch(TouchPhase::Moved, c.finger.x, c.finger.y);
    h.touch(TouchPhase::Ended, c.finger.x, c.finger.y);
    if (std::string(c.shown) != "night") {
      EXPECT_NEAR(alphaOf(h, c.shown), 1, 1e-4) << c.shown;
      for (const char* sky : {"night", "sunrise", "day", "sunset"}) {
        if (std::string(sky) != c.shown) {
          EXPECT_LT(alphaOf(h, sky), 0.011) << c.shown << " " << sky;
        }
      }
    }
    EXPECT_EQ(orbitPoint(h, "moon"), c.moon) << c.shown;
    EXPECT_EQ(orbitPoint(h, "sun"), c.sun) << c.shown;
    EXPECT_EQ(playsOf(h, "audio/picture/bird"), c.birds) << c.shown;
  }
}

TEST(LetterN, AFingerAnywhereOnTheWideBottomArcSingsOnceAsItComesIn) {
  // Points below the centre, well off the one column straight down.
  struct Case {
    Vec2 finger;
    int birds;
  } cases[] = {{{330, 290}, 1}, {{150, 290}, 1}, {{240, 200}, 1}, {{420, 200}, 0}, {{60, 200}, 0}};
  for (const auto& c : cases) {
    Harness h;
    h.gotoScene("scenes.letters.n");
    h.touch(TouchPhase::Began, c.finger.x, c.finger.y);
    EXPECT_EQ(playsOf(h, "audio/picture/bird"), c.birds) << c.finger.x << "," << c.finger.y;
    h.touch(TouchPhase::Ended, c.finger.x, c.finger.y);
  }
  // Sliding along the arc sings once; out of it and back in, once more.
  Harness h;
  h.gotoScene("scenes.letters.n");
  h.touch(TouchPhase::Began, 170, 290);
  for (double x = 180; x <= 310; x += 10) h.touch(TouchPhase::Moved, x, 290);
  EXPECT_EQ(playsOf(h, "audio/picture/bird"), 1);
  h.touch(TouchPhase::Moved, 470, 160);
  h.touch(TouchPhase::Moved, 250, 300);
  h.touch(TouchPhase::Ended, 250, 300);
  EXPECT_EQ(playsOf(h, "audio/picture/bird"), 2);
}

TEST(LetterN, HalfwayBetweenTwoTimesBlendsThem) {
  Harness h;
  h.gotoScene("scenes.letters.n");
  h.touch(TouchPhase::Began, 340, 60);  // 45 degrees: night and sunset
  EXPECT_NEAR(alphaOf(h, "night"), std::sqrt(0.5), 1e-4);
  EXPECT_NEAR(alphaOf(h, "sunset"), std::sqrt(0.5), 1e-4);
  // The touch is captured: moving over the glyph still steers the sky.
  h.touch(TouchPhase::Moved, 30, 40);
  h.touch(TouchPhase::Ended, 30, 40);
  EXPECT_EQ(h.scene(), "scenes.letters.n");
  EXPECT_GT(orbitPoint(h, "moon"), 270);
  // The centre itself changes nothing.
  int moon = orbitPoint(h, "moon");
  h.touch(TouchPhase::Began, 240, 160);
  h.touch(TouchPhase::Ended, 240, 160);
  EXPECT_EQ(orbitPoint(h, "moon"), moon);
}

}  // namespace
}  // namespace cb::test
