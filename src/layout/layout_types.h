#pragma once
// Shared vocabulary of the per-screen layout tables. Each screen's table is
// included both by its scene (hit areas, positions) and by the asset
// generator (what it draws under them), so the two cannot drift apart.

namespace cb::layout {

// An axis-aligned area given by its centre and size, in stage units
// (stage 480 x 320, origin top-left, y down).
struct Area {
  double cx, cy, w, h;
  constexpr double left() const { return cx - w / 2; }
  constexpr double top() const { return cy - h / 2; }
  constexpr double right() const { return cx + w / 2; }
  constexpr double bottom() const { return cy + h / 2; }
};

// A picture file placed on the stage: its stage size and centre.
struct Placed {
  const char* path;
  double cx, cy, w, h;
};

constexpr double kStageWidth = 480;
constexpr double kStageHeight = 320;

}  // namespace cb::layout
