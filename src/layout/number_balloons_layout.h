#pragma once
// Number 4: the hot-air balloons' sheet, the cannon, its ball, the birds,
// and the four trees of the background that the child counts.
#include "layout/layout_types.h"

namespace cb::layout {

// Lower row: the four whole balloons; upper row: the same balloons popped
// (popped frame = whole frame - 4). Each frame is shown 57 by 84.
inline constexpr Sheet kBalloonsSheet{"images/numbers/4/balloons.png", 75, 109, 4, 2};
inline constexpr double kBalloonShownW = 57, kBalloonShownH = 84;

inline constexpr Placed kCannon{"images/numbers/4/cannon.png", 412.8, 300, 30, 26};
// At rotation 0 the cannon's barrel points this many degrees from the
// right, clockwise (the scene adds 160 to the bearing of the finger).
inline constexpr double kCannonBarrelDegrees = -160;
inline constexpr const char* kCannonBall = "images/numbers/4/bomb.png";
inline constexpr double kCannonBallSize = 8;

inline constexpr Placed kBirds{"images/numbers/4/birds.png", 384, 34, 90, 58};

inline constexpr Area kBalloonTrees[4] = {
    {96, 270, 40, 70}, {163.2, 270, 40, 70}, {211.2, 260, 40, 50}, {259.2, 270, 40, 70}};

}  // namespace cb::layout
