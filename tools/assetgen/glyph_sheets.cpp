// The glyph sheets: every digit and letter stroked along its own path, so
// the guide dots of the app run exactly over the drawn glyph.
#include <string>
#include <vector>

#include "glyphs/glyph_layout.h"
#include "registry.h"

namespace assetgen {
namespace {

using cb::glyphs::GlyphLayout;

// A round pen about 28 pixels wide on the 512 sheet, in a dark ink that
// reads on the app's light backgrounds.
constexpr double kGlyphPenWidth = 28;
constexpr double kGlyphDotRadius = 16;
constexpr Rgb kGlyphInk = rgb(0x1d2a5c);

// The glyph made at (0, 0) and scale 1, drawn into its frame: a stage point
// maps into the frame the way the display stretches the frame over the
// glyph's picture.
// Where two frames of a sheet overlap (T's frames share 2 px), the later
// glyph keeps out of the earlier frame, so no sliver of it shows there.
void drawGlyph(Pen& pen, const GlyphLayout& g, const std::vector<GlyphLayout>& earlier) {
  const auto& f = g.frame;
  auto map = [&](const cb::glyphs::Point& p) {
    return Pt{f.left + (p.x - g.left) / g.width * f.width, f.top + (p.y - g.top) / g.height * f.height};
  };
  double clipLeft = f.left;
  for (const auto& e : earlier) {
    const auto& o = e.frame;
    bool rowsMeet = o.top < f.top + f.height && f.top < o.top + o.height;
    if (rowsMeet && o.left < f.left && o.left + o.width > clipLeft) clipLeft = o.left + o.width;
  }
  pen.save();
  pen.clip(clipLeft, f.top, f.left + f.width - clipLeft, f.height);
  pen.outline = 0;
  for (const auto& piece : g.pieces) {
    if (piece.size() == 1) {
      Pt c = map(piece[0]);
      pen.dot(c.x, c.y, kGlyphDotRadius, kGlyphInk);
      continue;
    }
    std::vector<Pt> pts;
    pts.reserve(piece.size());
    for (const auto& p : piece) pts.push_back(map(p));
    pen.stroke(pts, kGlyphPenWidth, kGlyphInk);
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
      for (std::size_t i = 0; i < glyphs.size(); ++i)
        drawGlyph(pen, glyphs[i], std::vector<GlyphLayout>(glyphs.begin(), glyphs.begin() + i));
    });
    for (const auto& g : glyphs)
      pic.debugAreas.push_back({g.frame.left + g.frame.width / 2.0, g.frame.top + g.frame.height / 2.0,
                                double(g.frame.width), double(g.frame.height)});
  }
  addGlyphPreviews(r);
}

}  // namespace assetgen
