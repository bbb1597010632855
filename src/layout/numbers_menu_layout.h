#pragma once
// Numbers menu: the digit pyramid picture and one hotspot per digit, in the
// menu group's frame (the picture covers (0, 0) to (480, 320) in it).
#include "layout/layout_types.h"

namespace cb::layout {

inline constexpr Placed kNumbersMenuPicture{"images/numbers/numbers.png", 240, 160, 480 + 2 * kPictureBleed,
                                            320 + 2 * kPictureBleed};
// Where the centre of the (button-scaled) menu group goes: 0.5 and 0.54 of the stage.
inline constexpr double kNumbersMenuCentreX = 240;
inline constexpr double kNumbersMenuCentreY = 172.8;

struct DigitHotspot {
  char digit;
  Area area;
};

// The pyramid 1; 2 3; 4 5 6; 7 8 9 0, centres relative to the middle (240).
inline constexpr DigitHotspot kDigitHotspots[10] = {
    {'1', {240, 73, 60, 60}},      {'2', {240 - 35, 130, 52, 52}}, {'3', {240 + 20, 130, 52, 50}},
    {'4', {240 - 65, 180, 52, 50}}, {'5', {175 + 55, 180, 52, 50}}, {'6', {230 + 57, 180, 52, 50}},
    {'7', {240 - 90, 230, 52, 50}}, {'8', {150 + 55, 230, 52, 50}}, {'9', {205 + 68, 230, 52, 50}},
    {'0', {273 + 57, 230, 52, 50}},
};

}  // namespace cb::layout
