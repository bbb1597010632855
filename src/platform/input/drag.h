#pragma once
// Dragging a picture with the finger and dropping it on a target: the
// sticker board, the jigsaw pieces. The object takes the touch's focus,
// comes to the front of its group and follows the finger; where it is let
// go is for the caller to judge (snapTarget).
#include <functional>
#include <vector>

#include "platform/display/display.h"
#include "platform/types.h"

namespace cb {

class Input;

struct DragHandlers {
  // After the object took the focus and came to the front.
  std::function<void()> onBegin;
  // When the touch ends or is cancelled, with the object's position (its
  // anchor point, in its parent's units) where it was let go.
  std::function<void(Vec2 dropAt)> onDrop;
};

// Sets the object's touch handler. "moved" puts it at its position when
// the touch began plus the finger's travel since (in the parent's units);
// every phase is handled.
void makeDraggable(Input& input, Ref<DisplayObject> object, DragHandlers handlers);

// The first of `centres` that lies within `tolerance` of `p` on both axes
// (bounds included) and that `accepts` (when given), or -1 for none.
int snapTarget(Vec2 p, const std::vector<Vec2>& centres, double tolerance,
               const std::function<bool(int index)>& accepts = {});

}  // namespace cb
