#pragma once
// Number scenes: the full-stage background picture of each digit.
#include "layout/layout_types.h"

namespace cb::layout {

struct NumberBackground {
  char digit;
  Placed picture;
};

inline constexpr NumberBackground kNumberBackgrounds[10] = {
    {'0', {"images/numbers/0/background.jpg", 240, 160, 480, 320}},
    {'1', {"images/numbers/1/orchard.jpg", 240, 160, 480, 320}},
    // Shown scaled by the button scales over a (237, 246, 246) fill, with a
    // bleed so that it still fills the stage.
    {'2', {"images/numbers/2/background.png", 240, 160, 480 + 2 * kPictureBleed, 320 + 2 * kPictureBleed}},
    {'3', {"images/numbers/3/track.jpg", 240, 160, 480, 320}},
    {'4', {"images/numbers/4/balloon.jpg", 240, 160, 480, 320}},
    {'5', {"images/numbers/5/skateboard.jpg", 240, 160, 480, 320}},
    {'6', {"images/numbers/6/board.jpg", 240, 160, 480, 320}},
    {'7', {"images/numbers/7/background.jpg", 240, 160, 480, 320}},
    {'8', {"images/numbers/8/background.jpg", 240, 160, 480, 320}},
    {'9', {"images/numbers/9/background.jpg", 240, 160, 480, 320}},
};
inline constexpr Rgb kNumberTwoFill{237, 246, 246};

}  // namespace cb::layout
