#pragma once
// The spider room: the walking spider's sheet, the large spider of the
// scare, and the web centre its walk circles and ends on.
#include "layout/layout_types.h"

namespace cb::layout {

inline constexpr Placed kSpiderBackground{"images/spider/spiderBackground.png", 240, 160, 480, 320};
// Seen from above, head down: at rotation 0 it walks towards the bottom.
inline constexpr Sheet kSpiderWalkSheet{"images/spider/spiderAnim.png", 60, 100, 4, 1};
inline constexpr Placed kScarySpider{"images/spider/spider.png", 249.6, 160, 410, 216};
inline constexpr double kWebCentreX = 224, kWebCentreY = 165;

}  // namespace cb::layout
