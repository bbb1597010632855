/*
 * Draws light or dark backing shapes behind a glyph picture or a caption so that it stands out.
 * Both entry points build new display objects and hand them to placeBehind, which slips them into
 * the parent just below the original. The caption's outline colour is picked by contrastRatio; the
 * halo is white.
 */
#include "scenes/common/legibility.h"

#include <algorithm>
#include <cmath>

namespace cb::scenes {
namespace {

constexpr Color kHalo{255, 255, 255, 255};
constexpr double kHaloWidth = 2.5;  // each side of the ink, stage units
constexpr Color kInk{glyphs::kGlyphInk.r, glyphs::kGlyphInk.g, glyphs::kGlyphInk.b, 255};
constexpr double kOutlineWidth = 1.5;

// Turns an 8-bit sRGB channel into linear light from 0 to 1, which the luminance weights need.
double channel(std::uint8_t v) {
  double c = v / 255.0;
  return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}
double luminance(Color c) { return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b); }

// Puts `object` in `parent` right behind `front`.
void placeBehind(const Ref<Group>& parent, const Ref<DisplayObject>& object, const DisplayObject* front) {
  // Inserting at the index of `front` moves `front` up by one, so `object` ends just below it.
  const auto& kids = parent->children();
  for (std::size_t i = 0; i < kids.size(); ++i)
    if (kids[i].get() == front) {
      parent->insertAt(i, object);
      return;
    }
}

}  // namespace

double contrastRatio(Color a, Color b) {
  // White has luminance 1 and black 0, giving 1.05 / 0.05 = 21; equal colours give 1.
  double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

void addGlyphHalo(Stage& stage, const Ref<Image>& picture, const glyphs::GlyphLayout& layout) {
  Group* parent = picture ? picture->parent() : nullptr;
  if (!parent || layout.frame.width <= 0) return;
  // The pen's width is scaled as the layout is: shown at half its frame's width, the ink is half
  // as wide.
  double ink = glyphs::kGlyphPenPixels * layout.width / layout.frame.width;
  double width = ink + 2 * kHaloWidth;
  auto halo = stage.newGroup();
  halo->name = "glyph halo";
  for (const auto& piece : layout.pieces) {
    if (piece.empty()) continue;
    auto line = stage.newLine(halo, piece[0].x, piece[0].y, piece[0].x, piece[0].y);
    std::vector<Vec2> points;
    // Points are relative to the line's own position, which is the piece's first point.
    for (const auto& p : piece) points.push_back({p.x - piece[0].x, p.y - piece[0].y});
    line->setPoints(points);
    line->strokeWidth = width;
    line->setStrokeColor(kHalo);
    // Round ends, as the pen's.
    for (const auto* end : {&piece.front(), &piece.back()}) {
      auto cap = stage.newCircle(halo, end->x, end->y, width / 2);
      cap->setFillColor(kHalo);
    }
  }
  placeBehind(parent->ref<Group>(), halo, picture.get());
}

void outlineText(Stage& stage, const Ref<Text>& text) {
  Group* parent = text ? text->parent() : nullptr;
  if (!parent) return;
  Color c = text->color;
  // A white caption has contrast 1 with white, so it gets the ink colour; a tie also goes to ink.
  Color outline = contrastRatio(c, kInk) >= contrastRatio(c, kHalo) ? kInk : kHalo;
  outline.a = c.a;
  for (int k = 0; k < 8; ++k) {
    double a = k * 3.14159265358979 / 4;
    auto copy = stage.newText({}, text->text(), text->x + kOutlineWidth * std::cos(a),
                              text->y + kOutlineWidth * std::sin(a), text->style().font, text->style().size);
    copy->setAnchor(text->anchor());
    copy->setFillColor(outline);
    copy->name = "caption outline";
    placeBehind(parent->ref<Group>(), copy, text.get());
  }
}

}  // namespace cb::scenes
