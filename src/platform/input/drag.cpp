/*
 * Moves an object along with a touch and finds the target a point falls on. Began stores where the
 * object and the finger were, each move adds the whole travel since then, so rounding does not
 * build up, and the end clears the state and releases the focus before onDrop runs.
 */
#include "platform/input/drag.h"

#include <cmath>
#include <memory>
#include <utility>

#include "platform/input/events.h"
#include "platform/input/input.h"

namespace cb {
namespace {

struct DragState {
  bool dragging = false;
  Vec2 startPos;    // object position when the touch began
  Vec2 startTouch;  // the touch's start, stage units
};

// A stage distance turned into the parent's units (rotation and scale of
// the parent undone, its offset ignored).
Vec2 toParentUnits(const DisplayObject& o, Vec2 stageDelta) {
  // Under a parent scaled by 2, a travel of 10 stage units becomes 5. Without a parent, or with
  // one that cannot be inverted, the stage distance is used as it is.
  Affine inv;
  Group* parent = o.parent();
  if (!parent || !parent->worldTransform().invert(inv)) return stageDelta;
  return {inv.a * stageDelta.x + inv.c * stageDelta.y, inv.b * stageDelta.x + inv.d * stageDelta.y};
}

}  // namespace

void makeDraggable(Input& input, Ref<DisplayObject> object, DragHandlers handlers) {
  // Shared, so copies of the handler work on one state.
  auto state = std::make_shared<DragState>();
  object->onTouch([&input, object, state, handlers = std::move(handlers)](const TouchEvent& e) {
    if (!object) return true;
    switch (e.phase) {
      case TouchPhase::Began:
        state->dragging = true;
        state->startPos = {object->x, object->y};
        state->startTouch = {e.x, e.y};
        input.setFocus(object, e.id);
        object->toFront();
        if (handlers.onBegin) handlers.onBegin();
        break;
      case TouchPhase::Moved:
        if (state->dragging) {
          Vec2 d = toParentUnits(*object, {e.x - state->startTouch.x, e.y - state->startTouch.y});
          object->setPosition(state->startPos.x + d.x, state->startPos.y + d.y);
        }
        break;
      case TouchPhase::Ended:
      case TouchPhase::Cancelled:
        if (state->dragging) {
          state->dragging = false;
          input.setFocus({}, e.id);
          if (handlers.onDrop) handlers.onDrop({object->x, object->y});
        }
        break;
    }
    return true;
  });
}

int snapTarget(Vec2 p, const std::vector<Vec2>& centres, double tolerance,
               const std::function<bool(int index)>& accepts) {
  // Earlier entries win: with centres at x 0 and 8 on one row, tolerance 5 and p at 4, index 0 is
  // returned unless accepts refuses it.
  for (int i = 0; i < int(centres.size()); ++i) {
    const Vec2& c = centres[i];
    if (std::abs(p.x - c.x) <= tolerance && std::abs(p.y - c.y) <= tolerance && (!accepts || accepts(i))) return i;
  }
  return -1;
}

}  // namespace cb
