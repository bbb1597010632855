#pragma once
// Number 9: the forest's flowers and parrot (drawn in the background under
// their invisible hit areas), the volcano, and the butterflies' sheets.
#include "layout/layout_types.h"

namespace cb::layout {

// Flower 2 stands a little above the bottom edge, whole on the stage, and a
// little right of butterfly 2.
inline constexpr Area kNineFlowers[9] = {
    {84, 280, 30, 40},  {160, 294, 50, 40}, {390, 294, 45, 45}, {414, 250, 36, 36}, {412, 16, 36, 30},
    {460, 270, 36, 36}, {460, 130, 36, 36}, {460, 86, 36, 36},  {434, 53, 36, 36},
};
// Flower 9 stands below and left of the next button, its blossom in the
// middle of its area.
inline constexpr double kNineFlowerNineDrawX = 434, kNineFlowerNineDrawY = 53;
inline constexpr Area kNineParrot{36, 160, 40, 70};
inline constexpr double kNineVolcanoX = 225.6, kNineVolcanoY = 134.4;

inline constexpr Sheet kVolcanoSheet{"images/numbers/9/volcanoAnim.png", 170, 125, 3, 4};
inline constexpr Sheet kButterflyAnimSheet{"images/numbers/9/butterflyAnim.png", 74, 63, 3, 2};
inline constexpr Sheet kRestingButterflySheet{"images/numbers/9/butterflys2.png", 37, 43, 4, 1};

}  // namespace cb::layout
