#pragma once
// Letter t: the train's cars, three pictures for each of four slots, shared
// by the scene and its pictures. Each is anchored at its bottom-right corner.
#include <array>

#include "layout/layout_types.h"

namespace cb::layout {

struct CarPicture {
  const char* path;
  double w, h;
};
using CarSlot = std::array<CarPicture, 3>;

inline constexpr std::array<CarSlot, 4> kTrainSlots{{
    // 1, the engine
    {{{"images/letters/t/train1.png", 653, 141}, {"images/letters/t/train2.png", 611, 155},
      {"images/letters/t/train3.png", 744, 151}}},
    {{{"images/letters/t/train4.png", 494, 162}, {"images/letters/t/train5.png", 494, 164},
      {"images/letters/t/train6.png", 494, 167}}},
    {{{"images/letters/t/train7.png", 494, 148}, {"images/letters/t/train8.png", 494, 154},
      {"images/letters/t/train9.png", 494, 178}}},
    {{{"images/letters/t/train10.png", 494, 159}, {"images/letters/t/train11.png", 494, 148},
      {"images/letters/t/train12.png", 750, 185}}},
}};
// The engine's bottom-right corner in the train layer; the cars follow to its
// left, each overlapping the one before by 2 units.
inline constexpr double kEngineRight = 480, kTrainBottom = 249.6, kCarOverlap = 2;

}  // namespace cb::layout
