// Letter r: twelve shapes that speak their names, ring, spin and stop.
#include <gtest/gtest.h>

#include "scenes/scene_test_util.h"

namespace cb::test {
namespace {

// Entry i - 1 labels shape i in failure messages; no check depends on the words.
const char* kNames[] = {"circle", "square", "triangle", "star", "heart", "diamond",
                        "rectangle", "oval", "pentagon", "hexagon", "crescent", "cross"};

// The newest sound from this letter's own folder. The caption's line lies outside that folder, so
// it cannot hide a shape's sound here.
std::string lastPlay(Harness& h) {
  std::string found;
  for (const auto& r : h.mixer().log())
    if (r.op == "play" && r.path.find("letterR/") != std::string::npos) found = r.path;
  return found;
}

Ref<Image> shape(Harness& h, int i) { return h.find("shape " + std::to_string(i)).as<Image>(); }

void touchShape(Harness& h, int i) {
  auto s = shape(h, i);
  h.tap(s->x, s->y);
}

TEST(LetterR, EachShapeSpeaksItsOwnNameOnItsFirstTouch) {
  Harness h;
  h.gotoScene("scenes.letters.r");
  h.advance(1500);
  for (int i = 1; i <= 12; ++i) {
    // A shape rests at 0.6 alpha until touched, and touching the earlier ones must not have
    // changed this one.
    EXPECT_DOUBLE_EQ(shape(h, i)->alpha, 0.6) << kNames[i - 1];
    touchShape(h, i);
    EXPECT_EQ(lastPlay(h), "audio/letters/letterR/shape_" + std::to_string(i) + ".mp3") << kNames[i - 1];
  }
  EXPECT_EQ(h.backend().missingFiles(), std::vector<std::string>{});
}

TEST(LetterR, ASecondTouchRingsAndStopsTheShapeWhereItStands) {
  Harness h;
  h.gotoScene("scenes.letters.r");
  h.advance(1500);
  auto heart = shape(h, 5);
  EXPECT_DOUBLE_EQ(heart->rotation, -180);
  touchShape(h, 5);
  EXPECT_DOUBLE_EQ(heart->alpha, 1);
  h.advance(600);
  double reached = heart->rotation;
  // A turn takes 1200 ms, so 600 ms make half a turn, from -180 to about 0. One frame moves the
  // shape some 10 degrees, which the tolerance of 12 covers.
  EXPECT_NEAR(reached, -180 + 180, 12);
  touchShape(h, 5);
  EXPECT_EQ(lastPlay(h), "audio/letters/letterR/hit5.mp3");
  EXPECT_DOUBLE_EQ(heart->alpha, 0.6);
  double stopped = heart->rotation;
  h.advance(2000);
  EXPECT_DOUBLE_EQ(heart->rotation, stopped);
  // The third touch acts like the first: touches alternate between speaking and ringing.
  touchShape(h, 5);
  EXPECT_EQ(lastPlay(h), "audio/letters/letterR/shape_5.mp3");
}

TEST(LetterR, AShapeSpinsTurnAfterTurnWithItsAngleKeptSmall) {
  Harness h;
  h.gotoScene("scenes.letters.r");
  touchShape(h, 4);
  auto star = shape(h, 4);
  double lowest = 1e9, highest = -1e9;
  for (int f = 0; f < 300; ++f) {  // ten seconds, eight turns and more
    h.frames(1);
    lowest = std::min(lowest, star->rotation);
    highest = std::max(highest, star->rotation);
  }
  // Eight turns add up to nearly 3000 degrees, so staying within 720 shows that the angle is wound
  // back as the shape spins. The other two bounds make sure it really swept a wide range.
  EXPECT_LT(lowest, 130);
  EXPECT_GT(highest, 350);
  EXPECT_LE(highest, 720);
}

TEST(LetterR, TheShapesStandClearOfTheCaptionAndLeavingMidSpinIsClean) {
  Harness h;
  h.gotoScene("scenes.letters.r");
  h.advance(4000);  // the name said, so a new line is heard at once
  int names = playsOf(h, "audio/letters/EN-r.mp3");
  // The caption's count must stay the same here: one tap may not reach both the shape and the
  // caption.
  h.tap(280, 226);  // the square, above the caption
  EXPECT_EQ(lastPlay(h), "audio/letters/letterR/shape_2.mp3");
  EXPECT_EQ(playsOf(h, "audio/letters/EN-r.mp3"), names);
  h.advance(3000);
  h.tap(280, centreOf(h.find("caption")).y);  // under it, the caption's own
  EXPECT_EQ(playsOf(h, "audio/letters/EN-r.mp3"), names + 1);
  // Sets the rectangle spinning so that the scene is left with a turn still running.
  touchShape(h, 7);
  Vec2 back = centreOf(h.find("back"));
  h.tap(back.x, back.y);
  h.advance(3000);
  EXPECT_EQ(h.scene(), "scenes.lettersMain");
  EXPECT_EQ(h.stage().staleRefUses(), 0);
  EXPECT_EQ(h.engine().clock().droppedAfterClose(), 0u);
}

}  // namespace
}  // namespace cb::test
