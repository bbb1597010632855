// Number 0: the rocket sheet (still, then four frames of flame), the
// twinkling star, the spaceman (standing, then waving) and the flag.
#include <cmath>

#include "layout/number_rocket_layout.h"
#include "registry.h"

namespace assetgen {
namespace {

using namespace cb::layout;

constexpr Rgb kHull = rgb(0xf1f3f5);
constexpr Rgb kRocketRed = rgb(0xfa5252);
constexpr Rgb kWindowBlue = rgb(0x74c0fc);

// Nose up in a 107 x 252 frame; the body fills the upper 200 units, the
// flame the rest while the engine fires.
void rocket(Pen& pen, int frame) {
  if (frame > 1) {
    double flicker = (frame % 2 ? 1.0 : 0.8) + (frame == 4 ? 0.1 : 0);
    pen.outline = 2;
    pen.blob({{36, 196}, {53.5, 196 + 52 * flicker}, {71, 196}}, rgb(0xff922b));
    pen.outline = 0;
    pen.blob({{44, 196}, {53.5, 196 + 32 * flicker}, {63, 196}}, rgb(0xffe066));
  }
  pen.outline = 3;
  // Fins behind the body.
  pen.polygon({{30, 140}, {6, 196}, {34, 190}}, kRocketRed);
  pen.polygon({{77, 140}, {101, 196}, {73, 190}}, kRocketRed);
  pen.rect(38, 186, 31, 14, rgb(0x868e96));
  pen.blob({{53.5, 8}, {76, 60}, {80, 130}, {72, 192}, {35, 192}, {27, 130}, {31, 60}}, kHull);
  // Red nose cone.
  pen.polygon({{53.5, 8}, {68, 40}, {39, 40}}, kRocketRed);
  pen.outline = 3;
  pen.circle(53.5, 82, 14, kWindowBlue);
  pen.outline = 0;
  pen.circle(49, 77, 4, lighter(kWindowBlue, 0.6));
  pen.outline = 2.5;
  pen.rect(28, 150, 51, 8, kRocketRed);
  pen.polygon({{53.5, 140}, {57, 196}, {50, 196}}, rgb(0xdee2e6));
}

void star(Pen& pen) {
  pen.outline = 1;
  pen.star(6, 6, 5.6, 2.4, 5, rgb(0xffe066));
}

// Standing with both arms down (1), or waving one arm up (2), feet at the
// bottom of a 70 x 140 picture.
void spaceman(Pen& pen, bool waving) {
  Rgb suit = rgb(0xf8f9fa), trim = rgb(0x4dabf7);
  pen.outline = 2.5;
  // Backpack and legs.
  pen.roundRect(15, 58, 40, 46, 6, rgb(0xced4da));
  pen.roundRect(20, 100, 13, 32, 5, suit);
  pen.roundRect(37, 100, 13, 32, 5, suit);
  pen.roundRect(16, 126, 19, 12, 4, trim);
  pen.roundRect(35, 126, 19, 12, 4, trim);
  // Arms.
  pen.line(18, 70, 7, 98, 9, suit);
  if (waving) pen.line(52, 70, 64, 40, 9, suit);
  else pen.line(52, 70, 63, 98, 9, suit);
  pen.circle(7, 100, 5, trim);
  pen.circle(waving ? 64 : 63, waving ? 37 : 100, 5, trim);
  pen.roundRect(17, 60, 36, 48, 8, suit);
  pen.rect(27, 72, 16, 12, trim);
  pen.outline = 0;
  pen.dot(31, 78, 2, rgb(0xff6b6b));
  pen.dot(38, 78, 2, rgb(0xffd43b));
  // Helmet with a face behind the visor.
  pen.outline = 2.5;
  pen.circle(35, 36, 25, suit);
  pen.circle(35, 38, 18, rgb(0x1c7ed6));
  pen.outline = 0;
  pen.circle(35, 40, 13, kSkin);
  pen.eyes(35, 37, 10, 2.2);
  pen.smile(35, 44, 10, 1);
  pen.outline = 0;
  pen.ellipse(27, 30, 4, 2.5, lighter(rgb(0x1c7ed6), 0.7));
}

void flag(Pen& pen) {
  pen.outline = 2;
  pen.line(6, 4, 6, 88, 3.5, rgb(0xadb5bd));
  pen.rect(7, 6, 26, 18, rgb(0xfa5252));
  pen.outline = 0;
  pen.fillRect(8, 13, 24, 4, kWhite);
  pen.star(15, 11, 3, 1.3, 5, rgb(0xffe066));
}

void addRocketPictures(Registry& r) {
  r.addSheet(kRocketSheet, rocket);
  r.add(kRocketStar, 12, 12, star);
  r.add(kSpaceman[0], int(kSpacemanW), int(kSpacemanH), [](Pen& pen) { spaceman(pen, false); });
  r.add(kSpaceman[1], int(kSpacemanW), int(kSpacemanH), [](Pen& pen) { spaceman(pen, true); });
  r.add(kMoonFlag.path, int(kMoonFlag.w), int(kMoonFlag.h), flag);
}

}  // namespace

static const PictureSource kSource("numbers/0", addRocketPictures);

}  // namespace assetgen
