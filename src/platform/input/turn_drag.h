#pragma once
// Turning something by dragging it round a pivot (a clock's hand): the grab
// object holds the touch's focus from began to ended, and each move reports
// the finger's bearing seen from the pivot.
#include <functional>

#include "platform/display/display.h"
#include "platform/input/input.h"
#include "platform/types.h"

namespace cb {

// Bearing of `p` seen from `pivot`, in degrees clockwise from straight up
// (screen y grows downwards), 0 to below 360.
double bearingDegrees(Vec2 pivot, Vec2 p);

struct TurnDrag {
  Vec2 pivot;
  // The touch has begun on the grab object.
  std::function<void()> onGrab;
  // The finger has moved; its bearing from the pivot.
  std::function<void(double bearing)> onTurn;
  // The touch has ended or been cancelled; `moved` tells whether any move
  // came between, `bearing` is the last one reported (0 without a move).
  std::function<void(bool moved, double bearing)> onRelease;
};

// Gives `grab` a touch handler that drives `drag`. The handler consumes
// every phase.
void attachTurnDrag(Input& input, Ref<DisplayObject> grab, TurnDrag drag);

}  // namespace cb
