/*
 * Turns the first character of a key into a glyph picture on the stage, together with the points
 * for tracing it. Digits and letters differ only in the layout they request; both then pass
 * through makeGlyphPicture. Braced initialisers run left to right, so each picture is built from
 * its layout before the points are moved out.
 */
#include "glyphs/tracer.h"

namespace cb {

Ref<Image> makeGlyphPicture(Stage& stage, const glyphs::GlyphLayout& layout) {
  // Frames are listed up to the one shown, so frame numbers match the sheet's.
  std::vector<FrameRect> frames(static_cast<std::size_t>(std::max(1, layout.frameIndex)));
  // For frameIndex 3 the list has three entries and only the last is filled in here. The minimum
  // of one entry keeps back() valid when the index is 0 or less.
  frames.back() = {layout.frame.left, layout.frame.top, layout.frame.width, layout.frame.height};
  auto sheet = stage.newImageSheet(layout.sheet, frames);
  auto picture = stage.newImageFromSheet({}, sheet, layout.frameIndex, layout.width, layout.height);
  picture->setAnchor(Anchor::topLeft());
  picture->setPosition(layout.left, layout.top);
  return picture;
}

namespace tracer {

GlyphPicture create(Stage& stage, const std::string& key, double x, double y, double scale) {
  auto layout = glyphs::digitLayout(key.empty() ? '0' : key[0], x, y, scale);
  return {makeGlyphPicture(stage, layout), std::move(layout.points)};
}

std::vector<glyphs::PointList> butterFlyPaths() { return {glyphs::butterFlyPath(1), glyphs::butterFlyPath(2)}; }
glyphs::PointList rocketPaths() { return glyphs::rocketPath(); }

}  // namespace tracer

namespace tracerLetters {

GlyphPicture create(Stage& stage, const std::string& key, double x, double y, double scale,
                    const std::string& letterCase) {
  // Any string other than exactly "upper" selects lower case.
  auto c = letterCase == "upper" ? glyphs::Case::Upper : glyphs::Case::Lower;
  auto layout = glyphs::letterLayout(key.empty() ? 'a' : key[0], c, x, y, scale);
  return {makeGlyphPicture(stage, layout), std::move(layout.points)};
}

GlyphPair createPair(Stage& stage, const std::string& key, double x, double y, double scale) {
  auto pair = glyphs::letterPairLayout(key.empty() ? 'a' : key[0], x, y, scale);
  return {makeGlyphPicture(stage, pair.upper), makeGlyphPicture(stage, pair.lower), std::move(pair.upper.points),
          std::move(pair.lower.points)};
}

glyphs::PointList moonPath() { return glyphs::moonPath(); }

}  // namespace tracerLetters

}  // namespace cb
