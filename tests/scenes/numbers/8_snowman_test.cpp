// Number 8: the snowman built in order, driven headless.
#include <gtest/gtest.h>

#include <algorithm>

#include "layout/number_eight_layout.h"
#include "scenes/scene_test_util.h"

namespace cb::test {
namespace {

// A point on each piece that no other piece covers.
Vec2 onPiece(int n) {
  // Pieces are numbered from 1, the table from 0. Most are touched 4 below their centre; 7 and 8
  // need their own offsets to stay clear of their neighbours.
  const auto& p = layout::kSnowmanPieces[n - 1];
  if (n == 7) return {p.cx - 8, p.cy + 4};
  if (n == 8) return {p.cx, p.cy - 40};
  return {p.cx, p.cy + 4};
}

void touchPiece(Harness& h, int n) { h.tap(onPiece(n).x, onPiece(n).y); }

// The snowman's id is the number of the last piece put on. With no snowman on the stage the result
// is an empty string.
std::string snowmanFrame(Harness& h) {
  auto s = h.find("snowman");
  return s ? s->id : "";
}

TEST(NumberEight, PiecesGoOnInOrderOnlyAndEachIsCounted) {
  Harness h;
  h.gotoScene("scenes.numbers.8");
  // Out of order: nothing is built or counted.
  for (int n : {2, 5, 8}) touchPiece(h, n);
  EXPECT_EQ(snowmanFrame(h), "");
  EXPECT_EQ(playsOf(h, "-number.mp3"), 0);
  h.advance(1000);
  for (int n = 1; n <= 8; ++n) {
    ASSERT_TRUE(h.find("piece " + std::to_string(n)).valid()) << n;
    touchPiece(h, n);
    EXPECT_EQ(snowmanFrame(h), std::to_string(n));
    EXPECT_FALSE(h.find("piece " + std::to_string(n)).valid()) << n;
    if (n < 8) {
      EXPECT_EQ(playsOf(h, "audio/numbers/EN-" + std::to_string(n) + "-number.mp3"), 1) << n;
    }
  }
  EXPECT_EQ(playsOf(h, "8-snowmancomplete.mp3"), 1);
}

// A piece touched too early answers with a gentle "not yet", and the piece
// that comes next bounces (hops up and lands again), so the child sees it.
TEST(NumberEight, AWrongPieceSaysNotYetAndTheNextOneBounces) {
  Harness h;
  h.gotoScene("scenes.numbers.8");
  touchPiece(h, 1);
  touchPiece(h, 5);
  EXPECT_EQ(playsOf(h, "audio/numbers/8/notyet.mp3"), 1);
  const auto& two = layout::kSnowmanPieces[1];
  EXPECT_EQ(h.find("piece 5")->y, layout::kSnowmanPieces[4].cy);
  auto next = h.find("piece 2");
  double highest = two.cy;
  for (int f = 0; f < 30; ++f) {
    h.frames(1);
    highest = std::min(highest, next->y);
  }
  EXPECT_LT(highest, two.cy - 10);
  EXPECT_DOUBLE_EQ(next->y, two.cy);
  // Taken while it bounces, it goes on as ever.
  touchPiece(h, 7);
  touchPiece(h, 2);
  EXPECT_FALSE(next.valid());
  EXPECT_EQ(snowmanFrame(h), "2");
  EXPECT_EQ(playsOf(h, "audio/numbers/8/notyet.mp3"), 2);
}

// The carrot nose is 43 by 15: it takes touches over 43 by 30.
TEST(NumberEight, TheNoseTakesTouchesAboveAndBelowItsPicture) {
  Harness h;
  h.gotoScene("scenes.numbers.8");
  for (int n = 1; n <= 5; ++n) touchPiece(h, n);
  auto area = h.find("piece 6 area")->stageBounds();
  EXPECT_GE(area.yMax - area.yMin, 28);
  const auto& nose = layout::kSnowmanPieces[5];
  h.tap(nose.cx, nose.cy - 13);
  EXPECT_EQ(snowmanFrame(h), "6");
  EXPECT_FALSE(h.find("piece 6 area").valid());
}

TEST(NumberEight, OnlyTheFinishedSnowmanStartsAgain) {
  Harness h;
  h.gotoScene("scenes.numbers.8");
  for (int n = 1; n <= 3; ++n) touchPiece(h, n);
  h.tap(360, 150);  // the snowman so far ignores taps
  EXPECT_EQ(snowmanFrame(h), "3");
  for (int n = 4; n <= 8; ++n) touchPiece(h, n);
  int before = playsOf(h, "8-buildsnowman.mp3");
  // The same point that was ignored at three pieces now clears the snowman, brings all eight
  // pieces back and repeats the opening prompt.
  h.tap(360, 150);
  EXPECT_EQ(snowmanFrame(h), "");
  EXPECT_EQ(playsOf(h, "8-buildsnowman.mp3"), before + 1);
  for (int n = 1; n <= 8; ++n) EXPECT_TRUE(h.find("piece " + std::to_string(n)).valid()) << n;
  touchPiece(h, 1);
  EXPECT_EQ(snowmanFrame(h), "1");
}

TEST(NumberEight, TheIdlePromptFitsHowFarTheSnowmanIs) {
  Harness h;
  h.gotoScene("scenes.numbers.8");
  h.advance(1000 + 3000 + 15000 + 100);  // intro, intro prompt, one idle period
  EXPECT_EQ(playsOf(h, "8-buildsnowman.mp3"), 2);
  touchPiece(h, 1);
  touchPiece(h, 2);
  h.advance(15000 + 100);
  EXPECT_EQ(playsOf(h, "8-letscontinue.mp3") + playsOf(h, "8-almostdone.mp3"), 1);
  // The piece the prompt asks for hops, and lands again.
  EXPECT_LT(h.find("piece 3")->y, layout::kSnowmanPieces[2].cy);
  h.advance(700);
  EXPECT_DOUBLE_EQ(h.find("piece 3")->y, layout::kSnowmanPieces[2].cy);
  for (int n = 3; n <= 7; ++n) touchPiece(h, n);
  h.advance(15000 + 100);
  EXPECT_EQ(playsOf(h, "8-buildsnowman.mp3"), 3);
  // Leaving in the middle of the game.
  Vec2 back = centreOf(h.find("back"));
  h.tap(back.x, back.y);
  h.advance(500);
  EXPECT_EQ(h.scene(), "scenes.numbersMain");
  EXPECT_EQ(h.engine().clock().droppedAfterClose(), 0u);
}

}  // namespace
}  // namespace cb::test
