/*
 * Samples polylines and arcs into point lists. Each point passes through emit, which also hands it
 * to the shared debug hook when that is enabled and set.
 */
#include "glyphs/stroke_path.h"

#include <cmath>
#include <numbers>

namespace cb::glyphs {

namespace {

void emit(PointList& out, Point p) {
  out.push_back(p);
  DebugDots& dots = debugDots();
  if (dots.enabled && dots.draw) dots.draw(p);
}

}  // namespace

DebugDots& debugDots() {
  static DebugDots dots;
  return dots;
}

// A segment starts one step past its first control point, which is itself not emitted. The end is
// reached only when count times step is 1, as with 20 steps of 0.05.
PointList linePath(const std::vector<ControlPoint>& controls) {
  PointList out;
  for (std::size_t i = 0; i + 1 < controls.size(); ++i) {
    const ControlPoint& from = controls[i];
    const ControlPoint& to = controls[i + 1];
    // Repeated addition, not i * step: the sample positions must match the
    // hand-tuned paths exactly.
    double t = from.step;
    for (int n = 0; n < from.count; ++n) {
      emit(out, {from.x + t * (to.x - from.x), from.y + t * (to.y - from.y)});
      t += from.step;
    }
  }
  return out;
}

PointList arcPath(Point edge, Point centre, double endAngle, double startAngle, double yStretch,
                  double xStretch, double step) {
  PointList out;
  // The radius is signed. With centre x 100 and edge x 60 it is 40: angle 0 lies 40 below the
  // centre and 90 lies at x 140. An edge to the right of the centre mirrors both.
  const double radius = centre.x - edge.x;
  const double delta = endAngle < startAngle ? -std::fabs(step) : std::fabs(step);
  const auto sample = [&](double degrees) {
    const double rad = degrees * std::numbers::pi / 180;
    emit(out, {centre.x + radius * std::sin(rad) * xStretch, centre.y + radius * std::cos(rad) * yStretch});
  };
  if (delta == 0) {
    // Guard against an endless loop; callers always pass a non-zero step.
    sample(startAngle);
    return out;
  }
  // The end angle is included when a step lands on it: 90 to 450 by 2 gives 181 points.
  for (double theta = startAngle; delta > 0 ? theta <= endAngle : theta >= endAngle; theta += delta) {
    sample(theta);
  }
  return out;
}

}  // namespace cb::glyphs
