#pragma once
// Letter r: the twelve red shapes' sheet, shared by the scene and its pictures.
#include "layout/layout_types.h"

namespace cb::layout {

// In the order their names are spoken: circle, square, triangle, star, heart,
// diamond, rectangle, oval, pentagon, hexagon, crescent, cross.
inline constexpr Sheet kShapeSheet{"images/letters/r/shapes.png", 90, 75, 4, 3};

}  // namespace cb::layout
