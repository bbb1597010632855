/*
 * Holds constant tables nested three deep: a picture owns regions, and a region owns touch shapes
 * whose offsets count from the region's centre. The two helper functions fill the one shared shape
 * record for either kind. The arrays have a fixed size, so a separate count beside each tells a
 * reader how many entries are real. Array order is also the stacking order.
 */
#pragma once
// The colouring book: six pictures, each a stack of region images (region 1
// at the bottom) with the touch shapes that colour them. The scene places
// images and shapes from these tables; the asset generator draws each
// region inside its box so that the shapes lie over what they colour.
#include "layout/layout_types.h"

namespace cb::layout {

// A touch shape relative to its region's centre: an ellipse (radius, turned
// by `rotation`, squashed vertically by `scale`) or a turned rectangle.
struct TouchShape {
  // Decides how a is read: half the width for an ellipse, the full width for a rectangle. Flipping
  // the flag alone would therefore change the size as well.
  bool ellipse;
  double dx, dy;
  double a, b;  // ellipse: radius, unused; rectangle: width, height
  double rotation = 0;
  double scale = 1;
};
// The size comes first here, while the struct starts with the offset. circleShape(114, 0, 0, 0,
// 0.4) is 228 wide and 114 * 0.4 * 2 = 91.2 high. The fourth argument is the rotation, whereas in
// rectShape that position is dy.
constexpr TouchShape circleShape(double r, double dx = 0, double dy = 0, double rotation = 0, double scale = 1) {
  return {true, dx, dy, r, 0, rotation, scale};
}
// Takes no scale, since width and height already set both extents. rectShape(80, 24, -15, 34) in a
// region centred at (284, 212) has its centre at (269, 246) and covers x 229 to 309 and y 234 to
// 258.
constexpr TouchShape rectShape(double w, double h, double dx = 0, double dy = 0, double rotation = 0) {
  return {false, dx, dy, w, h, rotation, 1};
}

struct Region {
  double cx, cy, w, h;
  // Must equal the number of shapes listed after it, at most 4. The compiler rejects a fifth shape
  // but not a wrong count: too high a count would take in unfilled slots of zero size, too low a
  // one would leave out the last shapes.
  int shapes;  // 0: not colourable
  TouchShape shape[4];
};

struct BookPicture {
  const char* name;
  // Must equal the number of regions listed, at most 11. region[0] is region 1, so an index is one
  // less than the number in the image's file name.
  int regions;
  Region region[11];
};

// Moving a region's centre carries its shapes along, but resizing its box leaves them unchanged.
// In the frog, region 2 is centred at (240, 180), so its offsets of -67 and 67 across and -10 down
// put two ellipses at (173, 170) and (307, 170), turned opposite ways to mirror each other. The
// last regions of the frog and the giraffe have a count of 0: they are images without touch
// shapes.
inline constexpr BookPicture kBookPictures[6] = {
    {"frog",
     8,
     {{240, 220, 242, 82, 1, {circleShape(114, 0, 0, 0, 0.4)}},
      {240, 180, 213, 123, 2, {circleShape(60, -67, -10, 70, 0.5), circleShape(60, 67, -10, -70, 0.5)}},
      {240, 220, 157, 40, 1, {rectShape(150, 28)}},
      {240, 170, 79, 71, 1, {circleShape(40)}},
      {215, 170, 41, 76, 1, {circleShape(40, 0, 0, 82, 0.4)}},
      {265, 170, 41, 76, 1, {circleShape(40, 0, 0, -82, 0.4)}},
      {240, 80, 145, 126, 1, {circleShape(70, 0, 0, 0, 0.9)}},
      {240, 80, 101, 104, 0, {}}}},
    {"butterfly",
     4,
     {{240, 124, 242, 213, 1, {rectShape(220, 120, 13, 25, -15)}},
      {229, 101, 220, 167, 2, {rectShape(40, 130, -40, 20, -70), rectShape(40, 130, 64, -16, 40)}},
      {251, 143, 173, 84, 2, {circleShape(32, -58, 20, 0, 0.72), circleShape(32, 58, -14, 0, 0.72)}},
      {240, 140, 242, 245, 2, {rectShape(40, 70, -20, 90, -50), rectShape(40, 70, 76, 70, 30)}}}},
    {"giraffe",
     9,
     {{284, 212, 86, 83, 1, {rectShape(80, 24, -15, 34)}},
      {240, 124, 136, 229, 3,
       {rectShape(15, 120, -8, -6, -15), circleShape(40, 28, 78, 0, 0.9), circleShape(30, -36, -72, -45, 0.68)}},
      {261, 149, 92, 179, 4, {circleShape(6, -25, -38), circleShape(12, -15, 4), circleShape(9, 4, 58), circleShape(9, 38, 79)}},
      {207, 50, 70, 73, 2, {rectShape(40, 15, -20, 25, 35), rectShape(60, 15, 10, -20, 20)}},
      {282, 214, 88, 87, 1, {rectShape(70, 8, -14, 38)}},
      {251, 163, 61, 140, 4, {circleShape(8, 9, 62), circleShape(5, 24, 28), circleShape(6, -26, -64), circleShape(6, -9, 10)}},
      {256, 150, 72, 154, 4, {circleShape(6, -29, -70), circleShape(7, -9, 46), circleShape(6, 23, 72), circleShape(9, 28, 29)}},
      {264, 175, 76, 97, 4,
       {circleShape(6, -34, -44), circleShape(9, -27, 40), circleShape(6, -6, 6), circleShape(9, 28, 31, 40, 0.7)}},
      {200, 54, 39, 53, 0, {}}}},
    {"bee",
     7,
     {{210, 180, 141, 158, 1, {circleShape(70, 0, 46, 0, 0.52)}},
      {200, 100, 126, 127, 1, {circleShape(60)}},
      {200, 100, 92, 91, 1, {circleShape(42)}},
      {200, 100, 36, 36, 1, {circleShape(16)}},
      {300, 122, 175, 170, 4,
       {circleShape(30, -54, 36, -30, 0.7), circleShape(25, -16, 60, -80, 0.7), circleShape(30, 36, -50, -70, 0.7),
        circleShape(25, 62, -10, -10, 0.7)}},
      {300, 122, 90, 91, 1, {circleShape(50, 0, 0, 45, 0.86)}},
      {268, 90, 154, 161, 3, {circleShape(38, -5, -4), circleShape(14, 64, 68), rectShape(92, 18, 32, 36, -42)}}}},
    {"umbrella",
     9,
     {{240, 240, 171, 51, 1, {circleShape(80, 0, 0, 0, 0.36)}},
      {252, 126, 242, 225, 3, {rectShape(200, 50, 0, -70, -4), rectShape(50, 150, -90, 30, 6), rectShape(30, 170, 100, 30, -6)}},
      {240, 200, 66, 94, 1, {rectShape(20, 100, 8, 6, 25)}},
      {260, 136, 67, 84, 1, {rectShape(30, 90, 0, 0, 28)}},
      {234, 129, 115, 67, 1, {rectShape(24, 90, -14, 0, 54)}},
      {243, 129, 99, 70, 1, {rectShape(18, 90, -7, 0, 44)}},
      {280, 142, 45, 95, 1, {rectShape(24, 90, 5, 0, 15)}},
      {307, 144, 37, 98, 1, {rectShape(24, 90)}},
      {317, 150, 52, 112, 1, {rectShape(18, 90, 7, 0, -16)}}}},
    {"xylo",
     11,
     {{250, 226, 175, 71, 1, {circleShape(90, 0, 0, 0, 0.42)}},
      {240, 130, 186, 227, 2, {rectShape(14, 200, -30, -32, 36), rectShape(14, 200, 80, 14, 5)}},
      {235, 191, 173, 82, 1, {rectShape(190, 20, 0, 0, 20)}},
      {243, 171, 162, 79, 1, {rectShape(180, 20, 0, 0, 20)}},
      {251, 151, 150, 74, 1, {rectShape(170, 20, 0, 0, 20)}},
      {258, 131, 140, 70, 1, {rectShape(160, 20, 0, 0, 20)}},
      {266, 111, 129, 66, 1, {rectShape(150, 20, 0, 0, 20)}},
      {273, 90, 118, 62, 1, {rectShape(136, 20, 0, 0, 20)}},
      {281, 70, 106, 57, 1, {rectShape(124, 20, 0, 0, 20)}},
      {288, 50, 96, 53, 1, {rectShape(110, 20, 0, 0, 20)}},
      {240, 131, 211, 22, 1, {rectShape(212, 14)}}}},
};

// "images/colouringbook/{name}{i}.png" is region i; "{name}.png" the preview.
inline constexpr const char* kBookFolder = "images/colouringbook/";
// The path is null because one placement serves all six pictures and the file name depends on the
// picture's name. The area spans x 16 to 104 and y 15 to 105.
inline constexpr Placed kBookPreview{nullptr, 60, 60, 88, 90};
inline constexpr double kNextButtonX = 450, kNextButtonY = 30, kNextButtonSize = 42, kNextPictureSize = 40;

}  // namespace cb::layout
