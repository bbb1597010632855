/*
 * Turns table rows into point lists for one placed picture. buildPieces picks the rows of a key
 * and samples them in table order; sample resolves each coordinate to stage units and hands lines
 * and arcs to the stroke path functions. Order matters, because a coordinate may refer to the end
 * of a piece sampled before it.
 */
#include "glyphs/path_pieces.h"

#include <cmath>

namespace cb::glyphs {

namespace {

// The last point of an earlier piece; an empty or missing piece reads as the
// frame's corner so that a bad table row cannot crash the walk.
Point lastPointOf(const std::vector<PointList>& done, int piece, const PathFrame& f) {
  // Piece 1 is done[0]. A piece number below 1 makes this index wrap to a huge value, so the test
  // for it comes first below.
  const auto index = static_cast<std::size_t>(piece - 1);
  if (piece < 1 || index >= done.size() || done[index].empty()) return {f.left, f.top};
  return done[index].back();
}

double resolve(const Coord& c, bool isX, const std::vector<PointList>& done, const PathFrame& f) {
  const double origin = isX ? f.left : f.top;
  const double extent = isX ? f.width : f.height;
  const double offset = c.units * f.scale;
  switch (c.kind) {
    case Coord::Kind::Frame:
      // With left 100, width 150, frac 0.5, units -10 and scale 2 this gives 100 + 75 - 20 = 155.
      return origin + c.frac * extent + offset;
    case Coord::Kind::Floor:
      // Only the fraction's share is rounded: 0.72 of a width of 140 is 100.8, which becomes 100
      // before origin and offset are added.
      return origin + std::floor(c.frac * extent) + offset;
    case Coord::Kind::RefX:
      return lastPointOf(done, c.piece, f).x + offset;
    case Coord::Kind::RefY:
      return lastPointOf(done, c.piece, f).y + offset;
  }
  return origin;
}

PointList sample(const PieceDesc& p, const std::vector<PointList>& done, const PathFrame& f) {
  switch (p.kind) {
    case PieceDesc::Kind::Line: {
      std::vector<ControlPoint> controls;
      controls.reserve(p.controlCount);
      for (std::size_t i = 0; i < p.controlCount; ++i) {
        const ControlDesc& c = p.controls[i];
        controls.push_back({resolve(c.x, true, done, f), resolve(c.y, false, done, f), c.count, c.step});
      }
      return linePath(controls);
    }
    case PieceDesc::Kind::Arc: {
      const Point centre{resolve(p.centreX, true, done, f), resolve(p.centreY, false, done, f)};
      // The edge shares the centre's y, so the radius is purely a horizontal distance.
      const Point edge{resolve(p.edgeX, true, done, f), centre.y};
      return arcPath(edge, centre, p.endAngle, p.startAngle, p.yStretch, p.xStretch, p.angleStep);
    }
    case PieceDesc::Kind::Point:
      return {{resolve(p.centreX, true, done, f), resolve(p.centreY, false, done, f)}};
  }
  return {};
}

}  // namespace

std::vector<PointList> buildPieces(std::span<const PieceRow> table, std::string_view key, const PathFrame& frame) {
  std::vector<PointList> pieces;
  for (const PieceRow& row : table) {
    // The list being filled is also what references read, so a piece sees only those finished
    // before it. Numbering counts the key's own rows, not the whole table's.
    if (row.key == key) pieces.push_back(sample(row.piece, pieces, frame));
  }
  return pieces;
}

PointList concatenate(const std::vector<PointList>& pieces) {
  PointList all;
  std::size_t total = 0;
  for (const PointList& p : pieces) total += p.size();
  all.reserve(total);
  for (const PointList& p : pieces) all.insert(all.end(), p.begin(), p.end());
  return all;
}

}  // namespace cb::glyphs
