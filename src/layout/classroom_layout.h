#pragma once
// Classroom hub: the picture, its toys and the hotspots that open the
// activities. The picture draws each hotspot's object under its area.
#include "layout/layout_types.h"

namespace cb::layout {

inline constexpr Placed kClassroomPicture{"images/classroom/classroom.jpg", 240, 160, 480, 320};

// Toys, in the order the toy layer stacks them.
inline constexpr Sheet kSpiderSheet{"images/classroom/spiderAnim.png", 68, 95, 6, 1};
inline constexpr Anchored kSpider{"images/classroom/spiderAnim.png", kTopLeft, 0, 0, 68, 95};

inline constexpr Placed kCupboardClosed{"images/classroom/cupboard.png", 50, 166.4, 90, 78};
inline constexpr Placed kCupboardOpen{"images/classroom/cupboard2.png", 50, 166.4, 90, 78};

// The horse rocks about the middle of its bottom edge.
inline constexpr Anchored kHorse{"images/classroom/horse.png", kBottomCentre, 93, 247, 135, 85};
inline constexpr Area kHorseHitArea{93, 217, 80, 60};

inline constexpr Sheet kRobotSheet{"images/classroom/robotAnim.png", 60, 72, 6, 1};
inline constexpr Placed kRobot{"images/classroom/robotAnim.png", 40, 278, 60, 72};

// 36 % and 70 % of the stage; a puff is shown 2 right of and 10 above it.
inline constexpr Sheet kExplosionSheet{"images/classroom/exploAnim.png", 84, 82, 3, 1};
inline constexpr Area kExplosionHitArea{172.8, 224, 50, 50};
inline constexpr double kExplosionPuffSize = 64;

inline constexpr Sheet kHelicopterSheet{"images/classroom/heliAnim.png", 60, 56, 3, 1};
inline constexpr Placed kHelicopter{"images/classroom/heliAnim.png", 350, 282, 60, 56};
inline constexpr double kHelicopterScale = 0.8;

// The seven hotspots and the object each one lies over.
inline constexpr Hotspot kClassroomHotspots[] = {
    {{70, 70, 50, 50}, "scenes.picture"},            // a framed picture on the wall
    {{164, 70, 100, 120}, "scenes.window"},          // the window
    {{288, 217.6, 56, 56}, "scenes.colouringbook"},  // a colouring book on an easel
    {{430, 217.6, 100, 120}, "scenes.musicroom"},    // the music corner
    {{312, 56, 140, 80}, "scenes.lettersMain"},      // the blackboard with letters
    {{230.4, 218.88, 60, 60}, "scenes.numbersMain"}, // the numbers board
    {{436, 76.8, 70, 70}, "scenes.nameScreen"},      // the name tag
};

// The child's name, in the middle of the tag's white strip (the tag fills
// the name hotspot, its top 42 % red), dark, and never wider than the strip.
inline constexpr double kNameLabelX = 436;
inline constexpr double kNameLabelY = 92;
inline constexpr double kNameLabelSize = 17;
inline constexpr double kNameLabelMaxWidth = 52;
inline constexpr Rgb kNameLabelColour{36, 40, 48};

}  // namespace cb::layout

namespace cb::layout {

// The grown-ups' button: a small plain disc at the top edge between the
// window and the blackboard, with a 26-unit square to hold, clear of both hotspots.
struct RoundButton {
  double cx, cy, radius, hit;
};
inline constexpr RoundButton kGrownupsButton{228, 12, 8, 26};
inline constexpr double kGrownupsHoldMs = 2000;
inline constexpr double kGrownupsHoldScale = 1.4;

}  // namespace cb::layout
