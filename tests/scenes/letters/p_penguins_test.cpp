// Letter p: penguins put in under a resting finger, waddling and chattering.
#include <gtest/gtest.h>

#include <cmath>

#include "scenes/scene_test_util.h"

namespace cb::test {
namespace {

Ref<Group> penguinLayer(Harness& h) { return h.find("penguins").as<Group>(); }
int penguins(Harness& h) { return countNamed(penguinLayer(h), "penguin"); }

// The penguin highest on the screen (the one at the back).
Ref<Sprite> highestPenguin(Harness& h) {
  Ref<Sprite> found;
  for (const auto& c : penguinLayer(h)->children())
    if (c->name == "penguin" && (!found || c->y < found->y)) found = c->ref<Sprite>();
  return found;
}

void startScene(Harness& h) {
  for (int n = 1; n <= 3; ++n) h.mixer().setLength("audio/letters/letterP/penguin" + std::to_string(n) + ".mp3", 1000);
  h.gotoScene("scenes.letters.p");
  h.advance(100);
}

TEST(LetterP, ARestingFingerPutsInAPenguinAtOnceThenEveryQuarterSecond) {
  Harness h;
  startScene(h);
  h.touch(TouchPhase::Began, 240, 120);  // in the sky: none
  h.touch(TouchPhase::Ended, 240, 120);
  EXPECT_EQ(penguins(h), 0);

  h.touch(TouchPhase::Began, 240, 300);
  EXPECT_EQ(penguins(h), 1);
  auto first = highestPenguin(h);
  double k = (300.0 / 320) * (300.0 / 320) * 0.9;
  EXPECT_NEAR(first->yScale, k, 1e-9);
  EXPECT_NEAR(first->xScale, -k, 1e-9);  // mirrored: it sets off to the right
  EXPECT_TRUE(first->isPlaying());
  h.advance(1000);
  EXPECT_EQ(penguins(h), 5);
  // The later ones come where the finger is now, and lower ones stand in front.
  h.touch(TouchPhase::Moved, 100, 200);
  h.advance(260);
  auto moved = highestPenguin(h);
  EXPECT_NEAR(moved->yScale, (200.0 / 320) * (200.0 / 320) * 0.9, 1e-9);
  EXPECT_EQ(penguinLayer(h)->child(0).get(), moved.get());
  h.touch(TouchPhase::Ended, 100, 200);
  int n = penguins(h);
  h.advance(2000);
  EXPECT_EQ(penguins(h), n);
}

TEST(LetterP, PenguinsStandWholeOnTheStageAndTurnWhenTheirSideReachesAnEdge) {
  Harness h;
  startScene(h);
  // A finger at the bottom right corner: the penguin stands up and in from it.
  h.touch(TouchPhase::Began, 478, 318);
  h.touch(TouchPhase::Ended, 478, 318);
  auto p = highestPenguin(h);
  double k = (318.0 / 320) * (318.0 / 320) * 0.9;
  EXPECT_NEAR(p->yScale, k, 1e-9);
  auto b = p->stageBounds();
  EXPECT_NEAR(b.yMax, 320, 1e-6);
  EXPECT_NEAR(b.xMax, 480, 1e-6);
  h.frames(2);
  EXPECT_GT(p->xScale, 0);  // turned at once, walking left now
  double x1 = p->x;
  h.frames(3);
  EXPECT_DOUBLE_EQ(p->x, x1 - 3);
  // Walking to and fro for a while, it never leaves the stage.
  h.touch(TouchPhase::Began, 10, 200);
  h.touch(TouchPhase::Ended, 10, 200);
  for (int i = 0; i < 600; ++i) {
    h.frames(1);
    for (const auto& c : penguinLayer(h)->children()) {
      auto pb = c->stageBounds();
      ASSERT_GE(pb.xMin, -1.0) << i;
      ASSERT_LE(pb.xMax, 481.0) << i;
      ASSERT_LE(pb.yMax, 320.0 + 1e-6) << i;
    }
  }
}

TEST(LetterP, EachPenguinSquawksAsItPopsIn) {
  Harness h;
  startScene(h);
  h.touch(TouchPhase::Began, 240, 260);
  EXPECT_EQ(playsOf(h, "letterP/penguin"), 1);  // in the same frame
  h.advance(760);  // three more penguins
  h.touch(TouchPhase::Ended, 240, 260);
  EXPECT_EQ(penguins(h), 4);
  EXPECT_EQ(playsOf(h, "letterP/penguin"), 4);
  h.touch(TouchPhase::Began, 240, 100);  // in the sky: no penguin, no call
  h.touch(TouchPhase::Ended, 240, 100);
  EXPECT_EQ(playsOf(h, "letterP/penguin"), 4);
}

TEST(LetterP, HoldingStillForeverKeepsTheCrowdBoundedAndTheFrameCheap) {
  Harness h;
  startScene(h);
  h.touch(TouchPhase::Began, 240, 260);
  h.advance(60000);  // 240 put-ins
  EXPECT_EQ(penguins(h), 20);
  EXPECT_LE(penguinLayer(h)->numChildren(), 22u);  // a couple still fading
  h.touch(TouchPhase::Ended, 240, 260);
  h.advance(1000);
  EXPECT_EQ(penguinLayer(h)->numChildren(), 20u);
  EXPECT_EQ(h.stage().staleRefUses(), 0);
}

// Chatter waits 5000 / count ms after the last call has ended.
TEST(LetterP, ChatterSpeedsUpWithTheCrowdAndSurvivesABusyMixer) {
  Harness h;
  startScene(h);
  h.touch(TouchPhase::Began, 240, 260);
  h.touch(TouchPhase::Ended, 240, 260);
  EXPECT_EQ(playsOf(h, "letterP/penguin"), 1);  // its squawk as it pops in
  h.advance(4900);
  EXPECT_EQ(playsOf(h, "letterP/penguin"), 1);
  h.advance(200);
  EXPECT_EQ(playsOf(h, "letterP/penguin"), 2);
  h.advance(1000 + 4600);  // the call lasts 1000 ms
  EXPECT_EQ(playsOf(h, "letterP/penguin"), 2);
  h.advance(500);
  EXPECT_EQ(playsOf(h, "letterP/penguin"), 3);

  // Ten penguins: every half second after each call.
  h.touch(TouchPhase::Began, 240, 260);
  h.advance(2300);
  h.touch(TouchPhase::Ended, 240, 260);
  h.advance(1500);  // the running call and its wait end
  int before = playsOf(h, "letterP/penguin");
  h.advance(1500 * 4);
  EXPECT_NEAR(playsOf(h, "letterP/penguin") - before, 4, 1);

  // With every channel taken the calls are not heard, but they come back.
  h.mixer().reserveChannels(kChannels);
  h.advance(3000);
  int silent = playsOf(h, "letterP/penguin");
  h.mixer().reserveChannels(0);
  h.advance(3000);
  EXPECT_GT(playsOf(h, "letterP/penguin"), silent);
}

TEST(LetterP, LeavingEndsWalkFadesAndChatter) {
  Harness h;
  startScene(h);
  h.touch(TouchPhase::Began, 240, 260);
  h.advance(5200);  // past the crowd's bound: the oldest are fading
  h.touch(TouchPhase::Ended, 240, 260);
  Vec2 back = centreOf(h.find("back"));
  h.touch(TouchPhase::Began, back.x, back.y);
  h.touch(TouchPhase::Ended, back.x, back.y);
  int calls = playsOf(h, "letterP/penguin");
  h.advance(20000);
  EXPECT_EQ(h.scene(), "scenes.lettersMain");
  EXPECT_EQ(playsOf(h, "letterP/penguin"), calls);
  EXPECT_EQ(h.stage().staleRefUses(), 0);
  EXPECT_EQ(h.engine().clock().droppedAfterClose(), 0u);
}

}  // namespace
}  // namespace cb::test
