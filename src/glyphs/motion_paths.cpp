// The fixed motion paths scenes move pictures along (butterflies, rocket,
// moon). Read against a unit frame at the origin, so every number is in
// stage units.

#include <stdexcept>

#include "glyphs/glyph_layout.h"
#include "glyphs/path_pieces.h"

namespace cb::glyphs {

namespace {

constexpr PieceRow kMotionPieces[] = {
    // each butterfly loop: two arcs, the second closing back near the start
    {"butterfly1", arc(254, 200, 94, 260, 170, 1)},
    {"butterfly1", arc(142, 45, 2, 90, -19, 1)},
    {"butterfly2", arc(250, 200, 70, 90, 220, 1)},
    {"butterfly2", arc(314, 64, 134, 270, 400, 1)},
    // a flat sweep, a tighter loop, a short rise and the drop straight down
    {"rocket", arc(280, 70, 120, 92, 220, 0.5).ys(0.4)},
    {"rocket", arc(198, 76.4, 133, 200, 450, 1).ys(0.9)},
    {"rocket", line({{E(2), 50, 0.02}, {Ex(2), Ey(2, -24), 100, 0.01}, {Ex(2), 190}})},
    // one clockwise ellipse from its top
    {"moon", arc(240, 160, 40, 180, -180, 1).ys(0.6)},
};

constexpr PathFrame kStageUnits{0, 0, 1, 1, 1};

PointList motionPath(std::string_view name) { return concatenate(buildPieces(kMotionPieces, name, kStageUnits)); }

}  // namespace

PointList butterFlyPath(int which) {
  if (which == 1) return motionPath("butterfly1");
  if (which == 2) return motionPath("butterfly2");
  throw std::invalid_argument("butterfly path is 1 or 2");
}

PointList rocketPath() { return motionPath("rocket"); }

PointList moonPath() { return motionPath("moon"); }

}  // namespace cb::glyphs
