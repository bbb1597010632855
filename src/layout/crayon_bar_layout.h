#pragma once
// The 24-colour crayon palette and the crayon bar along the bottom edge
// (letter c game, colouring book). The notebook shows the same picture
// turned upright (notebook_layout.h).
#include <array>

#include "layout/layout_types.h"

namespace cb::layout {

// Index 1 to 24 is kCrayonPalette[index - 1].
inline constexpr Rgb kCrayonPalette[24] = {
    {180, 180, 180}, {107, 107, 107}, {29, 30, 30},   {101, 15, 47},   {137, 30, 112}, {195, 70, 148},
    {140, 75, 152},  {86, 71, 151},   {21, 76, 154},  {37, 108, 179},  {55, 191, 239}, {100, 197, 225},
    {23, 175, 186},  {32, 175, 139},  {26, 150, 56},  {81, 175, 50},   {174, 204, 79}, {240, 230, 41},
    {250, 180, 30},  {240, 130, 17},  {212, 107, 26}, {167, 79, 24},   {151, 25, 22},  {227, 17, 28}};
inline constexpr int kCrayonStartColour = 11;

// One crayon per 13 units of the picture, crayon 1 at its left end.
inline constexpr double kCrayonPitch = 13;

inline constexpr Anchored kCrayonBarPicture{"images/generic/crayons.png", kMiddleRight, 479, 310, 312, 71};
inline constexpr Anchored kCrayonBarSwatch{nullptr, kBottomLeft, 2, 254, 32, 32};
inline constexpr Anchored kCrayonBarClear{"images/generic/close.png", kBottomLeft, 100, 318, 32, 32};

// Tap area of crayon i (1 to 24): 13 by 80, middle of its right edge at
// (180 + 13 (i - 1), 310), so it covers x 167 + 13 (i - 1) to 180 + 13 (i - 1).
inline constexpr std::array<Anchored, 24> kCrayonBarAreas = [] {
  std::array<Anchored, 24> areas{};
  for (int i = 1; i <= 24; ++i) areas[i - 1] = {nullptr, kMiddleRight, 180 + kCrayonPitch * (i - 1), 310, 13, 80};
  return areas;
}();

}  // namespace cb::layout
