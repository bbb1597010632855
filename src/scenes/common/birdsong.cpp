/*
 * Plays randomly picked bird calls in a chain: sing() plays one and sets the timer for the next,
 * so cancelling timer_ breaks the chain. load() has to come first, since start() does nothing
 * without a scope.
 */
#include "scenes/common/birdsong.h"

#include <string>

namespace cb::scenes {
namespace {

constexpr int kFirstCall = 2, kLastCall = 6;  // "audio/picture/bird2.mp3" to bird6
constexpr int kMinGapMs = 300;

}  // namespace

void Birdsong::load(Scope& scope) {
  scope_ = &scope;
  for (int n = kFirstCall; n <= kLastCall; ++n)
    calls_.push_back(scope.loadSound("audio/picture/bird" + std::to_string(n) + ".mp3"));
}

void Birdsong::start(double firstMs, int maxGapMs) {
  if (!scope_) return;
  maxGapMs_ = maxGapMs;
  schedule(firstMs);
}

void Birdsong::schedule(double delayMs) {
  timer_ = scope_->timer(delayMs, [this] { sing(); });
}

void Birdsong::sing() {
  auto& dice = scope_->engine().dice();
  if (!calls_.empty()) scope_->play(calls_[std::size_t(dice.between(0, int(calls_.size()) - 1))]);
  // maxGapMs_ should be at least kMinGapMs for a valid range.
  schedule(dice.between(kMinGapMs, maxGapMs_));
}

void Birdsong::stop() {
  if (scope_) scope_->cancel(timer_);
}

void Birdsong::dispose() {
  stop();
  if (scope_)
    for (auto& s : calls_) scope_->disposeSound(s);
  calls_.clear();
}

}  // namespace cb::scenes
