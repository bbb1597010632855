#pragma once
// The two samplers every stroke path and motion path is built from: a
// polyline sampler over control points and an arc sampler at a fixed angle
// step. Plain maths, no display: callers place the points on the stage.

#include <functional>
#include <vector>

namespace cb::glyphs {

// A stage point (480 x 320 units, y down).
struct Point {
  double x, y;
};
using PointList = std::vector<Point>;

// One control point of a polyline. count and step describe the segment that
// starts here: count samples, step apart as a fraction of the segment. The
// last control point only ends the last segment; its count and step are
// never read.
struct ControlPoint {
  double x, y;
  int count = 0;
  double step = 0;
};

// Samples the segments between consecutive control points. The first control
// point itself is never emitted; each segment's samples start one step in and
// advance by repeated addition of the step.
PointList linePath(const std::vector<ControlPoint>& controls);

// Samples an arc around centre from startAngle towards endAngle (degrees,
// 0 straight below the centre, 90 to its right). The radius is
// centre.x - edge.x, signed; edge.y is never read. The start angle is always
// sampled, the end angle only when the steps land on it. step is taken as a
// positive number; it runs backwards when endAngle < startAngle. A step of 0
// yields the start point alone.
PointList arcPath(Point edge, Point centre, double endAngle, double startAngle, double yStretch = 1,
                  double xStretch = 1, double step = 2);

// Colour of the debug dots, (red, green, blue).
struct DotColor {
  int r, g, b;
};
inline constexpr DotColor kDebugDotColor{255, 60, 60};
inline constexpr double kDebugDotRadius = 1;

// Debug aid for tuning paths: when enabled, every point either sampler
// produces is handed to draw at once (the display layer draws it as a filled
// circle of kDebugDotRadius in kDebugDotColor on top of the stage and never
// removes it). Off by default.
struct DebugDots {
  bool enabled = false;
  std::function<void(Point)> draw;
};

// The one process-wide debug switch of the samplers. Only tools and debug
// builds turn it on; it is read on the event thread like everything else.
DebugDots& debugDots();

}  // namespace cb::glyphs
