// The tracing judge against drawings made from the real glyph paths: kind
// to wobbles, lifts and backwards strokes, not fooled by half a glyph, a
// scribble or a straight line.
#include "glyphs/trace_judge.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "glyphs/trace_fixtures.h"

namespace cb::glyphs {
namespace {

using test::Drawing;

TraceJudge judged(const GlyphLayout& g, const Drawing& d, TraceRules rules) {
  TraceJudge j(g.points, rules);
  for (const auto& s : d) j.addStroke(s);
  return j;
}

// Every glyph at scale 1 (the notebook) and at the name screen's scales.
TEST(TraceJudge, KindDrawingsPassOnEveryGlyph) {
  for (double scale : {1.0, 0.55, 0.24}) {
    TraceRules rules = traceRulesFor(scale);
    for (const auto& [name, g] : test::everyGlyph(150, 40, scale)) {
      SCOPED_TRACE(testing::Message() << name << " x" << scale);
      for (const Drawing& d : {test::wobblyTrace(g, 4 * scale), test::backwardsTrace(g), test::liftedTrace(g)}) {
        TraceJudge j = judged(g, d, rules);
        EXPECT_TRUE(j.traced()) << "progress " << j.progress() << " ink " << j.inkOnPath();
      }
    }
  }
}

// Small m runs down its leg and back up the same line, and small y's tail
// crosses its v: there 60 % of each piece covers more than 70 % of the path,
// whatever the tolerance, so only the other unkind drawings are tried on them.
TEST(TraceJudge, HalfAGlyphAScribbleAndStraightLinesDoNotPass) {
  for (double scale : {1.0, 0.55, 0.35}) {
    TraceRules rules = traceRulesFor(scale);
    for (const auto& [name, g] : test::everyGlyph(150, 40, scale)) {
      SCOPED_TRACE(testing::Message() << name << " x" << scale);
      std::vector<Drawing> unkind = {test::scribble(g, scale), test::lineAcross(g), test::diagonal(g)};
      if (name != "m" && name != "y") unkind.push_back(test::prefixTrace(g, 0.6));
      for (const Drawing& d : unkind) {
        TraceJudge j = judged(g, d, rules);
        EXPECT_FALSE(j.traced()) << "progress " << j.progress() << " ink " << j.inkOnPath();
      }
    }
  }
}

TEST(TraceJudge, ProgressGrowsAsTheChildDrawsAndClearForgets) {
  GlyphLayout a = letterLayout('a', Case::Upper, 182.4, 40, 1);
  TraceJudge j(a.points, traceRulesFor(1));
  EXPECT_EQ(j.progress(), 0);
  EXPECT_FALSE(j.traced());
  EXPECT_EQ(j.inkOnPath(), 1);

  // The left slant only, with a lift in the middle and a finger held still.
  const PointList& slant = a.pieces[0];
  j.beginStroke(slant[0]);
  for (std::size_t i = 1; i < 25; ++i) j.extendStroke(slant[i]);
  double half = j.progress();
  j.extendStroke(slant[24]);
  EXPECT_EQ(j.progress(), half);
  j.beginStroke(slant[25]);
  for (std::size_t i = 26; i < 50; ++i) j.extendStroke(slant[i]);
  EXPECT_GT(j.progress(), half);
  EXPECT_LT(j.progress(), 0.7);
  EXPECT_FALSE(j.traced());
  EXPECT_TRUE(j.reached(0));
  EXPECT_FALSE(j.reached(a.points.size() - 1));

  j.clear();
  EXPECT_EQ(j.progress(), 0);
  EXPECT_EQ(j.reachedCount(), 0u);
}

TEST(TraceJudge, TheToleranceFollowsTheScaleWithAFloor) {
  EXPECT_DOUBLE_EQ(traceRulesFor(1).tolerance, 12);
  EXPECT_DOUBLE_EQ(traceRulesFor(0.5).tolerance, 6);
  EXPECT_DOUBLE_EQ(traceRulesFor(0.14).tolerance, kTraceToleranceMin);
  // An empty path is never traced, whatever is drawn.
  TraceJudge none({}, traceRulesFor(1));
  none.addStroke({{10, 10}, {20, 20}});
  EXPECT_FALSE(none.traced());
  EXPECT_EQ(none.progress(), 0);
}

// Not a check: the trials the tolerance was chosen from. For each glyph it
// prints the smallest tolerance (share of the line height) at which the kind
// drawings pass and the largest up to which every unkind one fails, at three
// scales, and the largest wobble that still passes at the chosen tolerance.
// Run with --gtest_also_run_disabled_tests --gtest_filter='*ToleranceTrials*'.
TEST(TraceJudge, DISABLED_ToleranceTrials) {
  auto verdict = [](const GlyphLayout& g, const Drawing& d, double tolerance) {
    TraceRules r;
    r.tolerance = tolerance;
    return judged(g, d, r).traced();
  };
  for (double scale : {1.0, 0.55, 0.24}) {
    double worstPass = 0, worstFail = 1, worstWobble = 1e9;
    for (const auto& [name, g] : test::everyGlyph(150, 40, scale)) {
      double passFrom = -1, failUpTo = -1;
      bool failing = true;
      for (int k = 5; k <= 200; ++k) {
        double share = k / 1000.0, tol = share * kGlyphLineHeight * scale;
        bool kind = verdict(g, test::wobblyTrace(g, 4 * scale), tol) && verdict(g, test::backwardsTrace(g), tol) &&
                    verdict(g, test::liftedTrace(g), tol);
        bool unkind = verdict(g, test::prefixTrace(g, 0.6), tol) || verdict(g, test::scribble(g, scale), tol) ||
                      verdict(g, test::lineAcross(g), tol) || verdict(g, test::diagonal(g), tol);
        if (kind && passFrom < 0) passFrom = share;
        failing = failing && !unkind;
        if (failing) failUpTo = share;
      }
      double wobble = 0;
      while (verdict(g, test::wobblyTrace(g, (wobble + 0.5) * scale), traceRulesFor(scale).tolerance)) wobble += 0.5;
      std::printf("x%.2f %s kind from %.3f, unkind fail up to %.3f, wobble up to %.1f%s\n", scale, name.c_str(),
                  passFrom, failUpTo, wobble * scale, passFrom > failUpTo ? "  NO WINDOW" : "");
      worstPass = std::max(worstPass, passFrom);
      if (name != "m" && name != "y") worstFail = std::min(worstFail, failUpTo);
      worstWobble = std::min(worstWobble, wobble * scale);
    }
    std::printf("x%.2f all glyphs: kind pass from %.3f, unkind fail up to %.3f (m and y aside), "
                "wobble passes up to %.1f units\n", scale, worstPass, worstFail, worstWobble);
  }
}

}  // namespace
}  // namespace cb::glyphs
