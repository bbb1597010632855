/*
 * Turns a finger's place around a pivot into an angle and passes it to the callbacks. The angle is
 * that of the finger itself, not the change since the grab, so the first move can jump.
 */
#include "platform/input/turn_drag.h"

#include <cmath>
#include <memory>

namespace cb {

double bearingDegrees(Vec2 pivot, Vec2 p) {
  constexpr double kDegreesPerRadian = 180.0 / 3.14159265358979323846;
  // The arguments are swapped from the usual atan2 order so that 0 is up and angles grow
  // clockwise: a point straight right gives 90, one straight left gives -90, which becomes 270.
  double b = std::atan2(p.x - pivot.x, pivot.y - p.y) * kDegreesPerRadian;
  if (b < 0) b += 360;
  // A tiny negative angle plus 360 can round to exactly 360.
  if (b >= 360) b -= 360;
  return b;
}

namespace {

struct TurnState {
  TurnDrag drag;
  bool holding = false;
  bool moved = false;
  double bearing = 0;
};

}  // namespace

void attachTurnDrag(Input& input, Ref<DisplayObject> grab, TurnDrag drag) {
  auto state = std::make_shared<TurnState>();
  state->drag = std::move(drag);
  grab->onTouch([&input, grab, state](const TouchEvent& e) {
    TurnState& s = *state;
    switch (e.phase) {
      case TouchPhase::Began:
        input.setFocus(grab, e.id);
        s.holding = true;
        s.moved = false;
        s.bearing = 0;
        if (s.drag.onGrab) s.drag.onGrab();
        break;
      case TouchPhase::Moved:
        if (!s.holding) break;
        s.moved = true;
        s.bearing = bearingDegrees(s.drag.pivot, {e.x, e.y});
        if (s.drag.onTurn) s.drag.onTurn(s.bearing);
        break;
      case TouchPhase::Ended:
      case TouchPhase::Cancelled:
        input.setFocus({}, e.id);
        if (!s.holding) break;
        // Cleared before onRelease, so the callback already finds the hold ended.
        s.holding = false;
        if (s.drag.onRelease) s.drag.onRelease(s.moved, s.bearing);
        break;
    }
    return true;
  });
}

}  // namespace cb
