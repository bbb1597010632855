// Number 9: the volcano erupting in twelve frames, a butterfly flapping
// its wings (drawn facing up and to the left, the way the scene turns it
// along its flight), and four resting butterflies.
#include <cmath>

#include "layout/number_nine_layout.h"
#include "registry.h"

namespace assetgen {
namespace {

using namespace cb::layout;

constexpr Rgb kRock = rgb(0x8d6e63);
constexpr Rgb kRockDark = rgb(0x5d4037);
constexpr Rgb kLava = rgb(0xff6b00);
constexpr Rgb kLavaHot = rgb(0xffd43b);
constexpr Rgb kSmoke = rgb(0xced4da);

// A 170 by 125 frame; `burst` 0 (asleep) .. 1 (full eruption) .. back. The
// crater lies low enough that the fountain, the rocks and the smoke stay
// inside the frame at the eruption's height (nothing is cut flat by its top).
void volcano(Pen& pen, int frame) {
  const double bursts[12] = {0, 0.15, 0.35, 0.6, 0.85, 1, 1, 0.9, 0.7, 0.45, 0.2, 0.05};
  constexpr double kCrater = 58;
  double b = bursts[frame - 1];
  pen.outline = 0;
  // Smoke puffs above the crater, larger as the eruption grows.
  pen.alpha = 0.9;
  for (int i = 0; i < 3; ++i)
    pen.circle(78 + i * 9, kCrater - 20 - i * 6 + (1 - b) * 10, 6 + b * 5 + i * 2, kSmoke);
  pen.alpha = 1;
  if (b > 0.1) {
    // The lava fountain and flying rocks.
    double h = 46 * b;
    pen.outline = 1.5;
    pen.polygon({{72, kCrater}, {85, kCrater - h}, {98, kCrater}}, kLava);
    pen.polygon({{78, kCrater}, {85, kCrater - h * 0.6}, {92, kCrater}}, kLavaHot);
    for (int i = 0; i < 4; ++i) {
      double a = (200 + i * 45) * M_PI / 180;
      pen.circle(85 + std::cos(a) * 40 * b, kCrater - 14 + std::sin(a) * 26 * b, 3 + i % 2, i % 2 ? kLava : kRockDark);
    }
  }
  pen.outline = 2.5;
  pen.polygon({{6, 122}, {62, kCrater}, {108, kCrater}, {164, 122}}, kRock);
  pen.outline = 0;
  pen.polygon({{62, kCrater}, {108, kCrater}, {120, kCrater + 22}, {50, kCrater + 19}}, kRockDark);
  pen.outline = 2;
  pen.ellipse(85, kCrater + 1, 23, 5, b > 0.05 ? kLava : kRockDark);
  // Lava running down the sides as the eruption goes on.
  if (b > 0.3 || frame > 6) {
    double len = frame > 6 ? 1 : b;
    double top = kCrater + 4;
    pen.polyline({{74, top}, {67, top + 18 * len}, {60, top + 46 * len}}, 5, kLava);
    pen.polyline({{97, top}, {106, top + 24 * len}, {114, top + 44 * len}}, 5, kLava);
  }
}

void flappingButterfly(Pen& pen, int frame) {
  const double open[6] = {1, 0.7, 0.4, 0.2, 0.6, 1};
  pen.save();
  pen.translate(37, 31.5);
  pen.rotate(-35);
  pen.outline = 1.5;
  pen.butterfly(0, 0, 46, rgb(0xff922b), open[frame - 1]);
  pen.restore();
}

void restingButterfly(Pen& pen, int frame) {
  const Rgb wings[4] = {rgb(0xf06595), rgb(0x4dabf7), rgb(0xfcc419), rgb(0x9775fa)};
  pen.outline = 1.5;
  pen.butterfly(18.5, 23, 34, wings[frame - 1], 1);
}

void addButterflyPictures(Registry& r) {
  r.addSheet(kVolcanoSheet, volcano);
  r.addSheet(kButterflyAnimSheet, flappingButterfly);
  r.addSheet(kRestingButterflySheet, restingButterfly);
}

static const PictureSource kSource("numbers/9", addButterflyPictures);

}  // namespace
}  // namespace assetgen
