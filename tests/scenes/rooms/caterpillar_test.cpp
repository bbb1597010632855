// The caterpillar room, driven headless.
#include <gtest/gtest.h>

#include <cmath>

#include "scenes/scene_test_util.h"

namespace cb::test {
namespace {

Ref<Sprite> caterpillar(Harness& h) { return h.find("caterpillar").as<Sprite>(); }

std::vector<Ref<Image>> fruit(Harness& h) {
  std::vector<Ref<Image>> out;
  auto layer = h.find("play layer").as<Group>();
  for (std::size_t i = 0; layer && i < layer->numChildren(); ++i)
    if (auto f = layer->child(i).as<Image>(); f && f->name == "fruit") out.push_back(f);
  return out;
}

// Runs frames with the caterpillar put far off the lawn before each one (it
// comes back to the band's top-left corner and is moved off again).
void framesAway(Harness& h, int n) {
  for (int i = 0; i < n; ++i) {
    caterpillar(h)->setPosition(-500, -500);
    h.frames(1);
  }
}

// Lines every fruit up along the bottom, clear of the middle of the lawn.
void parkFruit(Harness& h) {
  double x = 40;
  for (auto& f : fruit(h)) f->setPosition(x, 300), x += 50;
}

// Puts a fruit under the caterpillar; it is eaten in the next step.
void feed(Harness& h, const Ref<Image>& f) {
  auto c = caterpillar(h);
  f->setPosition(c->x, c->y + 4);
}

TEST(Caterpillar, CrawlsRightThenRoundTheBorderCounterClockwise) {
  Harness h;
  h.gotoScene("scenes.caterpillar");
  auto c = caterpillar(h);
  ASSERT_TRUE(c);
  EXPECT_DOUBLE_EQ(c->x, 240);
  EXPECT_DOUBLE_EQ(c->y, 160);
  EXPECT_DOUBLE_EQ(c->xScale, 0.8);
  EXPECT_TRUE(c->isPlaying());
  h.frames(10);
  EXPECT_DOUBLE_EQ(c->x, 255);
  EXPECT_DOUBLE_EQ(c->y, 160);
  // Right to the edge, then up, left along the top, down the left side.
  std::vector<double> headings;
  for (int i = 0; i < 1200; ++i) {
    h.frames(1);
    if (headings.empty() || headings.back() != c->rotation) headings.push_back(c->rotation);
  }
  ASSERT_GE(headings.size(), 5u);
  EXPECT_EQ((std::vector<double>(headings.begin(), headings.begin() + 5)), (std::vector<double>{0, -90, 180, 90, 0}));
}

TEST(Caterpillar, ATapSendsItStraightTowardsTheTappedPoint) {
  Harness h;
  h.gotoScene("scenes.caterpillar");
  auto c = caterpillar(h);
  struct Case {
    double tx, ty, rotation;
  };
  for (Case t : {Case{c->x, 250, 90}, Case{40, c->y, 180}, Case{c->x, 60, -90}, Case{c->x + 100, c->y - 100, -45}}) {
    h.tap(t.tx, t.ty);
    // It turned where the tap arrived and has taken one step since, along
    // the line to the tapped point.
    double x = c->x, y = c->y, d = std::hypot(t.tx - x, t.ty - y);
    EXPECT_NEAR(c->rotation, std::atan2(t.ty - y, t.tx - x) * 180 / M_PI, 1e-6) << t.tx << ", " << t.ty;
    EXPECT_NEAR(std::remainder(c->rotation - t.rotation, 360), 0, 5) << t.tx << ", " << t.ty;
    h.frames(2);
    // Two steps of 1.5 along the line to the tapped point.
    EXPECT_NEAR(c->x, x + 3 * (t.tx - x) / d, 1e-6);
    EXPECT_NEAR(c->y, y + 3 * (t.ty - y) / d, 1e-6);
  }
}

// The child's way to feed it: tap the fruit, and it crawls there and eats it.
TEST(Caterpillar, TappingAFruitLeadsTheCaterpillarToEatIt) {
  Harness h;
  h.gotoScene("scenes.caterpillar");
  framesAway(h, 60);
  ASSERT_EQ(fruit(h).size(), 1u);
  auto f = fruit(h)[0];
  auto c = caterpillar(h);
  c->setPosition(240, 160);
  f->setPosition(120, 250);
  h.tap(120, 250);
  int frames = 0;
  while (f.valid() && frames < 200) h.frames(1), ++frames;
  EXPECT_FALSE(f.valid());
  EXPECT_EQ(playsOf(h, "crunch"), 1);
  // 150 units at 1.5 a frame, less the reach of the two bodies.
  EXPECT_LT(frames, 100);
}

TEST(Caterpillar, FruitEverySixtyFramesAtMostEight) {
  Harness h;
  h.gotoScene("scenes.caterpillar");
  framesAway(h, 59);
  EXPECT_TRUE(fruit(h).empty());
  framesAway(h, 1);
  ASSERT_EQ(fruit(h).size(), 1u);
  auto f = fruit(h)[0];
  EXPECT_GE(f->x, 20);
  EXPECT_LE(f->x, 460);
  EXPECT_GE(f->y, 20);
  EXPECT_LE(f->y, 300);
  EXPECT_DOUBLE_EQ(f->width(), 34);
  framesAway(h, 60 * 9);
  EXPECT_EQ(fruit(h).size(), 8u);
  // One eaten; the next 60-frame tick adds one again.
  parkFruit(h);
  caterpillar(h)->setPosition(240, 160);
  feed(h, fruit(h)[0]);
  h.frames(1);
  EXPECT_EQ(fruit(h).size(), 7u);
  EXPECT_EQ(playsOf(h, "crunch"), 1);
  framesAway(h, 60);
  EXPECT_EQ(fruit(h).size(), 8u);
}

TEST(Caterpillar, TwoFruitsInOneFrameBothEatenAndSpeedCountsFromTheNextTurn) {
  Harness h;
  h.gotoScene("scenes.caterpillar");
  framesAway(h, 180);
  auto three = fruit(h);
  ASSERT_EQ(three.size(), 3u);
  parkFruit(h);
  auto c = caterpillar(h);
  c->setPosition(240, 160);  // crawling down the left side until now
  h.tap(300, 160);  // straight right: step (1.5, 0)
  feed(h, three[0]);
  feed(h, three[1]);
  h.frames(1);
  EXPECT_EQ(playsOf(h, "crunch"), 2);  // two in one frame
  feed(h, three[2]);
  h.frames(1);
  EXPECT_EQ(playsOf(h, "crunch"), 3);
  EXPECT_TRUE(fruit(h).empty());
  double x = c->x;
  h.frames(1);
  EXPECT_DOUBLE_EQ(c->x, x + 1.5);  // the old step until the next turn
  h.tap(c->x, 300);
  double y = c->y;
  h.frames(1);
  EXPECT_DOUBLE_EQ(c->y, y + 3.0);  // 1.5 + 3 x 0.5
}

TEST(Caterpillar, NeverLeavesTheBandForMoreThanAFrameAtAnySpeed) {
  Harness h;
  h.gotoScene("scenes.caterpillar");
  auto c = caterpillar(h);
  int outside = 0, longest = 0;
  for (int i = 0; i < 3000; ++i) {
    // Feed it every fruit that comes, so it keeps getting faster.
    for (auto& f : fruit(h)) feed(h, f);
    if (i % 97 == 0) h.tap(240, 160);
    h.frames(1);
    bool out = c->x < 20 || c->x > 460 || c->y < 20 || c->y > 300;
    outside = out ? outside + 1 : 0;
    longest = std::max(longest, outside);
  }
  EXPECT_GT(playsOf(h, "crunch"), 20);
  EXPECT_LE(longest, 1);
}

// The engine's dice place the fruit: the same seed, the same lawn.
TEST(Caterpillar, TheSameSeedPutsTheFruitInTheSamePlaces) {
  auto places = [](std::uint32_t seed) {
    Harness h;
    h.engine().dice().seed(seed);
    h.gotoScene("scenes.caterpillar");
    framesAway(h, 60 * 4);
    std::vector<std::pair<double, double>> out;
    for (auto& f : fruit(h)) out.push_back({f->x, f->y});
    return out;
  };
  auto first = places(5);
  ASSERT_EQ(first.size(), 4u);
  EXPECT_EQ(first, places(5));
  EXPECT_NE(first, places(6));
}

TEST(Caterpillar, LeavingWhileAFruitIsEatenHearsNoCrunch) {
  Harness h;
  h.gotoScene("scenes.caterpillar");
  framesAway(h, 60);
  ASSERT_EQ(fruit(h).size(), 1u);
  feed(h, fruit(h)[0]);  // eaten in the same frame as the back tap
  Vec2 back = centreOf(h.find("back"));
  h.tap(back.x, back.y);
  ASSERT_TRUE(h.waitForScene("classroom"));
  h.frames(30);
  EXPECT_EQ(playsOf(h, "crunch"), 0);
  EXPECT_EQ(h.engine().clock().droppedAfterClose(), 0u);
  EXPECT_EQ(h.stage().staleRefUses(), 0);
}

}  // namespace
}  // namespace cb::test
