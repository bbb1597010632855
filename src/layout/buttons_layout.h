#pragma once
// The generic buttons and markers every screen shares. Sizes are the files'
// own stage sizes; a scene may show a button at another size (the splash
// play button is 34 square, the music room's buttons 30).
#include "layout/layout_types.h"

namespace cb::layout {

inline constexpr Placed kBackButton{"images/generic/backBtn.png", 0, 0, 32, 32};
inline constexpr Placed kPlayButton{"images/generic/play.png", 0, 0, 34, 34};
inline constexpr Placed kCloseButton{"images/generic/close.png", 0, 0, 32, 32};
inline constexpr Placed kDrawButton{"images/generic/draw.png", 0, 0, 32, 32};
inline constexpr Placed kFaceButton{"images/generic/face.png", 0, 0, 32, 32};
// The plain round buttons a label or picture is laid on.
inline constexpr Placed kRedButton{"images/generic/red.png", 0, 0, 32, 32};
inline constexpr Placed kBlueButton{"images/generic/blueBtn.png", 0, 0, 32, 32};
// Capitalisation buttons: all capitals, first capital, all small.
inline constexpr Placed kAllCapitalsButton{"images/generic/letter1.png", 0, 0, 32, 32};
inline constexpr Placed kFirstCapitalButton{"images/generic/letter2.png", 0, 0, 32, 32};
inline constexpr Placed kAllSmallButton{"images/generic/letter3.png", 0, 0, 32, 32};
// Guide-dot marker (shown 6 to 12 units square) and the music room's dot.
inline constexpr Placed kMoveDot{"images/generic/moveDot.png", 0, 0, 12, 12};
inline constexpr Placed kRedDot{"images/generic/reddot.png", 0, 0, 18, 18};

// Back button of almost every screen: bottom-left corner at (2, 318).
inline constexpr Anchored kBackButtonPlace{"images/generic/backBtn.png", kBottomLeft, 2, 318, 32, 32};

}  // namespace cb::layout
