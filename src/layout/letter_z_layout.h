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
inline constexpr HerdZebra kHerd[23] = {
    {6, 8, 270},    {2, 450, 304},  {2, 203, 320},  {6, 320, 300},  {2, 84, 320},   {1, 460, 230},
    {6, 415, 175},  {4, 190, 240},  {6, 310, 225},  {6, 240, 170},  {4, 16, 210},   {1, 500, 124},
    {6, 400, 112},  {2, 270, 130},  {3, 155, 115},  {6, 55, 120},   {4, 480, 115},  {1, 420, 45},
    {5, 320, 54},   {2, 240, 50},   {1, 65, 38},    {6, 120, 170},  {6, 100, 220},
};

}  // namespace cb::layout
