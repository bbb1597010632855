#pragma once
// Number 2: the robot (legs, body and the highlights of its parts), the
// hand and foot prints beside it, and the dancing robot's sheet.
#include "layout/layout_types.h"

namespace cb::layout {

inline constexpr Placed kRobotLegs{"images/numbers/2/robot4.png", 240, 220.8, 162, 103};
inline constexpr Placed kRobotBody{"images/numbers/2/robot1.png", 240, 121.6, 256, 138};
inline constexpr Area kRobotHands{240, 108.8, 240, 40};
inline constexpr Area kRobotEyes{240, 70.4, 40, 40};
// The button on the robot's chest.
inline constexpr Area kRobotDanceButton{240, 147.2, 46, 46};

// Prints on the wall beside the robot, left ones on the left. Each names the
// robot's own hand or foot: as the robot faces the child, its left hand is
// drawn on the child's right.
inline constexpr Area kHandPrintLeft{395.52, 123.2, 46, 46};
inline constexpr Area kHandPrintRight{445.52, 123.2, 46, 46};
inline constexpr Area kFootPrintLeft{395.52, 252.8, 46, 46};
inline constexpr Area kFootPrintRight{445.52, 252.8, 46, 46};

// Shown over a part while it is held, in the robot's own frame.
inline constexpr Placed kLegsLit{"images/numbers/2/robot5.png", 240, 233.6, 212, 140};
inline constexpr Placed kHandsLit{"images/numbers/2/robot6.png", 240, 96, 339, 93};
inline constexpr Placed kLeftHandLit{"images/numbers/2/robot7.png", 369.6, 90.88, 97, 92};
inline constexpr Placed kRightHandLit{"images/numbers/2/robot8.png", 110.4, 90.88, 97, 92};
inline constexpr Placed kEyesLit{"images/numbers/2/robot9.png", 240, 76.8, 93, 47};
inline constexpr Placed kLeftFootLit{"images/numbers/2/robot2.png", 252.48, 234.88, 187, 140};
inline constexpr Placed kRightFootLit{"images/numbers/2/robot3.png", 227.52, 234.88, 187, 140};

inline constexpr Sheet kDancingRobotSheet{"images/numbers/2/robotAnim.png", 150, 150, 5, 4};

// The robot in dancing pieces, in the same stage units: the body without its
// arms (over the same box as the whole body), and one arm with its hand, the
// one on the child's left, turned about its shoulder; mirrored, it is the
// other arm.
inline constexpr Placed kRobotTorso{"images/numbers/2/robotTorso.png", 240, 121.6, 256, 138};
inline constexpr Placed kRobotArm{"images/numbers/2/robotArm.png", 149, 103, 84, 56};
inline constexpr double kShoulderLeftX = 182, kShoulderRightX = 298, kShoulderY = 120;

}  // namespace cb::layout
