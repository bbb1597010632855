#pragma once
// Letter w: the wigwam, the sheet of children who run out of it and the
// seats they sit down on.
#include "layout/layout_types.h"

namespace cb::layout {

inline constexpr Placed kWigwam{"images/letters/w/wigwam.png", 384, 176, 169, 194};
// 19 children, 85 by 128, six to a row on a 512 square.
inline constexpr const char* kKidsSheet = "images/letters/w/kids.png";
inline constexpr int kKidWidth = 85, kKidHeight = 128, kKidFrames = 19, kKidsSheetSize = 512;
// Where a child comes out: the wigwam's door.
inline constexpr double kWigwamDoorX = 354, kWigwamDoorY = 226;

// Seated children are drawn a little smaller, as if further back, four
// rows of seven: each row's faces stand clear above the heads of the row in
// front (a face is the top 36 units of a child), the top row clear below the
// glyphs, and the bottom row whole above the stage's lower edge.
inline constexpr int kSeatColumns = 7, kSeatRows = 4;
inline constexpr double kSeatedScale = 0.8;
constexpr double seatX(int column) { return 34 + 42.0 * (column - 1); }
constexpr double seatY(int row) { return 148 + 40.0 * (row - 1); }

}  // namespace cb::layout
