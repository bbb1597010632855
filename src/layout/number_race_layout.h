#pragma once
// Number 3: the three runners, the traffic lights, the lanes, the stars and
// the cup.
#include "layout/layout_types.h"

namespace cb::layout {

struct Runner {
  const char* name;
  Sheet sheet;
  double scale, startX, y, finishX;
};
// Each finishes with its nose on the finish line (x 472), wholly on the stage.
inline constexpr Runner kRunners[3] = {
    {"elephant", {"images/numbers/3/elephantAnim.png", 125, 79, 5, 1}, 0.74, 80, 160, 424},
    {"fox", {"images/numbers/3/foxAnim.png", 150, 60, 1, 6}, 0.74, 56, 214.4, 416},
    {"camel", {"images/numbers/3/camelAnim.png", 100, 113, 3, 2}, 0.8, 72, 268.8, 432},
};

// Frame 1 lights red, 2 amber, 3 green.
inline constexpr Sheet kTrafficLightSheet{"images/numbers/3/lightsAnim.png", 40, 144, 3, 1};
// The lights stand in the sky clear of the elephant at the finish below
// them and of the next button above: a little smaller and higher than a
// race track's full-size lights.
inline constexpr double kTrafficLightW = 28, kTrafficLightH = 101, kTrafficLightY = 88;
inline constexpr double kTrafficLightX[3] = {386, 422, 458};
inline constexpr Area kTrafficLightTarget{422, 90, 100, 106};

// Lanes 1 to 3, the full width of the track.
inline constexpr Area kLanes[3] = {{240, 182, 480, 26}, {240, 222.4, 480, 42}, {240, 282.8, 480, 64}};

inline constexpr Sheet kRaceStarSheet{"images/numbers/3/starsAnim.png", 32, 30, 1, 3};
inline constexpr double kRaceStarSize = 28;
inline constexpr double kRaceStarX[3] = {144, 240, 336}, kRaceStarY[3] = {102.4, 98.4, 102.4};

inline constexpr const char* kRaceCup = "images/numbers/3/cup.png";
inline constexpr double kRaceCupW = 70, kRaceCupH = 40;
// The cup stands in the winner's lane, just behind the winner.
inline constexpr double kRaceCupBehindWinner = 4;

}  // namespace cb::layout
