// The path dump command: output format and refusal of bad arguments.

#include <gtest/gtest.h>

#include <sstream>

#include "glyphs/glyph_layout.h"
#include "glyphs/path_dump.h"

namespace cb::glyphs {
namespace {

// Runs the dump command in memory and compares its text with the layouts it should describe. The
// dump helper captures exit code, output and error text; lines splits the output, and
// expectPrinted reads each line back as numbers and holds them against a point list from the
// library. The closing tests cover how the command is recognised among the arguments and how bad
// ones are refused.
struct DumpResult {
  int code;
  std::string out, err;
};

DumpResult dump(const std::vector<std::string>& args) {
  std::ostringstream out, err;
  const int code = runPathDump(args, out, err);
  return {code, out.str(), err.str()};
}

// The newline that ends the text adds no extra entry, but an empty line in the middle is kept as
// "". The pair test depends on that to find its separator.
std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> result;
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);) result.push_back(l);
  return result;
}

// Each line must be exactly "x,y" and read back within the printed precision.
void expectPrinted(const std::vector<std::string>& printed, const PointList& points) {
  // Fatal, because the loop uses one index for both lists.
  ASSERT_EQ(printed.size(), points.size());
  for (std::size_t i = 0; i < points.size(); ++i) {
    const std::string& l = printed[i];
    const auto comma = l.find(',');
    ASSERT_NE(comma, std::string::npos) << l;
    // stod stops quietly at the first character it cannot use, so the count of characters read
    // must equal the length of the field. Otherwise "1.5abc" would pass as 1.5.
    std::size_t usedX = 0, usedY = 0;
    const double x = std::stod(l.substr(0, comma), &usedX);
    const double y = std::stod(l.substr(comma + 1), &usedY);
    EXPECT_EQ(usedX, comma) << l;
    EXPECT_EQ(usedY, l.size() - comma - 1) << l;
    // The tolerance is relative for large values and absolute below 1: about 0.00044 for 439.9,
    // but 1e-6 for 0.2.
    EXPECT_NEAR(x, points[i].x, 1e-6 * std::max(1.0, std::abs(points[i].x))) << l;
    EXPECT_NEAR(y, points[i].y, 1e-6 * std::max(1.0, std::abs(points[i].y))) << l;
  }
}

// For a digit even an unknown case word is accepted, whereas a letter with an unknown one is
// refused in the bad-argument test.
TEST(PathDump, DigitPrintsOnePointPerLineAndIgnoresTheCase) {
  for (const char* caseName : {"upper", "lower", "pair", "whatever"}) {
    const DumpResult r = dump({"--glyph-path", "2", caseName, "12.5", "-3", "0.46"});
    EXPECT_EQ(r.code, 0) << caseName;
    EXPECT_EQ(r.err, "");
    expectPrinted(lines(r.out), digitLayout('2', 12.5, -3, 0.46).points);
  }
  // Whole numbers are printed without a decimal point or trailing zeros.
  EXPECT_EQ(lines(dump({"--glyph-path", "0", "upper", "0", "0", "1"}).out).front(), "135,102");
}

TEST(PathDump, LetterCases) {
  const DumpResult upper = dump({"--glyph-path", "q", "upper", "4", "12", "0.4"});
  EXPECT_EQ(upper.code, 0);
  expectPrinted(lines(upper.out), letterLayout('q', Case::Upper, 4, 12, 0.4).points);
  const DumpResult lower = dump({"--glyph-path", "y", "lower", "4", "12", "0.4"});
  EXPECT_EQ(lower.code, 0);
  expectPrinted(lines(lower.out), letterLayout('y', Case::Lower, 4, 12, 0.4).points);
}

