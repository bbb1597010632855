// Number 7: seven fish from a minnow to a big round grouper, all facing
// left, a jellyfish, seven starfish and the burst of a fish being eaten.
#include <algorithm>
#include <cmath>
#include <tuple>

#include "layout/number_fish_layout.h"
#include "registry.h"

namespace assetgen {
namespace {

using namespace cb::layout;

// Draws the sea creatures of one scene: fish of several sizes from a single scalable function, a
// jellyfish, a sheet of starfish and a burst. addFishPictures walks the layout's school of fish
// and wraps each size, colour and tooth flag in its own drawing function. The other pictures have
// fixed coordinates and are registered directly. kFishColours runs parallel to kSchoolFish, so
// both must keep the same order.
constexpr Rgb kFishColours[7] = {rgb(0xffa94d), rgb(0xffd43b), rgb(0x74c0fc), rgb(0xf783ac),
                                 rgb(0x8ce99a), rgb(0x91a7ff), rgb(0xe599f7)};

// A fish filling a w by h box, head to the left, tail to the right.
void fish(Pen& pen, double w, double h, Rgb c, bool teeth) {
  // The outline grows with the height but stays within 1 and 2.5: a height of 30 gives 1.5, while
  // below 20 or above 50 the limits apply.
  pen.outline = std::clamp(h * 0.05, 1.0, 2.5);
  pen.polygon({{w * 0.74, h * 0.5}, {w * 0.97, h * 0.12}, {w * 0.9, h * 0.5}, {w * 0.97, h * 0.88}}, darker(c, 0.15));
  pen.polygon({{w * 0.32, h * 0.2}, {w * 0.5, h * 0.04}, {w * 0.62, h * 0.2}}, darker(c, 0.15));
  // The body spans 0.04w to 0.8w and covers the root of the tail at 0.74w and the base of the fin,
  // so both are drawn before it.
  pen.ellipse(w * 0.42, h * 0.5, w * 0.38, h * 0.36, c);
  pen.outline = 0;
  pen.ellipse(w * 0.42, h * 0.62, w * 0.28, h * 0.16, lighter(c, 0.4));
  double r = std::max(1.2, h * 0.09);
  pen.dot(w * 0.18, h * 0.42, r * 1.3, kWhite);
  pen.dot(w * 0.17, h * 0.42, r, kInk);
  pen.stroke({{w * 0.05, h * 0.56}, {w * 0.14, h * 0.6}}, std::max(0.8, h * 0.03), kInk);
  if (teeth)
    for (int i = 0; i < 3; ++i) {
      // Each tooth is 0.03w wide and so is the step, so the three stand side by side from 0.07w to
      // 0.16w.
      double x = w * (0.07 + 0.03 * i);
      pen.polygon({{x, h * 0.57}, {x + w * 0.015, h * 0.63}, {x + w * 0.03, h * 0.58}}, kWhite);
    }
}

void jellyfish(Pen& pen) {
  pen.outline = 1;
  for (double x : {4.0, 7.0, 10.0, 13.0}) pen.stroke({{x, 11}, {x - 1.5, 15}, {x + 1, 19}, {x - 0.5, 22}}, 1, rgb(0xcc5de8));
  pen.blob({{1.5, 12}, {3, 4}, {8, 1.2}, {13, 4}, {14.5, 12}, {8, 10.5}}, rgb(0xf783ac));
  pen.dot(6, 6, 1, kWhite);
}

void starfish(Pen& pen, int frame) {
  const Rgb colours[7] = {rgb(0xff6b6b), rgb(0xffa94d), rgb(0xffd43b), rgb(0xf783ac),
                          rgb(0xda77f2), rgb(0xff8787), rgb(0xfab005)};
  pen.outline = 1.2;
  pen.star(10, 12.5, 9, 4, 5, colours[frame - 1], frame * 11.0);
}

void burst(Pen& pen) {
  pen.outline = 2;
  pen.star(40, 60, 38, 18, 12, rgb(0xffa94d), 8);
  pen.star(40, 60, 24, 12, 10, rgb(0xffe066), 0);
  pen.outline = 1.2;
  for (auto [x, y, r] : {std::tuple{18.0, 22.0, 5.0}, {62.0, 26.0, 4.0}, {20.0, 100.0, 4.0}, {60.0, 98.0, 6.0}})
    pen.circle(x, y, r, rgb(0xd0ebff));
}

void addFishPictures(Registry& r) {
  for (int k = 0; k < 7; ++k) {
    const auto& f = kSchoolFish[k];
    // The loop's values are captured by copy, so the function does not depend on k or f after the
    // loop moves on. Only the last two fish, k = 5 and 6, get teeth.
    r.add(f.path, f.w, f.h, [k, w = f.w, h = f.h](Pen& pen) { fish(pen, w, h, kFishColours[k], k >= 5); });
  }
  r.add(kJellyfish, kJellyfishW, kJellyfishH, jellyfish);
  r.addSheet(kStarfishSheet, starfish);
  r.add(kFishBurst, kFishBurstW, kFishBurstH, burst);
}

static const PictureSource kSource("numbers/7", addFishPictures);

}  // namespace
}  // namespace assetgen
