#pragma once
// Number 0: the rocket, its pad, the stars, the spaceman and the flag.
#include "layout/layout_types.h"

namespace cb::layout {

// Frame 1 stands still; frames 2 to 5 fire the engine.
inline constexpr Sheet kRocketSheet{"images/numbers/0/rocketAnim.png", 107, 252, 5, 1};
// The body fills the frame's upper 200 units, the flame the rest.
inline constexpr double kRocketBodyHeight = 200;
// The rocket stands here at scale 0.1, nose up.
inline constexpr double kRocketPadX = 439.72, kRocketPadY = 70;
inline constexpr Area kRocketTarget{439.72, 92.8, 50, 50};

struct PulsingStar {
  double x, y, size, periodMs;
};
inline constexpr const char* kRocketStar = "images/numbers/0/star.png";
inline constexpr PulsingStar kRocketStars[] = {
    {144, 40, 12, 2000}, {240, 20, 12, 2500}, {336, 100, 12, 1500}, {422.4, 160, 10, 1000}};

inline constexpr const char* kSpaceman[2] = {"images/numbers/0/spaceman1.png", "images/numbers/0/spaceman2.png"};
inline constexpr double kSpacemanW = 70, kSpacemanH = 140, kSpacemanX = 160;
inline constexpr Placed kMoonFlag{"images/numbers/0/flag.png", 60, 153.6, 35, 90};
// Where the flight ends: the rocket's centre on the moon.
inline constexpr double kMoonLandingX = 263, kMoonLandingY = 190;

}  // namespace cb::layout
