#pragma once
// Number 8: the snowman's eight pieces cut from one sheet by explicit
// frames, and the sheet of the snowman built up to each piece.
#include "layout/layout_types.h"

namespace cb::layout {

struct SnowmanPiece {
  int x, y, w, h;   // frame on the pieces sheet
  double cx, cy;    // where it lies on the snow
};

inline constexpr const char* kSnowmanBitsSheet = "images/numbers/8/snowmanBits.png";
inline constexpr int kSnowmanBitsWidth = 257, kSnowmanBitsHeight = 372;
// Shown at 0.7 of the frame. 1 bottom ball, 2 middle ball, 3 head, 4 hat,
// 5 scarf, 6 carrot nose, 7 buttons, 8 broom.
inline constexpr double kSnowmanPieceScale = 0.7;
inline constexpr SnowmanPiece kSnowmanPieces[8] = {
    {0, 272, 120, 100, 270, 270}, {74, 180, 100, 70, 70, 284},  {140, 324, 68, 48, 222, 290},
    {96, 50, 94, 56, 440, 296},   {164, 0, 80, 46, 170, 296},   {98, 0, 62, 22, 350, 304},
    {120, 112, 50, 48, 120, 294}, {0, 0, 84, 268, 162, 196},
};
// Frame k shows the snowman with pieces 1 to k in place.
inline constexpr Sheet kSnowmanDoneSheet{"images/numbers/8/snowmanDone.png", 250, 250, 4, 2};
inline constexpr double kSnowmanX = 360, kSnowmanY = 188.8, kSnowmanSize = 220;

}  // namespace cb::layout
