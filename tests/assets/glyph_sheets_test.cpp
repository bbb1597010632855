// The glyph pictures are drawn whole inside their frames at every resolution:
// no ink on a frame's outermost rows and columns (where a cut stroke end or a
// neighbour's sliver would show), and every guide dot of the walk on ink.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "glyphs/glyph_layout.h"
#include "assets/png_pixels.h"
#include "harness/harness.h"

namespace cb::test {
namespace {

std::string variant(const std::string& path, int factor) {
  if (factor == 1) return path;
  auto dot = path.rfind('.');
  return path.substr(0, dot) + "@" + std::to_string(factor) + "x" + path.substr(dot);
}

std::vector<glyphs::GlyphLayout> everyGlyph() {
  std::vector<glyphs::GlyphLayout> all;
  for (char d = '0'; d <= '9'; ++d) all.push_back(glyphs::digitLayout(d, 0, 0, 1));
  for (char l = 'a'; l <= 'z'; ++l)
    for (auto c : {glyphs::Case::Upper, glyphs::Case::Lower}) all.push_back(glyphs::letterLayout(l, c, 0, 0, 1));
  return all;
}

std::string nameOf(const glyphs::GlyphLayout& g) { return g.sheet + " frame " + std::to_string(g.frameIndex); }

TEST(GlyphSheets, EveryGlyphIsWholeInsideItsFrameAndUnderItsGuideDots) {
  auto glyphs = everyGlyph();
  ASSERT_EQ(glyphs.size(), 62u);
  for (int factor : {1, 2, 4}) {
    // Each sheet read once per size; its glyphs follow one another.
    std::string loaded;
    Rgba png;
    for (const auto& g : glyphs) {
      if (g.sheet != loaded) {
        ASSERT_TRUE(readPng((assetDir() / variant(g.sheet, factor)).string(), png)) << g.sheet;
        loaded = g.sheet;
      }
      const auto& f = g.frame;
      int x0 = f.left * factor, y0 = f.top * factor, x1 = (f.left + f.width) * factor - 1,
          y1 = (f.top + f.height) * factor - 1;
      // What filtering reaches at the frame's border: its outermost pixel all round.
      int edgeInk = 0;
      for (int x = x0; x <= x1; ++x) edgeInk = std::max({edgeInk, png.alpha(x, y0), png.alpha(x, y1)});
      for (int y = y0; y <= y1; ++y) edgeInk = std::max({edgeInk, png.alpha(x0, y), png.alpha(x1, y)});
      EXPECT_LE(edgeInk, 8) << nameOf(g) << " at @" << factor << "x has ink on its edge";
      // The walk runs over ink: each point within a pixel of an opaque one.
      int bare = 0;
      for (const auto& p : g.points) {
        double fx = f.left + (p.x - g.left) / g.width * f.width, fy = f.top + (p.y - g.top) / g.height * f.height;
        int px = int(fx * factor), py = int(fy * factor), best = 0;
        for (int dy = -factor; dy <= factor; ++dy)
          for (int dx = -factor; dx <= factor; ++dx) best = std::max(best, png.alpha(px + dx, py + dy));
        if (best < 128) ++bare;
      }
      EXPECT_EQ(bare, 0) << nameOf(g) << " at @" << factor << "x: " << bare << " of " << g.points.size()
                         << " guide dots off the ink";
    }
  }
}

}  // namespace
}  // namespace cb::test