// The blank line separates the two paths: 130 upper points fill indices 0 to 129, index 130 is
// empty, and the 149 lower points start at 131, for 280 lines in all.
TEST(PathDump, PairPrintsUpperBlankLineLower) {
  const DumpResult r = dump({"--glyph-path", "a", "pair", "4", "12", "0.4"});
  EXPECT_EQ(r.code, 0);
  const std::vector<std::string> all = lines(r.out);
  const LetterPair pair = letterPairLayout('a', 4, 12, 0.4);
  ASSERT_EQ(all.size(), 130u + 1 + 149u);
  EXPECT_EQ(all[130], "");
  expectPrinted({all.begin(), all.begin() + 130}, pair.upper.points);
  expectPrinted({all.begin() + 131, all.end()}, pair.lower.points);
}

TEST(PathDump, MotionPaths) {
  const std::pair<const char*, PointList> cases[] = {
      {"butterfly1", butterFlyPath(1)}, {"butterfly2", butterFlyPath(2)}, {"rocket", rocketPath()}, {"moon", moonPath()}};
  for (const auto& [name, path] : cases) {
    const DumpResult r = dump({"--motion-path", name});
    EXPECT_EQ(r.code, 0) << name;
    expectPrinted(lines(r.out), path);
  }
}

// The option may come first or after the program name, and it must match exactly, so
// "--glyph-paths" is not taken for it. Recognition does not check the rest: "--glyph-path" alone
// counts as the command, although running it ends in a usage error.
TEST(PathDump, FindsTheCommandAfterTheProgramName) {
  const std::vector<std::string> args{"chalkboard", "--motion-path", "moon"};
  EXPECT_TRUE(isPathDumpCommand(args));
  EXPECT_EQ(dump(args).code, 0);
  EXPECT_TRUE(isPathDumpCommand({"--glyph-path"}));
  EXPECT_FALSE(isPathDumpCommand({}));
  EXPECT_FALSE(isPathDumpCommand({"chalkboard"}));
  EXPECT_FALSE(isPathDumpCommand({"chalkboard", "--headless", "--glyph-paths"}));
}

// The number cases include text that parses only in part ("1.5.2", "2e"), values that are not
// finite ("nan", "inf") and one too large for a double ("1e999"). Output must stay empty, so
// arguments have to be checked before the first point is written.
TEST(PathDump, BadArgumentsExitWithUsageAndPrintNothing) {
  const std::vector<std::vector<std::string>> bad = {
      {},
      {"chalkboard"},
      {"--glyph-path"},
      {"--glyph-path", "a", "upper", "0", "0"},
      {"--glyph-path", "a", "upper", "0", "0", "1", "extra"},
      {"--glyph-path", "a", "upper", "x", "0", "1"},
      {"--glyph-path", "a", "upper", "0", "", "1"},
      {"--glyph-path", "a", "upper", "0", "0", "1.5.2"},
      {"--glyph-path", "a", "upper", "0", "0", "2e"},
      {"--glyph-path", "a", "upper", "nan", "0", "1"},
      {"--glyph-path", "a", "upper", "0", "inf", "1"},
      {"--glyph-path", "a", "upper", "0", "1e999", "1"},
      {"--glyph-path", "a", "sideways", "0", "0", "1"},
      {"--glyph-path", "A", "upper", "0", "0", "1"},
      {"--glyph-path", "10", "upper", "0", "0", "1"},
      {"--glyph-path", "", "upper", "0", "0", "1"},
      {"--glyph-path", "?", "upper", "0", "0", "1"},
      {"--motion-path"},
      {"--motion-path", "butterfly3"},
      {"--motion-path", "moon", "rocket"},
  };
  for (const auto& args : bad) {
    std::string shown;
    // The quotes make an empty argument visible in the failure message.
    for (const auto& a : args) shown += "'" + a + "' ";
    const DumpResult r = dump(args);
    EXPECT_EQ(r.code, 2) << shown;
    EXPECT_EQ(r.out, "") << shown;
    EXPECT_NE(r.err.find("usage:"), std::string::npos) << shown;
  }
}

}  // namespace
}  // namespace cb::glyphs
