#pragma once
// Letter u: the utensil sheet, the six windows and the mask they look
// through, shared by the scene and its pictures.
#include <array>

#include "layout/layout_types.h"

namespace cb::layout {

struct SheetFrame {
  int x, y, w, h;
};
inline constexpr const char* kUtensilSheet = "images/letters/u/utensils.png";
inline constexpr int kUtensilSheetW = 440, kUtensilSheetH = 380;
// Three rows of four: two rows of 110 by 115, then one of 110 by 135.
inline constexpr std::array<SheetFrame, 12> kUtensilFrames{{
    {0, 15, 110, 115},   {110, 15, 110, 115},  {220, 15, 110, 115},  {330, 15, 110, 115},
    {0, 130, 110, 115},  {110, 130, 110, 115}, {220, 130, 110, 115}, {330, 130, 110, 115},
    {0, 245, 110, 135},  {110, 245, 110, 135}, {220, 245, 110, 135}, {330, 245, 110, 135},
}};

// Window i (1 to 6): its cell's origin and its frame's top-left corner.
inline constexpr double kCellX0 = 20, kWindowX0 = 60, kWindowPitch = 64;
inline constexpr double kCellY = 172.8, kWindowY = 211.2;
inline constexpr Placed kWindowFrame{"images/letters/u/rect.png", 0, 0, 53, 53};
// The border of the window frame; the mask's opaque part fits inside it.
inline constexpr double kWindowBorder = 4;

// The part of each utensil (1 to 12) that tells it from the others, in its
// 110 by 115 window picture: the fork's tines, the spoon's bowl, the knife's
// handle under its blade, the mug's star, and so on. A window is centred
// near it, so no window shows only a grey stem or an edge.
struct TellingPart {
  double x, y;
};
inline constexpr std::array<TellingPart, 12> kUtensilTells{{
    {55, 30}, {55, 35}, {55, 85}, {45, 60}, {55, 65}, {45, 50},
    {55, 55}, {55, 70}, {55, 38}, {55, 89}, {55, 34}, {55, 55},
}};

// The mask picture; the cell shows it scaled 0.82 by 0.8.
inline constexpr Placed kItemMask{"images/letters/u/itemMask.png", 0, 0, 64, 64};
inline constexpr double kItemMaskOpaque = 58;  // the rounded square in its middle
inline constexpr double kItemMaskXScale = 0.82, kItemMaskYScale = 0.8;

}  // namespace cb::layout
