/*
 * Turns command-line words into printed stroke paths. The flag is searched for first, and the
 * words after it become the operands of a glyph or a motion dump. Operands are checked before a
 * path is built, so a refused command writes its reason and the usage text to err and leaves out
 * untouched. The layout functions throw on unknown keys and nothing here catches that, so the
 * checks must stay at least as strict as theirs.
 */
#include "glyphs/path_dump.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <iomanip>
#include <optional>

#include "glyphs/glyph_layout.h"

namespace cb::glyphs {

namespace {

constexpr const char* kGlyphFlag = "--glyph-path";
constexpr const char* kMotionFlag = "--motion-path";
constexpr const char* kUsage =
    "usage: chalkboard --glyph-path KEY upper|lower|pair X Y SCALE (KEY 0..9 or a..z)\n"
    "       chalkboard --motion-path butterfly1|butterfly2|rocket|moon\n";

// A plain decimal number, as from_chars reads one (no sign '+', no blanks,
// no hexadecimal); strtod does the reading since not every C++ library has
// a floating-point from_chars.
std::optional<double> parseNumber(const std::string& text) {
  // strtod alone would also take leading blanks, "inf", "nan" and "0x10", so the characters are
  // filtered first. "1e-5" passes, "1e+5" does not.
  if (text.empty() || text.find_first_not_of("0123456789.-eE") != std::string::npos) return std::nullopt;
  char* end = nullptr;
  double value = std::strtod(text.c_str(), &end);
  // Refuses text read only in part: "1-2" stops after the 1, and "-" converts nothing. "1e999"
  // overflows to infinity and fails the finite test.
  if (end != text.c_str() + text.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

// Nine significant digits, not nine decimals; the caller's precision is put back afterwards.
void print(std::ostream& out, const PointList& points) {
  const auto saved = out.precision(9);
  for (const Point& p : points) out << p.x << ',' << p.y << '\n';
  out.precision(saved);
}

// Returns the exit code so that a failed check can report and leave in one statement.
int usage(std::ostream& err, const std::string& reason) {
  err << "chalkboard: " << reason << '\n' << kUsage;
  return 2;
}

int dumpGlyph(const std::vector<std::string>& operands, std::ostream& out, std::ostream& err) {
  if (operands.size() != 5) return usage(err, "--glyph-path takes KEY CASE X Y SCALE");
  const std::string& key = operands[0];
  const std::string& caseName = operands[1];
  const auto x = parseNumber(operands[2]);
  const auto y = parseNumber(operands[3]);
  const auto scale = parseNumber(operands[4]);
  if (!x || !y || !scale) return usage(err, "X, Y and SCALE must be numbers");
  if (key.size() != 1) return usage(err, "unknown glyph key '" + key + "'");
  const char k = key[0];
  // Digits are handled before the case is looked at, so any word will do there, but it must be
  // present to make five operands.
  if (k >= '0' && k <= '9') {
    print(out, digitLayout(k, *x, *y, *scale).points);
    return 0;
  }
  if (k < 'a' || k > 'z') return usage(err, "unknown glyph key '" + key + "'");
  if (caseName == "upper") {
    print(out, letterLayout(k, Case::Upper, *x, *y, *scale).points);
  } else if (caseName == "lower") {
    print(out, letterLayout(k, Case::Lower, *x, *y, *scale).points);
  } else if (caseName == "pair") {
    const LetterPair pair = letterPairLayout(k, *x, *y, *scale);
    print(out, pair.upper.points);
    out << '\n';
    print(out, pair.lower.points);
  } else {
    return usage(err, "unknown case '" + caseName + "'");
  }
  return 0;
}

int dumpMotion(const std::vector<std::string>& operands, std::ostream& out, std::ostream& err) {
  if (operands.size() != 1) return usage(err, "--motion-path takes one path name");
  const std::string& name = operands[0];
  if (name == "butterfly1") {
    print(out, butterFlyPath(1));
  } else if (name == "butterfly2") {
    print(out, butterFlyPath(2));
  } else if (name == "rocket") {
    print(out, rocketPath());
  } else if (name == "moon") {
    print(out, moonPath());
  } else {
    return usage(err, "unknown motion path '" + name + "'");
  }
  return 0;
}

// The first flag of either kind wins. The iterator points into args, which must outlive it.
std::vector<std::string>::const_iterator findCommand(const std::vector<std::string>& args) {
  return std::find_if(args.begin(), args.end(), [](const std::string& a) { return a == kGlyphFlag || a == kMotionFlag; });
}

}  // namespace

bool isPathDumpCommand(const std::vector<std::string>& args) { return findCommand(args) != args.end(); }

int runPathDump(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  const auto command = findCommand(args);
  if (command == args.end()) return usage(err, "no path dump command");
  // Words before the flag, such as the program name, are skipped; a surplus word after it fails
  // the operand count.
  const std::vector<std::string> operands(command + 1, args.end());
  if (*command == kGlyphFlag) return dumpGlyph(operands, out, err);
  return dumpMotion(operands, out, err);
}

}  // namespace cb::glyphs
