#pragma once
// Splash screen: the school picture, the company line and the play button.
#include "layout/layout_types.h"

namespace cb::layout {

inline constexpr Placed kSplashPicture{"images/splash.jpg", 240, 160, 480, 320};
// 6 units from the right edge and 12 from the bottom.
inline constexpr Anchored kCompanyInfo{"images/companyInfo.png", kMiddleRight, 474, 308, 180, 12};
// 47 % of the stage width, 60 % of its height; the picture keeps this spot clear.
inline constexpr Placed kSplashPlayButton{"images/generic/play.png", 225.6, 192, 34, 34};

}  // namespace cb::layout
