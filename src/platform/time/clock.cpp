/*
 * Runs callbacks and property animations against the shared time now_, a frame at a time. Timers,
 * tweens and frame listeners sit in three vectors and draw their ids from one counter, and each
 * entry carries a token that must stay alive for it to run. Cancelling only marks an entry dead;
 * the erasing is left to sweep(), which ends each of the three per-frame passes. That keeps
 * indexes steady while a pass is calling handlers, which may add or cancel entries themselves.
 */
#include "platform/time/clock.h"

#include <algorithm>
#include <cmath>

namespace cb {

// An iterations of 0 or less repeats until cancelled, since negatives are clamped to 0 and
// fireTimers() only counts down values above 1. With 3, remaining goes 3, 2, 1 and the third
// firing ends the timer.
TimerId Clock::addTimer(TokenPtr token, double delayMs, std::function<void()> fn, int iterations,
                        Ref<DisplayObject> boundTo) {
  if (!alive(token)) return {};
  std::uint64_t id = nextId_++;
  // Remembered apart from the reference, so that an object that went later can be told from one
  // never given.
  bool bound = boundTo.valid();
  timers_.push_back({id, std::move(token), now_ + delayMs, delayMs, std::max(0, iterations),
                     std::move(fn), boundTo, bound});
  return {id};
}

// The first wait may differ from the rest: firstMs 50 and everyMs 200 give due times 50, 250 and
// 450 ms from now. The 0 makes it endless.
TimerId Clock::addTimerEvery(TokenPtr token, double firstMs, double everyMs, std::function<void()> fn) {
  if (!alive(token)) return {};
  std::uint64_t id = nextId_++;
  timers_.push_back({id, std::move(token), now_ + firstMs, everyMs, 0, std::move(fn), {}, false});
  return {id};
}

void Clock::cancel(TimerId id) {
  for (auto& t : timers_)
    if (t.id == id.value) t.dead = true;
}

bool Clock::isPending(TimerId id) const {
  for (const auto& t : timers_)
    if (t.id == id.value && !t.dead && alive(t.token)) return true;
  return false;
}

void Clock::fireTimers() {
  // Index loop: handlers may add timers (appended, first due next frame).
  std::size_t count = timers_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Timer* t = &timers_[i];
    if (t->dead || !alive(t->token)) continue;
    if (t->hasBound && !t->bound.valid()) {
      t->dead = true;
      continue;
    }
    // The small tolerance keeps rounding in the summed frame times from pushing a timer to the
    // next frame.
    if (now_ + 1e-6 < t->due) continue;
    // Marked before the handler runs, so isPending() is already false inside the last call.
    if (t->remaining == 1) t->dead = true;
    else {
      // The next due time builds on the old one, not on now_, so lateness does not add up. With a
      // delay of 100 and due at 100, a frame at 350 fires once and sets due to 200; the following
      // frames catch up one firing each.
      if (t->remaining > 1) --t->remaining;
      // A late frame does not make it fire twice: once per frame at most.
      t->due += t->delay;
    }
    auto fn = t->fn;  // the handler may grow timers_ and move the entry
    fn();
  }
  sweep();
}

TweenId Clock::addTween(TokenPtr token, Ref<DisplayObject> target, TweenTo to, double timeMs,
                        std::function<void()> onComplete, double delayMs, Easing easing) {
  if (!alive(token) || !target.valid()) return {};
  std::uint64_t id = nextId_++;
  tweens_.push_back({id, std::move(token), target, to, {}, now_ + delayMs, timeMs, false, easing,
                     std::move(onComplete)});
  return {id};
}

void Clock::cancel(TweenId id) {
  for (auto& t : tweens_)
    if (t.id == id.value) t.dead = true;
}

bool Clock::isRunning(TweenId id) const {
  for (const auto& t : tweens_)
    if (t.id == id.value && !t.dead && alive(t.token) && t.target.valid()) return true;
  return false;
}

namespace {

// Maps progress 0..1 to eased progress, with both ends fixed. At 0.5 OutQuad gives 0.75; InOutQuad
// gives 0.125 at 0.25 and 0.875 at 0.75.
double ease(Easing e, double p) {
  switch (e) {
    case Easing::OutQuad:
      return 1 - (1 - p) * (1 - p);
    case Easing::InOutQuad:
      return p < 0.5 ? 2 * p * p : 1 - 2 * (1 - p) * (1 - p);
    case Easing::Linear:
      break;
  }
  return p;
}

// Records start values only for the properties the tween sets. Without a mask the mask fields stay
// unset, and applyTween() then skips them.
void capture(const DisplayObject& o, const TweenTo& to, TweenTo& from) {
  if (to.x) from.x = o.x;
  if (to.y) from.y = o.y;
  if (to.xScale) from.xScale = o.xScale;
  if (to.yScale) from.yScale = o.yScale;
  if (to.rotation) from.rotation = o.rotation;
  if (to.alpha) from.alpha = o.alpha;
  if (const Mask* m = o.mask()) {
    if (to.maskX) from.maskX = m->x;
    if (to.maskY) from.maskY = m->y;
  }
}

void applyTween(DisplayObject& o, const TweenTo& from, const TweenTo& to, double p) {
  auto mix = [p](const std::optional<double>& a, const std::optional<double>& b, double& out) {
    if (a && b) out = *a + (*b - *a) * p;
  };
  mix(from.x, to.x, o.x);
  mix(from.y, to.y, o.y);
  mix(from.xScale, to.xScale, o.xScale);
  mix(from.yScale, to.yScale, o.yScale);
  mix(from.rotation, to.rotation, o.rotation);
  mix(from.alpha, to.alpha, o.alpha);
  if (Mask* m = o.mask()) {
    mix(from.maskX, to.maskX, m->x);
    mix(from.maskY, to.maskY, m->y);
  }
}

}  // namespace

