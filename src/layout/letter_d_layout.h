#pragma once
// Letter d: the sea strips, the dolphin's and the fish's sheets, and the
// outlines that catch: the dolphin's head (snout to just behind the eye)
// and a fish's whole body, as drawn in their frames.
#include "layout/layout_types.h"

namespace cb::layout {

inline constexpr const char* kDolphinSea = "images/letters/d/sea.png";
inline constexpr int kDolphinSeaWidth = 100, kDolphinSeaHeight = 260;

// Seven frames of a dolphin swimming left, two to a row.
inline constexpr Sheet kDolphinSheet{"images/letters/d/dolphinAnim.png", 185, 80, 2, 4};
inline constexpr int kDolphinFrames = 7;
// The head, a convex outline relative to the dolphin's centre.
inline constexpr Pivot kDolphinHead[7] = {{-88.5, 1},   {-62.5, -15}, {-48.5, -24}, {-32.5, -27},
                                          {-32.5, 22},  {-52.5, 16},  {-80.5, 6}};
// The dolphin's ink reaches this far below its centre (the lower flipper).
inline constexpr double kDolphinReachBelow = 35;

// Three fish swimming right, one under another.
inline constexpr Sheet kDolphinFishSheet{"images/letters/d/fish.png", 60, 17, 1, 3};
// A fish's body from tail to nose, relative to its centre.
inline constexpr Area kDolphinFishBody{3.5, 0, 51, 13};

}  // namespace cb::layout
