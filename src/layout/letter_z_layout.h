#pragma once
// Letter z: the zebra sheet (six drawings of their own sizes) and where
// each of the 23 zebras of the herd stands.
#include "layout/layout_types.h"

namespace cb::layout {

inline constexpr const char* kZebraSheet = "images/letters/z/zebras.png";
inline constexpr int kZebraSheetSize = 512;

struct ZebraFrame {
  int x, y, w, h;
};
inline constexpr ZebraFrame kZebraFrames[6] = {
    {0, 0, 260, 208}, {280, 7, 200, 210}, {0, 238, 100, 220}, {100, 238, 100, 220}, {200, 238, 90, 220}, {296, 234, 204, 200},
};

struct HerdZebra {
  int frame;
  double x, y;
};
// Placed so that every zebra shows at least a hand's breadth of itself
// (about 35 by 35) clear of the zebras in front, the glyphs, the caption and
// the buttons, and none stands under the glyphs or the caption.
inline constexpr HerdZebra kHerd[23] = {
    {6, 8, 270},    {2, 450, 304},  {2, 440, 183},  {6, 60, 300},   {2, 420, 228},  {1, 460, 230},
    {6, 415, 175},  {4, 190, 240},  {6, 310, 225},  {6, 240, 170},  {4, 53, 186},   {1, 500, 124},
    {6, 400, 112},  {2, 270, 130},  {3, 155, 115},  {6, 55, 120},   {4, 402, 192},  {1, 398, 53},
    {5, 320, 54},   {2, 240, 50},   {1, 143, 153},  {6, 120, 170},  {6, 100, 220},
};

// Where a zebra is drawn in its frame, from the frame's centre: the side
// zebras fill its width and the top of its height, the front ones a narrower
// middle. A touch anywhere on it reaches it.
struct DrawnBox {
  double left, top, right, bottom;
};
constexpr DrawnBox zebraDrawnBox(int frame) {
  const ZebraFrame& f = kZebraFrames[frame - 1];
  double w = f.w, h = f.h;
  bool side = frame == 1 || frame == 2 || frame == 6;
  if (side) {
    double s = w / 260 < h / 208 ? w / 260 : h / 208;
    return {-w / 2, -h / 2, w / 2, -h / 2 + 208 * s};
  }
  double s = w / 100 < h / 220 ? w / 100 : h / 220;
  double r = 46 * s * 0.96;
  return {-r, -h / 2, r, -h / 2 + (8 + 218 * 0.96) * s};
}

}  // namespace cb::layout
