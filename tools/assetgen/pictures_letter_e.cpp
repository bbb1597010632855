// Letter e: the bungee trampoline (two poles with rings for the bands, a
// round trampoline below) and eight children in harnesses, arms up.
#include <cmath>

#include "layout/letter_e_layout.h"
#include "registry.h"

namespace assetgen {
namespace {

using namespace cb::layout;

constexpr double kPi = 3.14159265358979;

// Everything in the trampoline picture's own units: its top-left corner is
// the stage point (cx - w/2, cy - h/2).
constexpr double kLeft = kTrampoline.cx - kTrampoline.w / 2;
constexpr double kTop = kTrampoline.cy - kTrampoline.h / 2;

void trampoline(Pen& pen) {
  const double w = kTrampoline.w, h = kTrampoline.h;
  const double lx = kBandLeftX - kLeft, rx = kBandRightX - kLeft, ringY = kBandTopY - kTop;
  const Rgb pole = rgb(0x868e96), frame = rgb(0x1971c2), mat = rgb(0x343a40), pad = rgb(0xfab005);
  const double bedY = h - 48, bedRx = w / 2 - 10, bedRy = 20;
  // Legs under the bed, then the poles from the ground up to their rings.
  pen.outline = 2;
  for (double x : {w * 0.22, w * 0.5, w * 0.78}) pen.line(x, bedY, x + (x < w / 2 ? -6 : x > w / 2 ? 6 : 0), h - 4, 5, frame);
  for (double x : {lx, rx}) {
    pen.rect(x - 4, ringY + 4, 8, h - ringY - 10, pole);
    pen.roundRect(x - 12, h - 10, 24, 8, 3, darker(pole));
    pen.circle(x, ringY, 6, pad);
    pen.outline = 0;
    pen.circle(x, ringY, 2.5, kInk);
    pen.outline = 2;
  }
  // The round bed: a padded rim round a dark mat.
  pen.ellipse(w / 2, bedY, bedRx, bedRy, pad);
  pen.ellipse(w / 2, bedY, bedRx - 10, bedRy - 6, mat);
  pen.outline = 0;
  for (int i = 0; i < 12; ++i) {
    double a = i * 2 * kPi / 12;
    pen.dot(w / 2 + std::cos(a) * (bedRx - 5), bedY + std::sin(a) * (bedRy - 3), 1.6, rgb(0xe67700));
  }
}

struct Kid {
  Rgb shirt, trousers, hair, skin;
  bool girl;
};

constexpr Kid kKids[8] = {
    {rgb(0xff6b6b), rgb(0x364fc7), rgb(0x5c3d1e), rgb(0xf6c7a0), false},
    {rgb(0xf783ac), rgb(0x7048e8), rgb(0xf59f00), rgb(0xf6c7a0), true},
    {rgb(0x51cf66), rgb(0x495057), rgb(0x212529), rgb(0xc68b59), false},
    {rgb(0xffd43b), rgb(0x1c7ed6), rgb(0x212529), rgb(0x8d5524), true},
    {rgb(0x339af0), rgb(0x2b8a3e), rgb(0xd9480f), rgb(0xf6c7a0), false},
    {rgb(0xcc5de8), rgb(0x343a40), rgb(0x5c3d1e), rgb(0xe0ac69), true},
    {rgb(0xff922b), rgb(0x364fc7), rgb(0xffe066), rgb(0xf6c7a0), false},
    {rgb(0x20c997), rgb(0xc2255c), rgb(0x212529), rgb(0x8d5524), true},
};

// A child in a 60 x 81 frame, centred so that its harness (10 below the
// frame's centre) sits on its belly; arms up to hold the bands, knees bent.
void kid(Pen& pen, int frame) {
  const Kid& k = kKids[frame - 1];
  const double cx = 30, hipY = 56, shoulderY = 33, headY = 17, headR = 11;
  pen.outline = 1.6;
  // Legs, bent as in a jump.
  pen.polyline({{cx - 5, hipY}, {cx - 13, hipY + 11}, {cx - 8, hipY + 21}}, 5.5, k.trousers);
  pen.polyline({{cx + 5, hipY}, {cx + 13, hipY + 11}, {cx + 8, hipY + 21}}, 5.5, k.trousers);
  pen.roundRect(cx - 14, hipY + 19, 9, 5, 2, rgb(0x343a40));
  pen.roundRect(cx + 5, hipY + 19, 9, 5, 2, rgb(0x343a40));
  // Arms raised in a V towards the poles.
  pen.line(cx - 9, shoulderY + 3, cx - 24, shoulderY - 16, 4.5, k.skin);
  pen.line(cx + 9, shoulderY + 3, cx + 24, shoulderY - 16, 4.5, k.skin);
  pen.circle(cx - 24, shoulderY - 16, 3.2, k.skin);
  pen.circle(cx + 24, shoulderY - 16, 3.2, k.skin);
  // Body: a dress or a shirt over the trousers.
  if (k.girl)
    pen.polygon({{cx - 9, shoulderY}, {cx + 9, shoulderY}, {cx + 15, hipY + 4}, {cx - 15, hipY + 4}}, k.shirt);
  else
    pen.roundRect(cx - 10, shoulderY, 20, hipY - shoulderY + 2, 4, k.shirt);
  // The harness belt the bands clip onto.
  pen.rect(cx - 12, 47, 24, 5, rgb(0x495057));
  pen.circle(cx, 49.5, 2.5, rgb(0xfab005));
  // Head with hair.
  if (k.girl) {
    pen.circle(cx - headR - 2, headY + 4, 5, k.hair);
    pen.circle(cx + headR + 2, headY + 4, 5, k.hair);
  }
  pen.circle(cx, headY, headR, k.skin);
  double o = pen.outline;
  pen.outline = 0;
  pen.wedge(cx, headY - 1, headR * 1.05, 180, 360, k.hair);
  pen.outline = o;
  pen.face(cx, headY + 2, headR * 0.8, 1);
}

void addElasticPictures(Registry& r) {
  r.add(kTrampoline.path, int(kTrampoline.w), int(kTrampoline.h), trampoline);
  r.addSheet(kKidsSheet, kid);
}

}  // namespace

static const PictureSource kSource("letters/e", addElasticPictures);

}  // namespace assetgen
