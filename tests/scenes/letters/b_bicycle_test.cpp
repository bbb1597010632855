// Letter b: the bike ride through scrolling scenery.
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "scenes/scene_test_util.h"

namespace cb::test {
namespace {

class BicycleGameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    h.engine().dice().seed(7);
    h.gotoScene("scenes.letters.b");
    h.frames(2);  // the scenery fills after 10 ms
  }
  std::vector<Ref<Image>> named(const std::string& layer, const std::string& name) {
    std::vector<Ref<Image>> out;
    auto g = h.find(layer).as<Group>();
    for (const auto& c : g->children())
      if (c->name == name) out.push_back(c->ref<Image>());
    return out;
  }
  std::vector<Ref<Image>> items() { return named("items", "item"); }
  std::vector<Ref<Image>> cars() { return named("cars", "car"); }
  std::vector<Ref<Image>> flowers() { return named("cars", "flowers"); }
  Ref<Sprite> bike() { return h.find("bike").as<Sprite>(); }
  Harness h;
};

TEST_F(BicycleGameTest, AtRestOnlyTheCarsDriveAndTheyComeBackFromTheLeft) {
  auto its = items();
  ASSERT_EQ(its.size(), 6u);
  ASSERT_EQ(cars().size(), 3u);
  EXPECT_DOUBLE_EQ(its[0]->x, -120);
  EXPECT_DOUBLE_EQ(cars()[0]->x, 10);  // left edge 0, then two frames at 5
  EXPECT_FALSE(bike()->isPlaying());
  EXPECT_EQ(bike()->sequence(), "run");
  double itemX = its[0]->x, flowerX = flowers()[0]->x;
  auto car = cars()[0];
  double carX = car->x;
  h.frames(10);
  EXPECT_DOUBLE_EQ(items()[0]->x, itemX);
  EXPECT_DOUBLE_EQ(flowers()[0]->x, flowerX);
  EXPECT_DOUBLE_EQ(car->x, carX + 50);
  // A car that reaches 540 comes back in at -240.
  bool wrapped = false;
  for (int i = 0; i < 200 && !wrapped; ++i) {
    h.frames(1);
    for (auto& c : cars())
      if (c->x == -240) wrapped = true;
  }
  EXPECT_TRUE(wrapped);
}

TEST_F(BicycleGameTest, AFingerAheadPedalsForwardAndScrollsFasterTheFurtherItIs) {
  double bx = bike()->x;
  h.touch(TouchPhase::Began, bx + 100, 120);
  EXPECT_TRUE(bike()->isPlaying());
  EXPECT_EQ(bike()->sequence(), "run");
  double lead = flowers()[0]->x;
  h.frames(1);
  EXPECT_NEAR(flowers()[0]->x, lead - 4, 1e-9);
  h.touch(TouchPhase::Moved, bx + 250, 120);
  lead = flowers()[0]->x;
  h.frames(1);
  EXPECT_NEAR(flowers()[0]->x, lead - 10, 1e-9);
  // Behind the bike: it pedals backwards and the world scrolls the other way.
  h.touch(TouchPhase::Moved, bx - 50, 120);
  EXPECT_EQ(bike()->sequence(), "reverse");
  EXPECT_TRUE(bike()->isPlaying());
  h.touch(TouchPhase::Ended, bx - 50, 120);
  EXPECT_FALSE(bike()->isPlaying());
  lead = flowers()[0]->x;
  h.frames(3);
  EXPECT_DOUBLE_EQ(flowers()[0]->x, lead);
}

// Riding on for a long while, both ways: everything on the stage moves by
// exactly the shift each frame, the flowers always cover the whole width,
// and new scenery only ever appears outside the stage.
TEST_F(BicycleGameTest, TheRideScrollsOnWithoutASeamOrAJump) {
  double bx = bike()->x;
  struct Leg {
    double finger;
    int frames;
  } legs[] = {{bx + 300, 400}, {bx - 160, 300}, {bx + 120, 200}};
  std::map<Image*, double> before;
  auto snapshot = [&] {
    before.clear();
    for (auto& i : items()) before[i.get()] = i->x;
  };
  int lastNewFrame = 0;
  for (const auto& leg : legs) {
    h.touch(TouchPhase::Began, leg.finger, 120);
    double shift = -0.04 * (leg.finger - bx);
    for (int f = 0; f < leg.frames; ++f) {
      snapshot();
      double lead = flowers()[0]->x;
      h.frames(1);
      // The lead copy moves by the shift, or by the shift and a whole round.
      double moved = flowers()[0]->x - lead - shift;
      EXPECT_TRUE(std::abs(moved) < 1e-9 || std::abs(std::abs(moved) - 960) < 1e-9) << moved;
      double lo = 1e9, hi = -1e9;
      for (auto& fl : flowers()) lo = std::min(lo, fl->x - 240), hi = std::max(hi, fl->x + 240);
      EXPECT_LE(lo, 0);
      EXPECT_GE(hi, 480);
      for (auto& i : items()) {
        auto it = before.find(i.get());
        double left = i->x, right = i->x + i->width();
        if (it != before.end()) {
          EXPECT_NEAR(left, it->second + shift, 1e-9);
        } else {
          EXPECT_TRUE(left >= 480 || right <= 0) << "new item at " << left;
          int frame = std::stoi(i->id);
          EXPECT_NE(frame, lastNewFrame);
          lastNewFrame = frame;
        }
      }
    }
    h.touch(TouchPhase::Ended, leg.finger, 120);
  }
  EXPECT_EQ(items().size(), 6u);
}

TEST_F(BicycleGameTest, LeavingMidRideStopsTheScrolling) {
  h.touch(TouchPhase::Began, 400, 120);
  h.frames(5);
  Vec2 back = centreOf(h.find("back"));
  h.touch(TouchPhase::Ended, 400, 120);
  h.tap(back.x, back.y);
  EXPECT_TRUE(h.waitForScene("scenes.lettersMain"));
  h.frames(3);
  EXPECT_EQ(h.engine().stage().staleRefUses(), 0);
  EXPECT_FALSE(h.find("items").valid());
}

// The bell rings as the ride starts, not for each move of the finger; a
// new ride rings again.
TEST_F(BicycleGameTest, TheBellRingsWhenTheBikeStarts) {
  h.touch(TouchPhase::Began, 400, 150);
  EXPECT_EQ(playsOf(h, "letterB/bell.mp3"), 1);
  for (int i = 0; i < 20; ++i) h.touch(TouchPhase::Moved, 400 - i * 15, 150);
  h.touch(TouchPhase::Ended, 100, 150);
  EXPECT_EQ(playsOf(h, "letterB/bell.mp3"), 1);
  h.frames(10);
  h.touch(TouchPhase::Began, 300, 150);
  h.touch(TouchPhase::Ended, 300, 150);
  EXPECT_EQ(playsOf(h, "letterB/bell.mp3"), 2);
}

}  // namespace
}  // namespace cb::test
