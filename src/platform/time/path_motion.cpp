/*
 * Walks an object along a point list from one per-frame listener: start() drops any earlier
 * listener and registers step(), which visits one point a frame and ends the motion once the list
 * runs out.
 */
#include "platform/time/path_motion.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "platform/scene/scope.h"

namespace cb {

double headingBack(Vec2 from, Vec2 to) {
  return std::ceil(std::atan2(from.y - to.y, from.x - to.x) * 180 / std::numbers::pi);
}

void PathMotion::start(Scope& scope, Ref<DisplayObject> object, std::vector<Vec2> points, StepFn onStep,
                       std::function<void()> onEnd) {
  stop();
  scope_ = &scope;
  object_ = object;
  points_ = std::move(points);
  next_ = 0;
  onStep_ = std::move(onStep);
  onEnd_ = std::move(onEnd);
  listener_ = scope.onFrame([this] { step(); });
}

void PathMotion::stop() {
  // The id is cleared even when the scope is already closed, so running() turns false either way.
  if (listener_ && scope_ && scope_->isOpen()) scope_->remove(listener_);
  listener_ = {};
}

void PathMotion::step() {
  if (!object_) {
    stop();
    return;
  }
  if (next_ >= points_.size()) {
    stop();
    // The callback may start a new motion; take it out first.
    if (auto end = std::move(onEnd_)) end();
    return;
  }
  Vec2 previous = next_ == 0 ? Vec2{object_->x, object_->y} : points_[next_ - 1];
  Vec2 point = points_[next_];
  ++next_;
  object_->setPosition(point.x, point.y);
  // next_ is already raised, so points_[0] is reported as index 1.
  if (onStep_) onStep_({next_, previous, point, headingBack(previous, point)});
}

}  // namespace cb
