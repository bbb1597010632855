// Letter v: a touch on a vase grows a flower out of it.
#include <gtest/gtest.h>

#include <algorithm>

#include "layout/letter_v_layout.h"
#include "scenes/scene_test_util.h"

namespace cb::test {
namespace {

using layout::kFlowers;
using layout::kVases;

// Returns the flowers in layer order, which the first test relies on to tell from an index which
// vase a flower belongs to. A missing layer gives an empty list, so the size checks fail instead
// of the helper crashing.
std::vector<Ref<Image>> flowers(Harness& h) {
  std::vector<Ref<Image>> out;
  auto layer = h.find("flowers").as<Group>();
  if (!layer) return out;
  for (const auto& c : layer->children()) out.push_back(c->ref<Image>());
  return out;
}

// Which sheet frame a flower shows, from its source rectangle.
int frameOf(const Ref<Image>& flower) {
  // Frames count from 1 while the table counts from 0, which leaves 0 free to mean that no frame
  // matched.
  for (int f = 1; f <= 24; ++f) {
    const auto& k = kFlowers[f - 1];
    FrameRect s = flower->source();
    if (s.x == k.x && s.y == k.y && s.w == k.w && s.h == k.h) return f;
  }
  return 0;
}

TEST(LetterV, EachTouchOnAVaseGrowsOneFlowerPlacedByItsFrameAndTheNudge) {
  Harness h;
  h.gotoScene("scenes.letters.v");
  h.engine().dice().seed(3);
  for (int v = 0; v < 3; ++v) {
    auto vase = h.find("vase " + std::to_string(v + 1));
    ASSERT_TRUE(vase);
    Vec2 at = centreOf(vase);
    for (int i = 0; i < 8; ++i) h.tap(at.x, at.y);
  }
  auto grown = flowers(h);
  ASSERT_EQ(grown.size(), 24u);
  for (std::size_t i = 0; i < grown.size(); ++i) {
    // Eight taps went to each vase in turn, so flowers 0 to 7 belong to the first, 8 to 15 to the
    // second and 16 to 23 to the third.
    const auto& vase = kVases[i / 8];
    int f = frameOf(grown[i]);
    ASSERT_GE(f, 1) << "flower " << i;
    const auto& k = kFlowers[f - 1];
    EXPECT_EQ(grown[i]->width(), k.w);
    EXPECT_EQ(grown[i]->height(), k.h);
    EXPECT_EQ(grown[i]->anchor().y, 1);  // bottom centre
    double a = grown[i]->x - vase.x - k.offset, b = 320 - vase.h + 44 - grown[i]->y;
    EXPECT_GE(a, 1);
    EXPECT_LE(a, 14);
    EXPECT_GE(b, 1);
    EXPECT_LE(b, 40);
  }
  // The flowers grow behind the vases, which hide the stems' ends.
  EXPECT_EQ(h.stage().hitTest(centreOf(h.find("vase 2")))[0], h.find("vase 2"));
}

TEST(LetterV, AVaseKeepsItsNewestFlowersAndTheOthersKeepTheirs) {
  Harness h;
  h.gotoScene("scenes.letters.v");
  Vec2 first = centreOf(h.find("vase 1")), third = centreOf(h.find("vase 3"));
  // The third vase is filled first, so its flowers are the oldest in the layer and would be the
  // first to go if the limit were shared between vases.
  for (int i = 0; i < 5; ++i) h.tap(third.x, third.y);
  for (int i = 0; i < 200; ++i) h.tap(first.x, first.y);
  auto grown = flowers(h);
  EXPECT_EQ(grown.size(), 35u);  // 30 in the first vase, the third's five untouched
  int inThird = 0;
  for (const auto& f : grown) inThird += f->x > 330;
  EXPECT_EQ(inThird, 5);
  EXPECT_EQ(h.stage().staleRefUses(), 0);
}

TEST(LetterV, TheCaptionClearsTheGlyphAndFlowersStayWholeBelowItAndTheNextButton) {
  Harness h;
  h.gotoScene("scenes.letters.v");
  auto caption = h.find("caption")->stageBounds();
  EXPECT_GT(caption.xMin, h.find("lower glyph")->stageBounds().xMax);  // no more "vfor Vase"
  std::vector<DisplayObject::Bounds> above = {caption, h.find("next")->stageBounds()};
  for (int i = 0; i < 60; ++i) {
    for (const char* vase : {"vase 1", "vase 2", "vase 3"}) {
      Vec2 at = centreOf(h.find(vase));
      h.tap(at.x, std::max(at.y, 300.0));
    }
  }
  int flowers = 0;
  for (const auto& f : h.find("flowers").as<Group>()->children()) {
    ++flowers;
    auto b = f->stageBounds();
    EXPECT_GE(b.yMin, 0);
    for (const auto& o : above) {
      // Strict comparisons let a flower touch an edge: one whose top equals the caption's bottom
      // is not under it.
      bool under = b.xMin < o.xMax && b.xMax > o.xMin && b.yMin < o.yMax && b.yMax > o.yMin;
      EXPECT_FALSE(under) << "a flower at " << f->x << "," << f->y << " runs behind the caption or next";
    }
  }
  // Keeps the loop from passing on an almost empty layer, since 180 touches were made.
  EXPECT_GT(flowers, 60);
}

TEST(LetterV, LeavingWithFlowersOutLeavesNothingRunning) {
  Harness h;
  h.gotoScene("scenes.letters.v");
  Vec2 at = centreOf(h.find("vase 2"));
  h.tap(at.x, at.y);
  Vec2 back = centreOf(h.find("back"));
  h.tap(back.x, back.y);
  // Gives the scene change time to happen and any late callback the chance to be counted.
  h.frames(2);
  EXPECT_EQ(h.scene(), "scenes.lettersMain");
  EXPECT_EQ(h.engine().clock().droppedAfterClose(), 0u);
}

}  // namespace
}  // namespace cb::test
