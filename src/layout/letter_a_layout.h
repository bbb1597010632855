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
