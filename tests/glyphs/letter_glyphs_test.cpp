// The letter glyphs: sizes, placement of the lower case, point counts,
// quoted points and how the paths follow the placement.

#include <gtest/gtest.h>

#include "glyphs/glyph_layout.h"

namespace cb::glyphs {
namespace {

// Checks single letters and upper/lower pairs against one table with a row per letter, and against
// each other. The table tests cover size, point count and where the box lands; the relation tests
// then show that a pair's paths are the lone paths shifted, and that offsets grow in step with the
// scale. Later tests pin single points and the joins between pieces for letters with special
// shapes. The layouts are made afresh in each test, and the table is the only data they share.
struct LetterCase {
  char letter;
  double upperWidth, lowerWidth, lowerHeight;
  // Both drops are multiplied by the scale before use, the gap is not. A lone lower case and one
  // in a pair can drop differently: 'y' by 40 alone and 80 in a pair, while 'p' and 'q' drop only
  // in a pair.
  double loneDrop, pairGap, pairDrop;
  std::size_t upperPoints, lowerPoints;
};

// Every upper case is 200 high.
constexpr LetterCase kLetterCases[] = {
    {'a', 170, 130, 200, 0, 2, 0, 130, 149},  {'b', 150, 130, 200, 0, 4, 0, 302, 221},
    {'c', 150, 110, 200, 0, 4, 0, 146, 146},  {'d', 150, 130, 200, 0, 4, 0, 209, 171},
    {'e', 140, 110, 200, 0, 4, 0, 150, 149},  {'f', 140, 108, 200, 0, 4, 0, 170, 146},
    {'g', 158, 110, 156, 94, 4, 94, 183, 207}, {'h', 130, 104, 200, 0, 4, 0, 210, 105},
    {'i', 76, 34, 200, 0, 4, 0, 180, 51},     {'j', 158, 60, 200, 94, 0, 94, 116, 71},
    {'k', 150, 110, 200, 0, 4, 0, 150, 150},  {'l', 130, 30, 200, 0, 4, 0, 120, 50},
    {'m', 180, 168, 200, 0, 2, 0, 260, 164},  {'n', 180, 120, 200, 0, 2, 0, 240, 96},
    {'o', 170, 130, 200, 0, 4, 0, 121, 121},  {'p', 140, 130, 200, 0, 4, 60, 181, 171},
    {'q', 170, 130, 200, 0, 4, 52, 141, 171}, {'r', 140, 70, 200, 0, 4, 0, 201, 90},
    {'s', 150, 130, 200, 0, 4, 0, 181, 175},  {'t', 150, 80, 200, 0, 4, 0, 120, 90},
    {'u', 150, 110, 200, 0, 4, 0, 161, 151},  {'v', 200, 120, 200, 0, 0, 0, 100, 100},
    {'w', 250, 150, 200, 0, 0, 0, 200, 200},  {'x', 164, 100, 200, 0, 0, 0, 100, 100},
    {'y', 150, 120, 200, 40, 0, 80, 150, 150}, {'z', 164, 100, 200, 0, 0, 0, 180, 150},
};

// Point counts must be the same at each scale, even at 0.14, because a path is resized and not
// resampled.
TEST(LetterLayout, SizesAndPointCountsOfAll52Glyphs) {
  for (const LetterCase& c : kLetterCases) {
    for (const double scale : {1.0, 0.4, 0.14}) {
      SCOPED_TRACE(testing::Message() << c.letter << " x" << scale);
      const GlyphLayout upper = letterLayout(c.letter, Case::Upper, 5, 6, scale);
      const GlyphLayout lower = letterLayout(c.letter, Case::Lower, 5, 6, scale);
      // The frame index tells the two pictures on a letter's sheet apart: 1 for the upper case, 2
      // for the lower.
      EXPECT_EQ(upper.frameIndex, 1);
      EXPECT_EQ(lower.frameIndex, 2);
      EXPECT_DOUBLE_EQ(upper.width, c.upperWidth * scale);
      EXPECT_DOUBLE_EQ(upper.height, 200 * scale);
      EXPECT_DOUBLE_EQ(lower.width, c.lowerWidth * scale);
      EXPECT_DOUBLE_EQ(lower.height, c.lowerHeight * scale);
      EXPECT_EQ(upper.points.size(), c.upperPoints);
      EXPECT_EQ(lower.points.size(), c.lowerPoints);
    }
  }
}

TEST(LetterLayout, FramesOnTheSheetOfAFewLetters) {
  // Inside this test the name hides the enum cb::glyphs::Case.
  struct Case {
    char letter;
    FrameRect upper, lower;
  };
  for (const Case& c : {Case{'a', {0, 72, 196, 256}, {230, 72, 144, 256}},
                        Case{'g', {0, 72, 192, 256}, {230, 178, 144, 220}},
                        Case{'w', {0, 72, 290, 260}, {310, 72, 200, 256}},
                        Case{'y', {0, 72, 172, 260}, {182, 180, 120, 230}}}) {
    const LetterPair pair = letterPairLayout(c.letter, 0, 0, 1);
    const FrameRect got[] = {pair.upper.frame, pair.lower.frame};
    const FrameRect want[] = {c.upper, c.lower};
    // The index is printed after the letter, so "g1" in a failure means the lower case of 'g'.
    for (int i = 0; i < 2; ++i) {
      EXPECT_EQ(got[i].left, want[i].left) << c.letter << i;
      EXPECT_EQ(got[i].top, want[i].top) << c.letter << i;
      EXPECT_EQ(got[i].width, want[i].width) << c.letter << i;
      EXPECT_EQ(got[i].height, want[i].height) << c.letter << i;
    }
  }
}

// The lower case starts where the upper ends plus the gap: 170 x 0.4 = 68, and 4 + 68 + 2 = 74.
// With the gap scaled too it would start at 72.8.
TEST(LetterLayout, PairOfAAtTheLetterSceneScale) {
  const LetterPair a = letterPairLayout('a', 4, 12, 0.4);
  EXPECT_DOUBLE_EQ(a.upper.left, 4);
  EXPECT_DOUBLE_EQ(a.upper.top, 12);
  EXPECT_DOUBLE_EQ(a.upper.width, 68);
  EXPECT_DOUBLE_EQ(a.upper.height, 80);
  EXPECT_DOUBLE_EQ(a.lower.left, 74);
  EXPECT_DOUBLE_EQ(a.lower.top, 12);
  EXPECT_DOUBLE_EQ(a.lower.width, 52);
  EXPECT_DOUBLE_EQ(a.lower.height, 80);
  EXPECT_EQ(a.upper.points.size(), 130u);
  EXPECT_EQ(a.lower.points.size(), 149u);
}

// The upper case sits exactly on the corner in both routes. For 'y' at scale 0.85 the lower case
// has its top at 40 + 34 = 74 alone and at 40 + 68 = 108 in a pair.
TEST(LetterLayout, UpperAtTheCornerLowerDroppedAloneAndInAPair) {
  const double x = 30, y = 40;
  for (const LetterCase& c : kLetterCases) {
    for (const double scale : {0.4, 1.0, 0.85}) {
      SCOPED_TRACE(testing::Message() << c.letter << " x" << scale);
      const GlyphLayout upper = letterLayout(c.letter, Case::Upper, x, y, scale);
      const GlyphLayout lone = letterLayout(c.letter, Case::Lower, x, y, scale);
      const LetterPair pair = letterPairLayout(c.letter, x, y, scale);
      EXPECT_DOUBLE_EQ(upper.left, x);
      EXPECT_DOUBLE_EQ(upper.top, y);
      EXPECT_DOUBLE_EQ(lone.left, x);
      EXPECT_DOUBLE_EQ(lone.top, y + c.loneDrop * scale);
      EXPECT_DOUBLE_EQ(pair.upper.left, x);
      EXPECT_DOUBLE_EQ(pair.upper.top, y);
      // the gap stays in stage units; the drop grows with the scale
      EXPECT_NEAR(pair.lower.left - (pair.upper.left + pair.upper.width), c.pairGap, 1e-9);
      EXPECT_NEAR(pair.lower.top, y + c.pairDrop * scale, 1e-9);
    }
  }
}

// A path follows its picture: the same glyph placed anywhere, by any route,
// is the same path moved.
void expectMoved(const PointList& from, const PointList& to, double dx, double dy) {
  // A fatal failure leaves only this helper; the calling test goes on with its next letter.
  ASSERT_EQ(from.size(), to.size());
  for (std::size_t i = 0; i < from.size(); ++i) {
    EXPECT_NEAR(to[i].x - from[i].x, dx, 1e-9) << "#" << i;
    EXPECT_NEAR(to[i].y - from[i].y, dy, 1e-9) << "#" << i;
  }
}

// Guards against the pair route computing its paths differently from the single route.
TEST(LetterLayout, PairPathsAreTheLonePathsMoved) {
  const double scale = 0.42;
  for (const LetterCase& c : kLetterCases) {
    SCOPED_TRACE(c.letter);
    const LetterPair pair = letterPairLayout(c.letter, 9, 11, scale);
    const GlyphLayout upper = letterLayout(c.letter, Case::Upper, 0, 0, scale);
    const GlyphLayout lower = letterLayout(c.letter, Case::Lower, 0, 0, scale);
    expectMoved(upper.points, pair.upper.points, 9, 11);
    // The lone lower case may already be dropped, so the shift is taken between the two boxes and
    // not from the pair's corner. For 'y' the tops are 40 x 0.42 = 16.8 and 11 + 80 x 0.42 = 44.6,
    // a shift of 27.8.
    expectMoved(lower.points, pair.lower.points, pair.lower.left - lower.left, pair.lower.top - lower.top);
  }
}

// Offsets are taken from the corner that was passed in, so the drop of a lone lower case is
// included and has to double as well: for 'g' it goes from 37.6 to 75.2. No letter is exempt,
// unlike the digit '4' with its rounded upright.
TEST(LetterLayout, DoublingTheScaleDoublesEveryOffset) {
  // holds for the "s" offsets of D and p too: they are scaled units
  const double x = 12, y = 8;
  for (const LetterCase& c : kLetterCases) {
    for (const Case which : {Case::Upper, Case::Lower}) {
      SCOPED_TRACE(testing::Message() << c.letter << (which == Case::Upper ? " upper" : " lower"));
      const PointList single = letterLayout(c.letter, which, x, y, 0.4).points;
      const PointList twice = letterLayout(c.letter, which, x, y, 0.8).points;
      ASSERT_EQ(single.size(), twice.size());
      for (std::size_t i = 0; i < single.size(); ++i) {
        EXPECT_NEAR(twice[i].x - x, 2 * (single[i].x - x), 1e-9) << "#" << i;
        EXPECT_NEAR(twice[i].y - y, 2 * (single[i].y - y), 1e-9) << "#" << i;
      }
    }
  }
}

// Unlike a digit, a letter needs its case to name one path. Exact figures use 1e-9, those rounded
// to two decimals 0.005.
struct QuotedPoint {
  char letter;
  Case which;
  std::size_t index;  // into the walk; kLast for the last point
  double x, y, tolerance;
};
// No list can be this long, so the value cannot be mistaken for an index.
constexpr std::size_t kLast = static_cast<std::size_t>(-1);

// Both forms of 'o' begin and end on the same point, so their outlines must close exactly.
TEST(LetterLayout, QuotedPointsAloneAtTheOriginAndScaleOne) {
  const QuotedPoint quoted[] = {
      {'o', Case::Upper, 0, 91.8, 11.94, 1e-9},  {'o', Case::Upper, kLast, 91.8, 11.94, 1e-9},
      {'o', Case::Lower, 0, 65, 96, 1e-9},       {'o', Case::Lower, kLast, 65, 96, 1e-9},
      {'i', Case::Lower, kLast, 17, 68, 1e-9},   {'j', Case::Lower, kLast, 45, 108, 1e-9},
      {'g', Case::Lower, 0, 95.41, 148.6, 0.005}, {'a', Case::Upper, 0, 28.49, 186.48, 0.005},
      {'a', Case::Upper, kLast, 126.31, 117, 0.005},
  };
  for (const QuotedPoint& q : quoted) {
    const PointList points = letterLayout(q.letter, q.which, 0, 0, 1).points;
    const Point p = q.index == kLast ? points.back() : points.at(q.index);
    EXPECT_NEAR(p.x, q.x, q.tolerance) << q.letter << " #" << q.index;
    EXPECT_NEAR(p.y, q.y, q.tolerance) << q.letter << " #" << q.index;
  }
  // Explains the quoted 'g' point above: its y of 148.6 includes the drop of 94, which puts it
  // 54.6 below the top of the picture.
  const GlyphLayout g = letterLayout('g', Case::Lower, 0, 0, 1);
  EXPECT_DOUBLE_EQ(g.top, 94);
  EXPECT_DOUBLE_EQ(g.width, 110);
  EXPECT_DOUBLE_EQ(g.height, 156);
}

// A dot is a piece of its own with a single point, so code that walks the pieces must not assume
// that each has two ends. For 'i' the 50 stem points and the dot make the 51 in the table.
TEST(LetterLayout, DotsOfIAndJAreOnePointPieces) {
  const GlyphLayout i = letterLayout('i', Case::Lower, 0, 0, 1);
  // The piece counts are checked fatally before any piece is indexed.
  ASSERT_EQ(i.pieces.size(), 2u);
  EXPECT_EQ(i.pieces[0].size(), 50u);
  ASSERT_EQ(i.pieces[1].size(), 1u);
  // straight above the stem's end
  EXPECT_DOUBLE_EQ(i.pieces[1][0].x, i.pieces[0].back().x);
  const GlyphLayout j = letterLayout('j', Case::Lower, 0, 0, 1);
  ASSERT_EQ(j.pieces.size(), 3u);
  EXPECT_EQ(j.pieces[1].size(), 20u);
  ASSERT_EQ(j.pieces[2].size(), 1u);
}

// Each bowl is fixed by a centre and an edge point, and the reach between them sets its radius.
// For D at scale 1 the centre is (0.504 x 150, 100) and the radius 75.6 + 10, so the bowl bottoms
// out at 185.6; at 0.5 it is 92.8. Had the 10 stayed unscaled, the second figure would be 97.8.
TEST(LetterLayout, BowlsOfDAndPReachByScaledUnits) {
  // D's edge point is 10 units x scale left of the picture, p's 3 units x
  // scale right of 0.1 of its width
  struct Case {
    double scale;
    double dBowlBottomY, pBowlLeftX;
  };
  for (const Case c : {Case{1, 100 + 0.504 * 150 + 10, 13 + 3}, Case{0.5, 50 + 0.504 * 75 + 5, 6.5 + 1.5}}) {
    // The enum needs its full name here because the local struct is also called Case.
    const GlyphLayout d = letterLayout('d', cb::glyphs::Case::Upper, 0, 0, c.scale);
    ASSERT_EQ(d.pieces.size(), 4u);
    EXPECT_NEAR(d.pieces[2].back().x, 0.504 * d.width, 1e-9);
    EXPECT_NEAR(d.pieces[2].back().y, c.dBowlBottomY, 1e-9);
    const GlyphLayout p = letterLayout('p', cb::glyphs::Case::Lower, 0, 0, c.scale);
    ASSERT_EQ(p.pieces.size(), 2u);
    // The lower bowl of 'p' begins at its edge point: 0.1 x 130 + 3 = 16 at scale 1, and 8 at half
    // scale.
    EXPECT_NEAR(p.pieces[1].front().x, c.pBowlLeftX, 1e-9);
    EXPECT_NEAR(p.pieces[1].front().y, 0.45 * p.height, 1e-9);
  }
}

// Follows the pen from piece to piece. A gap at a join would show as a jump in the drawn stroke.
TEST(LetterLayout, SecondArchOfMStartsWhereTheFirstEnds) {
  const GlyphLayout m = letterLayout('m', Case::Lower, 0, 0, 1);
  ASSERT_EQ(m.pieces.size(), 5u);
  const Point firstArchEnd = m.pieces[1].back();
  // the leg goes down and comes back up to the arch's end
  EXPECT_NEAR(m.pieces[2][19].y, 0.94 * 200, 1e-9);
  EXPECT_NEAR(m.pieces[2].back().x, firstArchEnd.x, 1e-9);
  EXPECT_NEAR(m.pieces[2].back().y, firstArchEnd.y, 1e-9);
  // the second arch is drawn from that point (its edge point) over to the
  // far side of its centre
  EXPECT_NEAR(m.pieces[3].front().x, firstArchEnd.x, 1e-9);
  // The end is the start mirrored in the arch's centre, which lies at 0.706 of the width: 0.706 x
  // 168 = 118.608, so the two x values must add up to 237.216.
  EXPECT_NEAR(m.pieces[3].back().x, 2 * 0.706 * 168 - firstArchEnd.x, 1e-9);
}

// The pair holds two layouts, so one list of each is altered: a point in the lower and the whole
// walk of the upper. The second pair must keep both.
TEST(LetterLayout, EachCallReturnsItsOwnLists) {
  LetterPair first = letterPairLayout('q', 3, 4, 0.4);
  const LetterPair second = letterPairLayout('q', 3, 4, 0.4);
  const Point kept = second.lower.points.back();
  first.lower.points.back() = {-1, -1};
  first.upper.points.clear();
  EXPECT_EQ(second.lower.points.back().x, kept.x);
  EXPECT_EQ(second.lower.points.back().y, kept.y);
  EXPECT_EQ(second.upper.points.size(), 141u);
}

// The key is lower case even when the upper form is wanted; the Case argument makes that choice,
// so 'A' is refused. '`' and '{' are the ASCII neighbours of 'a' and 'z'.
TEST(LetterLayout, RejectsKeysThatAreNotLowerCaseLetters) {
  for (char bad : {'A', 'Z', '0', '{', '`', '\0'}) {
    EXPECT_THROW(letterLayout(bad, Case::Upper, 0, 0, 1), std::invalid_argument) << bad;
    EXPECT_THROW(letterPairLayout(bad, 0, 0, 1), std::invalid_argument) << bad;
  }
}

}  // namespace
}  // namespace cb::glyphs
