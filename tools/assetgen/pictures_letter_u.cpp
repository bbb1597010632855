// Letter u: twelve kitchen utensils on one sheet, the window frame and the
// mask each window looks through.
#include <cmath>

#include "layout/utensil_layout.h"
#include "registry.h"

namespace assetgen {
namespace {

using namespace cb::layout;

constexpr Rgb kSteel = rgb(0xced4da);
constexpr Rgb kSteelDark = rgb(0x868e96);
constexpr Rgb kWood = rgb(0xc68a52);

// Each utensil is drawn in its own frame box, origin at the box's top-left.
void fork(Pen& pen, double w, double h) {
  pen.outline = 2.5;
  pen.roundRect(w / 2 - 9, h * 0.5, 18, h * 0.48, 9, rgb(0x1c7ed6));
  // Four tines 9 wide with gaps of 4 span -24 to 24, the same width as the top of the head. They
  // run down past h * 0.3, where the head, drawn next, covers their ends.
  for (double x : {-24.0, -11.0, 2.0, 15.0}) pen.roundRect(w / 2 + x, 4, 9, h * 0.34, 4, kSteel);
  pen.polygon({{w / 2 - 24, h * 0.3}, {w / 2 + 24, h * 0.3}, {w / 2 + 20, h * 0.42}, {w / 2 + 6, h * 0.5},
               {w / 2 + 5, h * 0.56}, {w / 2 - 5, h * 0.56}, {w / 2 - 6, h * 0.5}, {w / 2 - 20, h * 0.42}},
              kSteel);
}

void spoon(Pen& pen, double w, double h) {
  pen.outline = 2.5;
  pen.roundRect(w / 2 - 9, h * 0.46, 18, h * 0.52, 9, rgb(0xe03131));
  // Covers the top of the handle, which starts at h * 0.46 while the bowl reaches down to h * 0.5.
  pen.ellipse(w / 2, h * 0.26, 30, h * 0.24, kSteel);
  pen.outline = 0;
  pen.ellipse(w / 2 - 8, h * 0.2, 8, h * 0.1, kWhite);
}

void knife(Pen& pen, double w, double h) {
  pen.outline = 2.5;
  pen.roundRect(w / 2 - 10, h * 0.55, 20, h * 0.43, 8, rgb(0xfab005));
  pen.blob({{w / 2 - 12, h * 0.56}, {w / 2 - 14, h * 0.25}, {w / 2 - 4, 4}, {w / 2 + 14, h * 0.2}, {w / 2 + 12, h * 0.56}},
           kSteel);
  pen.outline = 0;
  pen.dot(w / 2, h * 0.68, 3, kWhite);
  pen.dot(w / 2, h * 0.85, 3, kWhite);
}

void cup(Pen& pen, double w, double h) {
  pen.outline = 3;
  pen.arcStroke(w * 0.78, h * 0.5, 20, -80, 80, 9, rgb(0x1971c2));
  pen.roundRect(w * 0.1, h * 0.2, w * 0.64, h * 0.72, 12, rgb(0x339af0));
  pen.outline = 2;
  // The drink's surface shares the cup's middle, w * (0.1 + 0.32), and its half-width, so it meets
  // both sides at the rim.
  pen.ellipse(w * 0.42, h * 0.2, w * 0.32, 8, rgb(0x8b5a2b));
  pen.outline = 0;
  pen.star(w * 0.42, h * 0.58, 14, 6, 5, kWhite, -90);
}

void teapot(Pen& pen, double w, double h) {
  Rgb pink = rgb(0xf783ac);
  pen.outline = 3;
  pen.polygon({{w * 0.22, h * 0.6}, {4, h * 0.3}, {10, h * 0.26}, {w * 0.3, h * 0.5}}, pink);
  pen.arcStroke(w * 0.8, h * 0.58, 18, -90, 90, 8, pink);
  // The pot is drawn after the spout so that it hides the spout's base, whose two inner corners
  // lie inside this ellipse.
  pen.ellipse(w * 0.5, h * 0.62, w * 0.34, h * 0.32, pink);
  pen.ellipse(w * 0.5, h * 0.32, w * 0.22, 8, rgb(0xe64980));
  pen.circle(w * 0.5, h * 0.2, 7, rgb(0xe64980));
  pen.outline = 0;
  for (double x : {0.36, 0.5, 0.64}) pen.dot(w * x, h * 0.64, 5, kWhite);
}

void fryingPan(Pen& pen, double w, double h) {
  pen.outline = 3;
  pen.line(w * 0.55, h * 0.55, w - 14, h - 14, 14, kWood);
  pen.circle(w * 0.4, h * 0.4, 38, rgb(0x343a40));
  pen.outline = 0;
  pen.circle(w * 0.4, h * 0.4, 30, rgb(0x495057));
  // An egg in the pan.
  pen.outline = 1.5;
  pen.blob({{w * 0.24, h * 0.34}, {w * 0.36, h * 0.22}, {w * 0.54, h * 0.3}, {w * 0.56, h * 0.5}, {w * 0.36, h * 0.56}},
           kWhite);
  pen.circle(w * 0.4, h * 0.4, 9, rgb(0xfcc419));
}

void saucepan(Pen& pen, double w, double h) {
  Rgb red = rgb(0xe8590c);
  pen.outline = 3;
  pen.rect(2, h * 0.42, 14, 10, rgb(0x343a40));
  pen.rect(w - 16, h * 0.42, 14, 10, rgb(0x343a40));
  // Starts at 12 while the left grip ends at 16, so the pot covers the inner ends of both grips.
  pen.roundRect(12, h * 0.36, w - 24, h * 0.6, 10, red);
  pen.roundRect(8, h * 0.28, w - 16, 12, 6, rgb(0xd9480f));
  pen.circle(w / 2, h * 0.22, 8, rgb(0x343a40));
  pen.outline = 0;
  pen.fillRect(20, h * 0.6, w - 40, 8, rgb(0xffd8a8));
}

void bowl(Pen& pen, double w, double h) {
  pen.outline = 3;
  pen.wedge(w / 2, h * 0.42, w * 0.46, 0, 180, rgb(0x40c057));
  // The rim has the same centre and half-width as the half circle's flat side and so covers that
  // straight edge.
  pen.ellipse(w / 2, h * 0.42, w * 0.46, 10, rgb(0xfff3bf));
  pen.rect(w / 2 - 18, h * 0.86, 36, 8, rgb(0x2f9e44));
  pen.outline = 0;
  for (double x : {0.3, 0.5, 0.7}) pen.dot(w * x, h * 0.62, 6, rgb(0xb2f2bb));
}

void whisk(Pen& pen, double w, double h) {
  pen.outline = 2.5;
  pen.roundRect(w / 2 - 9, h * 0.6, 18, h * 0.38, 9, rgb(0x7048e8));
  pen.outline = 0;
  // Each value is one wire's sideways bulge: opposite signs form a loop, and 0 is the straight
  // wire in the middle.
  for (double a : {-0.9, -0.45, 0.0, 0.45, 0.9}) {
    std::vector<Pt> loop;
    for (int i = 0; i <= 24; ++i) {
      double t = i / 24.0 * 3.14159265358979;
      // t goes from 0 to pi. The wire leaves the handle at h * 0.6, is widest halfway (34 * 0.9 =
      // 30.6 for the outer ones) and returns to the middle at h * 0.04, so all five meet at the
      // top.
      loop.push_back({w / 2 + std::sin(t) * 34 * a, h * 0.6 - std::sin(t / 2) * h * 0.56});
    }
    // A wide dark stroke under a narrower steel one leaves a dark edge of 1 on both sides of the
    // wire.
    pen.stroke(loop, 4.5, kInk);
    pen.stroke(loop, 2.5, kSteel);
  }
}

void ladle(Pen& pen, double w, double h) {
  pen.outline = 2.5;
  pen.roundRect(w / 2 - 6, 4, 12, h * 0.62, 6, kSteel);
  pen.wedge(w / 2, h * 0.68, 36, 0, 180, kSteel);
  pen.outline = 0;
  pen.fillRect(w / 2 - 30, h * 0.68, 60, 6, kSteelDark);
  pen.outline = 2;
  pen.circle(w / 2, 14, 5, rgb(0xe03131));
}

void spatula(Pen& pen, double w, double h) {
  pen.outline = 2.5;
  pen.roundRect(w / 2 - 8, h * 0.45, 16, h * 0.53, 8, rgb(0x37b24d));
  pen.roundRect(w / 2 - 30, 6, 60, h * 0.4, 8, rgb(0xfab005));
  pen.outline = 0;
  for (double x : {-14.0, 0.0, 14.0}) pen.fillRect(w / 2 + x - 3, 14, 6, h * 0.28, rgb(0xe67700));
}

void rollingPin(Pen& pen, double w, double h) {
  pen.save();
  // The origin moves to the middle before turning, so the pin turns about its own centre and can
  // be laid out flat from -70 to 70. The restore keeps the turn from reaching later drawing.
  pen.translate(w / 2, h / 2);
  pen.rotate(-60);
  pen.outline = 2.5;
  pen.roundRect(-70, -6, 26, 12, 6, rgb(0xa0522d));
  pen.roundRect(44, -6, 26, 12, 6, rgb(0xa0522d));
  pen.roundRect(-46, -20, 92, 40, 14, kWood);
  pen.outline = 0;
  pen.fillRect(-40, -12, 80, 5, rgb(0xe0b07a));
  pen.restore();
}

void utensils(Pen& pen) {
  using Draw = void (*)(Pen&, double, double);
  // Must stay in the order of kUtensilFrames, since the index pairs a function with its box. The
  // index is not checked: more than twelve frames would read past the end, fewer would leave
  // utensils out.
  const Draw draws[12] = {fork, spoon, knife, cup, teapot, fryingPan, saucepan, bowl, whisk, ladle, spatula, rollingPin};
  for (std::size_t i = 0; i < kUtensilFrames.size(); ++i) {
    const auto& f = kUtensilFrames[i];
    pen.save();
    pen.translate(f.x, f.y);
    // The clip comes after the translate, so it is given in the box's own coordinates. It keeps a
    // utensil from spilling into its neighbours, and the restore lifts it again.
    pen.clip(0, 0, f.w, f.h);
    draws[i](pen, f.w, f.h);
    pen.restore();
  }
}

// A wooden window frame; its middle stays open.
void windowFrame(Pen& pen) {
  // Only the width is read, for both directions, so the frame has to be square.
  double w = kWindowFrame.w, b = kWindowBorder;
  cairo_t* cr = pen.cr();
  // With even-odd filling the area inside both rectangles counts twice and stays clear. Cairo's
  // default winding rule would fill the middle too, as both rectangles run the same way round.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  // Set in by 1 so that the outline, 0.75 to each side of the path, is not cut off at the
  // picture's edge.
  cairo_rectangle(cr, 1, 1, w - 2, w - 2);
  cairo_rectangle(cr, b, b, w - 2 * b, w - 2 * b);
  cairo_set_source_rgb(cr, 0xa9 / 255.0, 0x74 / 255.0, 0x3f / 255.0);
  // Keeps the path, so the stroke below can outline both the outer and the inner edge.
  cairo_fill_preserve(cr);
  cairo_set_source_rgb(cr, kInk.r / 255.0, kInk.g / 255.0, kInk.b / 255.0);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
}

// Opaque in a rounded square in the middle, clear around it.
void itemMask(Pen& pen) {
  double w = kItemMask.w, s = kItemMaskOpaque;
  pen.outline = 0;
  // Equal margins centre the square: a width of 100 with 80 opaque would leave 10 all round. The
  // width serves for the height as well.
  pen.roundRect((w - s) / 2, (w - s) / 2, s, s, 6, kWhite);
}

void addUtensilPictures(Registry& r) {
  // The twelve utensils are registered as one picture because utensils() places them itself; the
  // frame and the mask are pictures of their own.
  r.add(kUtensilSheet, kUtensilSheetW, kUtensilSheetH, utensils);
  r.add(kWindowFrame.path, int(kWindowFrame.w), int(kWindowFrame.h), windowFrame);
  r.add(kItemMask.path, int(kItemMask.w), int(kItemMask.h), itemMask);
}

static const PictureSource kSource("letters/u", addUtensilPictures);

}  // namespace
}  // namespace assetgen
