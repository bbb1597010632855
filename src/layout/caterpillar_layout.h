#pragma once
// The caterpillar room: its lawn, the caterpillar's crawl and the fruit.
#include "layout/layout_types.h"

namespace cb::layout {

inline constexpr Placed kCaterpillarBackground{"images/caterpillar/background.jpg", 240, 160, 480, 320};
// Four frames of a crawl, facing right at rotation 0.
inline constexpr Sheet kCaterpillarSheet{"images/caterpillar/caterpillarAnim.png", 70, 46, 4, 1};
// Twenty-five fruits, five to a row.
inline constexpr Sheet kFruitSheet{"images/caterpillar/fruit.png", 34, 35, 5, 5};

}  // namespace cb::layout
