#pragma once
// Letter d: the sea strips, the dolphin's and the fish's sheets. The
// dolphin's snout and the fish's heads carry the sensor boxes, so the
// pictures put them there.
#include "layout/layout_types.h"

namespace cb::layout {

inline constexpr const char* kDolphinSea = "images/letters/d/sea.png";
inline constexpr int kDolphinSeaWidth = 100, kDolphinSeaHeight = 260;

// Seven frames of a dolphin swimming left, two to a row.
inline constexpr Sheet kDolphinSheet{"images/letters/d/dolphinAnim.png", 185, 80, 2, 4};
inline constexpr int kDolphinFrames = 7;
// The snout box, relative to the dolphin's centre.
inline constexpr Area kDolphinSnout{-85, 0, 10, 10};

// Three fish swimming right, one under another.
inline constexpr Sheet kDolphinFishSheet{"images/letters/d/fish.png", 60, 17, 1, 3};
// The head box, relative to a fish's centre.
inline constexpr Area kDolphinFishHead{22, 0, 16, 10};

}  // namespace cb::layout
