#pragma once
// Letter p: the waddling penguin's sheet, shared by the scene and its pictures.
#include "layout/layout_types.h"

namespace cb::layout {

// Five steps of a penguin waddling to the left; the scene mirrors it.
inline constexpr Sheet kPenguinSheet{"images/letters/p/penguinAnim.png", 100, 160, 5, 1};

}  // namespace cb::layout
