// Number 1: the apple eaten in bites, the small apple's fall, the animals.
#include <gtest/gtest.h>

#include "layout/number_apple_layout.h"
#include "scenes/scene_test_util.h"

namespace cb::test {
namespace {

namespace L = layout;

// Turns the left edge of the source rectangle into a one-based frame number: an edge two frame
// widths in gives 3. Real frames start at 1, so 0 can only mean that no apple was found.
int sheetFrame(Harness& h) {
  auto apple = h.find("apple").as<Image>();
  return apple ? apple->source().x / L::kAppleSheet.frameWidth + 1 : 0;
}

void tapApple(Harness& h) { h.tap(L::kBigApple.cx, L::kBigApple.cy); }

TEST(AppleGame, ThreeBitesThenTheEatenAppleFallsAndAWholeOneComesBack) {
  Harness h;
  h.gotoScene("scenes.numbers.1");
  EXPECT_EQ(sheetFrame(h), 1);
  for (int bite = 1; bite <= 3; ++bite) {
    tapApple(h);
    EXPECT_EQ(sheetFrame(h), bite + 1);
    EXPECT_EQ(playsOf(h, "apple_crunch"), bite);
  }
  // Three bites have brought the sheet to frame 4, so this fourth tap drops the apple instead of
  // biting it: the phrase plays and the crunch count stays at 3.
  tapApple(h);
  EXPECT_EQ(playsOf(h, "EN-1-anotheroneplease"), 1);
  EXPECT_EQ(playsOf(h, "apple_crunch"), 3);
  auto eaten = h.find("eaten apple");
  ASSERT_TRUE(eaten.valid());
  // A tap on the falling apple does nothing.
  h.advance(500);
  // The centre is read only after the 500 ms, so that the tap lands where the falling apple is
  // now.
  Vec2 at = centreOf(eaten);
  h.tap(at.x, at.y);
  EXPECT_EQ(playsOf(h, "apple_crunch"), 3);
  EXPECT_EQ(playsOf(h, "EN-1-anotheroneplease"), 1);
  // That makes 2700 ms since the fourth tap, by which time the eaten apple has been removed and
  // its reference no longer resolves.
  h.advance(2200);
  EXPECT_FALSE(eaten.valid());
  EXPECT_EQ(sheetFrame(h), 1);
  EXPECT_EQ(centreOf(h.find("apple")).y, 160);
  tapApple(h);
  EXPECT_EQ(sheetFrame(h), 2);
}

TEST(AppleGame, TheEatenAppleFallsBelowTheStageTurning) {
  Harness h;
  h.gotoScene("scenes.numbers.1");
  for (int i = 0; i < 4; ++i) tapApple(h);
  auto eaten = h.find("eaten apple");
  // Stops at 2550 ms, while the eaten apple still exists and can be read through the reference.
  h.advance(2600 - 50);
  EXPECT_GT(eaten->y, 400);
  EXPECT_GT(eaten->rotation, 300);
}

TEST(AppleGame, TheSmallAppleFallsAtTheIntroductionAndSaysOne) {
  Harness h;
  h.gotoScene("scenes.numbers.1");
  auto small = h.find("small apple");
  EXPECT_EQ(small->y, 128);
  h.advance(1000 + 800);
  EXPECT_DOUBLE_EQ(small->y, 284);
  h.tap(100, 284);
  EXPECT_EQ(playsOf(h, "EN-1-apple"), 1);
  // It takes taps beside its 30 by 25 picture too, where it lies now.
  auto area = h.find("small apple area")->stageBounds();
  EXPECT_GE(area.xMax - area.xMin, 28);
  EXPECT_GE(area.yMax - area.yMin, 28);
  EXPECT_NEAR((area.yMin + area.yMax) / 2, 284, 1e-9);
  h.advance(3000);  // the word has been said
  // 16 right of and 15 above the last tap, while half the picture is only 15 by 12.5.
  h.tap(100 + 16, 284 - 15);
  EXPECT_EQ(playsOf(h, "EN-1-apple"), 2);
}

// The horse is drawn whole on the stage, under its hotspot, clear of the
// next button.
TEST(AppleGame, TheHorseStandsWhollyOnTheStage) {
  const auto& horse = L::kOrchardHorse;
  EXPECT_LE(horse.cx + horse.w / 2, 470);
  Harness h;
  h.gotoScene("scenes.numbers.1");
  auto next = h.find("next")->stageBounds();
  // y grows downwards, so the horse's top edge must have the larger value to lie below the button.
  EXPECT_GT(horse.cy - horse.h / 2, next.yMax);
}

TEST(AppleGame, EachAnimalSaysItsWordWithItsSound) {
  Harness h;
  h.gotoScene("scenes.numbers.1");
  struct Case {
    L::Area spot;
    const char *word, *sound;
  };
  const Case cases[] = {{L::kOrchardBird, "EN-1-bird", "birdsinging"},
                        {L::kOrchardCat, "EN-1-cat", "catmiow"},
                        {L::kOrchardHorse, "EN-1-horse", "horseneigh"}};
  for (const auto& c : cases) {
    h.tap(c.spot.cx, c.spot.cy);
    EXPECT_EQ(playsOf(h, c.word), 1) << c.word;
    EXPECT_EQ(playsOf(h, c.sound), 1) << c.sound;
  }
}

const char* const kIdle[] = {"1-spotthehorse", "1-isthebirdsinging", "1-whereisthecat"};

// Adds up all three prompts, so the result doesn't depend on which one is played.
int idlePrompts(Harness& h) {
  int n = 0;
  for (const char* p : kIdle) n += playsOf(h, p);
  return n;
}

TEST(AppleGame, PlayingHoldsTheIdlePromptOffAndItComesBackAfter) {
  Harness h;
  h.gotoScene("scenes.numbers.1");
  // Taps come 6 s apart for 36 s, cat and apple in turn. The apple gets only three, one short of
  // its fall.
  for (int i = 0; i < 6; ++i) {
    h.advance(6000);
    if (i % 2) tapApple(h);
    else h.tap(L::kOrchardCat.cx, L::kOrchardCat.cy);
  }
  EXPECT_EQ(idlePrompts(h), 0);
  h.advance(12100);
  EXPECT_EQ(idlePrompts(h), 1);
}

TEST(AppleGame, LeavingWhileTheAppleFallsLeavesNothingRunning) {
  Harness h;
  h.gotoScene("scenes.numbers.1");
  h.advance(1100);
  for (int i = 0; i < 4; ++i) tapApple(h);
  Vec2 next = centreOf(h.find("next"));
  h.tap(next.x, next.y);
  h.frames(2);
  EXPECT_EQ(h.scene(), "scenes.numbers.2");
  // Outlasts the fall begun by the fourth tap, so anything still scheduled for it would come due
  // before the checks.
  h.advance(4000);
  EXPECT_EQ(h.engine().clock().droppedAfterClose(), 0u);
  EXPECT_EQ(h.stage().staleRefUses(), 0);
}

}  // namespace
}  // namespace cb::test
