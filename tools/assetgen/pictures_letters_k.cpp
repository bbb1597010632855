// Letter k: the kaleidoscope's six shapes. They are light so the scene's
// tints colour them, with a paler middle that glows where shapes overlap.
#include <cmath>

#include "layout/letter_k_layout.h"
#include "registry.h"

namespace assetgen {
namespace {

using namespace cb::layout;

constexpr Rgb kRim = rgb(0xf1f3f5);
constexpr Rgb kBody = rgb(0xced4da);
constexpr Rgb kGlow = rgb(0xffffff);

std::vector<Pt> regular(double cx, double cy, double r, int sides, double turnDegrees) {
  std::vector<Pt> pts;
  for (int i = 0; i < sides; ++i) {
    double a = (turnDegrees + i * 360.0 / sides - 90) * M_PI / 180;
    pts.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
  }
  return pts;
}

// A shape drawn three times, smaller each time: rim, body, glowing middle.
template <class Draw>
void layered(Pen& pen, Draw draw) {
  pen.outline = 1.5;
  draw(23.0, kRim);
  pen.outline = 0;
  draw(17.0, kBody);
  draw(9.0, kGlow);
}

void addKaleidoscopePictures(Registry& r) {
  const int s = kKaleidoscopeShapeSize;
  r.add(kKaleidoscopeShapes[0], s, s, [](Pen& pen) {
    layered(pen, [&](double rad, Rgb c) { pen.circle(25, 25, rad, c); });
  });
  r.add(kKaleidoscopeShapes[1], s, s, [](Pen& pen) {
    layered(pen, [&](double rad, Rgb c) { pen.roundRect(25 - rad, 25 - rad, 2 * rad, 2 * rad, rad * 0.15, c); });
  });
  r.add(kKaleidoscopeShapes[2], s, s, [](Pen& pen) {
    layered(pen, [&](double rad, Rgb c) { pen.star(25, 26, rad + 1, rad * 0.45, 5, c); });
  });
  r.add(kKaleidoscopeShapes[3], s, s, [](Pen& pen) {
    layered(pen, [&](double rad, Rgb c) { pen.polygon(regular(25, 29, rad + 2, 3, 0), c); });
  });
  // A tall thin triangle, like a shard of coloured glass.
  r.add(kKaleidoscopeShapes[4], s, s, [](Pen& pen) {
    layered(pen, [&](double rad, Rgb c) {
      pen.polygon({{25, 25 - rad - 1}, {25 + rad * 0.55, 25 + rad}, {25 - rad * 0.55, 25 + rad}}, c);
    });
  });
  r.add(kKaleidoscopeShapes[5], s, s, [](Pen& pen) {
    layered(pen, [&](double rad, Rgb c) { pen.polygon(regular(25, 25, rad + 1, 6, 30), c); });
  });
}

static const PictureSource kSource("letters/k", addKaleidoscopePictures);

}  // namespace
}  // namespace assetgen
