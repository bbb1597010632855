// Letter w: touches on the page bring children out of the wigwam and seat
// them row by row.
#include <gtest/gtest.h>

#include "layout/letter_w_layout.h"
#include "scenes/scene_test_util.h"

namespace cb::test {
namespace {

using namespace layout;

std::vector<Ref<Image>> children(Harness& h) {
  std::vector<Ref<Image>> out;
  auto layer = h.find("children").as<Group>();
  for (const auto& c : layer->children())
    if (c->name == "child") out.push_back(c->ref<Image>());
  return out;
}

// A spot of white page clear of glyph, caption, buttons and wigwam.
constexpr double kPageX = 200, kPageY = 120;

TEST(LetterW, TheFirstTouchBringsAChildOutTheSecondSeatsItAtTheFirstSeat) {
  Harness h;
  h.gotoScene("scenes.letters.w");
  h.tap(kPageX, kPageY);
  auto kids = children(h);
  ASSERT_EQ(kids.size(), 1u);
  EXPECT_EQ(kids[0]->x, kWigwamDoorX);
  EXPECT_EQ(kids[0]->y, kWigwamDoorY);
  EXPECT_EQ(kids[0]->width(), kKidWidth);
  EXPECT_EQ(kids[0]->height(), kKidHeight);
  EXPECT_EQ(playsOf(h, "audio/letters/letterW/laugh"), 1);

  h.tap(kPageX, kPageY);
  kids = children(h);
  ASSERT_EQ(kids.size(), 2u);
  EXPECT_EQ(kids[0]->x, 34);
  EXPECT_EQ(kids[0]->y, seatY(1));
  EXPECT_EQ(kids[0]->xScale, kSeatedScale);
  EXPECT_EQ(kids[1]->x, kWigwamDoorX);
  // A new child stands in front of the wigwam.
  auto layer = h.find("children").as<Group>();
  EXPECT_EQ(layer->children().back()->ref(), Ref<DisplayObject>(kids[1]));
  EXPECT_EQ(playsOf(h, "audio/letters/letterW/laugh"), 2);
}

TEST(LetterW, SeatsFillSevenToARowFourRowsThenStartAgainWithoutPilingUp) {
  Harness h;
  h.gotoScene("scenes.letters.w");
  // 1 + 28 touches: 28 seated, one at the door.
  for (int i = 0; i < 29; ++i) h.tap(kPageX, kPageY);
  auto kids = children(h);
  ASSERT_EQ(kids.size(), 29u);
  for (int r = 1; r <= 4; ++r)
    for (int c = 1; c <= 7; ++c) {
      auto& k = kids[std::size_t((r - 1) * 7 + c - 1)];
      EXPECT_EQ(k->x, seatX(c)) << c << "," << r;
      EXPECT_EQ(k->y, seatY(r)) << c << "," << r;
    }
  // Every seated child is whole on the stage and clear below the glyphs.
  auto glyphs = h.find("upper glyph")->stageBounds();
  for (std::size_t i = 0; i < 28; ++i) {
    auto b = kids[i]->stageBounds();
    EXPECT_GE(b.xMin, 0) << i;
    EXPECT_LE(b.xMax, 480) << i;
    EXPECT_GE(b.yMin, glyphs.yMax) << i;
    EXPECT_LE(b.yMax, 320) << i;
  }
  // The 29th child takes the first seat again; the one who sat there goes.
  h.tap(kPageX, kPageY);
  kids = children(h);
  EXPECT_EQ(kids.size(), 29u);
  int onFirstSeat = 0;
  for (const auto& k : kids) onFirstSeat += k->x == 34 && k->y == seatY(1);
  EXPECT_EQ(onFirstSeat, 1);
  for (int i = 0; i < 300; ++i) h.tap(kPageX, kPageY);
  EXPECT_EQ(children(h).size(), 29u);
  EXPECT_EQ(h.stage().staleRefUses(), 0);
}

// A face is the top 36 units of a child (at full size). Once the seats
// start over, no child drawn in front covers the face of one behind it.
TEST(LetterW, AfterTheSeatsStartOverNoChildCoversAnothersFace) {
  Harness h;
  h.gotoScene("scenes.letters.w");
  for (int i = 0; i < 1 + 28 + 10; ++i) h.tap(kPageX, kPageY);
  auto layer = h.find("children").as<Group>();
  std::vector<Ref<Image>> seated;
  for (const auto& c : layer->children())
    if (c->name == "child" && c->xScale == kSeatedScale) seated.push_back(c->ref<Image>());
  ASSERT_EQ(seated.size(), 28u);
  for (std::size_t back = 0; back < seated.size(); ++back) {
    auto face = seated[back]->stageBounds();
    face.yMax = face.yMin + 36 * kSeatedScale;
    for (std::size_t front = back + 1; front < seated.size(); ++front) {
      // Drawn later means sitting in the same row or a row nearer the bottom.
      EXPECT_GE(seated[front]->y, seated[back]->y) << front << " is drawn over " << back;
      if (seated[front]->y == seated[back]->y) continue;  // side by side
      auto b = seated[front]->stageBounds();
      bool overlaps = b.xMin < face.xMax && b.xMax > face.xMin && b.yMin < face.yMax && b.yMax > face.yMin;
      EXPECT_FALSE(overlaps) << "child " << front << " over the face of child " << back;
    }
  }
}

TEST(LetterW, TheCaptionSpellsWigwam) {
  Harness h;
  h.gotoScene("scenes.letters.w");
  EXPECT_EQ(h.find("caption").as<Text>()->text(), "for Wigwam");
}

TEST(LetterW, WithNoFreeChannelTheChildComesOutSilently) {
  Harness h;
  h.gotoScene("scenes.letters.w");
  h.mixer().reserveChannels(32);
  h.tap(kPageX, kPageY);
  EXPECT_EQ(children(h).size(), 1u);
  EXPECT_EQ(playsOf(h, "audio/letters/letterW/laugh"), 0);
}

}  // namespace
}  // namespace cb::test
