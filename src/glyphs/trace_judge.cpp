#include "glyphs/trace_judge.h"

#include <algorithm>
#include <cmath>

namespace cb::glyphs {
namespace {

// Ink is looked at every so many units along a drawn line, finer than the
// path's points lie apart, so a fast straight stroke reaches what it crosses.
constexpr double kInkStep = 1;
// A dot (a tap) weighs like this much line.
constexpr double kDotWeight = 1;
// How much farther than the nearest path point another may lie and still be
// reached by the same ink, as a share of the tolerance.
constexpr double kNearestSlack = 0.1;

}  // namespace

TraceRules traceRulesFor(double scale) {
  TraceRules rules;
  rules.tolerance = std::max(kTraceToleranceMin, kTraceToleranceShare * kGlyphLineHeight * scale);
  return rules;
}

TraceJudge::TraceJudge(PointList path, TraceRules rules)
    : path_(std::move(path)), rules_(rules), reached_(path_.size(), false) {}

void TraceJudge::beginStroke(Point p) {
  inStroke_ = true;
  last_ = p;
  addInk(p, kDotWeight);
}

void TraceJudge::extendStroke(Point p) {
  if (!inStroke_) {
    beginStroke(p);
    return;
  }
  addSegment(last_, p);
  last_ = p;
}

void TraceJudge::addStroke(const PointList& stroke) {
  if (stroke.empty()) return;
  beginStroke(stroke.front());
  for (std::size_t i = 1; i < stroke.size(); ++i) extendStroke(stroke[i]);
}

void TraceJudge::clear() {
  std::fill(reached_.begin(), reached_.end(), false);
  reachedCount_ = 0;
  ink_ = inkNear_ = 0;
  inStroke_ = false;
}

double TraceJudge::progress() const {
  return path_.empty() ? 0 : double(reachedCount_) / double(path_.size());
}

double TraceJudge::inkOnPath() const { return ink_ > 0 ? inkNear_ / ink_ : 1; }

bool TraceJudge::traced() const {
  return !path_.empty() && ink_ > 0 && progress() >= rules_.reachedShare && inkOnPath() >= rules_.inkShare;
}

void TraceJudge::addSegment(Point a, Point b) {
  double length = std::hypot(b.x - a.x, b.y - a.y);
  if (length <= 0) return;
  int pieces = std::max(1, int(std::ceil(length / kInkStep)));
  double weight = length / pieces;
  for (int k = 1; k <= pieces; ++k) {
    double t = double(k) / pieces;
    addInk({a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)}, weight);
  }
}

// The ink reaches the path points it passes: those within the tolerance
// that are (nearly) the nearest to it. So a wobble to either side counts,
// while ink at the end of a stroke does not reach on along the path beyond
// it, and where pieces run over each other (m's leg) both are reached.
void TraceJudge::addInk(Point p, double weight) {
  double r2 = rules_.tolerance * rules_.tolerance;
  double nearest2 = r2;
  bool near = false;
  for (const Point& q : path_) {
    double dx = q.x - p.x, dy = q.y - p.y, d2 = dx * dx + dy * dy;
    if (d2 <= nearest2) {
      nearest2 = d2;
      near = true;
    }
  }
  ink_ += weight;
  if (!near) return;
  inkNear_ += weight;
  double reach = std::sqrt(nearest2) + kNearestSlack * rules_.tolerance;
  double reach2 = std::min(r2, reach * reach);
  for (std::size_t i = 0; i < path_.size(); ++i) {
    double dx = path_[i].x - p.x, dy = path_[i].y - p.y;
    if (dx * dx + dy * dy > reach2 || reached_[i]) continue;
    reached_[i] = true;
    ++reachedCount_;
  }
}

}  // namespace cb::glyphs
