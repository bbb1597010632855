// Letter j: the juggler, a friendly stick figure whose forearms reach out
// to where the scene puts its two flicking hands.
#include "layout/letter_j_layout.h"
#include "registry.h"

namespace assetgen {
namespace {

using namespace cb::layout;

void juggler(Pen& p) {
  const auto& j = kJugglerPicture;
  double left = j.cx - j.w / 2, top = j.cy - j.h / 2;
  // The wrists in the picture's own units.
  Pt leftWrist{kLeftWristX - left, kWristY - top + 1.5}, rightWrist{kRightWristX - left, kWristY - top + 1.5};
  const Rgb limb = kInk;
  p.outline = 0;
  // Legs and body.
  p.stroke({{40, 118}, {24, 176}}, 5, limb);
  p.stroke({{40, 118}, {56, 176}}, 5, limb);
  p.stroke({{18, 177}, {28, 177}}, 5, limb);
  p.stroke({{52, 177}, {62, 177}}, 5, limb);
  p.stroke({{40, 40}, {40, 120}}, 5, limb);
  // Arms: upper arms down, forearms out to the hands.
  p.stroke({{40, 52}, {16, 84}, leftWrist}, 5, limb);
  p.stroke({{40, 52}, {64, 84}, rightWrist}, 5, limb);
  p.outline = 2.5;
  p.roundRect(26, 56, 28, 40, 8, rgb(0xff4d7d));
  p.circle(40, 27, 16, kSkin);
  p.face(40, 28, 14, 1, 0, -0.4);
  p.outline = 2;
  p.polygon({{28, 15}, {40, 4}, {52, 15}}, rgb(0xffd43b));
  p.circle(40, 4, 3, rgb(0xff4d7d));
}

// A low woven basket, open at the top: its dark inside (behind the balls)
// and its woven front with the rim (over their lower halves).
void basketInside(Pen& p) {
  const auto& b = kBallBasket;
  p.outline = 2;
  p.ellipse(b.w / 2, kBallBasketRimY, b.w / 2 - 3, 6, darker(rgb(0xd9a066), 0.45));
}

void basketFront(Pen& p) {
  const auto& b = kBallBasket;
  const double rim = kBallBasketRimY;
  const Rgb cane = rgb(0xd9a066), dark = rgb(0x9c6b30);
  p.outline = 2;
  p.polygon({{4, rim}, {b.w - 4, rim}, {b.w - 11, b.h - 1.5}, {11, b.h - 1.5}}, cane);
  p.outline = 0;
  for (double x = 14; x < b.w - 8; x += 9) p.line(x, rim + 3, x + (x < b.w / 2 ? 1.5 : -1.5), b.h - 3, 1.2, dark);
  p.line(8, rim + 6.5, b.w - 8, rim + 6.5, 1.2, dark);
  p.outline = 2;
  p.roundRect(1.5, rim - 2, b.w - 3, 5, 2.5, dark);  // the rim
}

void addJugglingPictures(Registry& r) {
  const auto& j = kJugglerPicture;
  r.add(j.path, int(j.w), int(j.h), juggler);
  const auto& b = kBallBasket;
  r.add(b.path, int(b.w), int(b.h), basketInside);
  r.add(kBallBasketFront, int(b.w), int(b.h), basketFront);
}

static const PictureSource kSource("letters/j", addJugglingPictures);

}  // namespace
}  // namespace assetgen
