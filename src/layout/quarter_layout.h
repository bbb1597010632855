#pragma once
// Letter q: the clock and its digital display, shared by the scene and its pictures.
#include "layout/layout_types.h"

namespace cb::layout {

inline constexpr double kClockX = 240, kClockY = 140.8;
inline constexpr Placed kClockFace{"images/letters/q/clock.png", 0, 0, 246, 248};  // on the clock's centre
// Hands at rotation 0 point to 3 o'clock; cx is how far right of the pivot each lies.
inline constexpr Placed kHourHand{"images/letters/q/hourHand.png", 20, 0, 72, 5};
inline constexpr Area kHourGrab{20, 0, 72, 12};
inline constexpr Placed kMinuteHand{"images/letters/q/minHand.png", 28, 0, 107, 3};
inline constexpr Area kMinuteGrab{29, 0, 110, 12};
inline constexpr Placed kMiddlePoint{"images/letters/q/middlePoint.png", 0, 0, 13, 13};
inline constexpr Placed kSecondHand{"images/letters/q/secHand.png", 29, 0, 105, 6};

// The digital display and its digits: frame d + 1 shows digit d.
inline constexpr Placed kTimerPanel{"images/letters/q/timer.png", 402, 272, 150, 88};
inline constexpr Sheet kDigitSheet{"images/letters/q/numbers.png", 20, 30, 11, 1};
inline constexpr double kDigitScale = 0.9;
inline constexpr double kDigitBottom = 293;
// Right edges of hour tens, hour units, minute tens, minute units, second tens, second units.
inline constexpr double kDigitRight[6] = {356, 374, 402, 420, 448, 466};
// The two quarter buttons over the top of the display.
inline constexpr Area kQuarterUp{368, 238, 60, 26};
inline constexpr Area kQuarterDown{436, 238, 60, 26};

}  // namespace cb::layout
