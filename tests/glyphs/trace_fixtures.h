#pragma once
// Drawings made from a glyph's real path, as a child might draw them: the
// judge's tests and its tolerance trials share them.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "glyphs/glyph_layout.h"

namespace cb::test {

using glyphs::GlyphLayout;
using glyphs::Point;
using glyphs::PointList;
using Drawing = std::vector<PointList>;

// Each piece drawn as one stroke, pushed across its way by a wave of
// `amplitude` units (about every 12 units of path).
inline Drawing wobblyTrace(const GlyphLayout& g, double amplitude) {
  Drawing d;
  for (const auto& piece : g.pieces) {
    PointList s;
    double along = 0;
    for (std::size_t i = 0; i < piece.size(); ++i) {
      const Point& a = piece[i > 0 ? i - 1 : 0];
      const Point& b = piece[i + 1 < piece.size() ? i + 1 : i];
      double dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
      if (i > 0) along += std::hypot(piece[i].x - piece[i - 1].x, piece[i].y - piece[i - 1].y);
      double off = amplitude * std::sin(along / 2);
      if (len > 0) s.push_back({piece[i].x - dy / len * off, piece[i].y + dx / len * off});
      else s.push_back(piece[i]);
    }
    d.push_back(s);
  }
  return d;
}

// Every piece from its end to its start, the last piece first.
inline Drawing backwardsTrace(const GlyphLayout& g) {
  Drawing d;
  for (auto it = g.pieces.rbegin(); it != g.pieces.rend(); ++it) d.push_back(PointList(it->rbegin(), it->rend()));
  return d;
}

// The path with the finger lifted at a third and two thirds of it (and
// where the path itself jumps between pieces).
inline Drawing liftedTrace(const GlyphLayout& g) {
  Drawing d;
  std::size_t n = g.points.size(), done = 0;
  for (const auto& piece : g.pieces) {
    PointList s;
    for (const Point& p : piece) {
      if ((done == n / 3 || done == 2 * n / 3) && !s.empty()) {
        d.push_back(s);
        s.clear();
      }
      s.push_back(p);
      ++done;
    }
    d.push_back(s);
  }
  return d;
}

// The first `share` of each piece's points, traced exactly.
inline Drawing prefixTrace(const GlyphLayout& g, double share) {
  Drawing d;
  for (const auto& piece : g.pieces) {
    PointList s;
    for (std::size_t i = 0; double(i) < share * double(piece.size()); ++i) s.push_back(piece[i]);
    if (!s.empty()) d.push_back(s);
  }
  return d;
}

// A zigzag to and fro over the whole picture, rows 10 units (times the
// scale) apart. A thin glyph's picture (l, i, 1) is hardly wider than its
// stroke, so there the zigzag spans at least half the picture's height.
inline Drawing scribble(const GlyphLayout& g, double scale) {
  double cx = g.left + g.width / 2, half = std::max(g.width, g.height / 2) / 2;
  PointList s;
  bool right = true;
  for (double y = g.top; y <= g.top + g.height; y += 10 * scale, right = !right) {
    s.push_back({right ? cx - half : cx + half, y});
    s.push_back({right ? cx + half : cx - half, y});
  }
  return {s};
}

// One straight line across the picture's middle, edge to edge.
inline Drawing lineAcross(const GlyphLayout& g) {
  double y = g.top + g.height / 2;
  return {{{g.left, y}, {g.left + g.width, y}}};
}

// One straight line corner to corner over a square as high as the picture,
// around the picture's middle (the picture of a thin glyph such as l is
// itself hardly wider than its stroke).
inline Drawing diagonal(const GlyphLayout& g) {
  double cx = g.left + g.width / 2, half = g.height / 2;
  return {{{cx - half, g.top}, {cx + half, g.top + g.height}}};
}

struct NamedGlyph {
  std::string name;  // "7", "A", "a"
  GlyphLayout g;
};

// Every glyph: the ten digits, then each letter's upper and lower case.
inline std::vector<NamedGlyph> everyGlyph(double x, double y, double scale) {
  std::vector<NamedGlyph> all;
  for (char d = '0'; d <= '9'; ++d) all.push_back({std::string(1, d), glyphs::digitLayout(d, x, y, scale)});
  for (char c = 'a'; c <= 'z'; ++c) {
    all.push_back({std::string(1, char(c - 'a' + 'A')), glyphs::letterLayout(c, glyphs::Case::Upper, x, y, scale)});
    all.push_back({std::string(1, c), glyphs::letterLayout(c, glyphs::Case::Lower, x, y, scale)});
  }
  return all;
}

}  // namespace cb::test
