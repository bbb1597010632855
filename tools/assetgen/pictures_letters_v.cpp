// Letter v: three vases and a sheet of 24 flowers. Each flower's stem ends
// at the bottom of its frame where the vase's mouth will be.
#include <algorithm>
#include <cmath>

#include "layout/letter_v_layout.h"
#include "registry.h"

namespace assetgen {
namespace {

using namespace cb::layout;

constexpr Rgb kStem = rgb(0x2f9e44);
constexpr Rgb kLeaf = rgb(0x51cf66);
constexpr Rgb kPetals[] = {rgb(0xff6b6b), rgb(0xffd43b), rgb(0xcc5de8), rgb(0xff922b), rgb(0x4dabf7),
                           rgb(0xf783ac), rgb(0xffffff), rgb(0xe03131)};

// A low wide bowl, a round pot and a tall bottle vase.
void wideVase(Pen& p) {
  p.outline = 2.5;
  p.blob({{4, 8}, {106, 8}, {100, 40}, {80, 56}, {30, 56}, {10, 40}}, rgb(0x4dabf7));
  p.roundRect(2, 2, 106, 10, 4, rgb(0x339af0));
  p.outline = 0;
  for (double x = 22; x < 100; x += 22) p.dot(x, 30, 4, rgb(0xffffff));
}

void roundVase(Pen& p) {
  p.outline = 2.5;
  p.blob({{26, 8}, {59, 8}, {58, 26}, {82, 55}, {70, 96}, {15, 96}, {3, 55}, {27, 26}}, rgb(0xff8787));
  p.roundRect(20, 2, 45, 10, 4, rgb(0xfa5252));
  p.outline = 0;
  p.fillRect(8, 60, 69, 8, rgb(0xffd8a8));
}

void tallVase(Pen& p) {
  p.outline = 2.5;
  p.blob({{20, 8}, {45, 8}, {44, 40}, {60, 80}, {56, 138}, {9, 138}, {5, 80}, {21, 40}}, rgb(0x69db7c));
  p.roundRect(14, 2, 37, 10, 4, rgb(0x40c057));
  p.outline = 0;
  for (double y = 70; y < 130; y += 18) p.fillRect(10, y, 45, 5, rgb(0xd3f9d8));
}

void stemAndLeaves(Pen& p, double sx, double bottom, double bx, double by, double width, bool leaves, double w) {
  p.outline = 1.2;
  p.polyline({{sx, bottom + 2}, {(sx * 2 + bx) / 3, (bottom * 2 + by) / 3}, {bx, by}}, width, kStem);
  if (!leaves) return;
  double ly = (bottom + by) / 2 + 6, lx = (sx + bx) / 2;
  // Small enough to stay inside the frame on either side of the stem.
  double s = std::clamp(std::min({(bottom - by) * 0.12, (w - lx) / 2.4, lx / 2.3}), 2.5, 12.0);
  p.blob({{lx, ly}, {lx + s * 1.2, ly - s * 0.9}, {lx + s * 2.2, ly - s * 0.4}, {lx + s, ly + s * 0.4}}, kLeaf);
  p.blob({{lx, ly + s}, {lx - s * 1.2, ly + s * 0.1}, {lx - s * 2.1, ly + s * 0.5}, {lx - s, ly + s * 1.3}}, kLeaf);
}

// A tulip: a rounded cup with three pointed petal tips.
void tulip(Pen& p, double cx, double cy, double r, Rgb c) {
  p.outline = 1.8;
  p.blob({{cx - r * 0.85, cy - r * 0.55}, {cx - r * 0.9, cy + r * 0.3}, {cx, cy + r}, {cx + r * 0.9, cy + r * 0.3},
          {cx + r * 0.85, cy - r * 0.55}, {cx + r * 0.35, cy - r * 0.2}, {cx, cy - r * 0.9}, {cx - r * 0.35, cy - r * 0.2}},
         c);
  p.stroke({{cx, cy - r * 0.5}, {cx, cy + r * 0.6}}, 1.2, darker(c, 0.25));
}

void daisy(Pen& p, double cx, double cy, double r, Rgb c) {
  p.outline = 1.5;
  for (int i = 0; i < 8; ++i) {
    double a = i * 45 * 3.14159265 / 180;
    p.ellipse(cx + std::cos(a) * r * 0.6, cy + std::sin(a) * r * 0.6, r * 0.36, r * 0.36, c);
  }
  p.circle(cx, cy, r * 0.4, rgb(0xffd23f));
}

void bells(Pen& p, double x, double top, double bottom, double r, Rgb c) {
  p.outline = 1.4;
  for (double y = top + r; y < bottom; y += r * 2.1) p.circle(x + ((int(y) / 7) % 2 ? r * 0.5 : -r * 0.5), y, r, c);
}

// Flower f (1..24) in a box of its frame's size.
void drawFlower(Pen& p, int f) {
  const FlowerFrame& fr = kFlowers[f - 1];
  double w = fr.w, h = fr.h, sx = flowerStemX(fr);
  Rgb c = kPetals[(f * 3) % 8];
  int kind = f % 4;
  double r = std::clamp(std::min(w / 2 - 2, h * 0.3), 6.0, 30.0);
  double bx = w / 2, by = r + 2;
  if (kind == 3 && h > 3 * w) {
    // A spike of little bells up a tall stem.
    stemAndLeaves(p, sx, h, bx, 4, 3, true, w);
    bells(p, bx, 4, h * 0.55, std::max(3.0, w / 5), c);
    return;
  }
  stemAndLeaves(p, sx, h, bx, by, std::clamp(w / 12, 2.5, 4.5), h > 70, w);
  if (kind == 0) p.flower(bx, by, r, c);
  else if (kind == 1) tulip(p, bx, by, r * 0.9, c);
  else daisy(p, bx, by, r, c);
}

void addVasePictures(Registry& r) {
  const DrawFn vases[3] = {wideVase, roundVase, tallVase};
  for (int i = 0; i < 3; ++i) r.add(kVases[i].path, int(kVases[i].w), int(kVases[i].h), vases[i]);
  r.addPackedSheet(kFlowerSheet, kFlowerSheetSize, kFlowers, drawFlower);
}

}  // namespace

static const PictureSource kSource("letters/v", addVasePictures);

}  // namespace assetgen
