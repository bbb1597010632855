#pragma once
// Letter e: the bungee trampoline. The picture's two poles end in rings at
// the band anchors; the child hangs between them at its rest point.
#include "layout/layout_types.h"

namespace cb::layout {

inline constexpr Placed kTrampoline{"images/letters/e/trampoline.png", 240, 195.2, 215, 240};
inline constexpr Sheet kKidsSheet{"images/letters/e/kids.png", 60, 81, 8, 1};
inline constexpr double kKidRestX = 240, kKidRestY = 128;
// The bands run from these rings to the child's harness, 10 below its centre.
inline constexpr double kBandLeftX = 145, kBandRightX = 335, kBandTopY = 85;
inline constexpr double kHarnessDrop = 10;

}  // namespace cb::layout
