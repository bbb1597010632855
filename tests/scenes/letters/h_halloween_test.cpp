// Letter h: ghosts that drift in and vanish when tapped, driven headless.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "layout/letter_h_layout.h"
#include "scenes/scene_test_util.h"

namespace cb::test {
namespace {

struct GhostScene {
  Harness h;
  GhostScene() {
    h.engine().dice().seed(11);
    h.gotoScene("scenes.letters.h");
  }
  int ghosts() const { return countNamed(h.find("game"), "ghost"); }
  int sounds() { return playsOf(h, "letterH/ghost"); }
  // A ghost whose middle nothing else covers (the letters, another ghost).
  Ref<DisplayObject> tappableGhost() {
    for (const auto& c : h.find("game").as<Group>()->children()) {
      if (c->name != "ghost") continue;
      auto hits = h.engine().stage().hitTest(centreOf(c->ref()));
      if (!hits.empty() && hits.front() == c->ref()) return c->ref();
    }
    return {};
  }
  void tapGhost(const Ref<DisplayObject>& g) {
    Vec2 at = centreOf(g);
    h.tap(at.x, at.y);
  }
};

TEST(LetterH, AGhostEvery3SecondsSlidesOutOfItsMaskUpToFive) {
  GhostScene s;
  s.h.advance(2900);
  EXPECT_EQ(s.ghosts(), 0);
  s.h.advance(200);
  ASSERT_EQ(s.ghosts(), 1);
  EXPECT_EQ(s.sounds(), 1);
  auto ghost = s.h.find("ghost");
  EXPECT_DOUBLE_EQ(ghost->alpha, 0.2);
  ASSERT_NE(ghost->mask(), nullptr);
  double maskOnStage = ghost->x + ghost->mask()->x;
  double startX = ghost->x;
  // It slides right as its mask goes left: the mask stands still on the stage.
  s.h.advance(150);
  EXPECT_GT(ghost->x, startX + 10);
  EXPECT_NEAR(ghost->x + ghost->mask()->x, maskOnStage, 1e-9);
  s.h.advance(200);
  EXPECT_NEAR(ghost->mask()->x, -60, 1e-9);
  s.h.advance(12000);
  EXPECT_EQ(s.ghosts(), 5);
  EXPECT_EQ(s.sounds(), 5);
  s.h.advance(6000);
  EXPECT_EQ(s.ghosts(), 5);
  EXPECT_EQ(s.sounds(), 5);
  // Wandering keeps them within their box (and the slide's 60 beyond it).
  for (const auto& c : s.h.find("game").as<Group>()->children()) {
    EXPECT_GE(c->x, 60);
    EXPECT_LE(c->x, 470);
    EXPECT_GE(c->y, 60);
    EXPECT_LE(c->y, 260);
  }
}

TEST(LetterH, ATappedGhostSlidesIntoItsVanishingMaskAndANewOneComesAtTheNextTick) {
  GhostScene s;
  s.h.advance(3000 + 1500);  // one ghost, well into its wandering
  auto ghost = s.tappableGhost();
  ASSERT_TRUE(ghost);
  double x = ghost->x;
  s.tapGhost(ghost);
  EXPECT_EQ(s.sounds(), 2);
  EXPECT_LE(ghost->mask()->x, 0);
  EXPECT_EQ(ghost->mask()->width, layout::kGhostMaskVanishW);
  // A second tap while it goes changes nothing.
  s.tapGhost(ghost);
  EXPECT_EQ(s.sounds(), 2);
  s.h.advance(200);
  EXPECT_NEAR(ghost->x, x + 60, 12);
  s.h.advance(250);
  EXPECT_FALSE(ghost.valid());
  EXPECT_EQ(s.ghosts(), 0);
  s.h.advance(6000 - 4500 - 450 + 50);  // the spawn tick at 6 s refills the slot
  EXPECT_EQ(s.ghosts(), 1);
}

TEST(LetterH, WithFiveOutATapFreesASlotForTheNextTick) {
  GhostScene s;
  s.h.advance(15100);
  ASSERT_EQ(s.ghosts(), 5);
  auto ghost = s.tappableGhost();
  ASSERT_TRUE(ghost);
  s.tapGhost(ghost);
  s.h.advance(500);
  EXPECT_EQ(s.ghosts(), 4);
  s.h.advance(3000);
  EXPECT_EQ(s.ghosts(), 5);
}

// The child watches the five ghosts for half a minute: they spread over the
// night instead of clumping together, and never float over the letters,
// the caption or the buttons.
TEST(LetterH, FiveGhostsSpreadOutClearOfTheLettersAndButtons) {
  for (std::uint32_t seed : {11u, 12u, 13u}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    Harness h;
    h.engine().dice().seed(seed);
    h.gotoScene("scenes.letters.h");
    h.advance(15400);
    std::vector<DisplayObject::Bounds> keepClear;
    for (const char* name : {"upper glyph", "lower glyph", "caption", "next", "back"})
      keepClear.push_back(h.find(name)->stageBounds());
    double nearestSum = 0;
    int samples = 0, overlaps = 0;
    for (int t = 0; t < 100; ++t) {
      h.advance(300);
      std::vector<Vec2> at;
      for (const auto& c : h.find("game").as<Group>()->children())
        if (c->name == "ghost") at.push_back({c->x, c->y});
      ASSERT_EQ(at.size(), 5u);
      for (std::size_t i = 0; i < at.size(); ++i) {
        double nearest = 1e9;
        for (std::size_t j = 0; j < at.size(); ++j)
          if (j != i) nearest = std::min(nearest, std::hypot(at[i].x - at[j].x, at[i].y - at[j].y));
        nearestSum += nearest;
        ++samples;
        // The ghost's body: its picture less 12 on each side.
        for (const auto& b : keepClear)
          if (at[i].x + 38 > b.xMin && at[i].x - 38 < b.xMax && at[i].y + 38 > b.yMin && at[i].y - 38 < b.yMax)
            ++overlaps;
      }
    }
    EXPECT_GT(nearestSum / samples, 90);
    EXPECT_EQ(overlaps, 0);
  }
}

TEST(LetterH, LeavingWithGhostsOutStopsTheirTweensAndTheSpawning) {
  GhostScene s;
  s.h.advance(9100);
  if (auto ghost = s.tappableGhost()) s.tapGhost(ghost);
  Vec2 next = centreOf(s.h.find("next"));
  s.h.tap(next.x, next.y);
  ASSERT_TRUE(s.h.waitForScene("scenes.letters.i"));
  s.h.advance(4000);
  EXPECT_EQ(s.h.engine().stage().staleRefUses(), 0);
  EXPECT_EQ(s.h.engine().clock().droppedAfterClose(), 0u);
}

}  // namespace
}  // namespace cb::test
