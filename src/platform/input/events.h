#pragma once
// Touch and tap events as the scenes see them.
#include "platform/display/display.h"

namespace cb {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

struct TouchEvent {
  TouchPhase phase = TouchPhase::Began;
  double x = 0, y = 0;            // stage units
  double xStart = 0, yStart = 0;  // where the touch began
  int id = 0;                     // 0 for the mouse and for single touch
  Ref<DisplayObject> target;      // the object whose handler is called
  // The object receiving it took this touch's began: what leads to another
  // scene on "ended" acts only then, so a drag or a game's touch that ends
  // on it never leaves by accident.
  bool startedHere = false;
};

struct TapEvent {
  double x = 0, y = 0;
  int numTaps = 1;
  Ref<DisplayObject> target;
};

const char* phaseName(TouchPhase phase);

}  // namespace cb
