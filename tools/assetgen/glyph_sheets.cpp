// The glyph sheets: every digit and letter stroked along its own path, so
// the guide dots of the app run exactly over the drawn glyph.
#include <algorithm>
#include <string>
#include <vector>

#include "glyphs/glyph_layout.h"
#include "registry.h"

namespace assetgen {
namespace {

using cb::glyphs::GlyphLayout;

// A round pen about 28 pixels wide on the 512 sheet, in a dark ink that
// reads on the app's light backgrounds.
constexpr double kGlyphPenWidth = cb::glyphs::kGlyphPenPixels;
constexpr double kGlyphDotRadius = 16;
constexpr Rgb kGlyphInk{cb::glyphs::kGlyphInk.r, cb::glyphs::kGlyphInk.g, cb::glyphs::kGlyphInk.b};
// Ink keeps this far from the edge of its room, so the outermost pixels of a
// frame stay clear at every resolution.
constexpr double kEdgeMargin = 1.5;

struct Room {
  double left, top, right, bottom;
};

// The part of a frame no other frame of the sheet overlaps (T's frames share
// 2 px): a glyph draws only there, so no sliver of it shows in its neighbour.
Room roomOf(const cb::glyphs::FrameRect& f, const std::vector<cb::glyphs::FrameRect>& others) {
  Room r{double(f.left), double(f.top), double(f.left + f.width), double(f.top + f.height)};
  for (const auto& o : others) {
    double ox = std::min(f.left + f.width, o.left + o.width) - std::max(f.left, o.left);
    double oy = std::min(f.top + f.height, o.top + o.height) - std::max(f.top, o.top);
    if (ox <= 0 || oy <= 0 || (o.left == f.left && o.top == f.top)) continue;
    if (ox <= oy) {
      if (o.left < f.left) r.left = std::max(r.left, double(o.left + o.width));
      else r.right = std::min(r.right, double(o.left));
    } else {
      if (o.top < f.top) r.top = std::max(r.top, double(o.top + o.height));
      else r.bottom = std::min(r.bottom, double(o.top));
    }
  }
  return r;
}

// One coordinate of a stroke's centre, moved in so a pen of half width `half`
// stays inside [lo, hi]: the band of one pen width next to each edge is
// squeezed (not flattened), so a curve along the edge stays a curve.
double intoRoom(double v, double lo, double hi, double half) {
  double a = lo + half + kEdgeMargin, b = hi - half - kEdgeMargin, band = 2 * half;
  if (a > b) return (a + b) / 2;
  // A narrow room (an i, an l): the whole width squeezed evenly.
  if (b - a < 2 * band) return std::clamp(a + (v - lo) * (b - a) / (hi - lo), a, b);
  if (v < a + band) return v <= lo ? a : a + (v - lo) * band / (a + band - lo);
  if (v > b - band) return v >= hi ? b : b - (hi - v) * band / (hi - b + band);
  return v;
}

// The glyph made at (0, 0) and scale 1, drawn into its frame: a stage point
// maps into the frame the way the display stretches the frame over the
// glyph's picture. Strokes stay whole with their round ends: where the path
// runs within a pen of the room's edge, the stroke is drawn a little further
// in (the guide dots on the path still fall on it), and a room narrower than
// the pen narrows the pen.
void drawGlyph(Pen& pen, const GlyphLayout& g, const std::vector<cb::glyphs::FrameRect>& others) {
  const auto& f = g.frame;
  const Room room = roomOf(f, others);
  auto map = [&](const cb::glyphs::Point& p) {
    return Pt{f.left + (p.x - g.left) / g.width * f.width, f.top + (p.y - g.top) / g.height * f.height};
  };
  auto inside = [&](Pt p, double half) {
    return Pt{intoRoom(p.x, room.left, room.right, half), intoRoom(p.y, room.top, room.bottom, half)};
  };
  double roomSize = std::min(room.right - room.left, room.bottom - room.top) - 2 * kEdgeMargin;
  double penWidth = std::min(kGlyphPenWidth, roomSize);
  double dotRadius = std::min(kGlyphDotRadius, roomSize / 2);
  pen.save();
  pen.clip(room.left, room.top, room.right - room.left, room.bottom - room.top);
  pen.outline = 0;
  for (const auto& piece : g.pieces) {
    if (piece.size() == 1) {
      Pt c = inside(map(piece[0]), dotRadius);
      pen.dot(c.x, c.y, dotRadius, kGlyphInk);
      continue;
    }
    std::vector<Pt> pts;
    pts.reserve(piece.size());
    for (const auto& p : piece) pts.push_back(inside(map(p), penWidth / 2));
    pen.stroke(pts, penWidth, kGlyphInk);
  }
  pen.restore();
}

// Every glyph that lives on a sheet, in frame order.
std::vector<GlyphLayout> glyphsOn(const std::string& sheet) {
  std::vector<GlyphLayout> glyphs;
  for (char d = '0'; d <= '9'; ++d) {
    GlyphLayout g = cb::glyphs::digitLayout(d, 0, 0, 1);
    if (g.sheet == sheet) glyphs.push_back(std::move(g));
  }
  for (char l = 'a'; l <= 'z'; ++l)
    for (auto c : {cb::glyphs::Case::Upper, cb::glyphs::Case::Lower}) {
      GlyphLayout g = cb::glyphs::letterLayout(l, c, 0, 0, 1);
      if (g.sheet == sheet) glyphs.push_back(std::move(g));
    }
  return glyphs;
}

// A look at glyphs as the app shows them: the frame stretched over the
// placed picture, the walk's points on top as small orange dots.
void previewGlyphs(Pen& pen, const std::vector<GlyphLayout>& placed, const std::vector<GlyphLayout>& sheetMade) {
  pen.fillAll(kWhite);
  for (size_t i = 0; i < placed.size(); ++i) {
    const GlyphLayout& g = placed[i];
    const auto& f = g.frame;
    pen.outline = 0;
    pen.fillRect(g.left, g.top, g.width, g.height, rgb(0xf1f3f5));
    pen.save();
    pen.translate(g.left, g.top);
    pen.scale(g.width / f.width, g.height / f.height);
    pen.translate(-f.left, -f.top);
    drawGlyph(pen, sheetMade[i], {});
    pen.restore();
    for (const auto& p : g.points) pen.dot(p.x, p.y, 0.9, rgb(0xff922b));
  }
}

void addGlyphPreviews(Registry& r) {
  const double scale = 0.4;
  for (int page = 0; page < 3; ++page) {
    std::vector<GlyphLayout> placed, sheetMade;
    int count = page == 2 ? 10 : 26;
    for (int i = 0; i < count; ++i) {
      double x = 6 + (i % 9) * 88, y = 8 + (i / 9) * 104;
      if (page == 2) {
        placed.push_back(cb::glyphs::digitLayout(char('0' + i), x, y, scale));
        sheetMade.push_back(cb::glyphs::digitLayout(char('0' + i), 0, 0, 1));
      } else {
        auto c = page == 0 ? cb::glyphs::Case::Upper : cb::glyphs::Case::Lower;
        placed.push_back(cb::glyphs::letterLayout(char('a' + i), c, x, y, scale));
        sheetMade.push_back(cb::glyphs::letterLayout(char('a' + i), c, 0, 0, 1));
      }
    }
    const char* names[] = {"preview/glyphs_upper.png", "preview/glyphs_lower.png", "preview/glyphs_digits.png"};
    auto& pic = r.add(names[page], 800, 320, [placed, sheetMade](Pen& pen) { previewGlyphs(pen, placed, sheetMade); });
    pic.debugOnly = true;
  }
}

}  // namespace

void addGlyphSheets(Registry& r) {
  for (const std::string& sheet : cb::glyphs::glyphSheetPaths()) {
    std::vector<GlyphLayout> glyphs = glyphsOn(sheet);
    auto& pic = r.add(sheet, cb::glyphs::kGlyphSheetSize, cb::glyphs::kGlyphSheetSize, [glyphs](Pen& pen) {
      std::vector<cb::glyphs::FrameRect> frames;
      for (const auto& g : glyphs) frames.push_back(g.frame);
      for (const auto& g : glyphs) drawGlyph(pen, g, frames);
    });
    for (const auto& g : glyphs)
      pic.debugAreas.push_back({g.frame.left + g.frame.width / 2.0, g.frame.top + g.frame.height / 2.0,
                                double(g.frame.width), double(g.frame.height)});
  }
  addGlyphPreviews(r);
}

}  // namespace assetgen
