#pragma once
// Letter o: the sheet of the tent, the box and the surprises, 512 by 512,
// cut by explicit frames: 1 the closed tent, 2 the open tent, 3 the closed
// box, 4 the open box's back, 5 its front, 6 to 11 the surprises.
#include "layout/layout_types.h"

namespace cb::layout {

struct BitsFrame {
  int x, y, w, h;
};

inline constexpr const char* kOpenBitsSheet = "images/letters/o/bits.png";
inline constexpr int kOpenBitsSheetSize = 512;
inline constexpr BitsFrame kOpenBitsFrames[11] = {
    {0, 0, 340, 256},   {0, 248, 340, 256}, {360, 0, 130, 80},  {360, 80, 130, 80},
    {360, 180, 130, 65}, {340, 244, 86, 95}, {340, 340, 86, 80}, {340, 420, 86, 92},
    {425, 244, 92, 95}, {425, 340, 92, 80}, {425, 420, 92, 92},
};
inline constexpr double kOpenOuterX = 240, kOpenOuterY = 99.2;
inline constexpr double kOpenSurpriseX = 249.6, kOpenSurpriseY = 80;
inline constexpr double kOpenBoxFrontX = 241, kOpenBoxFrontY = 106.8;

// The tent's doorway in the frame of either tent: its top and its two
// bottom corners. The open zip's halves run along its sides.
struct DoorPoint {
  double x, y;
};
inline constexpr DoorPoint kTentDoorway[3] = {{170, 30}, {282, 238}, {58, 238}};

}  // namespace cb::layout
