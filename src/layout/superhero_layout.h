#pragma once
// Letter s: the dress-up sheets and where each part stands, shared by the
// scene and its pictures.
#include "layout/layout_types.h"

namespace cb::layout {

// A sheet of equal frames on a file that may be larger than its grid.
struct DressSheet {
  const char* path;
  int frameWidth, frameHeight, frames, sheetWidth, sheetHeight;
  int framesUsed;  // the frames a touch steps through, 1 to framesUsed
  constexpr int columns() const { return sheetWidth / frameWidth; }
};

inline constexpr DressSheet kBoyBody{"images/letters/s/boysBody.png", 165, 256, 6, 512, 512, 6};
inline constexpr DressSheet kGirlBody{"images/letters/s/girlsBody.png", 150, 256, 6, 512, 512, 6};
inline constexpr DressSheet kBoyTop{"images/letters/s/boy1.png", 150, 120, 15, 600, 600, 6};
inline constexpr DressSheet kGirlTop{"images/letters/s/girls.png", 175, 200, 8, 700, 400, 6};
inline constexpr DressSheet kEyes{"images/letters/s/eyes.png", 62, 32, 5, 310, 32, 5};
inline constexpr DressSheet kMouths{"images/letters/s/mouths.png", 40, 15, 7, 280, 15, 7};

// Centres, back to front.
inline constexpr double kBoyBodyX = 182.4, kBoyBodyY = 160;
inline constexpr double kGirlBodyX = 355.2, kGirlBodyY = 160;
inline constexpr double kBoyTopX = 192, kBoyTopY = 70.4;
inline constexpr double kGirlTopX = 362.2, kGirlTopY = 127;
inline constexpr Area kGirlTopTouch{362.2, 67, 120, 80};
inline constexpr double kBoyEyesX = 192, kBoyEyesY = 86.4;
inline constexpr double kGirlEyesX = 345.6, kGirlEyesY = 89.6;  // mirrored
inline constexpr double kBoyMouthX = 192, kBoyMouthY = 115.2;
// Where the bodies, the boy's top and the mouths take touches (centre offset
// from the frame's centre, size): the bodies end above the caption and the
// boy's parts clear of the lower glyph on their left; a mouth a fingertip tall.
inline constexpr double kBodyTouchDy = -16, kBodyTouchH = 224;
inline constexpr double kBoyTouchLeftTrim = 22;
inline constexpr double kMouthTouchH = 28;
inline constexpr double kGirlMouthX = 345.6, kGirlMouthY = 118.4;  // mirrored

}  // namespace cb::layout
