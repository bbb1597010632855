#pragma once
// Small helpers the letter, number and notebook tests share.
#include <string>
#include <vector>

#include "harness/harness.h"

namespace cb::test {

// Plays in the mixer's record whose path contains `part`.
inline int playsOf(Harness& h, const std::string& part) {
  int n = 0;
  for (const auto& r : h.mixer().log())
    if (r.op == "play" && r.path.find(part) != std::string::npos) ++n;
  return n;
}

// The centre of an object on the stage.
inline Vec2 centreOf(const Ref<DisplayObject>& o) {
  auto b = o->stageBounds();
  return {(b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2};
}

// Children of a group with a given name.
inline int countNamed(const Ref<DisplayObject>& group, const std::string& name) {
  auto g = group.as<Group>();
  if (!g) return 0;
  int n = 0;
  for (const auto& c : g->children())
    if (c->name == name) ++n;
  return n;
}

// A touch that begins at one point, slides and ends at another.
inline void slide(Harness& h, Vec2 from, Vec2 to) {
  h.touch(TouchPhase::Began, from.x, from.y);
  h.touch(TouchPhase::Moved, (from.x + to.x) / 2, (from.y + to.y) / 2);
  h.touch(TouchPhase::Moved, to.x, to.y);
  h.touch(TouchPhase::Ended, to.x, to.y);
}

// Every point of the strokes drawn in a stroke layer's group, in order.
inline std::vector<Vec2> strokePoints(const Ref<Group>& drawing) {
  std::vector<Vec2> all;
  for (const auto& c : drawing->children()) {
    auto* line = static_cast<Line*>(c.get());
    for (Vec2 p : line->points()) all.push_back({p.x + line->x, p.y + line->y});
  }
  return all;
}

}  // namespace cb::test
