#pragma once
// Letter m: the moustache sheet, 512 by 512, cut by explicit frames:
// frame 1 the hat, frames 2 to 11 the moustaches (lower piece), frames 12
// to 19 the faces (upper piece); where the pieces stand; and the head they
// lie on, so that every moustache sits under the nose of every face.
#include "layout/layout_types.h"

namespace cb::layout {

struct SheetFrame {
  int x, y, w, h;
};

inline constexpr const char* kMoustacheSheet = "images/letters/m/moustache.png";
inline constexpr int kMoustacheSheetSize = 512;
inline constexpr SheetFrame kMoustacheFrames[19] = {
    {0, 0, 200, 100},   {0, 100, 128, 44},   {146, 100, 98, 72},  {0, 148, 100, 50},   {0, 200, 134, 50},
    {146, 182, 100, 90}, {0, 254, 120, 84},  {142, 280, 90, 34},  {0, 342, 98, 52},    {0, 394, 128, 34},
    {0, 430, 90, 34},   {140, 336, 96, 100}, {256, 0, 132, 106},  {268, 110, 110, 82}, {268, 200, 110, 84},
    {268, 288, 110, 82}, {268, 384, 100, 86}, {390, 10, 104, 78}, {390, 96, 104, 74},
};
inline constexpr int kFirstMoustache = 2, kLastMoustache = 11;
inline constexpr int kFirstFace = 12, kLastFace = 19;

// The hat is centred; a face hangs from its top centre at 0.85 of its
// frame's size (face 13 further left); a moustache hangs from its top centre.
inline constexpr double kHatX = 249.6, kHatY = 89.6;
inline constexpr double kFaceScale = 0.85;
inline constexpr double kFaceX = 247.2, kFaceTopY = 103.68;
inline constexpr int kOffCentreFace = 13;
inline constexpr double kOffCentreFaceX = 230.4;
inline constexpr double kMoustacheX = 247.2, kMoustacheTopY = 182.4;

// The head behind the hat, the face and the moustache: the shorter faces
// end above the moustache's top, and the head fills what lies between.
inline constexpr Placed kMoustacheHead{"images/letters/m/head.png", 247.2, 168, 120, 150};

}  // namespace cb::layout
