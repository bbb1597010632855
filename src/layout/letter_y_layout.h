#pragma once
// Letter y: the yacht that sails right across the sea and the speedboat
// that races left under it.
#include "layout/layout_types.h"

namespace cb::layout {

inline constexpr Sheet kYachtSheet{"images/letters/y/boats.png", 170, 176, 3, 1};
inline constexpr Sheet kSpeedboatSheet{"images/letters/y/boats2.png", 450, 140, 1, 2};
inline constexpr double kYachtY = 108.8;
// The speedboat sets off with its bow just past the stage's right edge, so
// it is seen as soon as its engine is heard.
inline constexpr double kSpeedboatX = 480 + 450 / 2.0 + 2, kSpeedboatY = 224;
// The sea's horizon on the background; the yacht's hull sits on it.
inline constexpr double kHorizonY = 180;

}  // namespace cb::layout
