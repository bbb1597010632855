#pragma once
// The crayons the notebook, letter c and the colouring book share: the
// 24-colour bar (along the bottom with a swatch and a clear button, or
// upright on the notebook's left edge with a crayon indicator) and the layer
// the child draws strokes into.
#include <functional>
#include <vector>

#include "app/app_scene.h"
#include "layout/crayon_bar_layout.h"

namespace cb::scenes {

// Crayon colour `index` (1 to 24) of the palette.
Color crayonColor(int index);

// The row of 24 crayons with their tap areas and the current colour.
// Build it once as a member of its scene; its handlers point back at it.
class CrayonBar {
 public:
  // Along the bottom edge: swatch, crayons, and the clear button, which
  // runs `onClear` (clearing is the scene's own).
  void buildAlongBottom(AppScene& scene, Ref<Group> parent, std::function<void()> onClear);
  // Upright along the notebook's left edge, with the crayon-shaped colour
  // indicator at the right.
  void buildUpright(AppScene& scene, Ref<Group> parent);

  int colour() const { return colour_; }
  Color color() const { return crayonColor(colour_); }
  // What a tap on crayon `index` does: it becomes current and the swatch
  // (or indicator) shows it.
  void choose(int index);
  // Runs after each choice (for scenes that react to it).
  std::function<void(int)> onChoose;

 private:
  void addArea(AppScene& scene, Ref<Group> parent, const layout::Anchored& a, int index);
  void showColour();

  int colour_ = layout::kCrayonStartColour;
  Ref<Shape> swatch_;
  Ref<Image> indicator_;
};

// Points a stroke may reach (a began is not tested against them).
struct StrokeBounds {
  double left = 0, top = 0, right = layout::kStageWidth, bottom = layout::kStageHeight;
};

// The child's strokes: a dot where a finger lands, then lines of the brush's
// width with round joints through every point it moves to. One line object
// holds a run of one colour and keeps its triangles between frames, so the
// frame cost stays flat however much is drawn.
class StrokeLayer {
 public:
  static constexpr double kBrushWidth = 12;

  // The layer goes on top of `parent`; touches on `surface` draw in the
  // colour `colour` gives at each piece. The surface takes the focus of a
  // touch that begins on it.
  void build(AppScene& scene, Ref<Group> parent, Ref<DisplayObject> surface, std::function<Color()> colour,
             StrokeBounds bounds = {});

  Ref<Group> group() const { return group_; }
  // Removes every mark. The last stroke's points are kept: a finger sliding
  // in from outside goes on from there.
  void clear();

  bool onTouch(const TouchEvent& e);

  // Told of each point the ink takes (`began` when a finger lands) and of
  // each lift, for a scene that looks at what is drawn.
  std::function<void(Vec2 p, bool began)> onInk;
  std::function<void()> onLift;

 private:
  void begin(Vec2 p);
  void extend(Vec2 p);
  void startLine(Vec2 from);

  AppScene* scene_ = nullptr;
  Ref<Group> group_;
  Ref<DisplayObject> surface_;
  std::function<Color()> colour_;
  StrokeBounds bounds_;
  std::vector<Vec2> stroke_;
  Ref<Line> line_;
  Color lineColour_;
};

}  // namespace cb::scenes
