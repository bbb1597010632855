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

void addJugglingPictures(Registry& r) {
  const auto& j = kJugglerPicture;
  r.add(j.path, int(j.w), int(j.h), juggler);
}

static const PictureSource kSource("letters/j", addJugglingPictures);

}  // namespace
}  // namespace assetgen
