#pragma once
// The picture room: a meadow with a fence whose top rail the balloon
// strings are tied to, and the sheet of ten balloons.
#include "layout/layout_types.h"

namespace cb::layout {

inline constexpr Placed kPictureBackground{"images/picture/background.jpg", 240, 160, 480, 320};
// Two rows of five; each balloon's middle is its frame's centre, where its
// string starts.
inline constexpr Sheet kBalloonSheet{"images/picture/balloons.png", 54, 69, 5, 2};
// Strings hang down to this rail.
inline constexpr double kBalloonStringBottom = 266;
// Where balloons are tied: x from 70 to 410, y from 140 to 190.
inline constexpr int kBalloonMinX = 70, kBalloonMaxX = 410, kBalloonMinY = 140, kBalloonMaxY = 190;

}  // namespace cb::layout
