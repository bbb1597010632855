#pragma once
// Timers, tweens and per-frame listeners, run by the frame loop in a fixed
// order. Every entry belongs to a lifetime token (a scene's scope): once the
// token is closed the entry is dead and never called again, even in the
// middle of the loop that was about to call it.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/display/display.h"

namespace cb {

// Shared by a scope and everything registered through it.
struct LifetimeToken {
  bool open = true;
};
using TokenPtr = std::shared_ptr<LifetimeToken>;

struct TimerId {
  std::uint64_t value = 0;
  explicit operator bool() const { return value != 0; }
};
struct TweenId {
  std::uint64_t value = 0;
  explicit operator bool() const { return value != 0; }
};
struct FrameListenerId {
  std::uint64_t value = 0;
  explicit operator bool() const { return value != 0; }
};

// Target values of a tween; unset fields are left alone.
struct TweenTo {
  std::optional<double> x, y, xScale, yScale, rotation, alpha, maskX, maskY;
};

enum class Easing { Linear, OutQuad, InOutQuad };

class Clock {
 public:
  double now() const { return now_; }

  // Fires `fn` after `delayMs`, `iterations` times (0: for ever).
  TimerId addTimer(TokenPtr token, double delayMs, std::function<void()> fn, int iterations = 1,
                   Ref<DisplayObject> boundTo = {});
  // Fires `fn` after `firstMs`, then every `everyMs`, until cancelled.
  TimerId addTimerEvery(TokenPtr token, double firstMs, double everyMs, std::function<void()> fn);
  void cancel(TimerId id);
  bool isPending(TimerId id) const;

  TweenId addTween(TokenPtr token, Ref<DisplayObject> target, TweenTo to, double timeMs,
                   std::function<void()> onComplete = {}, double delayMs = 0,
                   Easing easing = Easing::Linear);
  void cancel(TweenId id);
  bool isRunning(TweenId id) const;

  FrameListenerId addFrameListener(TokenPtr token, std::function<void()> fn,
                                   Ref<DisplayObject> boundTo = {});
  void remove(FrameListenerId id);

  // Frame steps, in this order, once per frame.
  void setNow(double ms) { now_ = ms; }
  void fireTimers();
  void advanceTweens();
  void runFrameListeners();

  std::size_t pendingTimers() const;
  std::size_t runningTweens() const;
  std::size_t frameListeners() const;
  // Entries dropped because their scope closed while they were still live
  // (a scene whose clean left them running); the scope swallowed them.
  std::size_t droppedAfterClose() const { return droppedAfterClose_; }

 private:
  struct Timer {
    std::uint64_t id;
    TokenPtr token;
    double due, delay;
    int remaining;  // 0: for ever
    std::function<void()> fn;
    Ref<DisplayObject> bound;
    bool hasBound;
    bool dead = false;
  };
  struct Tween {
    std::uint64_t id;
    TokenPtr token;
    Ref<DisplayObject> target;
    TweenTo to, from;
    double start, time;
    bool started = false;
    Easing easing;
    std::function<void()> onComplete;
    bool dead = false;
  };
  struct Listener {
    std::uint64_t id;
    TokenPtr token;
    std::function<void()> fn;
    Ref<DisplayObject> bound;
    bool hasBound;
    bool dead = false;
  };
  static bool alive(const TokenPtr& t) { return t && t->open; }
  void sweep();

  double now_ = 0;
  std::uint64_t nextId_ = 1;
  std::vector<Timer> timers_;
  std::vector<Tween> tweens_;
  std::vector<Listener> listeners_;
  std::size_t droppedAfterClose_ = 0;
};

}  // namespace cb
