#pragma once
// Number 5: the two hands that show fingers, the sum board, and the ten
// fingers along the bottom of the picture that answer how many.
#include "layout/layout_types.h"

namespace cb::layout {

// Frame k shows k - 1 fingers.
inline constexpr Sheet kLeftHandSheet{"images/numbers/5/leftHandAnim.png", 125, 125, 6, 1};
inline constexpr Area kLeftHand{172.8, 78.4, 110, 110};
inline constexpr Sheet kRightHandSheet{"images/numbers/5/rightHandAnim.png", 115, 85, 6, 1};
inline constexpr Area kRightHand{339.84, 89.6, 100, 72};

// Tapping the board shows the sum.
inline constexpr Area kSumArea{240, 204.8, 80, 140};

// Finger i stands for the number i: five on the left, five on the right.
// Each takes touches 30 wide, a little wider than the drawn finger, leaving
// a 1-unit gap to the next.
inline constexpr double kFingerTargetY = 195.2, kFingerTargetW = 30, kFingerTargetH = 90;
constexpr double fingerTargetX(int i) { return 24 + 31 * (i - 1) + (i >= 6 ? 150 : 0); }

}  // namespace cb::layout
