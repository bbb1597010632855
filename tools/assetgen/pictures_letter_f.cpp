// Letter f: ten firework bursts on one sheet, each filling its own
// rectangle: rays with sparks, rings of stars, a chrysanthemum, a willow.
#include <cmath>

#include "layout/letter_f_layout.h"
#include "registry.h"

namespace assetgen {
namespace {

using namespace cb::layout;

constexpr double kPi = 3.14159265358979;

struct Burst {
  Rgb outer, inner;
  int rays;
  int style;  // 0 rays with sparks, 1 ring of stars, 2 double ring, 3 willow, 4 star
};

constexpr Burst kBursts[10] = {
    {rgb(0xff6b6b), rgb(0xffe066), 12, 0}, {rgb(0x4dabf7), rgb(0xffffff), 16, 2}, {rgb(0x69db7c), rgb(0xffe066), 10, 1},
    {rgb(0xf783ac), rgb(0xffffff), 14, 0}, {rgb(0xffd43b), rgb(0xff922b), 18, 3}, {rgb(0xb197fc), rgb(0x66d9e8), 12, 4},
    {rgb(0xff922b), rgb(0xffe066), 16, 2}, {rgb(0x3bc9db), rgb(0xf783ac), 20, 0}, {rgb(0xff8787), rgb(0xffffff), 12, 1},
    {rgb(0xa9e34b), rgb(0xffd43b), 14, 3},
};

Pt onCircle(double cx, double cy, double r, double a) { return {cx + std::cos(a) * r, cy + std::sin(a) * r}; }

void burst(Pen& pen, const Burst& b, double cx, double cy, double r) {
  pen.outline = 0;
  for (int i = 0; i < b.rays; ++i) {
    double a = i * 2 * kPi / b.rays;
    switch (b.style) {
      case 0: {  // straight rays that end in a spark
        Pt p = onCircle(cx, cy, r * 0.82, a);
        pen.stroke({onCircle(cx, cy, r * 0.2, a), p}, r * 0.06, b.outer);
        pen.dot(p.x, p.y, r * 0.08, b.inner);
        break;
      }
      case 1: {  // a ring of little stars
        Pt p = onCircle(cx, cy, r * 0.72, a);
        pen.star(p.x, p.y, r * 0.16, r * 0.07, 5, b.outer, a * 180 / kPi);
        pen.dot(onCircle(cx, cy, r * 0.4, a + kPi / b.rays).x, onCircle(cx, cy, r * 0.4, a + kPi / b.rays).y,
                r * 0.05, b.inner);
        break;
      }
      case 2: {  // two rings of sparks, the inner one turned half a step
        Pt p = onCircle(cx, cy, r * 0.85, a), q = onCircle(cx, cy, r * 0.5, a + kPi / b.rays);
        pen.stroke({onCircle(cx, cy, r * 0.62, a), p}, r * 0.05, b.outer);
        pen.dot(p.x, p.y, r * 0.07, b.outer);
        pen.dot(q.x, q.y, r * 0.07, b.inner);
        break;
      }
      case 3: {  // a willow: rays that droop at their ends
        std::vector<Pt> pts;
        for (int k = 0; k <= 6; ++k) {
          double t = 0.15 + k * 0.11;
          Pt p = onCircle(cx, cy, r * t, a);
          pts.push_back({p.x, p.y + r * 0.2 * t * t});
        }
        pen.stroke(pts, r * 0.045, b.outer);
        pen.dot(pts.back().x, pts.back().y, r * 0.06, b.inner);
        break;
      }
      default: {  // long and short rays around a star
        double len = i % 2 ? 0.55 : 0.88;
        Pt p = onCircle(cx, cy, r * len, a);
        pen.stroke({onCircle(cx, cy, r * 0.25, a), p}, r * 0.05, i % 2 ? b.inner : b.outer);
        pen.dot(p.x, p.y, r * 0.06, b.inner);
        break;
      }
    }
  }
  // The bright heart of the burst.
  pen.outline = 1.2;
  pen.star(cx, cy, r * 0.22, r * 0.1, 8, b.inner);
  pen.outline = 0;
  pen.dot(cx, cy, r * 0.07, kWhite);
}

void fireworkSheet(Pen& pen) {
  for (int i = 0; i < 10; ++i) {
    const auto& f = kFireworkFrames[i];
    pen.save();
    pen.clip(f.x, f.y, f.w, f.h);
    double r = std::min(f.w, f.h) / 2.0 - 2;
    burst(pen, kBursts[i], f.x + f.w / 2.0, f.y + f.h / 2.0, r);
    pen.restore();
  }
}

void addFireworksPictures(Registry& r) { r.add(kFireworkSheet, kFireworkSheetSize, kFireworkSheetSize, fireworkSheet); }

}  // namespace

static const PictureSource kSource("letters/f", addFireworksPictures);

}  // namespace assetgen
