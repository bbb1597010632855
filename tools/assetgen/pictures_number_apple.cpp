// Number 1: the big apple whole and after one to three bites, and the small
// apple that falls from the tree.
#include <cairo.h>

#include "layout/number_apple_layout.h"
#include "registry.h"

namespace assetgen {
namespace {

using namespace cb::layout;

constexpr Rgb kAppleRed = rgb(0xfa5252);
constexpr Rgb kFlesh = rgb(0xfff3bf);

struct Bite {
  double x, y, r;
};
// Taken in turn from the right, the left and the lower right of the apple.
constexpr Bite kBites[] = {{146, 92, 24}, {14, 120, 24}, {136, 158, 22}};

void appleBody(Pen& pen, double cx, double cy, double r) {
  pen.blob({{cx, cy - r * 0.72},
            {cx + r * 0.7, cy - r * 0.95},
            {cx + r * 1.02, cy - r * 0.2},
            {cx + r * 0.75, cy + r * 0.8},
            {cx, cy + r * 0.98},
            {cx - r * 0.75, cy + r * 0.8},
            {cx - r * 1.02, cy - r * 0.2},
            {cx - r * 0.7, cy - r * 0.95}},
           kAppleRed);
}

void appleShine(Pen& pen, double cx, double cy, double r) {
  pen.outline = 0;
  pen.ellipse(cx - r * 0.45, cy - r * 0.35, r * 0.14, r * 0.28, lighter(kAppleRed, 0.55));
}

void stemAndLeaf(Pen& pen, double cx, double top, double s) {
  pen.line(cx, top + s * 0.1, cx + s * 0.08, top - s * 0.25, s * 0.07, rgb(0x8b5a2b));
  pen.blob({{cx + s * 0.08, top - s * 0.12}, {cx + s * 0.32, top - s * 0.38}, {cx + s * 0.5, top - s * 0.2},
            {cx + s * 0.3, top - s * 0.05}},
           rgb(0x51cf66));
}

// frame 1 whole, frame k after k - 1 bites: each bite cuts the apple and
// shows the pale flesh around the cut.
void bigApple(Pen& pen, int frame) {
  const double cx = 80, cy = 112, r = 64;
  pen.outline = 3;
  appleBody(pen, cx, cy, r);
  appleShine(pen, cx, cy, r);
  pen.outline = 3;
  stemAndLeaf(pen, cx, cy - r * 0.72, 50);
  cairo_t* cr = pen.cr();
  for (int i = 0; i < frame - 1; ++i) {
    const Bite& b = kBites[i];
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_arc(cr, b.x, b.y, b.r, 0, 2 * 3.14159265);
    cairo_fill(cr);
    cairo_restore(cr);
    // The flesh: a pale rim inside the apple around the cut.
    pen.save();
    cairo_arc(cr, cx, cy, r * 0.98, 0, 2 * 3.14159265);
    cairo_clip(cr);
    pen.outline = 0;
    cairo_set_source_rgb(cr, kFlesh.r / 255.0, kFlesh.g / 255.0, kFlesh.b / 255.0);
    cairo_set_line_width(cr, 10);
    cairo_arc(cr, b.x, b.y, b.r + 4, 0, 2 * 3.14159265);
    cairo_stroke(cr);
    cairo_set_source_rgb(cr, kInk.r / 255.0, kInk.g / 255.0, kInk.b / 255.0);
    cairo_set_line_width(cr, 2.5);
    cairo_arc(cr, b.x, b.y, b.r, 0, 2 * 3.14159265);
    cairo_stroke(cr);
    pen.restore();
  }
}

void smallApple(Pen& pen) {
  pen.outline = 1.5;
  appleBody(pen, 15, 14.5, 10);
  appleShine(pen, 15, 14.5, 10);
  pen.outline = 1.2;
  stemAndLeaf(pen, 15, 14.5 - 7.2, 9);
}

void addApplePictures(Registry& r) {
  r.addSheet(kAppleSheet, bigApple);
  r.add(kSmallApple.path, int(kSmallApple.w), int(kSmallApple.h), smallApple);
}

}  // namespace

static const PictureSource kSource("numbers/1", addApplePictures);

}  // namespace assetgen
