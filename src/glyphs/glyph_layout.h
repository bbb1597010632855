#pragma once
// The digit and letter glyphs as placed on the stage: which frame of which
// sheet to show, where and how big, and the stroke path walked over it. The
// display layer turns a layout into a picture; the sheet drawer draws the
// sheets from the same paths. Every call computes new values.

#include <string>
#include <vector>

#include "glyphs/stroke_path.h"

namespace cb::glyphs {

enum class Case { Upper, Lower };

// A frame rectangle on a 512 x 512 glyph sheet.
struct FrameRect {
  int left, top, width, height;
};

inline constexpr int kGlyphSheetSize = 512;
// The sheets' round pen (pixels of the 512 sheet) and dark ink.
inline constexpr double kGlyphPenPixels = 28;
struct InkColour {
  int r, g, b;
};
inline constexpr InkColour kGlyphInk{0x1d, 0x2a, 0x5c};

struct GlyphLayout {
  std::string sheet;                 // e.g. "fonts/font_print_largeA.png"
  int frameIndex;                    // 1 = upper case or digit, 2 = lower case
  FrameRect frame;                   // the frame on the sheet
  double left, top, width, height;   // the picture on the stage: base size x scale
  std::vector<PointList> pieces;     // the path's pieces, in walking order
  PointList points;                  // the pieces concatenated: the walk
};

// Digit '0'..'9', top-left at (x, y). Throws std::invalid_argument for any
// other character.
GlyphLayout digitLayout(char digit, double x, double y, double scale);

// Letter 'a'..'z' made alone: upper case at (x, y), lower case moved down by
// the letter's lone drop. Throws std::invalid_argument for any other
// character.
GlyphLayout letterLayout(char letter, Case c, double x, double y, double scale);

// Both cases side by side: upper at (x, y), lower right of it after the
// letter's pair gap (stage units, not scaled), moved down by its pair drop.
struct LetterPair {
  GlyphLayout upper, lower;
};
LetterPair letterPairLayout(char letter, double x, double y, double scale);

// Every glyph sheet file: the four digit sheets, then A to Z.
std::vector<std::string> glyphSheetPaths();

// The fixed motion paths, in stage units. which is 1 or 2; anything else
// throws std::invalid_argument.
PointList butterFlyPath(int which);
PointList rocketPath();
PointList moonPath();

}  // namespace cb::glyphs
