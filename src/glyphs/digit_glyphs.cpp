// The ten digits: sheet, frame and base size, then every piece of every path.

#include <array>
#include <stdexcept>

#include "glyphs/glyph_layout.h"
#include "glyphs/path_pieces.h"

namespace cb::glyphs {

namespace {

struct DigitRow {
  char digit;
  const char* sheet;
  FrameRect frame;
  double baseWidth, baseHeight;
};

constexpr const char* kSheet012 = "fonts/font_print_large012.png";
constexpr const char* kSheet345 = "fonts/font_print_large345.png";
constexpr const char* kSheet678 = "fonts/font_print_large678.png";
constexpr const char* kSheet9 = "fonts/font_print_large9.png";

constexpr std::array<DigitRow, 10> kDigits{{
    {'0', kSheet012, {0, 72, 180, 256}, 150, 200},
    {'1', kSheet012, {200, 72, 125, 250}, 100, 200},
    {'2', kSheet012, {325, 72, 170, 252}, 150, 200},
    {'3', kSheet345, {0, 72, 170, 260}, 150, 200},
    {'4', kSheet345, {170, 72, 164, 252}, 140, 200},
    {'5', kSheet345, {340, 72, 164, 256}, 140, 200},
    {'6', kSheet678, {0, 72, 164, 256}, 140, 200},
    {'7', kSheet678, {170, 72, 164, 256}, 130, 200},
    {'8', kSheet678, {340, 72, 164, 256}, 140, 200},
    {'9', kSheet9, {0, 72, 180, 256}, 140, 200},
}};

// Fractions of the placed picture; see path_pieces.h for the notation.
constexpr PieceRow kDigitPieces[] = {
    // one tall oval from its right side, over the top and round
    {"0", arc(0.51, 0.51, 0.12, 90, 450, 2).ys(1.5)},
    // the flag up to the top, then the stem down
    {"1", line({{0.22, 0.22, 20, 0.05}, {0.59, 0.1, 100, 0.01}, {0.59, 0.95}})},
    // hook, diagonal (to 0.9 of it), bend into the base, base (to 0.9 of it)
    {"2", arc(0.57, 0.33, 0.232, 268, 38, 2)},
    {"2", line({{E(1), 30, 0.03}, {0.357, 0.746}})},
    {"2", arc(0.57, 0.946, 0.232, 214, 270, 2)},
    {"2", line({{E(3), 30, 0.03}, {0.97, Ey(3)}})},
    // upper bowl, lower bowl
    {"3", arc(0.485, 0.276, 0.16, 268, 2, 2).ys(0.83)},
    {"3", arc(0.485, 0.704, 0.12, 180, -90, 2).ys(0.84)},
    // slanted side and cross bar; the upright on a whole-unit offset
    {"4", line({{0.26, 0.09, 50, 0.02}, {0.154, 0.5, 50, 0.02}, {0.877, 0.5}})},
    {"4", line({{floorOf(0.72), 0.09, 100, 0.01}, {floorOf(0.72), 0.95}})},
    // top bar, neck, a short rise running on to 1.08; then the belly
    {"5", line({{0.84, 0.108, 50, 0.02}, {0.25, 0.108, 50, 0.02}, {0.192, 0.45, 12, 0.09}, {0.31, 0.408}})},
    {"5", arc(0.514, 0.655, 0.1, 210, -90, 2).xs(0.88)},
    // long stroke down the left, then the loop
    {"6", arc(1.04, 0.64, 0.14, 206, 272, 1)},
    {"6", arc(0.52, 0.68, 0.14, -90, 252, 3).ys(0.98)},
    // top bar, then the slant
    {"7", line({{0.13, 0.104, 50, 0.02}, {0.85, 0.104, 100, 0.01}, {0.355, 0.94}})},
    // left half of the upper loop, the whole lower loop, right half back up
    {"8", arc(0.52, 0.27, 0.16, 180, 360, 4).ys(0.81)},
    {"8", arc(0.51, 0.71, 0.13, 180, -180, 4).ys(0.884)},
    {"8", arc(0.5, 0.27, 0.14, 0, 180, 4).ys(0.81)},
    // head, short stroke, the wide tail about a centre far to the left
    {"9", arc(0.52, 0.314, 0.175, 90, 450, 4).ys(0.97)},
    {"9", line({{0.862, 0.38, 10, 0.1}, {0.82, 0.54}})},
    {"9", arc(-0.554, 0.1, -2.054, 66, 40, 1).ys(1.04)},
};

const DigitRow& digitRow(char digit) {
  for (const DigitRow& row : kDigits) {
    if (row.digit == digit) return row;
  }
  throw std::invalid_argument("no such digit glyph");
}

}  // namespace

GlyphLayout digitLayout(char digit, double x, double y, double scale) {
  const DigitRow& row = digitRow(digit);
  GlyphLayout g{row.sheet, 1, row.frame, x, y, row.baseWidth * scale, row.baseHeight * scale, {}, {}};
  const char key[] = {digit, '\0'};
  g.pieces = buildPieces(kDigitPieces, key, {g.left, g.top, g.width, g.height, scale});
  g.points = concatenate(g.pieces);
  return g;
}

std::vector<std::string> glyphSheetPaths() {
  std::vector<std::string> paths{kSheet012, kSheet345, kSheet678, kSheet9};
  for (char upper = 'A'; upper <= 'Z'; ++upper) {
    paths.push_back(std::string("fonts/font_print_large") + upper + ".png");
  }
  return paths;
}

}  // namespace cb::glyphs
