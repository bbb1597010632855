#pragma once
// The rising bubbles of the sea scenes (letter d, number 7): six frames.
#include "layout/layout_types.h"

namespace cb::layout {

inline constexpr Sheet kBubblesSheet{"images/numbers/7/bubbles.png", 30, 55, 6, 1};

}  // namespace cb::layout
