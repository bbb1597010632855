#pragma once
// Letter g: the golfer's sheet, the flag, the ball and the stepped ground the
// ball lands on (the course picture draws the steps where the bodies are).
#include "layout/layout_types.h"

namespace cb::layout {

// Six frames of one swing: address, back, top, down, strike, follow-through.
inline constexpr Sheet kGolferSheet{"images/letters/g/golfAnim.png", 30, 58, 6, 1};
inline constexpr Placed kGolfFlag{"images/letters/g/flag.png", 403.2, 186.8, 55, 130};
inline constexpr const char* kGolfBall = "images/letters/g/ball.png";
// The ball is drawn 8 across, larger than its body (a circle of radius 2) so
// it reads in flight; the picture hangs from a point 2 above its bottom, so
// a ball whose body rests on the grass shows resting on it too.
inline constexpr double kGolfBallSize = 8;
inline constexpr double kGolfBallAnchorY = 0.75;
// The hole, at the foot of the flag's pole (x 17 of the flag's 55).
inline constexpr double kGolfHoleX = kGolfFlag.cx - kGolfFlag.w / 2 + 17;

// Five steps of ground, each 100 by 10, by their top-left corners.
inline constexpr Anchored kGolfGround[5] = {
    {nullptr, kTopLeft, 0, 238, 100, 10},   {nullptr, kTopLeft, 100, 242, 100, 10},
    {nullptr, kTopLeft, 200, 248, 100, 10}, {nullptr, kTopLeft, 300, 254, 100, 10},
    {nullptr, kTopLeft, 400, 254, 100, 10},
};

}  // namespace cb::layout
