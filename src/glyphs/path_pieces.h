#pragma once
// How a stroke path is written down: a glyph's path is a short list of
// pieces (a polyline, an arc or a single point) whose coordinates are
// fractions of the picture's placed frame. The glyph tables are constexpr
// rows of these; one builder turns them into point lists for a placed
// picture.

#include <array>
#include <initializer_list>
#include <span>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "glyphs/stroke_path.h"

namespace cb::glyphs {

// One coordinate of a piece. Frame: left + frac * W (or top + frac * H).
// Floor: the same, with frac * W rounded down to a whole unit first.
// RefX / RefY: the x or y of the last point of an earlier piece, taken as a
// stage coordinate. Every kind adds units * scale (the "s" offsets).
struct Coord {
  enum class Kind { Frame, Floor, RefX, RefY };
  Kind kind = Kind::Frame;
  double frac = 0;
  double units = 0;
  int piece = 0;  // 1-based piece number for RefX / RefY

  constexpr Coord() = default;
  constexpr Coord(double fraction) : frac(fraction) {}  // NOLINT: tables read best bare
  constexpr Coord(Kind k, double fraction, double unitOffset, int pieceNo)
      : kind(k), frac(fraction), units(unitOffset), piece(pieceNo) {}
};

// fraction + units * scale, e.g. s(0, -10) is 10 scaled units left of the edge.
constexpr Coord s(double fraction, double units) { return {Coord::Kind::Frame, fraction, units, 0}; }
// The edge plus fraction * W rounded down to a whole number.
constexpr Coord floorOf(double fraction) { return {Coord::Kind::Floor, fraction, 0, 0}; }
// En.x and En.y, optionally moved by units * scale.
constexpr Coord Ex(int piece, double units = 0) { return {Coord::Kind::RefX, 0, units, piece}; }
constexpr Coord Ey(int piece, double units = 0) { return {Coord::Kind::RefY, 0, units, piece}; }

struct CoordPoint {
  Coord x, y;
};
// En: the last point of piece n.
constexpr CoordPoint E(int piece) { return {Ex(piece), Ey(piece)}; }

// A control point of a line piece: where it is and the segment after it.
struct ControlDesc {
  Coord x, y;
  int count = 0;
  double step = 0;

  constexpr ControlDesc() = default;
  constexpr ControlDesc(Coord cx, Coord cy, int n = 0, double st = 0) : x(cx), y(cy), count(n), step(st) {}
  constexpr ControlDesc(CoordPoint p, int n = 0, double st = 0) : x(p.x), y(p.y), count(n), step(st) {}
};

inline constexpr std::size_t kMaxControls = 6;

struct PieceDesc {
  enum class Kind { Line, Arc, Point };
  Kind kind = Kind::Point;
  // Line
  std::array<ControlDesc, kMaxControls> controls{};
  std::size_t controlCount = 0;
  // Arc (centre, edge x) and Point (centre holds the point)
  Coord centreX, centreY, edgeX;
  double startAngle = 0, endAngle = 0, angleStep = 2;
  double yStretch = 1, xStretch = 1;

  constexpr PieceDesc ys(double k) const {
    PieceDesc p = *this;
    p.yStretch = k;
    return p;
  }
  constexpr PieceDesc xs(double k) const {
    PieceDesc p = *this;
    p.xStretch = k;
    return p;
  }
};

// line K1 c×s K2 c×s K3 ...
constexpr PieceDesc line(std::initializer_list<ControlDesc> controls) {
  if (controls.size() > kMaxControls) throw std::length_error("too many control points");
  PieceDesc p;
  p.kind = PieceDesc::Kind::Line;
  for (const ControlDesc& c : controls) p.controls[p.controlCount++] = c;
  return p;
}

// arc C(cx, cy) P.x px, start→end step d
constexpr PieceDesc arc(Coord cx, Coord cy, Coord px, double start, double end, double step) {
  PieceDesc p;
  p.kind = PieceDesc::Kind::Arc;
  p.centreX = cx;
  p.centreY = cy;
  p.edgeX = px;
  p.startAngle = start;
  p.endAngle = end;
  p.angleStep = step;
  return p;
}

// point K: one point, appended unchanged.
constexpr PieceDesc point(Coord x, Coord y) {
  PieceDesc p;
  p.kind = PieceDesc::Kind::Point;
  p.centreX = x;
  p.centreY = y;
  return p;
}

// One row of a path table: a piece of the path named key. A path's pieces
// are consecutive rows, in walking order.
struct PieceRow {
  std::string_view key;
  PieceDesc piece;
};

// The placed picture a path is read against: top-left corner, displayed
// size, and the scale that multiplies the "s" units.
struct PathFrame {
  double left, top, width, height, scale;
};

// The rows of key, sampled piece by piece against frame.
std::vector<PointList> buildPieces(std::span<const PieceRow> table, std::string_view key, const PathFrame& frame);

// The pieces one after another: the walk.
PointList concatenate(const std::vector<PointList>& pieces);

}  // namespace cb::glyphs
