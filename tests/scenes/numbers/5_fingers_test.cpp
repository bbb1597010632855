// Number 5: the hands, the spoken numbers and sums, the answers.
#include <gtest/gtest.h>

#include <string>

#include "layout/number_fingers_layout.h"
#include "scenes/scene_test_util.h"

namespace cb::test {
namespace {

namespace L = layout;

// Fingers a hand shows now.
int fingers(Harness& h, const char* hand, int frameWidth) {
  // The sheet holds its frames side by side in order of fingers shown, so the x offset divided by
  // the frame width is the count itself: an offset of three widths means three fingers, and 0
  // means none.
  auto image = h.find(hand).as<Image>();
  return image->source().x / frameWidth;
}
int left(Harness& h) { return fingers(h, "left hand", L::kLeftHandSheet.frameWidth); }
int right(Harness& h) { return fingers(h, "right hand", L::kRightHandSheet.frameWidth); }
void tapLeft(Harness& h) { h.tap(L::kLeftHand.cx, L::kLeftHand.cy); }
void tapRight(Harness& h) { h.tap(L::kRightHand.cx, L::kRightHand.cy); }
void touchFinger(Harness& h, int i) { h.tap(L::fingerTargetX(i), L::kFingerTargetY); }
std::string numberFile(int n) { return "audio/numbers/EN-" + std::to_string(n) + "-number.mp3"; }

const std::string& lastPlay(Harness& h) {
  // The function returns a reference, so the value for "nothing played yet" has to be static to
  // outlive the call.
  static const std::string none;
  for (auto it = h.mixer().log().rbegin(); it != h.mixer().log().rend(); ++it)
    if (it->op == "play") return it->path;
  return none;
}

TEST(FingersGame, TheDrawNeverShowsNoFingersOnBothHands) {
  for (std::uint32_t seed = 1; seed <= 40; ++seed) {
    Harness h;
    // Seeded before the scene opens, because the hands are read as soon as it is up. Forty seeds
    // make it likely that a draw of none on both would show.
    h.engine().dice().seed(seed);
    h.gotoScene("scenes.numbers.5");
    EXPECT_GT(left(h) + right(h), 0) << seed;
  }
}

TEST(FingersGame, EachTapCountsAFingerUpAndFiveGoesBackToNoneSayingTheNumber) {
  Harness h;
  h.engine().dice().seed(5);
  h.gotoScene("scenes.numbers.5");
  // Past the introduction and its prompt, which would otherwise be the last
  // sound heard whenever a tap fell on their frame.
  h.advance(4500);
  while (left(h) != 1) tapLeft(h);
  // Six taps take the right hand once round from whatever it was drawn with: from 4 it goes 5, 0,
  // 1, 2, 3, 4. The left hand stays on 1, since with none there the right hand would skip 0 and
  // the modulo below would not hold.
  for (int i = 0; i < 6; ++i) {
    int expected = (right(h) + 1) % 6;
    tapRight(h);
    EXPECT_EQ(right(h), expected);
    EXPECT_EQ(lastPlay(h), numberFile(expected));
  }
  // With none on the left, the right hand goes from five to one.
  while (right(h) != 3) tapRight(h);
  while (left(h) != 0) tapLeft(h);
  while (right(h) != 5) tapRight(h);
  // Right waited on 3 while left was brought to 0. Had it shown none, left would have skipped 0
  // and that loop would never have ended.
  tapRight(h);
  EXPECT_EQ(right(h), 1);
  EXPECT_EQ(lastPlay(h), numberFile(1));
  // And the left hand skips none while the right one shows none.
  while (left(h) != 3) tapLeft(h);
  while (right(h) != 0) tapRight(h);
  while (left(h) != 5) tapLeft(h);
  tapLeft(h);
  EXPECT_EQ(left(h), 1);
  EXPECT_EQ(lastPlay(h), numberFile(1));
}

TEST(FingersGame, EveryPairIsAnsweredByItsFingerWithItsSpokenSum) {
  Harness h;
  h.gotoScene("scenes.numbers.5");
  h.advance(4500);
  for (int a = 0; a <= 5; ++a) {
    for (int b = 0; b <= 5; ++b) {
      // This pair can never be shown, so the loops below would tap for ever waiting for it.
      if (a == 0 && b == 0) continue;
      // Left first to five fingers keeps clear of the both-none skip.
      while (right(h) != std::max(b, 1)) tapRight(h);
      while (left(h) != a) tapLeft(h);
      while (right(h) != b) tapRight(h);
      touchFinger(h, a + b);
      // The file is named by the two hands in order, not by the sum: 2 and 3 give EN-5-23, while 3
      // and 2 give EN-5-32.
      std::string answer = "audio/numbers/5/EN-5-" + std::to_string(a) + std::to_string(b) + ".mp3";
      EXPECT_EQ(lastPlay(h), answer);
      h.advance(4300);
      EXPECT_EQ(lastPlay(h), "audio/numbers/5/EN-5-howmanyfingers.mp3");
    }
  }
  // By now the answers of all 35 pairs have been asked for, so a missing recording turns up here.
  // Missing files outside audio/ are let through.
  for (const auto& f : h.backend().missingFiles()) EXPECT_EQ(f.find("audio/"), std::string::npos) << f;
}

TEST(FingersGame, AWrongFingerSaysTryAgainAndChangesNothing) {
  Harness h;
  h.gotoScene("scenes.numbers.5");
  int a = left(h), b = right(h);
  // One finger above the sum, as 6 for 2 + 3. Two full hands make 10 and have no finger above, so
  // 9 is used.
  int wrong = a + b == 10 ? 9 : a + b + 1;
  touchFinger(h, wrong);
  EXPECT_EQ(playsOf(h, "EN-5-tryagain"), 1);
  h.advance(5000);
  EXPECT_EQ(left(h), a);
  EXPECT_EQ(right(h), b);
  EXPECT_EQ(playsOf(h, "EN-5-howmanyfingers"), 1);  // only the intro prompt
}

TEST(FingersGame, TheSumBoardShowsOneSumAndATapOnAHandTakesItAway) {
  Harness h;
  h.gotoScene("scenes.numbers.5");
  while (left(h) != 2) tapLeft(h);
  while (right(h) != 3) tapRight(h);
  h.tap(L::kSumArea.cx, L::kSumArea.cy);
  h.tap(L::kSumArea.cx, L::kSumArea.cy);
  EXPECT_EQ(countNamed(h.find("scene"), "sum"), 1);
  EXPECT_EQ(h.find("sum").as<Text>()->text(), "2 + 3 = 5");
  tapLeft(h);
  EXPECT_FALSE(h.find("sum").valid());
}

// The "+ =" board reads its sum out, for the hands as they are now.
TEST(FingersGame, TheSumBoardSaysTheSum) {
  Harness h;
  h.gotoScene("scenes.numbers.5");
  h.advance(4500);
  while (left(h) != 1) tapLeft(h);
  while (right(h) != 3) tapRight(h);
  h.tap(L::kSumArea.cx, L::kSumArea.cy);
  EXPECT_EQ(lastPlay(h), "audio/numbers/5/EN-5-plus13.mp3");  // "One plus three is four."
  while (left(h) != 0) tapLeft(h);
  h.tap(L::kSumArea.cx, L::kSumArea.cy + 50);
  EXPECT_EQ(lastPlay(h), "audio/numbers/5/EN-5-plus03.mp3");
  EXPECT_EQ(h.find("sum").as<Text>()->text(), "0 + 3 = 3");
}

// Each answer finger takes touches 30 wide, the ten still apart.
TEST(FingersGame, AnswerFingersTakeTouchesThirtyWide) {
  Harness h;
  h.gotoScene("scenes.numbers.5");
  double lastRight = -1;
  for (int i = 1; i <= 10; ++i) {
    auto b = h.find("finger " + std::to_string(i))->stageBounds();
    EXPECT_GE(b.xMax - b.xMin, 28) << i;
    EXPECT_GT(b.xMin, lastRight) << i;
    lastRight = b.xMax;
  }
  int sum = left(h) + right(h);
  h.tap(L::fingerTargetX(sum) + 14, L::kFingerTargetY);  // at the area's edge, beside the drawn finger
  EXPECT_EQ(playsOf(h, "EN-5-tryagain"), 0);
  EXPECT_EQ(playsOf(h, "audio/numbers/5/EN-5-" + std::to_string(left(h)) + std::to_string(right(h)) + ".mp3"), 1);
}

TEST(FingersGame, ARightAnswerBringsOneNewQuestionAndLeavingCancelsIt) {
  Harness h;
  h.gotoScene("scenes.numbers.5");
  h.advance(4500);
  int sum = left(h) + right(h);
  touchFinger(h, sum);
  h.advance(1000);
  touchFinger(h, sum);  // again while the question is pending
  // 4300 ms after the first touch. Two plays are then the introduction's prompt and one new
  // question, and the further 5000 ms would bring out a second question had the repeated touch
  // queued one.
  h.advance(3300);
  EXPECT_EQ(playsOf(h, "EN-5-howmanyfingers"), 2);
  h.advance(5000);
  EXPECT_EQ(playsOf(h, "EN-5-howmanyfingers"), 2);

  touchFinger(h, left(h) + right(h));
  Vec2 back = centreOf(h.find("back"));
  h.tap(back.x, back.y);
  h.frames(2);
  h.advance(5000);
  EXPECT_EQ(h.scene(), "scenes.numbersMain");
  EXPECT_EQ(playsOf(h, "EN-5-howmanyfingers"), 2);
  EXPECT_EQ(h.engine().clock().droppedAfterClose(), 0u);
}

}  // namespace
}  // namespace cb::test
