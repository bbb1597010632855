#pragma once
// Moves a display object along a fixed point list, one point per displayed
// frame (a rocket's flight, a butterfly's loop). Each step reports the
// heading of the move so the caller can turn the object along its way.
#include <cstddef>
#include <functional>
#include <vector>

#include "platform/display/display.h"
#include "platform/time/clock.h"
#include "platform/types.h"

namespace cb {

class Scope;

// Angle in degrees of the vector from `to` back to `from` (atan2 of its y
// and x components, -180 to 180), rounded up to a whole degree. A picture
// drawn nose up then faces its way of travel at heading - 90.
double headingBack(Vec2 from, Vec2 to);

class PathMotion {
 public:
  struct Step {
    std::size_t index;  // 1-based index of the point just reached
    Vec2 previous;      // where the object came from
    Vec2 point;         // where it is now
    double heading;     // headingBack(previous, point)
  };
  using StepFn = std::function<void(const Step&)>;

  PathMotion() = default;
  PathMotion(const PathMotion&) = delete;
  PathMotion& operator=(const PathMotion&) = delete;

  // Starts moving `object` from point 1: on each frame it is put on the
  // next point and `onStep` runs; on the first frame after the last point
  // the motion stops and `onEnd` runs. The previous point of step 1 is the
  // object's own position. Starting again begins afresh.
  void start(Scope& scope, Ref<DisplayObject> object, std::vector<Vec2> points, StepFn onStep = {},
             std::function<void()> onEnd = {});
  // Stops at once; nothing more is called. A scene stops its motions in
  // its clean (closing the scope would end them too).
  void stop();
  bool running() const { return bool(listener_); }
  // The next point to visit, 1-based (1 before the first step).
  std::size_t index() const { return next_ + 1; }
  std::size_t size() const { return points_.size(); }

 private:
  void step();

  Scope* scope_ = nullptr;
  Ref<DisplayObject> object_;
  std::vector<Vec2> points_;
  std::size_t next_ = 0;
  StepFn onStep_;
  std::function<void()> onEnd_;
  FrameListenerId listener_;
};

}  // namespace cb
