#pragma once
// Number 1: the big apple eaten in bites, the small apple on its tree, and
// the animals of the orchard that answer when found.
#include "layout/layout_types.h"

namespace cb::layout {

// Frame 1 is the whole apple, frames 2 to 4 after one to three bites.
inline constexpr Sheet kAppleSheet{"images/numbers/1/appleAnim.png", 160, 192, 4, 1};
inline constexpr Area kBigApple{240, 160, 160, 192};
// Hangs in the left tree and falls 156 to the grass.
inline constexpr Placed kSmallApple{"images/numbers/1/apple.png", 100, 128, 30, 25};
inline constexpr double kSmallAppleFall = 156;
inline constexpr double kSmallAppleTouchW = 36, kSmallAppleTouchH = 34;
inline constexpr double kAppleTreeX = 104, kAppleTreeGround = 300, kAppleTreeHeight = 200;

// Hotspots over the animals drawn in the orchard.
inline constexpr Area kOrchardBird{386.88, 220.8, 40, 40};
inline constexpr Area kOrchardCat{432, 185.6, 40, 40};
// The horse stands a little in from the right edge, whole on the stage and
// clear of the next button; its hotspot covers it.
inline constexpr Area kOrchardHorse{438, 60, 52, 44};

}  // namespace cb::layout
