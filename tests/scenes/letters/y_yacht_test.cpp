// Letter y: the yacht sails for ever; a touch sends one speedboat at a time.
#include <gtest/gtest.h>

#include "scenes/scene_test_util.h"

namespace cb::test {
namespace {

TEST(LetterY, TheYachtSailsOneUnitAFrameAndComesRoundFromTheLeft) {
  Harness h;
  h.gotoScene("scenes.letters.y");
  auto yacht = h.find("yacht").as<Sprite>();
  ASSERT_TRUE(yacht);
  EXPECT_TRUE(yacht->isPlaying());
  EXPECT_EQ(yacht->y, 108.8);
  double x0 = yacht->x;
  h.frames(10);
  EXPECT_DOUBLE_EQ(yacht->x, x0 + 10);
  // From 240 it reaches 560 after 320 frames in all and jumps to -80.
  h.frames(int(559 - yacht->x));
  EXPECT_DOUBLE_EQ(yacht->x, 559);
  h.frames(1);
  EXPECT_DOUBLE_EQ(yacht->x, -80);
  h.frames(1);
  EXPECT_DOUBLE_EQ(yacht->x, -79);
}

TEST(LetterY, ATouchSendsOneSpeedboatAndNoSecondUntilItHasGone) {
  Harness h;
  h.gotoScene("scenes.letters.y");
  h.tap(300, 250);
  auto boat = h.find("speedboat").as<Sprite>();
  ASSERT_TRUE(boat);
  EXPECT_TRUE(boat->isPlaying());
  EXPECT_EQ(boat->y, 224);
  // It sets off just past the right edge: its bow is in view within a frame
  // of its sound.
  EXPECT_LE(boat->stageBounds().xMin, 480);
  EXPECT_GE(boat->stageBounds().xMin, 480 - 7);
  EXPECT_EQ(playsOf(h, "audio/letters/letterY/speedboat.mp3"), 1);
  // A second touch while it crosses brings none, but splashes.
  h.tap(300, 250);
  EXPECT_EQ(countNamed(h.find("boats"), "speedboat"), 1);
  EXPECT_EQ(playsOf(h, "audio/letters/letterY/speedboat.mp3"), 1);
  EXPECT_EQ(playsOf(h, "audio/letters/letterY/splash.mp3"), 1);
  // Seven units a frame from about 707 to -220: gone after some 133 frames.
  h.frames(125);
  EXPECT_TRUE(boat.valid());
  h.frames(10);
  EXPECT_FALSE(h.find("speedboat").valid());
  h.tap(300, 250);
  EXPECT_EQ(countNamed(h.find("boats"), "speedboat"), 1);
  EXPECT_EQ(playsOf(h, "audio/letters/letterY/speedboat.mp3"), 2);
}

TEST(LetterY, LeavingMidRaceStopsTheBoats) {
  Harness h;
  h.gotoScene("scenes.letters.y");
  h.tap(300, 250);
  Vec2 next = centreOf(h.find("next"));
  h.tap(next.x, next.y);
  h.frames(3);
  EXPECT_EQ(h.scene(), "scenes.letters.z");
  EXPECT_EQ(h.engine().clock().droppedAfterClose(), 0u);
  EXPECT_EQ(h.stage().staleRefUses(), 0);
}

}  // namespace
}  // namespace cb::test
