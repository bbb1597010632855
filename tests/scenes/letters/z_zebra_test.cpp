// Letter z: a finger over the herd grows the zebras under it; letting go
// sends the frontmost away; the last one gone brings the herd back.
#include <gtest/gtest.h>

#include <algorithm>

#include "layout/letter_z_layout.h"
#include "scenes/scene_test_util.h"

namespace cb::test {
namespace {

using namespace layout;

std::vector<Ref<Image>> herd(Harness& h) {
  std::vector<Ref<Image>> out;
  auto layer = h.find("herd").as<Group>();
  for (const auto& c : layer->children()) out.push_back(c->ref<Image>());
  return out;
}

Ref<Image> zebraAt(Harness& h, double x, double y) {
  for (auto& z : herd(h))
    if (z->x == x && z->y == y) return z;
  return {};
}

// Where a zebra is drawn, at rest, on the stage.
DisplayObject::Bounds drawn(const Ref<Image>& z) {
  DrawnBox b = zebraDrawnBox(std::stoi(z->id));
  return {z->x + b.left, z->y + b.top, z->x + b.right, z->y + b.bottom};
}

bool inside(const DisplayObject::Bounds& b, double x, double y) {
  return x >= b.xMin && x <= b.xMax && y >= b.yMin && y <= b.yMax;
}

// A point of the zebra that no zebra in front of it, no glyph, no button and
// not the caption covers: where a child would touch it. {-1, -1} if none.
Vec2 ownSpot(Harness& h, std::size_t index) {
  auto zebras = herd(h);
  std::vector<DisplayObject::Bounds> over;
  for (std::size_t j = index + 1; j < zebras.size(); ++j) over.push_back(drawn(zebras[j]));
  for (const char* name : {"upper glyph", "lower glyph", "caption", "back", "next"})
    over.push_back(h.find(name)->stageBounds());
  auto b = drawn(zebras[index]);
  for (double y = std::max(b.yMin + 0.5, 1.0); y <= std::min(b.yMax - 0.5, 319.0); y += 2)
    for (double x = std::max(b.xMin + 0.5, 1.0); x <= std::min(b.xMax - 0.5, 479.0); x += 2) {
      bool covered = false;
      for (const auto& o : over) covered = covered || inside(o, x, y);
      if (!covered) return {x, y};
    }
  return {-1, -1};
}

TEST(LetterZ, TheHerdStandsLowerZebrasInFrontAndNoneUnderTheLettersOrCaption) {
  Harness h;
  h.gotoScene("scenes.letters.z");
  auto zebras = herd(h);
  ASSERT_EQ(zebras.size(), 23u);
  for (std::size_t i = 1; i < zebras.size(); ++i) EXPECT_LE(zebras[i - 1]->y, zebras[i]->y);
  auto big = zebraAt(h, 143, 153);  // zebra 21, the big side view
  ASSERT_TRUE(big);
  EXPECT_EQ(big->width(), 260);
  EXPECT_EQ(big->height(), 208);
  std::vector<DisplayObject::Bounds> letters;
  for (const char* name : {"upper glyph", "lower glyph"}) letters.push_back(h.find(name)->stageBounds());
  {
    // The caption's letters: its ink's box.
    auto caption = h.find("caption").as<Text>();
    auto ink = caption->ink();
    double left = caption->x - caption->width() / 2, top = caption->y - caption->height() / 2;
    letters.push_back({left + ink.left, top + ink.top, left + ink.right, top + ink.bottom});
  }
  for (auto& z : zebras)
    for (const auto& l : letters) EXPECT_FALSE(inside(l, z->x, z->y)) << "zebra at " << z->x << "," << z->y;
}

TEST(LetterZ, OnlyTheFrontmostZebraUnderTheFingerGrowsAndGoesBackWhenItLeaves) {
  Harness h;
  h.gotoScene("scenes.letters.z");
  // Zebra 10 (frame 6, drawn 204 by 157 from its top-left) at (240, 170).
  auto z10 = zebraAt(h, 240, 170);
  auto spot = ownSpot(h, [&] {
    auto zs = herd(h);
    return std::size_t(std::find(zs.begin(), zs.end(), z10) - zs.begin());
  }());
  ASSERT_GE(spot.x, 0);
  h.touch(TouchPhase::Began, spot.x, spot.y);
  EXPECT_EQ(z10->xScale, 1.6);
  int grown = 0;
  for (auto& z : herd(h)) grown += z->xScale != 1;
  EXPECT_EQ(grown, 1);
  h.touch(TouchPhase::Moved, 460, 300);  // onto zebra 2, in front at the bottom right
  EXPECT_EQ(z10->xScale, 1);
  EXPECT_EQ(zebraAt(h, 450, 304)->xScale, 1.6);
  h.touch(TouchPhase::Cancelled, 460, 300);
}

TEST(LetterZ, ReleaseOverTheCaptionStillTakesTheZebraSlidOver) {
  Harness h;
  h.gotoScene("scenes.letters.z");
  auto z2 = zebraAt(h, 450, 304);
  h.touch(TouchPhase::Began, 460, 300);
  auto caption = centreOf(h.find("caption"));
  h.touch(TouchPhase::Moved, caption.x, caption.y);  // the caption is no zebra
  h.touch(TouchPhase::Ended, caption.x, caption.y);
  EXPECT_EQ(herd(h).size(), 22u);
  EXPECT_FALSE(z2.valid());
  EXPECT_EQ(playsOf(h, "audio/letters/letterZ/zebra.mp3"), 1);
  for (auto& z : herd(h)) EXPECT_EQ(z->xScale, 1);
  // A release with nothing remembered takes nothing more.
  h.touch(TouchPhase::Began, caption.x, caption.y);
  h.touch(TouchPhase::Ended, caption.x, caption.y);
  EXPECT_EQ(herd(h).size(), 22u);
}

// Every zebra, the backmost first, tapped on its own body where the child
// sees it; the last one brings the whole herd back with a sound.
TEST(LetterZ, EveryZebraCanBeTakenWhereItIsSeenAndTheLastBringsTheHerdBack) {
  Harness h;
  h.gotoScene("scenes.letters.z");
  auto zebras = herd(h);
  ASSERT_EQ(zebras.size(), 23u);
  for (std::size_t i = 0; i < zebras.size(); ++i) {
    auto z = herd(h)[0];  // the backmost left
    Vec2 spot = ownSpot(h, 0);
    ASSERT_GE(spot.x, 0) << "zebra at " << z->x << "," << z->y << " shows nowhere";
    h.touch(TouchPhase::Began, spot.x, spot.y);
    h.touch(TouchPhase::Ended, spot.x, spot.y);
    if (i + 1 < zebras.size()) {
      ASSERT_FALSE(z.valid()) << "tapped at " << spot.x << "," << spot.y;
      ASSERT_EQ(herd(h).size(), 22u - i);
    }
  }
  EXPECT_EQ(herd(h).size(), 23u);
  EXPECT_EQ(playsOf(h, "audio/letters/letterZ/zebra.mp3"), 23);
  EXPECT_EQ(h.stage().staleRefUses(), 0);
}

TEST(LetterZ, LeavingWithAFingerOnTheHerdLeavesNothingBehind) {
  Harness h;
  h.gotoScene("scenes.letters.z");
  h.touch(TouchPhase::Began, 240, 170);
  h.touch(TouchPhase::Moved, 250, 170);
  h.gotoScene("scenes.lettersMain");
  h.touch(TouchPhase::Ended, 250, 170);
  h.frames(3);
  EXPECT_EQ(h.scene(), "scenes.lettersMain");
  EXPECT_EQ(playsOf(h, "audio/letters/letterZ/zebra.mp3"), 0);
  EXPECT_EQ(h.stage().staleRefUses(), 0);
  EXPECT_EQ(h.engine().clock().droppedAfterClose(), 0u);
}

}  // namespace
}  // namespace cb::test
