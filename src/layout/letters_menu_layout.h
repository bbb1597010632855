#pragma once
// Letters menu: the alphabet picture and one 62 by 68 hotspot per letter.
#include "layout/layout_types.h"

namespace cb::layout {

inline constexpr Placed kLettersMenuPicture{"images/letters/letters.jpg", 240, 160, 480, 320};

struct LetterHotspot {
  char letter;
  Area area;
};

// Rows 1 to 3 hold seven letters 64 apart (row 1 starts 8 further right);
// row 4 holds the last five at their own positions.
inline constexpr LetterHotspot kLetterHotspots[26] = {
    {'a', {52, 36, 62, 68}},   {'b', {116, 36, 62, 68}},  {'c', {180, 36, 62, 68}},  {'d', {244, 36, 62, 68}},
    {'e', {308, 36, 62, 68}},  {'f', {372, 36, 62, 68}},  {'g', {436, 36, 62, 68}},  {'h', {44, 115, 62, 68}},
    {'i', {108, 115, 62, 68}}, {'j', {172, 115, 62, 68}}, {'k', {236, 115, 62, 68}}, {'l', {300, 115, 62, 68}},
    {'m', {364, 115, 62, 68}}, {'n', {428, 115, 62, 68}}, {'o', {44, 194, 62, 68}},  {'p', {108, 194, 62, 68}},
    {'q', {172, 194, 62, 68}}, {'r', {236, 194, 62, 68}}, {'s', {300, 194, 62, 68}}, {'t', {364, 194, 62, 68}},
    {'u', {428, 194, 62, 68}}, {'v', {90, 270, 62, 68}},  {'w', {180, 270, 62, 68}}, {'x', {252, 270, 62, 68}},
    {'y', {320, 270, 62, 68}}, {'z', {386, 270, 62, 68}},
};

}  // namespace cb::layout
