#pragma once
// The glyph constructors the scenes call: each makes new pictures at the
// top level of the stage, cut from the glyph's sheet, and returns them with
// new point lists. The caller moves the pictures into one of its groups
// (not offset or scaled against the stage, so the points stay on them).
#include <string>

#include "glyphs/glyph_layout.h"
#include "platform/display/stage.h"

namespace cb {

struct GlyphPicture {
  Ref<Image> picture;
  glyphs::PointList points;
};

struct GlyphPair {
  Ref<Image> upper, lower;
  glyphs::PointList upperPoints, lowerPoints;
};

namespace tracer {
// Keys "0" to "9".
GlyphPicture create(Stage& stage, const std::string& key, double x, double y, double scale);
std::vector<glyphs::PointList> butterFlyPaths();
glyphs::PointList rocketPaths();
}  // namespace tracer

namespace tracerLetters {
// Keys "a" to "z", one case ("upper" or "lower").
GlyphPicture create(Stage& stage, const std::string& key, double x, double y, double scale,
                    const std::string& letterCase);
// Both cases side by side.
GlyphPair createPair(Stage& stage, const std::string& key, double x, double y, double scale);
glyphs::PointList moonPath();
}  // namespace tracerLetters

// Turns a layout into its picture (top-left anchored, at the top level).
Ref<Image> makeGlyphPicture(Stage& stage, const glyphs::GlyphLayout& layout);

}  // namespace cb
