#pragma once
// Letter i: the island map. Four routes start from the harbour in the
// bottom-left corner (their start areas lie over their first points, which
// the map marks with rings); only route 4 ends at the treasure island.
#include "layout/layout_types.h"

namespace cb::layout {

struct RouteStart {
  Anchored area;     // top-left anchored, invisible
  double ringX, ringY;  // the route's first point, ringed on the map
};

inline constexpr RouteStart kRouteStarts[4] = {
    {{nullptr, kTopLeft, 16, 200, 40, 30}, 46.0, 219.5},
    {{nullptr, kTopLeft, 56, 212, 40, 30}, 70.0, 230.0},
    {{nullptr, kTopLeft, 64, 241, 50, 28}, 82.6, 254.9},
    {{nullptr, kTopLeft, 64, 269, 50, 28}, 81.8, 280.0},
};

inline constexpr Anchored kBoat{"images/letters/i/boat.png", kBottomCentre, 48, 268.8, 40, 40};
inline constexpr Placed kChest{"images/letters/i/chest.png", 375.36, 49.28, 144, 86};

// Where the map draws its islands clear of every route: the treasure island
// under the chest, a wooded island on the left and a rock that route 4
// circles.
inline constexpr Area kTreasureIsland{385, 66, 160, 86};
inline constexpr Area kWoodedIsland{55, 130, 84, 40};
inline constexpr Area kRock{398, 212, 26, 24};

}  // namespace cb::layout
