// Letter z: six zebras of the herd on one sheet: three seen from the side,
// three looking straight at the child.
#include <cmath>

#include "layout/letter_z_layout.h"
#include "registry.h"

namespace assetgen {
namespace {

using namespace cb::layout;

constexpr Rgb kCoat = rgb(0xffffff);
constexpr Rgb kMuzzle = rgb(0x495057);

void ellipsePath(cairo_t* cr, double cx, double cy, double rx, double ry) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_new_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
}

// The dark muzzle with its two nostrils; the pen is left drawing 2 wide.
void muzzle(Pen& p, double cx, double cy, double rx, double ry, double nostrilY, double nostrilDx, double nostrilR) {
  p.outline = 2.5;
  p.ellipse(cx, cy, rx, ry, kMuzzle);
  p.outline = 0;
  p.dot(cx - nostrilDx, nostrilY, nostrilR, kInk);
  p.dot(cx + nostrilDx, nostrilY, nostrilR, kInk);
  p.outline = 2;
}

// A white ellipse with black stripes across it (vertical, or along a slant).
void stripedEllipse(Pen& p, double cx, double cy, double rx, double ry, double slant, double gap) {
  p.outline = 2.5;
  p.ellipse(cx, cy, rx, ry, kCoat);
  cairo_t* cr = p.cr();
  cairo_save(cr);
  ellipsePath(cr, cx, cy, rx, ry);
  cairo_clip(cr);
  cairo_set_source_rgb(cr, 0.1, 0.09, 0.12);
  for (double x = cx - rx - ry; x < cx + rx + ry; x += gap) {
    cairo_move_to(cr, x, cy - ry - 2);
    cairo_line_to(cr, x + gap * 0.45, cy - ry - 2);
    cairo_line_to(cr, x + gap * 0.45 + slant, cy + ry + 2);
    cairo_line_to(cr, x + slant, cy + ry + 2);
    cairo_close_path(cr);
  }
  cairo_fill(cr);
  cairo_restore(cr);
}

void leg(Pen& p, double x, double top, double bottom, double w) {
  p.outline = 2;
  p.rect(x - w / 2, top, w, bottom - top, kCoat);
  p.outline = 0;
  for (double y = top + 6; y < bottom - 10; y += 12) p.fillRect(x - w / 2 + 1, y, w - 2, 5, kInk);
  p.outline = 2;
  p.rect(x - w / 2, bottom - 8, w, 8, kInk);
}

// A zebra from the side in a w x h box, facing left unless mirrored.
void sideZebra(Pen& p, double w, double h, bool facingRight, bool grazing) {
  p.save();
  if (facingRight) {
    p.translate(w, 0);
    p.scale(-1, 1);
  }
  double s = std::min(w / 260, h / 208);
  p.scale(s, s);
  double bodyY = 112;
  // Tail, far legs, body, near legs, neck and head.
  p.outline = 2;
  p.polyline({{232, bodyY - 16}, {252, bodyY + 20}, {250, bodyY + 50}}, 4, kCoat);
  p.outline = 0;
  p.blob({{244, bodyY + 44}, {256, bodyY + 50}, {250, bodyY + 66}, {242, bodyY + 56}}, kInk);
  leg(p, 96, bodyY + 20, 204, 16);
  leg(p, 206, bodyY + 20, 204, 16);
  stripedEllipse(p, 160, bodyY, 80, 46, -8, 15);
  leg(p, 118, bodyY + 26, 204, 17);
  leg(p, 190, bodyY + 26, 204, 17);
  // Neck from the shoulder to the head, mane along its back.
  const double shoulderX = 100, shoulderY = bodyY - 10;
  double headX = grazing ? 46 : 48, headY = grazing ? 156 : 50;
  double vx = headX - shoulderX, vy = headY - shoulderY, len = std::hypot(vx, vy);
  double neckTurn = std::atan2(vx, -vy) * 180 / M_PI;
  p.outline = 2;
  p.polyline({{shoulderX + 18, shoulderY - 20}, {headX + 10 + (grazing ? 0 : 8), headY - 18}}, 9, kInk);
  p.save();
  p.translate((shoulderX + headX) / 2, (shoulderY + headY) / 2);
  p.rotate(neckTurn);
  stripedEllipse(p, 0, 0, 25, len / 2 + 16, 0, 13);
  p.restore();
  // Head: long, the dark muzzle forward and down, an ear and a kind eye.
  p.save();
  p.translate(headX, headY);
  p.rotate(grazing ? 18 : 40);
  p.outline = 2;
  p.polygon({{-2, -34}, {6, -62}, {14, -30}}, kCoat);
  stripedEllipse(p, 0, 0, 22, 42, 0, 12);
  muzzle(p, 0, 32, 17, 15, 36, 5, 2.4);
  p.eyes(-7, -8, 0, 6, -0.3, 0.2);
  p.restore();
  p.restore();
}

// A zebra looking at the child, in a narrow tall box.
void frontZebra(Pen& p, double w, double h, double lookX) {
  double cx = w / 2, s = std::min(w / 100, h / 220);
  p.save();
  p.translate(cx, 8 * s);
  p.scale(s * 0.96, s * 0.96);
  leg(p, -26, 150, 218, 16);
  leg(p, 26, 150, 218, 16);
  stripedEllipse(p, 0, 140, 46, 40, 0, 12);
  stripedEllipse(p, 0, 104, 24, 40, 0, 11);  // neck
  p.outline = 2;
  p.polygon({{-14, 28}, {-30, 0}, {-6, 18}}, kCoat);
  p.polygon({{14, 28}, {30, 0}, {6, 18}}, kCoat);
  p.roundRect(-5, 8, 10, 30, 4, kInk);  // forelock
  stripedEllipse(p, 0, 62, 26, 40, 0, 10);
  muzzle(p, 0, 92, 20, 15, 92, 7, 2.5);
  p.eyes(0, 52, 28, 6.5, lookX, 0);
  p.restore();
}

void zebra(Pen& p, int frame) {
  const ZebraFrame& f = kZebraFrames[frame - 1];
  switch (frame) {
    case 1: sideZebra(p, f.w, f.h, false, false); break;
    case 2: sideZebra(p, f.w, f.h, true, false); break;
    case 3: frontZebra(p, f.w, f.h, -0.3); break;
    case 4: frontZebra(p, f.w, f.h, 0.3); break;
    case 5: frontZebra(p, f.w, f.h, 0); break;
    default: sideZebra(p, f.w, f.h, false, true); break;
  }
}

void addZebraPictures(Registry& r) {
  r.addPackedSheet(kZebraSheet, kZebraSheetSize, kZebraFrames, zebra);
}

}  // namespace

static const PictureSource kSource("letters/z", addZebraPictures);

}  // namespace assetgen
