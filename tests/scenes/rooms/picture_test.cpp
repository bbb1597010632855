// The picture room: waves of balloons that rise away or pop, and birdsong.
#include <gtest/gtest.h>

#include <set>

#include "layout/picture_layout.h"
#include "scenes/scene_test_util.h"

namespace cb::test {
namespace {

namespace L = layout;

// Drives the picture room with touches and clock time, then reads the outcome from the display
// tree, the mixer's record and the stale-handle counter. Every test builds its own PictureScene,
// whose seeded dice make the waves repeatable, and works on one layer where a string and its
// balloon are neighbours. Handles taken before a tap or a wait are kept, and their turning invalid
// shows that a balloon is gone.
struct PictureScene {
  Harness h;
  PictureScene() {
    // Seeding comes before the scene opens, because the first wave is already in the layer when
    // this constructor returns.
    h.engine().dice().seed(5);
    h.gotoScene("scenes.picture");
  }
  // Whether nothing covers the middle of a balloon.
  bool uncovered(const Ref<DisplayObject>& b) {
    // A balloon with another one over its middle could not be popped by a tap there, so the front
    // hit must be this very balloon.
    auto hits = h.engine().stage().hitTest(centreOf(b));
    return !hits.empty() && hits.front() == b;
  }
  Ref<Group> layer() const { return h.find("balloons").as<Group>(); }
  int balloons() const { return countNamed(layer(), "balloon"); }
  int strings() const { return countNamed(layer(), "string"); }
  std::vector<Ref<DisplayObject>> balloonRefs() const {
    std::vector<Ref<DisplayObject>> out;
    for (const auto& c : layer()->children())
      if (c->name == "balloon") out.push_back(c->ref());
    return out;
  }
  // Each string stands right under its balloon in the layer.
  Ref<Rect> stringOf(const Ref<DisplayObject>& balloon) const {
    const auto& kids = layer()->children();
    // Starts at 1 because the string is read from the slot before. A balloon that is not found
    // gives an empty handle.
    for (std::size_t i = 1; i < kids.size(); ++i)
      if (kids[i]->ref() == balloon) return kids[i - 1]->ref().as<Rect>();
    return {};
  }
  // Taps the topmost balloon, which is the last one in the layer.
  void popTopmost() {
    auto refs = balloonRefs();
    Vec2 at = centreOf(refs.back());
    h.tap(at.x, at.y);
  }
};

TEST(PictureRoom, AWaveIsThirtyBalloonsOnStringsDownToTheRail) {
  PictureScene s;
  ASSERT_EQ(s.balloons(), 30);
  EXPECT_EQ(s.strings(), 30);
  for (const auto& b : s.balloonRefs()) {
    EXPECT_EQ(b->width(), 54);
    EXPECT_EQ(b->height(), 69);
    EXPECT_GE(b->x, 70);
    EXPECT_LE(b->x, 410);
    EXPECT_GE(b->y, 140);
    EXPECT_LE(b->y, 190);
    auto str = s.stringOf(b);
    ASSERT_TRUE(str);
    EXPECT_DOUBLE_EQ(str->x, b->x);
    EXPECT_DOUBLE_EQ(str->y, L::kBalloonStringBottom);
    EXPECT_DOUBLE_EQ(str->height(), L::kBalloonStringBottom - b->y);
    EXPECT_DOUBLE_EQ(str->alpha, 0.6);
  }
}

TEST(PictureRoom, PoppingTheWholeWaveBringsANewWaveAtOnce) {
  PictureScene s;
  auto first = s.balloonRefs();
  for (int i = 0; i < 29; ++i) s.popTopmost();
  EXPECT_EQ(s.balloons(), 1);
  EXPECT_EQ(s.strings(), 1);
  s.popTopmost();
  EXPECT_EQ(playsOf(s.h, "picture/balloon_pop2.mp3"), 30);
  EXPECT_EQ(s.balloons(), 30);
  for (const auto& b : first) EXPECT_FALSE(b.valid());
}

TEST(PictureRoom, ARisingBalloonTakesItsStringAlongAndCanStillBePopped) {
  PictureScene s;
  // Find a balloon on its way up.
  Ref<DisplayObject> rising;
  std::map<const DisplayObject*, double> startY;
  for (const auto& b : s.balloonRefs()) startY[b.get()] = b->y;
  for (int i = 0; i < 900 && !rising; ++i) {
    s.h.frames(1);
    // A balloon of a later wave has no entry in startY, so the lookup adds 0 for it and it could
    // count only above y = -30.
    for (const auto& b : s.balloonRefs())
      if (b->y < startY[b.get()] - 30 && s.uncovered(b)) rising = b;
  }
  ASSERT_TRUE(rising);
  auto str = s.stringOf(rising);
  // The string's top stays on the balloon's middle as both rise.
  EXPECT_NEAR(str->y - str->height(), rising->y, 1e-6);
  int before = s.balloons();
  Vec2 at = centreOf(rising);
  s.h.tap(at.x, at.y);
  EXPECT_FALSE(rising.valid());
  EXPECT_FALSE(str.valid());
  EXPECT_EQ(s.balloons(), before - 1);
  // Time runs on after the pop, so that anything still moving the dead pair would show up as a
  // stale handle use.
  s.h.advance(4000);
  EXPECT_EQ(s.h.engine().stage().staleRefUses(), 0);
}

TEST(PictureRoom, LeftAloneEveryBalloonRisesAwayAndTheNextWaveComes) {
  PictureScene s;
  auto first = s.balloonRefs();
  s.h.advance(30000 + 3500 + 100);
  for (const auto& b : first) EXPECT_FALSE(b.valid());
  // The whole first wave is gone, so whatever is counted here belongs to a later one.
  EXPECT_GT(s.balloons(), 0);
  EXPECT_EQ(playsOf(s.h, "balloon_pop2"), 0);
  // Birds sang meanwhile, one after another.
  EXPECT_GE(playsOf(s.h, "audio/picture/bird"), 10);
}

TEST(PictureRoom, LeavingWithinTheFirst200MillisecondsLeavesNoBirdsong) {
  PictureScene s;
  Vec2 back = centreOf(s.h.find("back"));
  s.h.tap(back.x, back.y);
  ASSERT_TRUE(s.h.waitForScene("classroom"));
  s.h.advance(5000);
  EXPECT_EQ(playsOf(s.h, "audio/picture/bird"), 0);
  EXPECT_EQ(s.h.engine().clock().droppedAfterClose(), 0u);
  EXPECT_EQ(s.h.engine().stage().staleRefUses(), 0);
}

}  // namespace
}  // namespace cb::test
