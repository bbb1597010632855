// Letter m: the hat, the face and the moustache, driven headless.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "layout/letter_m_layout.h"
#include "platform/dice.h"
#include "scenes/scene_test_util.h"

namespace cb::test {
namespace {

int frameOf(Harness& h, const std::string& name) { return std::stoi(h.find(name)->id); }

TEST(LetterM, TouchingAPieceAlwaysChangesItWithinItsFrames) {
  Harness h;
  h.gotoScene("scenes.letters.m");
  ASSERT_TRUE(h.find("hat").valid());
  struct Case {
    const char* name;
    int first, last;
  } cases[] = {{"face", 12, 19}, {"moustache", 2, 11}};
  for (const auto& c : cases) {
    std::set<int> seen;
    for (int i = 0; i < 60; ++i) {
      int before = frameOf(h, c.name);
      EXPECT_GE(before, c.first);
      EXPECT_LE(before, c.last);
      seen.insert(before);
      Vec2 at = centreOf(h.find(c.name));
      h.tap(at.x, at.y);
      EXPECT_NE(frameOf(h, c.name), before) << c.name << " " << i;
    }
    EXPECT_EQ(int(seen.size()), c.last - c.first + 1) << c.name;
  }
  EXPECT_EQ(h.stage().staleRefUses(), 0);
}

TEST(LetterM, TheMoustacheStaysOverANewFace) {
  Harness h;
  h.gotoScene("scenes.letters.m");
  auto layer = h.find("moustache picture").as<Group>();
  ASSERT_TRUE(layer);
  for (int i = 0; i < 5; ++i) {
    Vec2 at = centreOf(h.find("face"));
    h.tap(at.x, at.y - 20);
    EXPECT_EQ(layer->child(layer->numChildren() - 1)->name, "moustache");
  }
  // Face 13 stands further left than the others.
  for (int i = 0; i < 80 && frameOf(h, "face") != 13; ++i) {
    Vec2 at = centreOf(h.find("face"));
    h.tap(at.x, at.y - 20);
  }
  if (frameOf(h, "face") == 13) {
    EXPECT_DOUBLE_EQ(h.find("face")->x, 230.4);
  }
}

// Face 19 followed by a draw of 19 wraps to face 12. The engine's dice are
// seeded so that exactly this happens: the scene draws the face, then the
// moustache, then the face for the touch.
TEST(LetterM, ADrawEqualToTheLastFaceWrapsToTheFirst) {
  std::uint32_t seed = 1;
  for (;; ++seed) {
    Dice d(seed);
    int face = d.between(12, 19);
    d.between(2, 11);
    if (face == 19 && d.between(12, 19) == 19) break;
  }
  Harness h;
  h.engine().dice().seed(seed);
  h.gotoScene("scenes.letters.m");
  ASSERT_EQ(frameOf(h, "face"), 19);
  Vec2 at = centreOf(h.find("face"));
  h.tap(at.x, at.y - 20);
  EXPECT_EQ(frameOf(h, "face"), 12);
}

// The shorter faces end above the moustache's top: the head behind them
// fills between, so no moustache hangs in the air below a chin.
TEST(LetterM, TheHeadLiesBehindAndFillsBetweenEveryFaceAndTheMoustache) {
  Harness h;
  h.gotoScene("scenes.letters.m");
  auto layer = h.find("moustache picture").as<Group>();
  ASSERT_TRUE(layer);
  EXPECT_EQ(layer->child(0)->name, "head");
  layout::Area head = layout::kMoustacheHead.area();
  auto hat = h.find("hat");
  EXPECT_LE(head.top(), hat->y + layout::kMoustacheFrames[0].h / 2.0) << "the head starts under the hat";
  for (int f = layout::kFirstFace; f <= layout::kLastFace; ++f) {
    double faceBottom = layout::kFaceTopY + layout::kMoustacheFrames[f - 1].h * layout::kFaceScale;
    EXPECT_LE(head.top(), layout::kFaceTopY) << f;
    EXPECT_GE(head.bottom(), std::max(faceBottom, layout::kMoustacheTopY + 34)) << f;
  }
  EXPECT_LE(head.left(), layout::kMoustacheX - 40);
  EXPECT_GE(head.right(), layout::kMoustacheX + 40);
}

// Every swap of the face or the moustache plays a funny sound, never the
// same one twice running.
TEST(LetterM, EverySwapPlaysAFunnySound) {
  Harness h;
  h.gotoScene("scenes.letters.m");
  std::vector<std::string> heard;
  for (int i = 0; i < 20; ++i) {
    Vec2 at = centreOf(h.find(i % 2 ? "face" : "moustache"));
    if (i % 2) at.y -= 20;  // the face above the moustache
    h.tap(at.x, at.y);
    std::string last;
    for (const auto& r : h.mixer().log())
      if (r.op == "play" && r.path.find("letterM/funny") != std::string::npos) last = r.path;
    ASSERT_FALSE(last.empty());
    heard.push_back(last);
  }
  EXPECT_EQ(playsOf(h, "letterM/funny"), 20);
  for (std::size_t i = 1; i < heard.size(); ++i) EXPECT_NE(heard[i], heard[i - 1]);
}

}  // namespace
}  // namespace cb::test
