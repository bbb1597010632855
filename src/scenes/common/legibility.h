#pragma once
// Keeps glyphs and captions readable on any background: a light halo along a
// glyph's strokes, and an outline round a caption in whichever of the glyph
// ink or white stands out more from the caption's colour.
#include "glyphs/glyph_layout.h"
#include "platform/display/stage.h"

namespace cb::scenes {

// A light band along the glyph's strokes, under its picture (in the
// picture's parent, just behind it).
void addGlyphHalo(Stage& stage, const Ref<Image>& picture, const glyphs::GlyphLayout& layout);

// Copies of the text in the outline colour, a little off in eight ways,
// just behind it. Call once the text stands where it stays.
void outlineText(Stage& stage, const Ref<Text>& text);

// The WCAG contrast ratio of two colours (1 to 21).
double contrastRatio(Color a, Color b);

}  // namespace cb::scenes
