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

// The cat in each lit room: the centre of its head and its size (the
// picture draws it there; the scene listens to it there). Its ears reach
// 0.65 of the size above the centre, its body 1 below, its whiskers 0.6 to
// either side.
struct RoomCat {
  double x, y, size;
  constexpr Area area() const { return {x, y + 0.175 * size, 1.2 * size, 1.65 * size}; }
};
inline constexpr RoomCat kLitRoomCats[5] = {
    {250, 206, 36}, {250, 212, 34}, {310, 194, 30}, {300, 232, 34}, {340, 252, 32},
};

}  // namespace cb::layout
