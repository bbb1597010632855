#pragma once
// Letter j: the stick figure and where its hands hold the balls.
#include "layout/layout_types.h"

namespace cb::layout {

inline constexpr Placed kJugglerPicture{"images/letters/j/stickman.png", 240, 192, 80, 180};
// The hands' wrists: the left hand's top-right corner, the right hand's top-left.
inline constexpr double kLeftWristX = 202, kRightWristX = 277, kWristY = 174;

// The basket the two spare balls lie in (their centres at y 288), under the
// ball box's touch area, so the child sees where to tap for a ball, also
// once both are out. Its inside is drawn behind the balls and its front
// over their lower part; both pictures share one frame, the rim at y 16.
inline constexpr Placed kBallBasket{"images/letters/j/basket.png", 316.8, 290, 84, 28};
inline constexpr const char* kBallBasketFront = "images/letters/j/basketFront.png";
inline constexpr double kBallBasketRimY = 16;

}  // namespace cb::layout
