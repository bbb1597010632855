// Number 4: four hot-air balloons, whole and popped, the cannon, its ball and
// a flock of birds.
#include <cmath>

#include "layout/number_balloons_layout.h"
#include "registry.h"

namespace assetgen {
namespace {

using namespace cb::layout;

// Colours of the balloons in sheet order (frames 1-4 popped, 5-8 whole).
constexpr Rgb kEnvelopes[4] = {rgb(0xff6b6b), rgb(0x4dabf7), rgb(0xffd43b), rgb(0x69db7c)};
constexpr Rgb kBasket = rgb(0xc07a3a);

void basket(Pen& pen, double top) {
  pen.outline = 1.5;
  pen.rect(29, top, 17, 12, kBasket);
  pen.stroke({{29, top + 4}, {46, top + 4}}, 1, darker(kBasket, 0.3));
}

void wholeBalloon(Pen& pen, Rgb c) {
  pen.outline = 1.2;
  for (double x : {30.0, 45.0}) pen.stroke({{x < 37 ? 20.0 : 55.0, 66}, {x, 92}}, 1.2, kInk);
  basket(pen, 91);
  pen.outline = 2;
  // The envelope, narrowing to its mouth, with two stripes.
  pen.blob({{37.5, 4}, {62, 14}, {70, 38}, {58, 66}, {46, 80}, {29, 80}, {17, 66}, {5, 38}, {13, 14}}, c);
  pen.outline = 0;
  pen.blob({{37.5, 6}, {46, 14}, {49, 38}, {45, 66}, {41, 78}, {34, 78}, {30, 66}, {26, 38}, {29, 14}}, lighter(c, 0.45));
  pen.outline = 1.5;
  pen.rect(29, 78, 17, 5, darker(c, 0.25));
}

void poppedBalloon(Pen& pen, Rgb c) {
  // A torn, sagging envelope over the basket, with the pop's flash.
  pen.outline = 1.2;
  pen.stroke({{26, 70}, {31, 92}}, 1.2, kInk);
  pen.stroke({{49, 70}, {44, 92}}, 1.2, kInk);
  basket(pen, 91);
  pen.outline = 2;
  pen.blob({{20, 40}, {30, 30}, {38, 40}, {46, 28}, {56, 42}, {54, 62}, {45, 74}, {30, 74}, {21, 62}}, c);
  pen.stroke({{30, 46}, {36, 56}, {33, 64}}, 1.5, darker(c, 0.35));
  pen.outline = 0;
  for (int i = 0; i < 8; ++i) {
    double a = i * M_PI / 4;
    pen.stroke({{37.5 + 12 * std::cos(a), 16 + 10 * std::sin(a)}, {37.5 + 20 * std::cos(a), 16 + 15 * std::sin(a)}}, 2,
               rgb(0xfab005));
  }
}

void balloons(Pen& pen, int frame) {
  Rgb c = kEnvelopes[(frame - 1) % 4];
  if (frame > 4)
    wholeBalloon(pen, c);
  else
    poppedBalloon(pen, c);
}

// The barrel points kCannonBarrelDegrees from the right: up and to the left.
void cannon(Pen& pen) {
  pen.outline = 1.5;
  pen.save();
  pen.translate(15, 13);
  pen.rotate(kCannonBarrelDegrees + 180);
  pen.roundRect(-11, -4, 17, 8, 3, rgb(0x495057));
  pen.rect(-12, -5, 3, 10, rgb(0x343a40));
  pen.restore();
  pen.wheel(17, 19, 6, 20, rgb(0x8d5524));
}

void bomb(Pen& pen) {
  pen.outline = 0;
  pen.circle(4, 4, 3.6, rgb(0x212529));
  pen.dot(2.8, 2.8, 1, rgb(0xadb5bd));
}

void birds(Pen& pen) {
  pen.outline = 1.5;
  pen.bird(22, 18, 22, rgb(0x4263eb), 0.8);
  pen.bird(60, 14, 20, rgb(0xf76707), 0.2);
  pen.bird(44, 42, 24, rgb(0xae3ec9), 0.6);
  pen.bird(76, 40, 16, rgb(0x1098ad), 0.9);
}

void addBalloonPictures(Registry& r) {
  r.addSheet(kBalloonsSheet, balloons);
  r.add(kCannon.path, int(kCannon.w), int(kCannon.h), cannon);
  r.add(kCannonBall, int(kCannonBallSize), int(kCannonBallSize), bomb);
  r.add(kBirds.path, int(kBirds.w), int(kBirds.h), birds);
}

static const PictureSource kSource("numbers/4", addBalloonPictures);

}  // namespace
}  // namespace assetgen
