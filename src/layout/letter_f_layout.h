#pragma once
// Letter f: the firework sheet, ten bursts of different sizes on one
// 512 square, each in its own rectangle.
#include "layout/layout_types.h"

namespace cb::layout {

inline constexpr const char* kFireworkSheet = "images/letters/f/fireworks.png";
inline constexpr int kFireworkSheetSize = 512;

struct FireworkFrame {
  int x, y, w, h;  // left, top, width, height in the sheet's pixels
};

inline constexpr FireworkFrame kFireworkFrames[10] = {
    {0, 0, 120, 120},   {150, 0, 150, 150},   {360, 0, 120, 120},   {0, 120, 120, 110},  {160, 160, 120, 130},
    {340, 120, 140, 130}, {0, 230, 140, 130}, {140, 310, 180, 180}, {360, 260, 130, 120}, {380, 390, 110, 110},
};

}  // namespace cb::layout
