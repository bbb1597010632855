#pragma once
// Letter x: the pets' room, its x-ray twin seen through a window, and the
// box around that window. Both pictures place the pets here, so every bone
// lies under its animal.
#include "layout/layout_types.h"

namespace cb::layout {

inline constexpr Placed kXRayPicture{"images/letters/x/xray.png", 240, 160, 480, 320};
// The window's shape; the box frames it.
inline constexpr Placed kXRayMask{"images/letters/x/mask.png", 0, 0, 80, 50};
inline constexpr Placed kXRayBox{"images/letters/x/box.png", 0, 0, 88, 58};
// The window's centre from the picture's centre at the start.
inline constexpr double kXRayStartX = 125, kXRayStartY = 0;

// The pets of the room: centre and size as the pen draws them.
struct Pet {
  double cx, cy, size;
};
inline constexpr Pet kRoomCat{300, 178, 64};
inline constexpr Pet kRoomDog{405, 170, 70};
inline constexpr Pet kRoomFish{200, 214, 26};
inline constexpr Pet kRoomBird{120, 120, 30};
inline constexpr Pet kRoomPets[4] = {kRoomCat, kRoomDog, kRoomFish, kRoomBird};

}  // namespace cb::layout
