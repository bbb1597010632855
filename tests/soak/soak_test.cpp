// A seeded random walk over every registered scene: random touches, drags
// and taps anywhere and on every touchable object (so every way out is
// taken now and then), random waits and jumps between scenes. It fails on
// a crash, on a stale handle used, and on anything of a scene left running
// after its clean (the closed scope had to swallow it).
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <map>
#include <random>

#include "harness/harness.h"

namespace cb::test {
namespace {

constexpr unsigned kSeed = 20240611;
constexpr int kFrames = 18000;  // ten minutes of play at 30 frames a second

class Walker {
 public:
  explicit Walker(Harness& h) : h_(h), dice_(kSeed) {}

  int draw(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(dice_); }
  double anywhereX() { return std::uniform_real_distribution<double>(0, 480)(dice_); }
  double anywhereY() { return std::uniform_real_distribution<double>(0, 320)(dice_); }

  void step() {
    int what = draw(1, 100);
    if (what <= 4) jump();
    else if (what <= 40) tapSomethingTouchable();
    else if (what <= 55) h_.tap(anywhereX(), anywhereY());
    else if (what <= 75) drag();
    else if (what <= 85) slideOntoSomething();
    else h_.frames(draw(1, 45));
  }

 private:
  // Through every scene id in a shuffled order, then again.
  void jump() {
    if (order_.empty()) {
      order_ = h_.engine().scenes().sceneIds();
      std::shuffle(order_.begin(), order_.end(), dice_);
    }
    h_.gotoScene(order_.back());
    order_.pop_back();
  }

  // The middle of a random hit area: buttons, hotspots, glyphs, crayons.
  bool pickTarget(Vec2& at) {
    auto areas = h_.stage().hitAreaOutlines();
    if (areas.empty()) return false;
    const auto& a = areas[std::size_t(draw(0, int(areas.size()) - 1))];
    at = {(a[0].x + a[2].x) / 2, (a[0].y + a[2].y) / 2};
    return true;
  }

  void tapSomethingTouchable() {
    Vec2 at;
    if (pickTarget(at)) h_.tap(at.x, at.y);
  }

  void drag() {
    double x = anywhereX(), y = anywhereY();
    h_.touch(TouchPhase::Began, x, y);
    int moves = draw(1, 20);
    for (int i = 0; i < moves; ++i) {
      x = std::clamp(x + draw(-40, 40), -10.0, 490.0);
      y = std::clamp(y + draw(-40, 40), -10.0, 330.0);
      h_.touch(TouchPhase::Moved, x, y);
    }
    h_.touch(draw(1, 10) == 1 ? TouchPhase::Cancelled : TouchPhase::Ended, x, y);
  }

  void slideOntoSomething() {
    Vec2 at;
    if (!pickTarget(at)) return;
    h_.touch(TouchPhase::Began, anywhereX(), anywhereY());
    h_.touch(TouchPhase::Moved, at.x, at.y);
    h_.touch(TouchPhase::Ended, at.x, at.y);
  }

  Harness& h_;
  std::mt19937 dice_;
  std::vector<std::string> order_;
};

TEST(Soak, RandomPlayOverEverySceneLeavesNothingBehind) {
  Harness h;
  Walker walker(h);
  Clock& clock = h.engine().clock();
  SceneManager& scenes = h.engine().scenes();

  std::map<std::string, int> visits;
  std::map<std::string, std::size_t> leftRunning;
  std::string current = scenes.currentId();
  TokenPtr token = scenes.currentScope() ? scenes.currentScope()->token() : nullptr;
  int switches = scenes.switches();
  std::size_t dropped = clock.droppedAfterClose();

  while (h.engine().frameCount() < kFrames) {
    walker.step();
    if (scenes.switches() != switches) {
      // The old scene's scope is closed; let the clock sweep once, then see
      // whether it had to swallow anything of the old scene.
      ASSERT_TRUE(!token || !token->open) << current;
      h.frames(1);
      std::size_t now = clock.droppedAfterClose();
      if (now != dropped) leftRunning[current] += now - dropped;
      dropped = now;
      switches = scenes.switches();
      current = scenes.currentId();
      token = scenes.currentScope() ? scenes.currentScope()->token() : nullptr;
      ++visits[current];
    }
    ASSERT_EQ(h.stage().staleRefUses(), 0) << "in " << current;
  }

  for (const auto& [id, n] : leftRunning)
    ADD_FAILURE() << id << " left " << n << " timers/tweens/listeners running after its clean";
  for (const auto& id : scenes.sceneIds()) EXPECT_GT(visits[id], 0) << id << " never visited";
}

}  // namespace
}  // namespace cb::test
