#pragma once
// Number 7: the school of seven fish (growing in size), the jellyfish, the
// starfish and the burst shown where a fish is eaten.
#include "layout/layout_types.h"

namespace cb::layout {

// Fish k's picture and size, drawn facing left (the way the school swims in).
struct FishLook {
  const char* path;
  int w, h;
};
inline constexpr FishLook kSchoolFish[7] = {
    {"images/numbers/7/fish1.png", 41, 12},  {"images/numbers/7/fish2.png", 46, 23},
    {"images/numbers/7/fish3.png", 93, 38},  {"images/numbers/7/fish4.png", 100, 50},
    {"images/numbers/7/fish5.png", 133, 76}, {"images/numbers/7/fish6.png", 212, 86},
    {"images/numbers/7/fish7.png", 200, 130},
};

inline constexpr const char* kFishBurst = "images/numbers/7/boom.png";
inline constexpr int kFishBurstW = 80, kFishBurstH = 120;
inline constexpr const char* kJellyfish = "images/numbers/7/jellyfish.png";
inline constexpr int kJellyfishW = 16, kJellyfishH = 23;
// Each jellyfish takes touches over this area, turned with it.
inline constexpr double kJellyfishTouchW = 32, kJellyfishTouchH = 36;
inline constexpr Sheet kStarfishSheet{"images/numbers/7/stars.png", 20, 24, 7, 1};

}  // namespace cb::layout
