#pragma once
// A seeded random player: touches, drags and taps anywhere and on every
// touchable object (so every way out is taken now and then), random waits
// and, unless told to stay, jumps between scenes. The soak test and the
// scene benchmark drive the engine with it; `frame` runs one frame.
#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "platform/engine.h"

namespace cb::test {

class Walker {
 public:
  Walker(Engine& engine, unsigned seed, std::function<void()> frame)
      : engine_(engine), dice_(seed), frame_(std::move(frame)) {}

  // Without jumps the walker plays the scene it is in (and where its
  // buttons lead).
  void allowJumps(bool on) { jumps_ = on; }

  void step() {
    int what = draw(1, 100);
    if (what <= 4) {
      if (jumps_) jump();
    } else if (what <= 40) {
      tapSomethingTouchable();
    } else if (what <= 55) {
      tap(anywhereX(), anywhereY());
    } else if (what <= 75) {
      drag();
    } else if (what <= 85) {
      slideOntoSomething();
    } else {
      for (int i = draw(1, 45); i > 0; --i) frame_();
    }
  }

  int draw(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(dice_); }

 private:
  double anywhereX() { return std::uniform_real_distribution<double>(0, 480)(dice_); }
  double anywhereY() { return std::uniform_real_distribution<double>(0, 320)(dice_); }

  void touch(TouchPhase phase, double x, double y) {
    engine_.input().queueTouch(phase, x, y, 0);
    frame_();
  }
  void tap(double x, double y) {
    engine_.input().queueTouch(TouchPhase::Began, x, y, 0);
    engine_.input().queueTouch(TouchPhase::Ended, x, y, 0);
    frame_();
  }

  // Through every scene id in a shuffled order, then again.
  void jump() {
    if (order_.empty()) {
      order_ = engine_.scenes().sceneIds();
      std::shuffle(order_.begin(), order_.end(), dice_);
    }
    // The grown-ups' corner opens only after its check: the walker passes it.
    if (order_.back() == "scenes.grownups") engine_.grownupsCheck().grantPass();
    engine_.scenes().gotoScene(order_.back());
    order_.pop_back();
    frame_();
  }

  // The middle of a random hit area: buttons, hotspots, glyphs, crayons.
  bool pickTarget(Vec2& at) {
    auto areas = engine_.stage().hitAreaOutlines();
    if (areas.empty()) return false;
    const auto& a = areas[std::size_t(draw(0, int(areas.size()) - 1))];
    at = {(a[0].x + a[2].x) / 2, (a[0].y + a[2].y) / 2};
    return true;
  }

  void tapSomethingTouchable() {
    Vec2 at;
    if (pickTarget(at)) tap(at.x, at.y);
  }

  void drag() {
    double x = anywhereX(), y = anywhereY();
    touch(TouchPhase::Began, x, y);
    int moves = draw(1, 20);
    for (int i = 0; i < moves; ++i) {
      x = std::clamp(x + draw(-40, 40), -10.0, 490.0);
      y = std::clamp(y + draw(-40, 40), -10.0, 330.0);
      touch(TouchPhase::Moved, x, y);
    }
    touch(draw(1, 10) == 1 ? TouchPhase::Cancelled : TouchPhase::Ended, x, y);
  }

  void slideOntoSomething() {
    Vec2 at;
    if (!pickTarget(at)) return;
    touch(TouchPhase::Began, anywhereX(), anywhereY());
    touch(TouchPhase::Moved, at.x, at.y);
    touch(TouchPhase::Ended, at.x, at.y);
  }

  Engine& engine_;
  std::mt19937 dice_;
  std::function<void()> frame_;
  std::vector<std::string> order_;
  bool jumps_ = true;
};

}  // namespace cb::test
