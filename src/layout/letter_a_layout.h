#pragma once
// Letter a: the small aircraft strip, the two views of three 400 by 400
// panels each under it, and the two viewfinders that pan them.
#include "layout/layout_types.h"

namespace cb::layout {

// Left half: the aircraft from the side (view 1); right half: from the front (view 2).
inline constexpr Placed kAircraftStrip{"images/letters/a/planeSmall.png", 312.8, 56, 300, 48};

inline constexpr double kAircraftPanelSize = 400;
inline constexpr double kAircraftPanelX[3] = {300, 700, 1100};
inline constexpr double kAircraftPanelY = 96;
inline constexpr const char* kAircraftViews[2][3] = {
    {"images/letters/a/profile_view1.png", "images/letters/a/profile_view2.png", "images/letters/a/profile_view3.png"},
    {"images/letters/a/front_view1.png", "images/letters/a/front_view2.png", "images/letters/a/front_view3.png"}};

// Behind the panels, the same sky reaches over everything a finder's bounds
// let the panorama show: x from 0 (finders at rest) to 1288 (panorama at
// -808), y from about -192 (finders at their top) to 320. The picture is
// small (a plain gradient) and stretched to this size.
inline constexpr Anchored kAircraftSky{"images/letters/a/sky.png", kTopLeft, -10, -200, 1320, 520};
inline constexpr int kAircraftSkyFileWidth = 33, kAircraftSkyFileHeight = 52;

// A viewfinder: 62 by 34, anchored at its bottom-left corner.
inline constexpr double kFinderWidth = 62, kFinderHeight = 34;
struct FinderLimits {
  double startX, startY;  // also the left and lower bound of the anchor
  double maxX;            // right bound of the anchor
};
inline constexpr FinderLimits kFinders[2] = {{150, 84, 250}, {310, 84, 410}};
inline constexpr double kFinderMinY = 60;
// The panorama moves this many times as far as the finder, the other way.
inline constexpr double kPanoramaGain = 8;
inline constexpr double kPanoramaMinX = -808, kPanoramaMaxY = 180;

// The strip shows each view at 1/8 of the panels' size: a panorama point
// (x, y) lies on the strip at (finder start x + x / 8, 50 + y / 8), the
// spot a finder at rest frames at its top-left corner.
inline constexpr double kStripScale = 1 / kPanoramaGain;
inline constexpr double kStripOriginY = 50;

}  // namespace cb::layout
