// The letters menu and the letter scene frame, driven headless.
#include <gtest/gtest.h>

#include "scenes/letters/letter_frame.h"
#include "scenes/scene_test_util.h"

namespace cb::test {
namespace {

using scenes::letters::LetterFrame;

// Runs the letters menu and the frame shared by the letter scenes, mostly by tapping named objects
// at their centres and then reading the scene name, the play counts and the frame's own state. The
// cast gives null when the current scene is not a letter scene, so it has to be made after the
// scene has been entered, and again after each change of scene. Time matters throughout: the voice
// and the dotted walk start about a second after a letter opens, and several tests act just before
// or just after that moment.
LetterFrame* letterFrame(Harness& h) { return dynamic_cast<LetterFrame*>(h.engine().scenes().current()); }

TEST(LettersMenu, HotspotsOpenTheirLetterOnATapOnly) {
  Harness h;
  struct Case {
    double x, y;
    std::string expect;
  } cases[] = {
      {52, 36, "scenes.letters.a"},   {386, 270, "scenes.letters.z"}, {428, 194, "scenes.letters.u"},
      {90, 270, "scenes.letters.v"},  {84, 36, "scenes.lettersMain"},  // the gap between a and b
      {44, 154, "scenes.lettersMain"},  // between rows 2 and 3
      {18, 302, "classroom"},           // the back button, clear of v
  };
  for (const auto& c : cases) {
    h.gotoScene("scenes.lettersMain");
    h.tap(c.x, c.y);
    h.advance(1500);
    EXPECT_EQ(h.scene(), c.expect) << c.x << ", " << c.y;
  }
  // A drag from one hotspot to another is no tap.
  h.gotoScene("scenes.lettersMain");
  int said = playsOf(h, "audio/letters/");
  h.drag(52, 36, 116, 36);
  h.advance(1500);
  EXPECT_EQ(h.scene(), "scenes.lettersMain");
  EXPECT_EQ(playsOf(h, "audio/letters/"), said);
}

// A tapped tile says its letter, and the letter's scene opens once the
// name has been said; a second tap meanwhile, on it or another tile, adds
// nothing, and back still leads out.
TEST(LettersMenu, ATappedTileSaysItsLetterThenOpens) {
  Harness h;
  h.gotoScene("scenes.lettersMain");
  h.tap(116, 36);
  EXPECT_EQ(playsOf(h, "audio/letters/EN-b.mp3"), 1);
  EXPECT_TRUE(h.find("tile flash").valid());
  h.advance(150);
  h.tap(116, 36);
  h.tap(180, 36);
  EXPECT_EQ(playsOf(h, "audio/letters/"), 1);
  EXPECT_EQ(h.scene(), "scenes.lettersMain");
  ASSERT_TRUE(h.waitForScene("scenes.letters.b", 1500));
  // The scene opened when the name ended, not at the longest wait.
  const auto& log = h.mixer().log();
  double said = 0;
  for (const auto& r : log)
    if (r.op == "play" && r.path.find("EN-b.mp3") != std::string::npos) said = r.timeMs;
  EXPECT_GT(h.now() - said, 900);
  EXPECT_LT(h.now() - said, 1300);
  h.advance(3000);
  EXPECT_EQ(h.scene(), "scenes.letters.b");

  h.gotoScene("scenes.lettersMain");
  h.tap(52, 36);
  h.tap(18, 302);
  h.advance(2000);
  EXPECT_EQ(h.scene(), "classroom");
}

TEST(LetterFrame, SceneAWalksBothCasesOneDotPerFrameThenDropsTheMarker) {
  Harness h;
  h.gotoScene("scenes.letters.a");
  auto* frame = letterFrame(h);
  ASSERT_NE(frame, nullptr);
  // The wait is capped at 2000 ms, so a walk that never starts fails the check below instead of
  // looping for ever.
  double built = h.now();
  while (frame->dotsDrawn() == 0 && h.now() < built + 2000) h.frames(1);
  EXPECT_NEAR(h.now() - built, 1000, 34);
  EXPECT_EQ(playsOf(h, "audio/letters/EN-a.mp3"), 1);
  // The first dot was drawn when the loop ended, so 278 more frames make 279. The frame after that
  // draws nothing and removes the marker.
  h.frames(278);
  EXPECT_EQ(frame->dotsDrawn(), 279u);
  EXPECT_TRUE(h.find("marker").valid());
  h.frames(1);
  EXPECT_EQ(frame->dotsDrawn(), 279u);
  EXPECT_FALSE(h.find("marker").valid());
  EXPECT_FALSE(frame->walking());
}

TEST(LetterFrame, LeavingWithinTheFirstSecondSpeaksNothing) {
  for (const char* button : {"back", "next"}) {
    Harness h;
    h.gotoScene("scenes.letters.c");
    h.advance(500);
    Vec2 at = centreOf(h.find(button));
    h.tap(at.x, at.y);
    // This runs well past the time at which the letter's name would have been spoken, so a timer
    // that outlived the scene would show up in the play count.
    h.advance(2000);
    EXPECT_EQ(h.scene(), std::string(button) == "back" ? "scenes.lettersMain" : "scenes.letters.d");
    EXPECT_EQ(playsOf(h, "audio/letters/EN-c.mp3"), 0) << button;
    EXPECT_EQ(h.engine().stage().staleRefUses(), 0);
  }
}

TEST(LetterFrame, NextOnZReadsAAndOpensA) {
  Harness h;
  h.gotoScene("scenes.letters.z");
  auto label = h.find("next label").as<Text>();
  ASSERT_TRUE(label);
  EXPECT_EQ(label->text(), "A");
  Vec2 at = centreOf(label);
  h.tap(at.x, at.y);
  h.frames(1);
  EXPECT_EQ(h.scene(), "scenes.letters.a");
}

TEST(LetterFrame, ATouchOnEitherGlyphOpensTheNotebookOneEndingThereOnlyDoesNot) {
  for (const char* glyph : {"upper glyph", "lower glyph"}) {
    Harness h;
    h.gotoScene("scenes.letters.z");
    h.advance(1200);
    Vec2 on = centreOf(h.find(glyph));
    slide(h, {300, 200}, on);
    h.frames(1);
    EXPECT_EQ(h.scene(), "scenes.letters.z") << glyph;
    slide(h, {on.x + 4, on.y + 4}, on);
    h.frames(1);
    EXPECT_EQ(h.scene(), "scenes.notebook") << glyph;
    EXPECT_EQ(h.state().chosenNumLetter, "z");
    EXPECT_EQ(h.state().chosenNumText, "for Zebra");
    EXPECT_EQ(h.state().fromScene, "scenes.letters.z");
  }
}

TEST(LetterFrame, CaptionTapSpeaksTheNameAgainOnceTheFirstHasEnded) {
  Harness h;
  h.gotoScene("scenes.letters.b");
  h.advance(1100);
  Vec2 at = centreOf(h.find("caption"));
  // While the name is being said a tap does not start it over.
  h.tap(at.x, at.y);
  EXPECT_EQ(playsOf(h, "audio/letters/EN-b.mp3"), 1);
  h.advance(2500);
  h.tap(at.x, at.y);
  EXPECT_EQ(playsOf(h, "audio/letters/EN-b.mp3"), 2);
  EXPECT_EQ(h.scene(), "scenes.letters.b");
}

TEST(LetterFrame, AmbientLoopTakesAFreeChannelAtItsVolumeOrIsSkipped) {
  Harness h;
  h.gotoScene("scenes.letters.h");
  int channel = 0;
  for (int c = 1; c <= kChannels; ++c)
    if (h.mixer().playingPath(c) == "audio/letters/letterH/background.mp3") channel = c;
  ASSERT_NE(channel, 0);
  EXPECT_DOUBLE_EQ(h.mixer().volume(channel), 0.3);

  // No free channel: the scene works without its loop.
  h.mixer().reserveChannels(kChannels);
  // The channels are reserved before entry because the loop is started when the scene opens.
  h.gotoScene("scenes.letters.y");
  EXPECT_EQ(playsOf(h, "sea14.mp3"), 0);
  h.mixer().reserveChannels(0);
  // By 1100 ms the walk must have begun, which shows that the skipped loop did not hold up the
  // rest of the scene.
  h.advance(1100);
  EXPECT_GT(letterFrame(h)->dotsDrawn(), 0u);
}

TEST(LetterFrame, BirdsSingFromTwoHundredMillisecondsUntilTheSceneIsLeft) {
  Harness h;
  h.gotoScene("scenes.letters.w");
  h.advance(150);
  EXPECT_EQ(playsOf(h, "audio/picture/bird"), 0);
  h.advance(100);
  EXPECT_EQ(playsOf(h, "audio/picture/bird"), 1);
  h.advance(20000);
  int sung = playsOf(h, "audio/picture/bird");
  // The bounds fit pauses of 300 to 3400 ms between songs. Integer division gives at least 5 songs
  // and at most 67, counting the one already heard.
  EXPECT_GE(sung, 20000 / 3400);
  EXPECT_LE(sung, 1 + 20000 / 300);
  Vec2 at = centreOf(h.find("back"));
  h.tap(at.x, at.y);
  h.advance(10000);
  EXPECT_EQ(playsOf(h, "audio/picture/bird"), sung);
}

TEST(LetterFrame, EveryLetterBuildsWithItsCaptionAndNextLetter) {
  Harness h;
  for (const char* suffix : {"EN-", "FR-"}) {
    // The suffix has to be set before a scene is entered, since the caption is chosen while the
    // scene is built.
    h.state().soundSuffix = suffix;
    for (char c = 'a'; c <= 'z'; ++c) {
      h.gotoScene(std::string("scenes.letters.") + c);
      const auto& row = letterFrame(h)->row();
      auto caption = h.find("caption").as<Text>();
      EXPECT_EQ(caption->text(), std::string(suffix) == "FR-" ? row.captionFr : row.captionEn);
      // Wholly on the stage, at its centre; only a caption that would not fit is set smaller.
      EXPECT_DOUBLE_EQ(caption->x, row.captionX);
      // x is the middle of the caption, so half the width on either side gives its edges.
      EXPECT_GE(caption->x - caption->width() / 2, 0) << c << " " << suffix;
      EXPECT_LE(caption->x + caption->width() / 2, kStageWidth) << c << " " << suffix;
      EXPECT_LE(caption->style().size, row.captionSize);
      // For c the sum gives D, and for y it gives Z. The letter z would run past the alphabet, so
      // it goes round to A.
      char next = c == 'z' ? 'A' : char(c - 'a' + 'B');
      EXPECT_EQ(h.find("next label").as<Text>()->text(), std::string(1, next));
    }
  }
  // "for Fireworks" at size 50 would run off the left side around x 129.6.
  h.state().soundSuffix = "EN-";
  h.gotoScene("scenes.letters.f");
  EXPECT_LT(h.find("caption").as<Text>()->style().size, 50);
  h.gotoScene("scenes.letters.c");
  EXPECT_DOUBLE_EQ(h.find("caption").as<Text>()->style().size, 50);
  EXPECT_EQ(h.engine().stage().staleRefUses(), 0);
}

}  // namespace
}  // namespace cb::test
