#pragma once
// Letter v: the three vases standing on the bottom edge and the flower
// sheet, each flower with its rectangle and its offset from a vase's centre.
#include "layout/layout_types.h"

namespace cb::layout {

// Anchored at the bottom centre on the stage's bottom edge.
inline constexpr Anchored kVases[3] = {
    {"images/letters/v/vase2.png", kBottomCentre, 124.8, 320, 110, 58},
    {"images/letters/v/vase1.png", kBottomCentre, 264, 320, 85, 103},
    {"images/letters/v/vase3.png", kBottomCentre, 384, 320, 65, 145},
};

inline constexpr const char* kFlowerSheet = "images/letters/v/flower.png";
inline constexpr int kFlowerSheetSize = 512;

struct FlowerFrame {
  int x, y, w, h;
  int offset;  // of the flower's bottom centre from the vase's centre
};

// Frame 18 would reach 10 pixels past the sheet's right edge; it is cut at
// the edge (62 wide instead of 72).
inline constexpr FlowerFrame kFlowers[24] = {
    {0, 0, 43, 94, -12},     {48, 0, 34, 94, -16},     {84, 0, 80, 146, -36},    {170, 0, 75, 60, -36},
    {182, 62, 50, 103, -18}, {250, 0, 60, 210, -24},   {312, 0, 58, 205, -36},   {372, 0, 46, 172, -24},
    {420, 0, 55, 236, -10},  {480, 45, 20, 80, -10},   {0, 100, 45, 208, -8},    {48, 100, 32, 148, -14},
    {80, 155, 44, 206, -10}, {125, 150, 48, 180, -20}, {174, 175, 31, 145, -20}, {205, 175, 35, 160, -26},
    {245, 210, 60, 145, -26}, {450, 246, 62, 230, -8}, {85, 415, 40, 90, -10},   {126, 344, 50, 160, -22},
    {180, 344, 50, 164, -20}, {230, 380, 50, 108, 6},  {280, 365, 80, 144, -16}, {365, 350, 75, 148, -16},
};

// The random nudge of a new flower: right by 1 to 14, up by 1 to 40 from
// 44 below the vase's top.
inline constexpr int kFlowerNudgeX = 14, kFlowerNudgeY = 40;
inline constexpr double kFlowerDepth = 44;

// Where a flower's stem ends in its frame: under the vase's mouth for an
// average nudge, so every stem goes into the vase.
constexpr double flowerStemX(const FlowerFrame& f) {
  double x = f.w / 2.0 - f.offset - (kFlowerNudgeX + 1) / 2.0;
  return x < 3 ? 3 : (x > f.w - 3 ? f.w - 3 : x);
}

}  // namespace cb::layout
