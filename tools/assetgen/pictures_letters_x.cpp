// Letter x: the x-ray twin of the pets' room (bones glowing on dark blue),
// the window's shape and the box that frames it.
#include "layout/letter_x_layout.h"
#include "registry.h"

namespace assetgen {
namespace {

using namespace cb::layout;

// Paints and registers three pictures: a room of pets as pale bones on dark film, a plain white
// window shape, and a frame with a transparent hole. Each pet is built in layers, flesh first and
// bones on top, from its centre and size in the layout, so moving a pet there moves its skeleton
// too. The hole and the window shape both take their size from kXRayMask, which keeps them
// matched. A static object at the end hands the pictures over under the name letters/x.
constexpr Rgb kFilm = rgb(0x0d1b2a);
constexpr Rgb kFlesh = rgb(0x2f5d8a);
constexpr Rgb kBone = rgb(0xf1f8ff);

void bone(Pen& p, double x1, double y1, double x2, double y2, double w) {
  p.outline = 0;
  p.line(x1, y1, x2, y2, w, kBone);
  p.dot(x1, y1, w * 0.8, kBone);
  p.dot(x2, y2, w * 0.8, kBone);
}

// Sockets, nose and mouth are painted in the film's colour over the bone, so they read as holes;
// the bone circle must come first.
void skull(Pen& p, double cx, double cy, double r) {
  p.outline = 0;
  p.circle(cx, cy, r, kBone);
  p.circle(cx - r * 0.38, cy - r * 0.05, r * 0.24, kFilm);
  p.circle(cx + r * 0.38, cy - r * 0.05, r * 0.24, kFilm);
  p.polygon({{cx, cy + r * 0.2}, {cx - r * 0.1, cy + r * 0.4}, {cx + r * 0.1, cy + r * 0.4}}, kFilm);
  // Five bars 0.14 r apart, each moved left by half its 0.08 r width to centre the row: with r 50
  // they start at -16, -9, -2, 5 and 12 from cx.
  for (int i = -2; i <= 2; ++i) p.fillRect(cx + i * r * 0.14 - r * 0.04, cy + r * 0.6, r * 0.08, r * 0.22, kFilm);
}

// A body seen from the front: spine down the middle, ribs, four legs.
void torso(Pen& p, double cx, double top, double rx, double ry) {
  double cy = top + ry;
  bone(p, cx, top, cx, top + ry * 1.8, rx * 0.1);
  for (int i = 0; i < 4; ++i) {
    // Ribs get narrower on the way down: with rx and ry both 100 they lie 45, 75, 105 and 135
    // below top, with radii 75, 65, 55 and 45.
    double y = top + ry * (0.45 + 0.3 * i), w = rx * (0.75 - 0.1 * i);
    p.outline = 0;
    p.arcStroke(cx, y + w * 0.6, w, 200, 340, rx * 0.07, kBone);
  }
  for (int side : {-1, 1}) {
    bone(p, cx + side * rx * 0.3, cy + ry * 0.5, cx + side * rx * 0.45, cy + ry * 0.95, rx * 0.1);
    bone(p, cx + side * rx * 0.75, cy + ry * 0.3, cx + side * rx * 0.8, cy + ry * 0.9, rx * 0.1);
  }
}

void catBones(Pen& p, const Pet& c) {
  double s = c.size;
  p.outline = 0;
  p.ellipse(c.cx, c.cy + s * 0.55, s * 0.55, s * 0.45, kFlesh);
  p.polygon({{c.cx - s * 0.45, c.cy - s * 0.1}, {c.cx - s * 0.4, c.cy - s * 0.65}, {c.cx - s * 0.1, c.cy - s * 0.35}}, kFlesh);
  p.polygon({{c.cx + s * 0.45, c.cy - s * 0.1}, {c.cx + s * 0.4, c.cy - s * 0.65}, {c.cx + s * 0.1, c.cy - s * 0.35}}, kFlesh);
  p.circle(c.cx, c.cy, s * 0.45, kFlesh);
  torso(p, c.cx, c.cy + s * 0.3, s * 0.5, s * 0.38);
  // Last, because the spine starts 0.3 s below the head's centre, inside the skull's radius of
  // 0.34 s, and its top must be hidden.
  skull(p, c.cx, c.cy, s * 0.34);
}

void dogBones(Pen& p, const Pet& d) {
  double s = d.size;
  p.outline = 0;
  p.ellipse(d.cx, d.cy + s * 0.6, s * 0.6, s * 0.42, kFlesh);
  p.circle(d.cx, d.cy, s * 0.45, kFlesh);
  p.ellipse(d.cx - s * 0.45, d.cy + s * 0.05, s * 0.16, s * 0.32, kFlesh);
  p.ellipse(d.cx + s * 0.45, d.cy + s * 0.05, s * 0.16, s * 0.32, kFlesh);
  torso(p, d.cx, d.cy + s * 0.32, s * 0.55, s * 0.38);
  skull(p, d.cx, d.cy, s * 0.34);
}

void fishBones(Pen& p, const Pet& f) {
  double s = f.size;
  p.outline = 0;
  p.polygon({{f.cx - s * 0.4, f.cy}, {f.cx - s * 0.8, f.cy - s * 0.3}, {f.cx - s * 0.8, f.cy + s * 0.3}}, kFlesh);
  p.ellipse(f.cx, f.cy, s * 0.5, s * 0.32, kFlesh);
  bone(p, f.cx - s * 0.7, f.cy, f.cx + s * 0.2, f.cy, 1.4);
  // Five pairs of ribs, at x -0.35, -0.22, -0.09, 0.04 and 0.17, their tips leaning back towards
  // the tail.
  for (double x = -0.35; x < 0.2; x += 0.13) {
    bone(p, f.cx + s * x, f.cy, f.cx + s * (x - 0.08), f.cy - s * 0.22, 0.9);
    bone(p, f.cx + s * x, f.cy, f.cx + s * (x - 0.08), f.cy + s * 0.22, 0.9);
  }
  p.circle(f.cx + s * 0.3, f.cy - s * 0.02, s * 0.14, kBone);
  p.dot(f.cx + s * 0.32, f.cy - s * 0.04, s * 0.06, kFilm);
}

void birdBones(Pen& p, const Pet& b) {
  double s = b.size;
  p.outline = 0;
  p.ellipse(b.cx, b.cy, s * 0.5, s * 0.38, kFlesh);
  p.polygon({{b.cx + s * 0.45, b.cy - s * 0.05}, {b.cx + s * 0.75, b.cy + s * 0.05}, {b.cx + s * 0.45, b.cy + s * 0.15}}, kBone);
  bone(p, b.cx - s * 0.4, b.cy + s * 0.05, b.cx + s * 0.2, b.cy, 1.6);
  bone(p, b.cx - s * 0.1, b.cy, b.cx - s * 0.4, b.cy - s * 0.35, 1.2);
  for (double x = -0.2; x < 0.2; x += 0.12) p.arcStroke(b.cx + s * x, b.cy + s * 0.05, s * 0.12, 20, 160, 1, kBone);
  p.circle(b.cx + s * 0.3, b.cy - s * 0.06, s * 0.16, kBone);
  p.dot(b.cx + s * 0.32, b.cy - s * 0.08, s * 0.06, kFilm);
  bone(p, b.cx - s * 0.05, b.cy + s * 0.35, b.cx - s * 0.05, b.cy + s * 0.55, 1);
  bone(p, b.cx + s * 0.1, b.cy + s * 0.35, b.cx + s * 0.1, b.cy + s * 0.55, 1);
}

void xrayRoom(Pen& p) {
  p.fillAll(kFilm);
  // The room's floor and shelves as faint lines, where the room has them.
  p.fillRect(0, 226, 480, 2, rgb(0x1f3a5c));
  p.fillRect(170, 236, 60, 2, rgb(0x1f3a5c));
  p.fillRect(96, 134, 50, 2, rgb(0x1f3a5c));
  p.outline = 0;
  p.ellipse(kRoomFish.cx, kRoomFish.cy - 2, 34, 28, rgb(0x16304d));
  catBones(p, kRoomCat);
  dogBones(p, kRoomDog);
  fishBones(p, kRoomFish);
  birdBones(p, kRoomBird);
}

void windowShape(Pen& p) {
  p.outline = 0;
  // Corners as sharp as the box's inner edge, so no sliver of room shows there.
  p.roundRect(0, 0, kXRayMask.w, kXRayMask.h, 2, kWhite);
}

// A frame with a clear middle: the window shows through it.
void box(Pen& p) {
  // Taken from the widths but used for the top as well, so the hole is centred vertically only
  // while the heights differ by the same amount.
  const double inset = (kXRayBox.w - kXRayMask.w) / 2;
  p.outline = 2.5;
  p.roundRect(1.25, 1.25, kXRayBox.w - 2.5, kXRayBox.h - 2.5, 9, rgb(0x495057));
  cairo_t* cr = p.cr();
  cairo_save(cr);
  // CLEAR erases to transparent instead of painting; the save and restore around it keep the later
  // strokes from erasing too.
  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  cairo_rectangle(cr, inset, inset, kXRayMask.w, kXRayMask.h);
  cairo_fill(cr);
  cairo_restore(cr);
  // Runs along the edge of the hole, so it has to come after the cut, which would wipe its inner
  // half.
  p.stroke({{inset, inset}, {kXRayBox.w - inset, inset}, {kXRayBox.w - inset, kXRayBox.h - inset},
            {inset, kXRayBox.h - inset}},
           1.5, kInk, true);
  p.outline = 0;
  for (auto [x, y] : {Pt{6, 6}, Pt{kXRayBox.w - 6, 6}, Pt{6, kXRayBox.h - 6}, Pt{kXRayBox.w - 6, kXRayBox.h - 6}})
    p.dot(x, y, 1.6, rgb(0xced4da));
}

void addXRayPictures(Registry& r) {
  r.add(kXRayPicture.path, int(kXRayPicture.w), int(kXRayPicture.h), xrayRoom);
  r.add(kXRayMask.path, int(kXRayMask.w), int(kXRayMask.h), windowShape);
  r.add(kXRayBox.path, int(kXRayBox.w), int(kXRayBox.h), box);
}

}  // namespace

static const PictureSource kSource("letters/x", addXRayPictures);

}  // namespace assetgen