void Clock::advanceTweens() {
  std::size_t count = tweens_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Tween* t = &tweens_[i];
    if (t->dead || !alive(t->token)) continue;
    DisplayObject* o = t->target.get();
    if (!o) {
      // onComplete is not called in this case.
      t->dead = true;  // the target went: end quietly
      continue;
    }
    if (now_ + 1e-6 < t->start) continue;
    if (!t->started) {
      // Start values are read when the delay is over, not when the tween is added, so changes made
      // to the object meanwhile are respected.
      capture(*o, t->to, t->from);
      t->started = true;
    }
    // A time of 0 or less jumps straight to the end and avoids dividing by zero. Otherwise, a
    // start of 1000 and time of 200 give 0.25 at 1050; the clamp stops a late frame overshooting.
    double p = t->time <= 0 ? 1 : std::clamp((now_ - t->start) / t->time, 0.0, 1.0);
    applyTween(*o, t->from, t->to, ease(t->easing, p));
    if (p >= 1) {
      t->dead = true;
      // Moved out first because the callback may add tweens, which can reallocate tweens_ and
      // leave t dangling. t must not be used after the call.
      auto done = std::move(t->onComplete);
      if (done) done();
    }
  }
  sweep();
}

FrameListenerId Clock::addFrameListener(TokenPtr token, std::function<void()> fn,
                                        Ref<DisplayObject> boundTo) {
  if (!alive(token)) return {};
  std::uint64_t id = nextId_++;
  bool bound = boundTo.valid();
  listeners_.push_back({id, std::move(token), std::move(fn), boundTo, bound});
  return {id};
}

void Clock::remove(FrameListenerId id) {
  for (auto& l : listeners_)
    if (l.id == id.value) l.dead = true;
}

void Clock::runFrameListeners() {
  std::size_t count = listeners_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Listener* l = &listeners_[i];
    if (l->dead || !alive(l->token)) continue;
    if (l->hasBound && !l->bound.valid()) {
      l->dead = true;
      continue;
    }
    // Copied for the same reason as in fireTimers(): a handler that adds a listener can move the
    // entry being run.
    auto fn = l->fn;
    fn();
  }
  sweep();
}

// Counting has to come before erasing. An entry is counted when its token died while it was
// neither cancelled nor finished, and it is erased in the same call, so it is never counted twice.
void Clock::sweep() {
  // Entries whose object went end quietly anyway; the rest were left
  // running by their scene.
  auto swallowed = [](const auto& e) { return !e.dead && !alive(e.token) && (!e.hasBound || e.bound.valid()); };
  droppedAfterClose_ += std::size_t(std::count_if(timers_.begin(), timers_.end(), swallowed));
  // Tweens need their own test because they always have a target and so carry no hasBound flag.
  droppedAfterClose_ += std::size_t(std::count_if(tweens_.begin(), tweens_.end(), [](const Tween& t) {
    return !t.dead && !alive(t.token) && t.target.valid();
  }));
  droppedAfterClose_ += std::size_t(std::count_if(listeners_.begin(), listeners_.end(), swallowed));
  std::erase_if(timers_, [](const Timer& t) { return t.dead || !alive(t.token); });
  std::erase_if(tweens_, [](const Tween& t) { return t.dead || !alive(t.token); });
  std::erase_if(listeners_, [](const Listener& l) { return l.dead || !alive(l.token); });
}

std::size_t Clock::pendingTimers() const {
  return std::count_if(timers_.begin(), timers_.end(),
                       [](const Timer& t) { return !t.dead && alive(t.token); });
}
// Unlike isRunning(), this does not check the target, so a tween whose object went still counts
// until advanceTweens() marks it dead.
std::size_t Clock::runningTweens() const {
  return std::count_if(tweens_.begin(), tweens_.end(),
                       [](const Tween& t) { return !t.dead && alive(t.token); });
}
std::size_t Clock::frameListeners() const {
  return std::count_if(listeners_.begin(), listeners_.end(),
                       [](const Listener& l) { return !l.dead && alive(l.token); });
}

}  // namespace cb
