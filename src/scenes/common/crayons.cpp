// The shared crayon bar and stroke layer.
#include "scenes/common/crayons.h"

#include <string>

#include "layout/notebook_layout.h"

namespace cb::scenes {
namespace {

// Tap areas are drawn at a hundredth of full opacity, so the crayon picture shows through the
// rectangles laid over it.
constexpr double kHitAlpha = 0.01;

Anchor anchorOf(layout::Pivot p) { return {p.x, p.y}; }

bool consumeTouch(const TouchEvent&) { return true; }

// Alpha counts too: two colours that differ only in opacity are different and start a new line in
// extend().
bool sameColour(Color a, Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

}  // namespace

// Crayons count from 1 and the palette from 0, so crayon 1 reads entry 0 and crayon 24 reads entry
// 23. An index outside 1 to 24 gives the start colour instead of reading past the table.
Color crayonColor(int index) {
  if (index < 1 || index > 24) index = layout::kCrayonStartColour;
  const auto& c = layout::kCrayonPalette[index - 1];
  return {std::uint8_t(c.r), std::uint8_t(c.g), std::uint8_t(c.b), 255};
}

// The crayon bar.

void CrayonBar::buildAlongBottom(AppScene& scene, Ref<Group> parent, std::function<void()> onClear) {
  // Swatch and clear button take the scene's button scale; the crayon picture and its 24 tap areas
  // do not, so the areas stay over their crayons.
  Stage& stage = scene.stage();
  double bx = scene.state().buttonXScale, by = scene.state().buttonYScale;

  const auto& s = layout::kCrayonBarSwatch;
  auto swatch = stage.newRect(parent, s.x, s.y, s.w, s.h);
  swatch->setAnchor(anchorOf(s.pivot));
  swatch->setScale(bx, by);
  swatch->name = "swatch";
  swatch_ = swatch;

  const auto& c = layout::kCrayonBarPicture;
  auto crayons = stage.newImage(parent, c.path, c.w, c.h);
  crayons->setAnchor(anchorOf(c.pivot));
  crayons->setPosition(c.x, c.y);
  crayons->name = "crayons";
  for (int i = 1; i <= 24; ++i) addArea(scene, parent, layout::kCrayonBarAreas[std::size_t(i - 1)], i);

  const auto& k = layout::kCrayonBarClear;
  auto clear = stage.newImage(parent, k.path, k.w, k.h);
  clear->setAnchor(anchorOf(k.pivot));
  clear->setPosition(k.x, k.y);
  clear->setScale(bx, by);
  clear->name = "clear";
  clear->onTouch(consumeTouch);
  // The handler owns its copy of `onClear`, and an empty one is allowed: the tap is still taken
  // but nothing is cleared.
  clear->onTap([onClear = std::move(onClear)](const TapEvent&) {
    if (onClear) onClear();
    return true;
  });
  // Paints the swatch in the start colour before any tap; it must come after swatch_ is set.
  showColour();
}

void CrayonBar::buildUpright(AppScene& scene, Ref<Group> parent) {
  Stage& stage = scene.stage();
  const auto& c = layout::kNotebookCrayons;
  auto crayons = stage.newImage(parent, c.path, c.w, c.h);
  crayons->setAnchor(anchorOf(c.pivot));
  crayons->setPosition(c.x, c.y);
  crayons->rotation = layout::kNotebookCrayonsRotation;
  crayons->name = "crayons";

  const auto& w = layout::kNotebookIndicator;
  // Only the indicator is tinted. The picture added after it lies in front and keeps its own
  // colours.
  indicator_ = stage.newImage(parent, w.path, w.w, w.h, w.cx, w.cy);
  indicator_->name = "indicator";
  const auto& o = layout::kNotebookIndicatorOver;
  stage.newImage(parent, o.path, o.w, o.h, o.cx, o.cy);

  for (int i = 1; i <= 24; ++i) addArea(scene, parent, layout::kNotebookCrayonStrips[std::size_t(i - 1)], i);
  showColour();
}

void CrayonBar::addArea(AppScene& scene, Ref<Group> parent, const layout::Anchored& a, int index) {
  auto area = scene.stage().newRect(parent, a.x, a.y, a.w, a.h);
  area->setAnchor(anchorOf(a.pivot));
  area->alpha = kHitAlpha;
  area->name = "strip " + std::to_string(index);
  area->onTap([this, index](const TapEvent&) {
    choose(index);
    return true;
  });
  // A finger on a crayon does not draw on the page beneath.
  area->onTouch(consumeTouch);
}

// An index out of range is ignored here, where crayonColor() would fall back to the start colour.
// colour_ changes before onChoose runs, so the callback already reads the new colour; choosing the
// current crayon again still calls it.
void CrayonBar::choose(int index) {
  if (index < 1 || index > 24) return;
  colour_ = index;
  showColour();
  if (onChoose) onChoose(index);
}

// Each build sets just one of the two, the swatch or the indicator, so both are tested.
void CrayonBar::showColour() {
  if (swatch_) swatch_->setFillColor(color());
  if (indicator_) indicator_->setFillColor(color());
}

// The stroke layer.

void StrokeLayer::build(AppScene& scene, Ref<Group> parent, Ref<DisplayObject> surface,
                        std::function<Color()> colour, StrokeBounds bounds) {
  scene_ = &scene;
  group_ = scene.stage().newGroup(parent);
  group_->name = "drawing";
  surface_ = surface;
  colour_ = std::move(colour);
  bounds_ = bounds;
  surface_->onTouch([this](const TouchEvent& e) { return onTouch(e); });
}

// Needs build() first, as group_ is used untested. Dropping line_ makes the next extend() start a
// new line; otherwise it would append to one that has left the group.
void StrokeLayer::clear() {
  while (group_->numChildren() > 0) group_->child(0)->removeSelf();
  line_.reset();
}

bool StrokeLayer::onTouch(const TouchEvent& e) {
  switch (e.phase) {
    case TouchPhase::Began:
      scene_->engine().input().setFocus(surface_, e.id);
      begin({e.x, e.y});
      break;
    case TouchPhase::Moved:
      extend({e.x, e.y});
      break;
    // A cancelled touch ends just as a lifted one does. The lift's own position is not added to
    // the stroke; the last point taken in Moved stays its end.
    case TouchPhase::Ended:
    case TouchPhase::Cancelled:
      scene_->engine().input().setFocus({}, e.id);
      if (onLift) onLift();
      break;
  }
  return true;
}

// The old points are replaced, so a new stroke is never joined to the one before.
void StrokeLayer::begin(Vec2 p) {
  stroke_ = {p};
  startLine(p);
  if (onInk) onInk(p, true);
}

// A point is taken inside the bounds and when it moved; a stroke that
// never began (a finger sliding in) continues the last one.
void StrokeLayer::extend(Vec2 p) {
  if (stroke_.empty()) return;
  // The edges themselves are inside. A point outside is dropped, not clamped: with left at 0, x
  // going 10, -5, 20 draws straight from 10 to 20.
  if (p.x < bounds_.left || p.x > bounds_.right || p.y < bounds_.top || p.y > bounds_.bottom) return;
  Vec2 last = stroke_.back();
  if (p.x == last.x && p.y == last.y) return;
  stroke_.push_back(p);
  // A new line object is needed after clear() or when the colour changed in mid-stroke. It starts
  // at the last point taken, not at `p`, so the two pieces meet without a gap.
  if (!line_ || !sameColour(lineColour_, colour_())) startLine(last);
  line_->append(p.x, p.y);
  if (onInk) onInk(p, false);
}

// A line of one point is the dot of the brush's width.
void StrokeLayer::startLine(Vec2 from) {
  // newLine needs two ends, so both are put at `from` and the second is cut off again. The colour
  // is remembered for extend() to compare with the next one.
  line_ = scene_->stage().newLine(group_, from.x, from.y, from.x, from.y);
  line_->truncate(1);
  line_->strokeWidth = kBrushWidth;
  lineColour_ = colour_();
  line_->setStrokeColor(lineColour_);
  line_->name = "stroke";
}

}  // namespace cb::scenes
