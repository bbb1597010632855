// Letter z: a finger over the herd grows the zebras under it; letting go
// sends the frontmost away; the last one gone brings the herd back.
#include <gtest/gtest.h>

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

TEST(LetterZ, TheHerdStandsLowerZebrasInFront) {
  Harness h;
  h.gotoScene("scenes.letters.z");
  auto zebras = herd(h);
  ASSERT_EQ(zebras.size(), 23u);
  for (std::size_t i = 1; i < zebras.size(); ++i) EXPECT_LE(zebras[i - 1]->y, zebras[i]->y);
  auto first = zebraAt(h, 65, 38);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->width(), 260);
  EXPECT_EQ(first->height(), 208);
}

TEST(LetterZ, ZebrasUnderTheFingerGrowAndGoBackWhenItLeaves) {
  Harness h;
  h.gotoScene("scenes.letters.z");
  // Zebra 10 (frame 6, 204 wide) at (240, 170): reached within 51 across, 30 up or down.
  auto z10 = zebraAt(h, 240, 170);
  h.touch(TouchPhase::Began, 240 + 51, 170 - 30);
  EXPECT_EQ(z10->xScale, 1.6);
  h.touch(TouchPhase::Moved, 240 + 52, 170);
  EXPECT_EQ(z10->xScale, 1);
  h.touch(TouchPhase::Moved, 240, 170 + 31);
  EXPECT_EQ(z10->xScale, 1);
  h.touch(TouchPhase::Cancelled, 240, 170 + 31);
}

TEST(LetterZ, ReleaseBetweenZebrasStillTakesTheOneSlidOver) {
  Harness h;
  h.gotoScene("scenes.letters.z");
  auto z10 = zebraAt(h, 240, 170);
  h.touch(TouchPhase::Began, 240, 170);
  // The frontmost under (240, 170) is zebra 10 itself (frame 6 at 240,170), unless one lower covers it.
  h.touch(TouchPhase::Moved, 240, 150);
  // Over a spot no zebra reaches: nothing new is remembered.
  h.touch(TouchPhase::Moved, 180, 80);
  h.touch(TouchPhase::Ended, 180, 80);
  auto zebras = herd(h);
  EXPECT_EQ(zebras.size(), 22u);
  EXPECT_FALSE(z10.valid());
  EXPECT_EQ(playsOf(h, "audio/letters/letterZ/zebra.mp3"), 1);
  for (auto& z : zebras) EXPECT_EQ(z->xScale, 1);
  // A release with nothing remembered takes nothing more.
  h.touch(TouchPhase::Began, 180, 80);
  h.touch(TouchPhase::Ended, 180, 80);
  EXPECT_EQ(herd(h).size(), 22u);
}

TEST(LetterZ, ZebrasUnderTheCaptionCanBeTakenAndTheLastBringsTheHerdBack) {
  Harness h;
  h.gotoScene("scenes.letters.z");
  // Zebra 3 stands at (203, 320), under the caption "for Zebra".
  auto z3 = zebraAt(h, 203, 320);
  ASSERT_TRUE(z3);
  h.touch(TouchPhase::Began, 203, 296);
  h.touch(TouchPhase::Ended, 203, 296);
  EXPECT_FALSE(z3.valid());
  // Take the rest, each at its own place (the frontmost there goes first).
  int guard = 0;
  while (herd(h).size() > 1 && guard++ < 200) {
    auto zebras = herd(h);
    auto& z = zebras.back();
    double x = std::clamp(z->x, 2.0, 478.0), y = std::clamp(z->y, 2.0, 318.0);
    // Keep clear of the glyph pair in the top-left corner.
    if (x < 140 && y < 130) x = std::min(z->x + z->width() / 4, 478.0);
    h.touch(TouchPhase::Began, x, y);
    h.touch(TouchPhase::Ended, x, y);
  }
  ASSERT_EQ(herd(h).size(), 1u);
  int sounds = playsOf(h, "audio/letters/letterZ/zebra.mp3");
  auto last = herd(h)[0];
  double x = std::min(last->x + last->width() / 4, 478.0);
  h.touch(TouchPhase::Began, x, std::min(last->y, 318.0));
  h.touch(TouchPhase::Ended, x, std::min(last->y, 318.0));
  EXPECT_EQ(herd(h).size(), 23u);
  EXPECT_EQ(playsOf(h, "audio/letters/letterZ/zebra.mp3"), sounds + 1);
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
