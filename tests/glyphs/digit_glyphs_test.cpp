// The digit glyphs: sheets, sizes, point counts, quoted points and how the
// paths follow the placement.

#include <gtest/gtest.h>

#include <cmath>

#include "glyphs/glyph_layout.h"

namespace cb::glyphs {
namespace {

// Pins digitLayout to a table of expected values and to rules that tie one call to another. The
// rows give sheet, frame, unscaled size and point count for each digit; the placement test scales
// the sizes, while the moving and doubling tests use the rows just to go through the ten digits. A
// layout carries its path twice, as separate pieces and as one flat walk, and later tests rely on
// the order of both. The last test compares the sheet list with the letter layouts. Each test
// makes its own layouts, so their order does not matter.
struct DigitCase {
  char digit;
  const char* sheet;
  FrameRect frame;
  double baseWidth, baseHeight;
  std::size_t points;
};

constexpr DigitCase kDigitCases[] = {
    {'0', "fonts/font_print_large012.png", {0, 72, 180, 256}, 150, 200, 181},
    {'1', "fonts/font_print_large012.png", {200, 72, 125, 250}, 100, 200, 120},
    {'2', "fonts/font_print_large012.png", {325, 72, 170, 252}, 150, 200, 205},
    {'3', "fonts/font_print_large345.png", {0, 72, 170, 260}, 150, 200, 270},
    {'4', "fonts/font_print_large345.png", {170, 72, 164, 252}, 140, 200, 200},
    {'5', "fonts/font_print_large345.png", {340, 72, 164, 256}, 140, 200, 263},
    {'6', "fonts/font_print_large678.png", {0, 72, 164, 256}, 140, 200, 182},
    {'7', "fonts/font_print_large678.png", {170, 72, 164, 256}, 130, 200, 150},
    {'8', "fonts/font_print_large678.png", {340, 72, 164, 256}, 140, 200, 183},
    {'9', "fonts/font_print_large9.png", {0, 72, 180, 256}, 140, 200, 128},
};

TEST(DigitLayout, SheetFrameSizeAndPointCountAtAnyPlacement) {
  struct Placement {
    double x, y, scale;
  };
  for (const DigitCase& c : kDigitCases) {
    // Covers the plain case, a fractional position and a negative one.
    for (const Placement p : {Placement{0, 0, 1}, Placement{37.5, 210.25, 0.46}, Placement{-12, 3, 0.5}}) {
      SCOPED_TRACE(testing::Message() << c.digit << " at " << p.x << "," << p.y << " x" << p.scale);
      const GlyphLayout g = digitLayout(c.digit, p.x, p.y, p.scale);
      EXPECT_EQ(g.sheet, c.sheet);
      EXPECT_EQ(g.frameIndex, 1);
      EXPECT_EQ(g.frame.left, c.frame.left);
      EXPECT_EQ(g.frame.top, c.frame.top);
      EXPECT_EQ(g.frame.width, c.frame.width);
      EXPECT_EQ(g.frame.height, c.frame.height);
      EXPECT_DOUBLE_EQ(g.left, p.x);
      EXPECT_DOUBLE_EQ(g.top, p.y);
      EXPECT_DOUBLE_EQ(g.width, c.baseWidth * p.scale);
      EXPECT_DOUBLE_EQ(g.height, c.baseHeight * p.scale);
      EXPECT_EQ(g.points.size(), c.points);
    }
  }
}

// The flat walk must be the pieces laid end to end, with nothing dropped or merged where they
// join: 116 + 30 + 29 + 30 = 205, the count for '2' in the table.
TEST(DigitLayout, PointsAreThePiecesInOrder) {
  const GlyphLayout two = digitLayout('2', 0, 0, 1);
  ASSERT_EQ(two.pieces.size(), 4u);
  EXPECT_EQ(two.pieces[0].size(), 116u);
  EXPECT_EQ(two.pieces[1].size(), 30u);
  EXPECT_EQ(two.pieces[2].size(), 29u);
  EXPECT_EQ(two.pieces[3].size(), 30u);
  std::size_t i = 0;
  for (const PointList& piece : two.pieces) {
    for (const Point& p : piece) {
      // Fatal, so that a walk shorter than its pieces is not indexed past its end.
      ASSERT_LT(i, two.points.size());
      EXPECT_EQ(two.points[i].x, p.x);
      EXPECT_EQ(two.points[i].y, p.y);
      ++i;
    }
  }
  // Catches the opposite error, extra points after the last piece.
  EXPECT_EQ(i, two.points.size());
}

struct QuotedPoint {
  char digit;
  std::size_t index;  // into the walk; npos for the last point
  // The tolerance follows the precision of the quoted value: 1e-9 for exact figures, 0.005 for
  // those rounded to two decimals and 0.05 for one decimal.
  double x, y, tolerance;
};

TEST(DigitLayout, QuotedPointsAtTheOriginAndScaleOne) {
  // The largest size_t, which cannot be a real index, marks the last point.
  constexpr std::size_t kLast = static_cast<std::size_t>(-1);
  const QuotedPoint quoted[] = {
      {'0', 0, 135, 102, 1e-9},      {'0', kLast, 135, 102, 1e-9},   {'1', 0, 23.85, 42.8, 1e-9},
      {'1', kLast, 59, 190, 1e-9},   {'2', 0, 34.83, 64.23, 0.005},  {'8', 0, 72.8, 13.18, 0.005},
      {'8', kLast, 70, 13.18, 0.005}, {'5', 0, 115.95, 21.6, 0.005},
      // 9's short stroke ends by the tail's start, so the walk runs on
      {'9', 100, 114.8, 108, 1e-9},  {'9', 101, 114.3, 108.8, 0.05},
  };
  for (const QuotedPoint& q : quoted) {
    const PointList points = digitLayout(q.digit, 0, 0, 1).points;
    // at() throws on an index outside the walk, so a path that has become too short fails the test
    // instead of reading stray memory.
    const Point p = q.index == kLast ? points.back() : points.at(q.index);
    EXPECT_NEAR(p.x, q.x, q.tolerance) << q.digit << " #" << q.index;
    EXPECT_NEAR(p.y, q.y, q.tolerance) << q.digit << " #" << q.index;
  }
}

// This holds for 4's upright as well, because its rounding is applied to the offset from the left
// edge and not to the final x.
TEST(DigitLayout, MovingThePlacementMovesEveryPoint) {
  for (const DigitCase& c : kDigitCases) {
    const PointList base = digitLayout(c.digit, 0, 0, 0.46).points;
    const PointList moved = digitLayout(c.digit, 10.3, -7.25, 0.46).points;
    ASSERT_EQ(base.size(), moved.size());
    for (std::size_t i = 0; i < base.size(); ++i) {
      EXPECT_NEAR(moved[i].x - base[i].x, 10.3, 1e-9) << c.digit << " #" << i;
      EXPECT_NEAR(moved[i].y - base[i].y, -7.25, 1e-9) << c.digit << " #" << i;
    }
  }
}

// Offsets are measured from the corner (20, 30), since only they grow with the scale. The upright
// of '4' is left out because its offset is rounded down: 75 at scale 0.75 but 151 at 1.5, not 150.
TEST(DigitLayout, DoublingTheScaleDoublesEveryOffsetButFoursUpright) {
  const double x = 20, y = 30;
  for (const DigitCase& c : kDigitCases) {
    const PointList single = digitLayout(c.digit, x, y, 0.75).points;
    const PointList twice = digitLayout(c.digit, x, y, 1.5).points;
    ASSERT_EQ(single.size(), twice.size());
    // 4's upright is its last 100 points
    const std::size_t scaled = c.digit == '4' ? 100 : single.size();
    for (std::size_t i = 0; i < scaled; ++i) {
      EXPECT_NEAR(twice[i].x - x, 2 * (single[i].x - x), 1e-9) << c.digit << " #" << i;
      EXPECT_NEAR(twice[i].y - y, 2 * (single[i].y - y), 1e-9) << c.digit << " #" << i;
    }
  }
}

// W is the scaled width, 140 x scale for '4', so at 0.46 the product is 0.72 x 64.4 = 46.368. The
// cases at x = 13.7 show that the corner is added after rounding, as the stage position itself
// need not be whole.
TEST(DigitLayout, FoursUprightStandsOnAWholeUnitOffset) {
  struct Case {
    double x, scale, offset;
  };
  // 0.72 x W rounded down: 46.37 -> 46, 100.8 -> 100, 75.6 -> 75, 151.2 -> 151
  for (const Case c : {Case{0, 0.46, 46}, Case{0, 1, 100}, Case{13.7, 0.75, 75}, Case{13.7, 1.5, 151}}) {
    const GlyphLayout four = digitLayout('4', c.x, 5, c.scale);
    ASSERT_EQ(four.pieces.size(), 2u);
    for (const Point& p : four.pieces[1]) EXPECT_NEAR(p.x - c.x, c.offset, 1e-9) << c.scale;
    // The height is not rounded: at scale 1 the upright ends at 5 + 0.95 x 200 = 195.
    EXPECT_NEAR(four.pieces[1].back().y, 5 + 0.95 * four.height, 1e-9);
  }
}

// Callers may change what they get. Lists shared between calls, or handed out from a cache, would
// let the edits to the first layout show up in the second or in the fresh call at the end.
TEST(DigitLayout, EachCallReturnsItsOwnLists) {
  GlyphLayout first = digitLayout('7', 1, 2, 0.5);
  const GlyphLayout second = digitLayout('7', 1, 2, 0.5);
  const Point kept = second.points.front();
  first.points.front() = {-1, -1};
  first.pieces.front().clear();
  EXPECT_EQ(second.points.front().x, kept.x);
  EXPECT_EQ(second.points.front().y, kept.y);
  EXPECT_EQ(second.pieces.front().size(), 150u);
  EXPECT_EQ(digitLayout('7', 1, 2, 0.5).points.front().x, kept.x);
}

// '/' and ':' stand directly before '0' and after '9' in ASCII, so they catch a range check that
// is off by one.
TEST(DigitLayout, RejectsKeysThatAreNotDigits) {
  for (char bad : {'a', '/', ':', ' ', '\0'}) EXPECT_THROW(digitLayout(bad, 0, 0, 1), std::invalid_argument);
}

TEST(GlyphSheets, FourDigitSheetsThenAToZ) {
  const std::vector<std::string> sheets = glyphSheetPaths();
  ASSERT_EQ(sheets.size(), 30u);
  EXPECT_EQ(sheets[0], "fonts/font_print_large012.png");
  EXPECT_EQ(sheets[1], "fonts/font_print_large345.png");
  EXPECT_EQ(sheets[2], "fonts/font_print_large678.png");
  EXPECT_EQ(sheets[3], "fonts/font_print_large9.png");
  EXPECT_EQ(sheets[4], "fonts/font_print_largeA.png");
  EXPECT_EQ(sheets[29], "fonts/font_print_largeZ.png");
  // The four digit sheets come first, so letter n from 'a' sits at 4 + n and 'z' at 29. Both cases
  // of a letter must name the same sheet.
  for (char letter = 'a'; letter <= 'z'; ++letter) {
    const std::string sheet = letterLayout(letter, Case::Upper, 0, 0, 1).sheet;
    EXPECT_EQ(sheets[4 + (letter - 'a')], sheet);
    EXPECT_EQ(letterLayout(letter, Case::Lower, 0, 0, 1).sheet, sheet);
  }
}

}  // namespace
}  // namespace cb::glyphs
