#pragma once
// Letter b: the scenery sheet (eight far items, seven cars), the bike's
// sheet and the strip of flowers along the bottom, with the lines the
// scenery stands on (the background is drawn to match them).
#include "layout/layout_types.h"

namespace cb::layout {

struct FrameBox {
  int x, y, w, h;
};

inline constexpr const char* kBicycleBits = "images/letters/b/bits.png";
inline constexpr int kBicycleBitsSize = 512;
// Frames 1 to 8: items (far scenery); 9 to 15: cars.
inline constexpr FrameBox kBicycleFrames[15] = {
    {0, 0, 50, 144},      {50, 0, 120, 144},    {170, 0, 120, 144},   {295, 0, 105, 144},  {400, 0, 112, 144},
    {0, 145, 110, 160},   {110, 145, 124, 160}, {240, 147, 272, 100}, {240, 250, 180, 60}, {0, 332, 164, 70},
    {164, 332, 176, 70},  {340, 332, 160, 70},  {0, 412, 170, 68},    {170, 412, 170, 70}, {340, 412, 172, 70}};
inline constexpr int kFirstItemFrame = 1, kLastItemFrame = 8, kFirstCarFrame = 9, kLastCarFrame = 15;

// Items stand with their bottom edge on this line, cars on the road's.
inline constexpr double kItemGroundY = 140;
inline constexpr double kCarGroundY = 200;

inline constexpr Sheet kBikeSheet{"images/letters/b/bikeAnim.png", 100, 143, 4, 2};
inline constexpr double kBikeX = 163.2, kBikeY = 160, kBikeScale = 0.9;
// The bike's wheels touch the path here.
inline constexpr double kBikeGroundY = kBikeY + 143 * kBikeScale / 2;

inline constexpr const char* kFlowerStrip = "images/letters/b/flowers.png";
inline constexpr double kFlowerWidth = 480, kFlowerHeight = 90, kFlowerY = 275;

}  // namespace cb::layout
