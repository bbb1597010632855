#pragma once
// Letter j: the stick figure and where its hands hold the balls.
#include "layout/layout_types.h"

namespace cb::layout {

inline constexpr Placed kJugglerPicture{"images/letters/j/stickman.png", 240, 192, 80, 180};
// The hands' wrists: the left hand's top-right corner, the right hand's top-left.
inline constexpr double kLeftWristX = 202, kRightWristX = 277, kWristY = 174;

}  // namespace cb::layout
