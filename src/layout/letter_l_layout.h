#pragma once
// Letter l: the light switch on the wall and the five lit rooms. The
// switch is drawn in every room at the place the scene listens to it.
#include "layout/layout_types.h"

namespace cb::layout {

inline constexpr Area kLightSwitchArea{425, 270, 85, 85};
inline constexpr const char* kLightOffRoom = "images/letters/l/lightOff.jpg";
inline constexpr const char* kLitRooms[5] = {
    "images/letters/l/lightOn1.jpg", "images/letters/l/lightOn2.jpg", "images/letters/l/lightOn3.jpg",
    "images/letters/l/lightOn4.jpg", "images/letters/l/lightOn5.jpg",
};

}  // namespace cb::layout
