#pragma once
// Letter j: the stick figure and where its hands hold the balls.
#include "layout/layout_types.h"

namespace cb::layout {

inline constexpr Placed kJugglerPicture{"images/letters/j/stickman.png", 240, 192, 80, 180};
// The hands' wrists: the left hand's top-right corner, the right hand's top-left.
inline constexpr double kLeftWristX = 202, kRightWristX = 277, kWristY = 174;

// The basket the two spare balls lie in, drawn over the ball box's whole
// area so the child sees where to tap for a ball, also once both are out.
inline constexpr Placed kBallBasket{"images/letters/j/basket.png", 316.8, 281.6, 80, 30};

}  // namespace cb::layout
