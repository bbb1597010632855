// Letter b: the far scenery and the cars on one sheet, the bike with its
// rider in eight pedalling frames, and the flowers that run along the
// bottom (their strip tiles seamlessly at its ends).
#include <algorithm>
#include <cmath>

#include "layout/letter_b_layout.h"
#include "registry.h"

namespace assetgen {
namespace {

using namespace cb::layout;

constexpr Rgb kTrunk = rgb(0x9a5b2e);
constexpr Rgb kGlass = rgb(0xa5d8ff);
constexpr Rgb kGrass = rgb(0x51cf66);

// Far scenery, each in its frame box (w x h) standing on the box's bottom.
void poplar(Pen& p, double w, double h) {
  p.rect(w / 2 - 4, h - 30, 8, 28, kTrunk);
  // The crown reaches down to h - 28, two units below the trunk's top at h - 30, and is painted
  // second, so no gap shows between them.
  p.blob({{w / 2, 6}, {w - 4, h * 0.45}, {w / 2 + 10, h - 28}, {w / 2 - 10, h - 28}, {4, h * 0.45}}, rgb(0x37b24d));
}

void roundTree(Pen& p, double w, double h) { p.tree(w / 2, h - 2, h - 6, rgb(0x40c057)); }

void cottage(Pen& p, double w, double h, Rgb wall, Rgb roof) { p.house(w * 0.14, h - 2, w * 0.72, h * 0.42, wall, roof); }

// Three triangles painted from the top down, each over the foot of the one above: they span y 6 to
// 56, 38 to 86 and 70 to 116. These heights are fixed while the trunk hangs on h, so a box taller
// than 142 would open a gap above the trunk.
void pine(Pen& p, double w, double h) {
  p.rect(w / 2 - 5, h - 26, 10, 24, kTrunk);
  for (int i = 0; i < 3; ++i) {
    double top = 6 + i * 32, base = 56 + i * 30;
    double half = 22 + i * 12;
    p.polygon({{w / 2, top}, {w / 2 + half, base}, {w / 2 - half, base}}, rgb(0x2b8a3e));
  }
}

void windmill(Pen& p, double w, double h) {
  p.polygon({{w / 2 - 16, 50}, {w / 2 + 16, 50}, {w / 2 + 26, h - 2}, {w / 2 - 26, h - 2}}, rgb(0xf1f3f5));
  p.roundRect(w / 2 - 8, h - 30, 16, 28, 6, rgb(0x8b5a2b));
  for (int i = 0; i < 4; ++i) {
    // The sails point along the diagonals: i = 0 gives 45 degrees and a tip about 34 right of and
    // 34 below the hub, as y grows downwards. The hub is painted last to cover where they meet.
    double a = (45 + 90 * i) * M_PI / 180;
    double ex = w / 2 + std::cos(a) * 48, ey = 48 + std::sin(a) * 48;
    p.line(w / 2, 48, ex, ey, 9, rgb(0xe9c46a));
  }
  p.circle(w / 2, 48, 6, rgb(0xe03131));
}

void church(Pen& p, double w, double h) {
  p.rect(10, h - 60, w - 20, 58, rgb(0xffe8cc));
  p.polygon({{4, h - 60}, {w / 2, h - 96}, {w - 4, h - 60}}, rgb(0xc92a2a));
  // A height of h - 100 from y 40 ends the tower at h - 60, level with the top of the walls. It
  // follows the nave roof so that it stands in front.
  p.rect(w / 2 - 14, 40, 28, h - 100, rgb(0xffe8cc));
  p.polygon({{w / 2 - 18, 42}, {w / 2, 6}, {w / 2 + 18, 42}}, rgb(0xc92a2a));
  p.circle(w / 2, 60, 7, kGlass);
  p.roundRect(w / 2 - 10, h - 34, 20, 32, 9, rgb(0x8b5a2b));
}

void farm(Pen& p, double w, double h) {
  p.rect(30, h - 62, 120, 60, rgb(0xe03131));
  p.polygon({{24, h - 62}, {90, h - 96}, {156, h - 62}}, rgb(0x862e2e));
  p.rect(70, h - 40, 40, 38, kWhite);
  p.line(70, h - 40, 110, h - 2, 3, rgb(0xe03131));
  p.line(110, h - 40, 70, h - 2, 3, rgb(0xe03131));
  p.roundRect(170, h - 80, 40, 78, 18, rgb(0xced4da));
  p.outline = 1.5;
  // Only the fence stretches with the box; barn and silo keep fixed places, so the box must be
  // wider than 214 for the rail to have a width.
  for (double x = 214; x < w - 4; x += 14) p.rect(x, h - 26, 5, 24, kWhite);
  p.rect(210, h - 20, w - 214, 4, kWhite);
}

// A car facing right, filling its box: a van has a tall box and a cab,
// a car a cabin with two windows over its body.
void car(Pen& p, double w, double h, Rgb body, bool van) {
  // The body ends a little below the axles and the wheels are painted over it last. With h = 50
  // the wheel radius is 10, the axle is at 39, the body's foot at 41 and the tyre's foot at 49.
  double wheelR = h * 0.2, base = h - wheelR * 0.9;
  double bodyTop = h * 0.45;
  if (van) {
    p.roundRect(4, 4, w * 0.66, base - 4, 6, body);
    p.roundRect(w * 0.62, bodyTop - 6, w * 0.34, base - bodyTop + 6, 8, body);
    p.roundRect(w * 0.72, bodyTop, w * 0.18, h * 0.2, 3, kGlass);
    p.outline = 0;
    p.fillRect(8, h * 0.3, w * 0.6, 6, kWhite);
    p.outline = 2;
  } else {
    p.polygon({{w * 0.24, bodyTop + 2}, {w * 0.34, 4}, {w * 0.62, 4}, {w * 0.76, bodyTop + 2}}, body);
    p.polygon({{w * 0.31, bodyTop}, {w * 0.37, 10}, {w * 0.48, 10}, {w * 0.48, bodyTop}}, kGlass);
    p.polygon({{w * 0.52, bodyTop}, {w * 0.52, 10}, {w * 0.6, 10}, {w * 0.69, bodyTop}}, kGlass);
    p.roundRect(4, bodyTop, w - 8, base - bodyTop, 10, body);
  }
  p.circle(w - 9, bodyTop + (base - bodyTop) * 0.35, 4, rgb(0xffe066));
  p.wheel(w * 0.22, h - wheelR - 1, wheelR);
  p.wheel(w * 0.78, h - wheelR - 1, wheelR);
}

// Frames count from 1. Each call sets the outline again because farm leaves it at 1.5.
void scenery(Pen& p, int frame, double w, double h) {
  p.outline = 2;
  switch (frame) {
    case 1: poplar(p, w, h); break;
    case 2: roundTree(p, w, h); break;
    case 3: cottage(p, w, h, rgb(0xffe066), rgb(0xe8590c)); break;
    case 4: pine(p, w, h); break;
    case 5: cottage(p, w, h, rgb(0xd0ebff), rgb(0x5c7cfa)); break;
    case 6: windmill(p, w, h); break;
    case 7: church(p, w, h); break;
    case 8: farm(p, w, h); break;
    case 9: car(p, w, h, rgb(0x228be6), false); break;
    case 10: car(p, w, h, rgb(0xe03131), false); break;
    case 11: car(p, w, h, rgb(0x7950f2), true); break;
    case 12: car(p, w, h, rgb(0xfcc419), false); break;
    case 13: car(p, w, h, rgb(0x2f9e44), false); break;
    case 14: car(p, w, h, rgb(0xfd7e14), true); break;
    case 15: car(p, w, h, rgb(0xe64980), false); break;
  }
}

void bits(Pen& p) {
  for (int i = 0; i < 15; ++i) {
    const auto& f = kBicycleFrames[i];
    p.save();
    // The clip rectangle is in sheet coordinates, so it is set before the origin moves to the
    // frame's corner.
    p.clip(f.x, f.y, f.w, f.h);
    p.translate(f.x, f.y);
    scenery(p, i + 1, f.w, f.h);
    p.restore();
  }
}

// Knee of a leg from hip to foot, bent forwards (to the right).
Pt knee(Pt hip, Pt foot, double thigh, double shin) {
  double dx = foot.x - hip.x, dy = foot.y - hip.y;
  // The lower limit avoids dividing by zero when foot and hip meet; the upper one keeps the leg
  // just short of straight. The bike's feet stay between about 33 and 53 from the hip, so they
  // reach neither limit.
  double d = std::clamp(std::hypot(dx, dy), 1.0, thigh + shin - 0.01);
  double a = std::atan2(dy, dx);
  // Law of cosines: b is the angle at the hip between the thigh and the line to the foot. The
  // clamp keeps rounding from pushing acos out of its domain.
  double b = std::acos(std::clamp((thigh * thigh + d * d - shin * shin) / (2 * thigh * d), -1.0, 1.0));
  // With y downwards, subtracting b swings the knee to the right. In frame 1 the near foot is at
  // (60, 120), a is about 65.7 degrees and b about 33.7, which puts the knee near (63.9, 92.3).
  return {hip.x + thigh * std::cos(a - b), hip.y + thigh * std::sin(a - b)};
}

// The rider pedals: frame n turns the cranks by 45 degrees more.
void bike(Pen& p, int frame) {
  // Frame 1 has the near pedal pointing right, frame 3 straight down. A ninth frame would equal
  // the first, so the cycle closes.
  const double turn = (frame - 1) * 45 * M_PI / 180;
  const Pt crank{50, 120}, hip{41, 78}, shoulder{50, 50}, hand{72, 64};
  const double crankR = 10, thigh = 27, shin = 28;
  Pt near{crank.x + crankR * std::cos(turn), crank.y + crankR * std::sin(turn)};
  Pt far{crank.x - crankR * std::cos(turn), crank.y - crankR * std::sin(turn)};
  const Rgb jeans = rgb(0x364fc7), shirt = rgb(0xff6b6b);
  p.outline = 1.5;
  // The far leg behind the bike.
  Pt kf = knee(hip, far, thigh, shin);
  // Painting runs from back to front: far leg, wheels, frame, cranks, rider, near leg. Moving a
  // step changes what hides what.
  p.polyline({hip, kf, far}, 8, darker(jeans, 0.2));
  // The spokes advance half as much per frame as the cranks, 180 over the eight frames.
  double spokes = (frame - 1) * 22.5;
  p.wheel(24, 120, 21, spokes);
  p.wheel(78, 120, 21, spokes);
  const Rgb tube = rgb(0x1c7ed6);
  p.polyline({{24, 120}, {42, 84}, {50, 120}, {24, 120}}, 4, tube);
  p.polyline({{42, 84}, {70, 84}, {50, 120}}, 4, tube);
  p.polyline({{70, 84}, {78, 120}}, 4, tube);
  p.line(70, 84, 70, 66, 3, rgb(0x495057));
  p.line(64, 64, 76, 64, 3, rgb(0x495057));
  p.roundRect(34, 80, 16, 5, 2, rgb(0x343a40));
  p.circle(crank.x, crank.y, 5, rgb(0xadb5bd));
  p.line(far.x, far.y, near.x, near.y, 2.5, rgb(0x868e96));
  // The rider.
  p.polyline({shoulder, {62, 62}, hand}, 6, shirt);
  p.blob({{36, 80}, {40, 52}, {56, 46}, {58, 64}, {50, 82}}, shirt);
  Pt kn = knee(hip, near, thigh, shin);
  p.polyline({hip, kn, near}, 8, jeans);
  p.roundRect(near.x - 5, near.y - 2, 11, 5, 2, rgb(0x343a40));
  p.circle(56, 32, 13, kSkin);
  p.face(57, 33, 12, 1, 0.6, 0);
  p.blob({{42, 30}, {46, 16}, {58, 13}, {70, 20}, {71, 28}, {56, 24}}, rgb(0xfab005));
}

void flowers(Pen& p) {
  p.fillRect(0, 6, kFlowerWidth, kFlowerHeight, kGrass);
  p.outline = 0;
  p.fillRect(0, 4, kFlowerWidth, 4, rgb(0x40c057));
  p.outline = 1.2;
  const Rgb petals[] = {rgb(0xff6b6b), rgb(0xffd43b), rgb(0xcc5de8), rgb(0xf783ac), rgb(0xffffff), rgb(0x4dabf7)};
  // A pattern of 480 across, drawn again a whole strip to either side so
  // flowers cut at one end go on at the other.
  for (int k = 0; k < 24; ++k) {
    // Odd flowers shift 8 to the right, and the remainder scatters the heights over 22 to 73: k =
    // 1 lands at (28, 59), k = 2 at (40, 44).
    double x = k * 20 + (k % 2) * 8, y = 22 + (k * 37 % 52);
    // Flower 0 stands at x 0, so its left half is cut off; the copy shifted by kFlowerWidth shows
    // that half at the right end.
    for (double shift : {-kFlowerWidth, 0.0, kFlowerWidth}) {
      p.stroke({{x + shift, y + 6}, {x + shift, y + 16}}, 2, rgb(0x2b8a3e));
      p.flower(x + shift, y, 7, petals[k % 6]);
    }
  }
}

void addBicyclePictures(Registry& r) {
  r.add(kBicycleBits, kBicycleBitsSize, kBicycleBitsSize, bits);
  r.addSheet(kBikeSheet, bike);
  r.add(kFlowerStrip, int(kFlowerWidth), int(kFlowerHeight), flowers);
}

// addBicyclePictures is local to this file, so this object is what hands it on to the registry
// code.
static const PictureSource kSource("letters/b", addBicyclePictures);

}  // namespace
}  // namespace assetgen
