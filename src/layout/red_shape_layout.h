#pragma once
// Letter r: the twelve red shapes' sheet, shared by the scene and its pictures.
#include "layout/layout_types.h"

namespace cb::layout {

// In the order their names are spoken: circle, square, triangle, star, heart,
// diamond, rectangle, oval, pentagon, hexagon, crescent, cross.
inline constexpr Sheet kShapeSheet{"images/letters/r/shapes.png", 90, 75, 4, 3};

// The box each shape is drawn in within its frame (outline included): centre
// offset from the frame's centre, width, height. A shape takes touches there
// only, so a neighbour's corner reaching into its frame is the neighbour's.
struct ShapeBox {
  double dx, dy, w, h;
};
inline constexpr ShapeBox kShapeBoxes[12] = {
    {0, 0, 67, 67},      {0, 0, 67, 67},     {0, -1, 79, 67},   {0, -0.5, 71, 68},
    {0, 7.2, 70, 64},    {0, 0, 55, 71},     {0, 0, 83, 47},    {0, 0, 83, 55},
    {0, -3.25, 67, 64},  {0, 0, 62, 71},     {-11.7, 0, 54, 69}, {0, 0, 69, 69},
};

}  // namespace cb::layout
