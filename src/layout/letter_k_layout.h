#pragma once
// Letter k: the six kaleidoscope shapes, each drawn at 50 by 50 and tinted
// by the scene (so the pictures are light on transparent).
#include "layout/layout_types.h"

namespace cb::layout {

inline constexpr int kKaleidoscopeShapeSize = 50;
// The file names keep their historic spelling ("sqaure").
inline constexpr const char* kKaleidoscopeShapes[6] = {
    "images/letters/k/circle.png",   "images/letters/k/sqaure.png", "images/letters/k/star.png",
    "images/letters/k/triangle.png", "images/letters/k/tri2.png",   "images/letters/k/hexagon.png",
};

}  // namespace cb::layout
