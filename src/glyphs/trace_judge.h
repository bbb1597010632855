#pragma once
// The tracing judge: looks at what a child drew over a glyph and says how much
// of the glyph's path it covers and whether the glyph counts as traced. Kind
// by design: any order, any direction, any number of lifts; a wobble within
// the tolerance counts. Only a scribble (ink mostly away from the path) or too
// little of the path is not enough. Plain maths, no display.
#include <cstddef>
#include <vector>

#include "glyphs/stroke_path.h"

namespace cb::glyphs {

struct TraceRules {
  // A path point is reached when drawn ink passes within this distance (stage units).
  double tolerance = 16;
  // Share of the path's points that must be reached.
  double reachedShare = 0.7;
  // Share of the ink (by length) that must lie within the tolerance of the path.
  double inkShare = 0.6;
};

// The tolerance as a share of the glyph's line height (200 x its scale).
// From trials over all 62 glyphs at scales 1, 0.55 and 0.24
// (tests/glyphs/trace_judge_test, ToleranceTrials): the kind drawings pass
// from 0.019, and the unkind ones fail up to 0.070 (small g's scribble is the
// first to pass above it). 0.06 leaves room on both sides: 12 units in the
// notebook.
inline constexpr double kTraceToleranceShare = 0.06;
// Below this the tolerance of a tiny glyph is narrower than a fingertip's wobble.
inline constexpr double kTraceToleranceMin = 4;
inline constexpr double kGlyphLineHeight = 200;

// The rules for a glyph drawn at `scale` (1 in the notebook, 0.14 to 0.85 on the name screen).
TraceRules traceRulesFor(double scale);

class TraceJudge {
 public:
  TraceJudge() = default;
  TraceJudge(PointList path, TraceRules rules);

  // A finger lands (a dot of ink) and moves on (lines of ink between points).
  void beginStroke(Point p);
  void extendStroke(Point p);
  // A whole stroke at once: begin at its first point, extend through the rest.
  void addStroke(const PointList& stroke);
  // Forgets the drawing; the path stays.
  void clear();

  const PointList& path() const { return path_; }
  const TraceRules& rules() const { return rules_; }
  bool reached(std::size_t i) const { return i < reached_.size() && reached_[i]; }
  std::size_t reachedCount() const { return reachedCount_; }
  // The share of the path's points reached, 0 with nothing drawn.
  double progress() const;
  // The share of the ink's length that lies within the tolerance of the path; 1 with no ink.
  double inkOnPath() const;
  // Enough of the path reached and not a scribble.
  bool traced() const;

 private:
  void addInk(Point p, double weight);
  void addSegment(Point a, Point b);

  PointList path_;
  TraceRules rules_;
  std::vector<bool> reached_;
  std::size_t reachedCount_ = 0;
  double ink_ = 0, inkNear_ = 0;
  bool inStroke_ = false;
  Point last_{0, 0};
};

}  // namespace cb::glyphs
