// The numbers menu and the number scene frame, driven headless.
#include <gtest/gtest.h>

#include "layout/numbers_menu_layout.h"
#include "scenes/numbers/number_frame.h"
#include "scenes/scene_test_util.h"

namespace cb::test {
namespace {

using scenes::numbers::NumberFrame;

// Drives the numbers menu and the number scenes through a Harness: a test jumps to a scene by
// name, sends touches, steps time, then reads the current scene, named stage objects and the
// mixer's log. Time moves by whole frames or by milliseconds, and the timing tests look shortly
// before and shortly after a due moment. numberFrame casts the current scene and gives null for
// another type, so it is called only once a number scene has been entered.
NumberFrame* numberFrame(Harness& h) { return dynamic_cast<NumberFrame*>(h.engine().scenes().current()); }

// On a 1024 x 768 screen the menu shrinks vertically by 0.875 about its
// centre at (240, 172.8); each hotspot must still open its digit.
TEST(NumbersMenu, HotspotsLieOverTheDigitsAfterScaling) {
  HarnessOptions o;
  o.screenWidth = 1024;
  o.screenHeight = 768;
  Harness h(o);
  ASSERT_DOUBLE_EQ(h.state().buttonYScale, 0.875);
  for (const auto& spot : layout::kDigitHotspots) {
    // The tap below leaves the menu, so each digit starts by entering it again.
    h.gotoScene("scenes.numbersMain");
    // Layout heights are measured from the centre at 160, shrunk, then put back around 172.8: a
    // spot at cy 240 lands at 172.8 + 80 x 0.875 = 242.8. Widths keep their scale of 1.
    double x = 240 + (spot.area.cx - 240) * 1.0, y = 172.8 + (spot.area.cy - 160) * 0.875;
    auto hs = h.find(std::string("hotspot ") + spot.digit);
    Vec2 c = centreOf(hs);
    EXPECT_NEAR(c.x, x, 1e-9);
    EXPECT_NEAR(c.y, y, 1e-9);
    EXPECT_NEAR(hs->stageBounds().yMax - hs->stageBounds().yMin, spot.area.h * 0.875, 1e-9);
    h.tap(x, y);
    EXPECT_EQ(playsOf(h, std::string("audio/numbers/EN-") + spot.digit + "-number.mp3"), 1);
    EXPECT_TRUE(h.waitForScene(std::string("scenes.numbers.") + spot.digit, 1500)) << spot.digit;
  }
  // Shrunk, the picture still fills the stage.
  h.gotoScene("scenes.numbersMain");
  auto menu = h.find("menu")->stageBounds();
  EXPECT_LE(menu.yMin, 0);
  EXPECT_GE(menu.yMax, 320);
  EXPECT_LE(menu.xMin, 0);
  EXPECT_GE(menu.xMax, 480);
}

TEST(NumbersMenu, OnlyATouchThatBeginsAndEndsOnAHotspotOpensIt) {
  Harness h;
  h.gotoScene("scenes.numbersMain");
  // The 12.8 is the menu's downward shift, 172.8 - 160, which puts the 0 at y 242.8.
  Vec2 zero{330, 230 + 12.8};
  slide(h, {420, 60}, zero);  // a slide that ends on 0 leaves nothing
  // As long as the wait allowed for a real opening, so a delayed scene change would show here too.
  h.advance(1500);
  EXPECT_EQ(h.scene(), "scenes.numbersMain");
  slide(h, {zero.x - 10, zero.y}, zero);
  EXPECT_TRUE(h.waitForScene("scenes.numbers.0", 1500));

  h.gotoScene("scenes.numbersMain");
  slide(h, zero, {420, 60});
  h.advance(1500);
  EXPECT_EQ(h.scene(), "scenes.numbersMain");
  h.tap(18, 302);
  h.frames(1);
  EXPECT_EQ(h.scene(), "classroom");
}

TEST(NumberFrame, WalkDrawsEveryPointThenTheMarkerGoes) {
  Harness h;
  h.gotoScene("scenes.numbers.3");
  auto* frame = numberFrame(h);
  while (frame->dotsDrawn() == 0) h.frames(1);
  EXPECT_EQ(playsOf(h, "audio/numbers/3/EN-3-thisis.mp3"), 1);
  while (frame->walking()) h.frames(1);
  EXPECT_GT(frame->dotsDrawn(), 10u);
  EXPECT_FALSE(h.find("marker").valid());
}

TEST(NumberFrame, LeavingWithinTheFirstSecondSpeaksNothing) {
  Harness h;
  h.gotoScene("scenes.numbers.4");
  // Leaves before the first second is up; the long wait after the tap gives a speech still pending
  // time to be heard.
  h.advance(600);
  Vec2 at = centreOf(h.find("back"));
  h.tap(at.x, at.y);
  h.advance(5000);
  EXPECT_EQ(h.scene(), "scenes.numbersMain");
  // The folder alone is matched, so any sound of number 4 counts.
  EXPECT_EQ(playsOf(h, "audio/numbers/4/"), 0);
}

TEST(NumberFrame, NextOnNineReadsZeroAndOpensZero) {
  Harness h;
  h.gotoScene("scenes.numbers.9");
  auto label = h.find("next label").as<Text>();
  EXPECT_EQ(label->text(), "0");
  Vec2 at = centreOf(h.find("next"));
  h.tap(at.x, at.y);
  h.frames(1);
  EXPECT_EQ(h.scene(), "scenes.numbers.0");
}

TEST(NumberFrame, ATouchOnTheGlyphOpensTheNotebookAndStopsTheWalk) {
  Harness h;
  h.gotoScene("scenes.numbers.5");
  h.advance(1100);
  auto* frame = numberFrame(h);
  ASSERT_TRUE(frame->walking());
  Vec2 on = centreOf(h.find("glyph"));
  // A drag that began elsewhere and ends on the glyph leaves nothing.
  h.touch(TouchPhase::Began, 400, 250);
  h.touch(TouchPhase::Moved, on.x, on.y);
  h.touch(TouchPhase::Ended, on.x, on.y);
  h.frames(1);
  EXPECT_EQ(h.scene(), "scenes.numbers.5");
  // Counted after the frame above, so dots the walk has already drawn are in the baseline; the
  // Began and the Moved that follow add one each.
  std::size_t drawn = frame->dotsDrawn();
  h.touch(TouchPhase::Began, on.x, on.y);
  h.touch(TouchPhase::Moved, on.x + 3, on.y);
  EXPECT_EQ(frame->dotsDrawn(), drawn + 2);
  EXPECT_EQ(h.scene(), "scenes.numbers.5");
  h.touch(TouchPhase::Ended, on.x + 3, on.y);
  // Moving on the glyph only draws; the notebook opens when the touch ends.
  EXPECT_EQ(h.scene(), "scenes.notebook");
  EXPECT_EQ(h.state().chosenNumLetter, "5");
  EXPECT_EQ(h.state().fromScene, "scenes.numbers.5");
}

TEST(NumberFrame, IntroPromptThreeSecondsAfterTheIntroduction) {
  Harness h;
  h.gotoScene("scenes.numbers.6");
  double built = h.now();
  h.advance(3900);
  EXPECT_EQ(playsOf(h, "EN-6-stickers"), 0);
  h.advance(200);
  EXPECT_EQ(playsOf(h, "EN-6-stickers"), 1);
  // Reads the last log entry, so the prompt must be the latest thing the mixer did. It is due 4000
  // ms after the build, between the checks at 3900 and 4100.
  EXPECT_NEAR(h.mixer().log().back().timeMs - built, 4000, 34);
}

const std::vector<std::string> kOneIdle = {"1-spotthehorse", "1-isthebirdsinging", "1-whereisthecat"};

// Sums all three prompts, so the test holds whichever one is played.
int idlePrompts(Harness& h) {
  int n = 0;
  for (const auto& p : kOneIdle) n += playsOf(h, p);
  return n;
}

TEST(NumberFrame, IdlePromptComesOneFullPeriodAfterTheLastInteraction) {
  Harness h;
  h.gotoScene("scenes.numbers.1");
  auto* frame = numberFrame(h);
  // Digit 1's idle prompt runs from the build: the first at 12 s.
  h.advance(11900);
  EXPECT_EQ(idlePrompts(h), 0);
  h.advance(200);
  EXPECT_EQ(idlePrompts(h), 1);
  // Interactions keep pushing it a whole period away.
  for (int i = 0; i < 3; ++i) {
    // Three waits of 8 s make 24 s, twice the period, yet no prompt comes because each restart
    // begins the 12 s again.
    h.advance(8000);
    frame->restartIdlePrompt();
  }
  h.advance(11900);
  EXPECT_EQ(idlePrompts(h), 1);
  h.advance(200);
  EXPECT_EQ(idlePrompts(h), 2);
  // Now 24.1 s after the last restart: the prompt repeats by itself, at 12 s and again at 24 s.
  h.advance(12000);
  EXPECT_EQ(idlePrompts(h), 3);
}

TEST(NumberFrame, StopAllFirstAndAmbientLoops) {
  Harness h;
  h.gotoScene("scenes.numbers.7");
  bool stoppedAll = false;
  for (const auto& r : h.mixer().log()) stoppedAll = stoppedAll || r.op == "stopAll";
  EXPECT_TRUE(stoppedAll);
  // Channels count from 1, so 0 means the water loop was not found.
  int channel = 0;
  for (int c = 1; c <= kChannels; ++c)
    if (h.mixer().playingPath(c) == "audio/numbers/7/7-water_bk.mp3") channel = c;
  ASSERT_NE(channel, 0);
  EXPECT_DOUBLE_EQ(h.mixer().volume(channel), 0.4);

  // With all channels reserved before number 9 is entered, its forest sound must not be played.
  h.mixer().reserveChannels(kChannels);
  h.gotoScene("scenes.numbers.9");
  EXPECT_EQ(playsOf(h, "tropical_forest"), 0);
  h.mixer().reserveChannels(0);
}

// Shrunk by the button scales, number 2's workshop still fills the stage at
// 4:3, 16:10 and wider: its bleed reaches past every side.
TEST(NumberFrame, DigitTwoShrinksItsPictureAndStillFillsTheStage) {
  for (auto [w, hgt] : {std::pair{1024, 768}, std::pair{1280, 800}, std::pair{1136, 640}}) {
    HarnessOptions o;
    o.screenWidth = w;
    o.screenHeight = hgt;
    Harness h(o);
    h.gotoScene("scenes.numbers.2");
    auto b = h.find("background")->stageBounds();
    // The picture is 440 high: at 0.875 it measures 385 and, centred on 160, reaches from -32.5 to
    // 352.5, past both edges of the 320 stage.
    EXPECT_NEAR(b.yMax - b.yMin, 440 * h.state().buttonYScale, 1e-9) << w << "x" << hgt;
    EXPECT_NEAR(centreOf(h.find("background")).y, 160, 1e-9);
    EXPECT_LE(b.xMin, 0) << w << "x" << hgt;
    EXPECT_GE(b.xMax, 480) << w << "x" << hgt;
    EXPECT_LE(b.yMin, 0) << w << "x" << hgt;
    EXPECT_GE(b.yMax, 320) << w << "x" << hgt;
  }
}

}  // namespace
}  // namespace cb::test
