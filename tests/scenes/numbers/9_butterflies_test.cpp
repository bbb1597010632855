// Number 9: butterflies on their fixed paths, flowers, volcano and parrot,
// driven headless.
#include <gtest/gtest.h>

#include <algorithm>

#include "glyphs/tracer.h"
#include "layout/number_nine_layout.h"
#include "platform/time/path_motion.h"
#include "scenes/scene_test_util.h"

namespace cb::test {
namespace {

Vec2 flowerAt(int n) { return {layout::kNineFlowers[n - 1].cx, layout::kNineFlowers[n - 1].cy}; }

void touchButterfly(Harness& h, int n) {
  Vec2 at = centreOf(h.find("butterfly " + std::to_string(n)));
  h.tap(at.x, at.y);
}

int countNamedPrefix(Harness& h, const std::string& group, const std::string& prefix) {
  auto g = h.find(group).as<Group>();
  int n = 0;
  for (std::size_t i = 0; g && i < g->numChildren(); ++i)
    if (g->child(i)->name.rfind(prefix, 0) == 0) ++n;
  return n;
}

// Whatever frame of their wing beat they land on, both flying butterflies
// rest with their wings open; no butterfly and no flower's area is cut by
// the stage's edge.
TEST(NumberNine, ButterfliesRestWingsOpenAndWholeOnTheStage) {
  Harness h;
  h.gotoScene("scenes.numbers.9");
  for (int f = 0; f < 400; ++f) {
    h.frames(1);
    for (const char* name : {"butterfly 8", "butterfly 9"}) {
      auto b = h.find(name).as<Sprite>();
      if (!b->isPlaying()) {
        EXPECT_EQ(b->sheetFrame(), 1) << name << " at frame " << f;
      }
    }
  }
  for (int n = 1; n <= 9; ++n) {
    auto b = h.find("butterfly " + std::to_string(n))->stageBounds();
    EXPECT_TRUE(b.xMin >= 0 && b.xMax <= 480 && b.yMin >= 0 && b.yMax <= 320) << "butterfly " << n;
  }
  // Each blossom is drawn in its area with a radius of half its smaller side less 3.
  for (const auto& a : layout::kNineFlowers) EXPECT_LE(a.cy + std::min(a.w, a.h) / 2 - 3, 316) << a.cx;
}

// A counted flower wears a badge with its count until the flowers are put back.
TEST(NumberNine, ACountedFlowerIsMarkedWithItsCount) {
  Harness h;
  h.gotoScene("scenes.numbers.9");
  h.tap(flowerAt(3).x, flowerAt(3).y);
  h.tap(flowerAt(6).x, flowerAt(6).y);
  EXPECT_EQ(countNamedPrefix(h, "flowers", "flower mark"), 2);
  auto mark = h.find("flower mark").as<Group>();
  auto b = mark->stageBounds();
  const auto& three = layout::kNineFlowers[2];
  EXPECT_TRUE(b.xMin >= three.cx - three.w / 2 && b.xMax <= three.cx + three.w / 2 + 1);
  bool saysOne = false;
  for (std::size_t i = 0; i < mark->numChildren(); ++i)
    if (auto t = mark->child(i).as<Text>()) saysOne = t->text() == "1";
  EXPECT_TRUE(saysOne);
  // A butterfly counted puts the flowers back, marks gone.
  touchButterfly(h, 1);
  EXPECT_EQ(countNamedPrefix(h, "flowers", "flower mark"), 0);
}

TEST(NumberNine, TheTwoButterfliesFlyTheirFixedPathsAndLandAtHome) {
  Harness h;
  h.gotoScene("scenes.numbers.9");
  double built = h.now();
  auto paths = tracer::butterFlyPaths();
  auto nine = h.find("butterfly 9");
  auto eight = h.find("butterfly 8");
  // Butterfly 9 sets off at once, one point a frame, turned along its way;
  // butterfly 8 waits 21 frames at rest, then flies path A from its first point.
  for (std::size_t k = 1; k <= 40; ++k) {
    h.frames(1);
    EXPECT_NEAR(nine->x, paths[1][k - 1].x, 1e-9) << k;
    EXPECT_NEAR(nine->y, paths[1][k - 1].y, 1e-9) << k;
    if (k <= 21) {
      EXPECT_DOUBLE_EQ(eight->x, 94) << k;
      EXPECT_DOUBLE_EQ(eight->rotation, 200) << k;
    } else {
      EXPECT_NEAR(eight->x, paths[0][k - 22].x, 1e-9) << k;
      EXPECT_NEAR(eight->y, paths[0][k - 22].y, 1e-9) << k;
    }
  }
  EXPECT_TRUE(eight.as<Sprite>()->isPlaying());
  Vec2 prev{paths[1][38].x, paths[1][38].y}, now{paths[1][39].x, paths[1][39].y};
  EXPECT_DOUBLE_EQ(nine->rotation, headingBack(prev, now) - 60);
  // Butterfly 9 flies every point but its last (261 frames), then rests at home, wings still.
  h.frames(261 - 40);
  EXPECT_NEAR(nine->x, paths[1][260].x, 1e-9);
  h.frames(1);
  EXPECT_DOUBLE_EQ(nine->x, 422);
  EXPECT_DOUBLE_EQ(nine->y, 198);
  EXPECT_DOUBLE_EQ(nine->rotation, 0);
  EXPECT_FALSE(nine.as<Sprite>()->isPlaying());
  EXPECT_EQ(nine.as<Sprite>()->sheetFrame(), 1);  // wings open, not edge-on
  // Its restart timer sends it off again 12 seconds after the scene was built.
  h.advance(built + 12000 - h.now() - 100);
  EXPECT_DOUBLE_EQ(nine->x, 422);
  h.advance(200);
  EXPECT_NE(nine->x, 422);
}

TEST(NumberNine, TouchingOneKindPutsTheOtherBackAndCountsAfresh) {
  Harness h;
  h.gotoScene("scenes.numbers.9");
  for (int n : {1, 2, 3}) touchButterfly(h, n);
  EXPECT_EQ(playsOf(h, "EN-3-number.mp3"), 1);
  EXPECT_FALSE(h.find("butterfly 2").valid());
  h.advance(1500);  // a number said again while it plays is not started over
  h.tap(flowerAt(1).x, flowerAt(1).y);
  EXPECT_TRUE(h.find("butterfly 2").valid());
  EXPECT_EQ(playsOf(h, "EN-1-number.mp3"), 2);  // butterfly 1, then the flower
  EXPECT_FALSE(h.find("flower 1").valid());
  // Each flower counts once.
  h.tap(flowerAt(1).x, flowerAt(1).y);
  EXPECT_EQ(playsOf(h, "EN-2-number.mp3"), 1);  // only butterfly 2 said two
  h.advance(1500);
  touchButterfly(h, 4);
  EXPECT_TRUE(h.find("flower 1").valid());
  EXPECT_EQ(playsOf(h, "EN-1-number.mp3"), 3);
}

TEST(NumberNine, NineFlowersAreSaidThenCountAfreshAndAPromptFollows) {
  Harness h;
  h.gotoScene("scenes.numbers.9");
  h.advance(4500);  // past the intro prompt
  int prompts = playsOf(h, "audio/numbers/9/EN-9-count") + playsOf(h, "EN-9-volcano");
  for (int n = 1; n <= 9; ++n) {
    Vec2 at = n == 9 ? Vec2{layout::kNineFlowerNineDrawX, layout::kNineFlowerNineDrawY} : flowerAt(n);
    h.tap(at.x, at.y);
  }
  EXPECT_EQ(playsOf(h, "9-9flowers.mp3"), 1);
  EXPECT_EQ(playsOf(h, "EN-8-number.mp3"), 1);
  EXPECT_EQ(countNamedPrefix(h, "flowers", "flower "), 9);
  h.advance(4700);
  EXPECT_EQ(playsOf(h, "audio/numbers/9/EN-9-count") + playsOf(h, "EN-9-volcano"), prompts);
  h.advance(200);
  EXPECT_EQ(playsOf(h, "audio/numbers/9/EN-9-count") + playsOf(h, "EN-9-volcano"), prompts + 1);
}

TEST(NumberNine, AButterflyTouchedInFlightComesBackAtRestAndFliesOnTheNextFrame) {
  Harness h;
  h.gotoScene("scenes.numbers.9");
  h.frames(60);
  touchButterfly(h, 9);
  EXPECT_FALSE(h.find("butterfly 9").valid());
  h.advance(13000);  // its restart timer went with it
  EXPECT_FALSE(h.find("butterfly 9").valid());
  h.tap(flowerAt(2).x, flowerAt(2).y);
  // The frame that ended the tap already took it to its path's first point.
  auto nine = h.find("butterfly 9");
  ASSERT_TRUE(nine.valid());
  auto path = tracer::butterFlyPaths()[1];
  EXPECT_DOUBLE_EQ(nine->x, path[0].x);
  EXPECT_TRUE(nine.as<Sprite>()->isPlaying());
  h.frames(1);
  EXPECT_DOUBLE_EQ(nine->x, path[1].x);
  // All nine butterflies counted: said, and all back.
  for (int n = 1; n <= 9; ++n) touchButterfly(h, n);
  EXPECT_EQ(playsOf(h, "9-9butterflies.mp3"), 1);
  for (int n = 1; n <= 9; ++n) EXPECT_TRUE(h.find("butterfly " + std::to_string(n)).valid()) << n;
  EXPECT_EQ(h.stage().staleRefUses(), 0);
}

TEST(NumberNine, TheVolcanoErruptsOnceAtATimeAndTheParrotAnswers) {
  Harness h;
  h.gotoScene("scenes.numbers.9");
  h.tap(layout::kNineVolcanoX, layout::kNineVolcanoY);
  EXPECT_EQ(playsOf(h, "volcano_eruption.mp3"), 1);
  EXPECT_TRUE(h.find("volcano").as<Sprite>()->isPlaying());
  h.advance(4000);
  h.tap(layout::kNineVolcanoX, layout::kNineVolcanoY);
  EXPECT_EQ(playsOf(h, "volcano_eruption.mp3"), 1);
  h.advance(4200);
  h.tap(layout::kNineVolcanoX, layout::kNineVolcanoY);
  EXPECT_EQ(playsOf(h, "volcano_eruption.mp3"), 2);
  h.tap(layout::kNineParrot.cx, layout::kNineParrot.cy);
  EXPECT_EQ(playsOf(h, "9-prettyboy.mp3"), 1);
}

TEST(NumberNine, TheNextButtonStaysReachableOverFlowerNine) {
  Harness h;
  h.gotoScene("scenes.numbers.9");
  h.tap(452, 28);  // where flower 9's area and the next button overlap
  h.frames(2);
  EXPECT_EQ(h.scene(), "scenes.numbers.0");
}

TEST(NumberNine, TheQuietVolcanoPromptLeavesItsChannelAtFullVolume) {
  Harness h;
  h.gotoScene("scenes.numbers.9");
  int channel = 0;
  std::size_t playedAt = 0;
  for (int period = 0; period < 40 && channel == 0; ++period) {
    h.advance(15000);
    const auto& log = h.mixer().log();
    for (std::size_t i = 0; i < log.size() && channel == 0; ++i)
      if (log[i].op == "play" && log[i].path.find("EN-9-volcano.mp3") != std::string::npos)
        channel = log[i].channel, playedAt = i;
  }
  ASSERT_NE(channel, 0) << "the volcano prompt never came";
  h.advance(6000);  // the prompt has ended
  // Lowered to half for the prompt, then back to full.
  std::vector<double> volumes;
  const auto& log = h.mixer().log();
  for (std::size_t i = playedAt - 1; i < log.size(); ++i)
    if (log[i].op == "volume" && log[i].channel == channel) volumes.push_back(log[i].volume);
  ASSERT_GE(volumes.size(), 2u);
  EXPECT_DOUBLE_EQ(volumes.front(), 0.5);
  EXPECT_DOUBLE_EQ(volumes.back(), 1);
  EXPECT_DOUBLE_EQ(h.mixer().volume(channel), 1);
}

}  // namespace
}  // namespace cb::test
