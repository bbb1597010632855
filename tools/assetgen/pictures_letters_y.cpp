// Letter y: a yacht under full sail that rocks on small waves (three
// frames), and a speedboat racing left on its white wake (two frames).
#include <cmath>

#include "layout/letter_y_layout.h"
#include "registry.h"

namespace assetgen {
namespace {

using namespace cb::layout;

constexpr Rgb kFoam = rgb(0xe7f5ff);

void yacht(Pen& p, int frame) {
  // Frame-local: the hull's waterline lies at y 160, near the bottom.
  const double tilt[3] = {-2.5, 0, 2.5};
  p.save();
  p.translate(85, 160);
  p.rotate(tilt[frame - 1]);
  p.outline = 2.5;
  p.line(0, -150, 0, -6, 4, rgb(0x8b5a2b));                                              // mast
  p.polygon({{4, -146}, {4, -22}, {70, -22}}, kWhite);                                     // mainsail
  p.polygon({{-4, -132}, {-4, -22}, {-58, -22}}, rgb(0xffe066));                           // jib
  p.polygon({{0, -150}, {22 - frame * 3.0, -144}, {0, -138}}, rgb(0xfa5252));              // flag
  p.polygon({{-72, -14}, {76, -14}, {56, 12}, {-56, 12}}, rgb(0xe03131));                  // hull
  p.outline = 0;
  p.fillRect(-62, -6, 126, 5, kWhite);
  for (double x = -40; x <= 40; x += 20) p.dot(x, 3, 2.5, rgb(0xffe066));
  p.restore();
  // Little waves around the hull.
  p.outline = 0;
  for (int i = 0; i < 6; ++i) {
    double x = 12 + i * 28 + (frame - 2) * 4;
    p.arcStroke(x, 176, 10, 200, 340, 2.2, kFoam);
  }
}

void speedboat(Pen& p, int frame) {
  // Facing left, the bow at x 30; the wake streams out behind to the right.
  p.outline = 0;
  double w = frame == 1 ? 0 : 10;
  for (int i = 0; i < 5; ++i) {
    double x = 250 + i * 40 + w, y = 104 + (i % 2) * 6;
    p.ellipse(x, y, 26 - i * 3, 9 - i, kFoam);
  }
  p.polygon({{230, 96}, {450, 84 + w / 2}, {450, 124 - w / 2}, {230, 116}}, rgb(0xa5d8ff));
  p.outline = 2.5;
  // Spray off the bow.
  for (int i = 0; i < 4; ++i) p.circle(28 + i * 8, 96 - i * (frame == 1 ? 6 : 9), 4 + i, kFoam);
  p.polygon({{22, 84}, {250, 70}, {250, 112}, {70, 112}}, kWhite);         // hull
  p.polygon({{22, 84}, {250, 70}, {250, 80}, {40, 92}}, rgb(0xfa5252));    // red stripe
  p.polygon({{120, 74}, {170, 44}, {220, 44}, {220, 72}}, rgb(0x74c0fc));  // windscreen and cabin
  p.rect(224, 38, 8, 34, rgb(0x495057));
  p.circle(196, 36, 10, kSkin);  // the driver
  p.outline = 0;
  p.wedge(196, 34, 10.5, 180, 360, rgb(0x2b2118));
  p.outline = 2.5;
  p.rect(250, 76, 20, 30, rgb(0x343a40));  // outboard motor
}

void addBoatPictures(Registry& r) {
  r.addSheet(kYachtSheet, yacht);
  r.addSheet(kSpeedboatSheet, speedboat);
}

}  // namespace

static const PictureSource kSource("letters/y", addBoatPictures);

}  // namespace assetgen
