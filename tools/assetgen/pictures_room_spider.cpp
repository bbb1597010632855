// The spider room: a dim attic corner with a big web whose middle is where
// the spider's walk ends, the spider seen from above in four walking steps
// (head towards the bottom of its frame), and the big spider of the scare.
#include <cmath>

#include "layout/spider_layout.h"
#include "registry.h"

namespace assetgen {
namespace {

using namespace cb::layout;

constexpr double kPi = 3.14159265358979;
constexpr Rgb kBody = rgb(0x3b2a4d);
constexpr Rgb kLegs = rgb(0x2b1f38);
constexpr Rgb kThread = rgb(0xdee2e6);

void web(Pen& pen, double cx, double cy, double r) {
  pen.outline = 0;
  const int spokes = 12;
  for (int i = 0; i < spokes; ++i) {
    double a = i * 2 * kPi / spokes;
    pen.stroke({{cx, cy}, {cx + std::cos(a) * r * 1.2, cy + std::sin(a) * r}}, 1.4, kThread);
  }
  for (double k = 0.15; k < 1.0; k += 0.14) {
    std::vector<Pt> ring;
    for (int i = 0; i <= spokes; ++i) {
      double a = i * 2 * kPi / spokes;
      // Threads sag a little between spokes.
      double sag = i % 2 ? 0.94 : 1.0;
      ring.push_back({cx + std::cos(a) * r * 1.2 * k * sag, cy + std::sin(a) * r * k * sag});
    }
    pen.stroke(ring, 1.1, kThread);
  }
}

void room(Pen& pen) {
  pen.gradientRect(0, 0, 480, 320, rgb(0x5f4b8b), rgb(0x2b2340));
  pen.outline = 0;
  // Wooden beams of the attic.
  for (double y : {40.0, 280.0}) pen.fillRect(0, y, 480, 14, rgb(0x4a3a2a));
  pen.fillRect(440, 0, 18, 320, rgb(0x4a3a2a));
  // A little round window with the moon.
  pen.outline = 2.5;
  pen.circle(400, 120, 34, rgb(0x1b1f3b));
  pen.outline = 0;
  pen.circle(410, 110, 12, rgb(0xfff3bf));
  pen.outline = 2.5;
  pen.line(366, 120, 434, 120, 3, rgb(0x4a3a2a));
  pen.line(400, 86, 400, 154, 3, rgb(0x4a3a2a));
  web(pen, kWebCentreX, kWebCentreY, 150);
  pen.outline = 0;
  pen.dot(kWebCentreX, kWebCentreY, 4, kThread);
}

// Top view: round body, smaller head towards +y, eight legs that step in
// pairs across the four frames.
void walker(Pen& pen, int frame) {
  const double cx = kSpiderWalkSheet.frameWidth / 2.0, cy = kSpiderWalkSheet.frameHeight / 2.0;
  double phase = (frame - 1) * kPi / 2;
  pen.outline = 0;
  for (int side : {-1, 1})
    for (int i = 0; i < 4; ++i) {
      double swing = std::sin(phase + i * kPi / 2 + (side > 0 ? kPi : 0)) * 9;
      double baseY = cy - 8 + i * 8;
      double kneeX = cx + side * 16, kneeY = baseY - 10 + i * 4 + swing * 0.5;
      double footX = cx + side * 27, footY = baseY - 18 + i * 12 + swing;
      pen.outline = 1.2;
      pen.polyline({{cx + side * 5.0, baseY}, {kneeX, kneeY}, {footX, footY}}, 2.6, kLegs);
    }
  pen.outline = 2;
  pen.ellipse(cx, cy - 12, 14, 18, kBody);                // abdomen
  pen.outline = 0;
  pen.ellipse(cx, cy - 14, 5, 9, rgb(0x9775fa));          // a mark on its back
  pen.outline = 2;
  pen.circle(cx, cy + 12, 9, rgb(0x4c3a63));              // head, forwards
  pen.outline = 0;
  pen.circle(cx - 3.5, cy + 16, 2.6, kWhite);
  pen.circle(cx + 3.5, cy + 16, 2.6, kWhite);
  pen.dot(cx - 3.5, cy + 17, 1.2, kInk);
  pen.dot(cx + 3.5, cy + 17, 1.2, kInk);
}

// Face on, legs spread wide, big eyes and fangs: a fright, not a nightmare.
void scarySpider(Pen& pen) {
  const double w = kScarySpider.w, h = kScarySpider.h, cx = w / 2, cy = h / 2 + 10;
  pen.outline = 3;
  for (int side : {-1, 1})
    for (int i = 0; i < 4; ++i) {
      double a = (-40 + i * 26) * kPi / 180;
      double kx = cx + side * (90 + 30 * std::cos(a)), ky = cy - 60 + i * 22;
      double fx = cx + side * (150 + 45 * std::cos(a)), fy = cy + 10 + i * 26 + std::sin(a) * 20;
      pen.polyline({{cx + side * 40.0, cy - 10 + i * 10}, {kx, ky}, {fx, fy}}, 9, kLegs);
    }
  pen.ellipse(cx, cy - 30, 62, 56, kBody);
  pen.circle(cx, cy + 24, 50, rgb(0x4c3a63));
  // Hairs.
  pen.outline = 0;
  for (int i = 0; i < 18; ++i) {
    double a = (200 + i * 8) * kPi / 180;
    pen.stroke({{cx + std::cos(a) * 58, cy - 30 + std::sin(a) * 52}, {cx + std::cos(a) * 68, cy - 30 + std::sin(a) * 62}},
               2, kLegs);
  }
  pen.outline = 2.5;
  for (int side : {-1, 1}) {
    pen.circle(cx + side * 20, cy + 12, 15, kWhite);
    pen.outline = 0;
    pen.circle(cx + side * 17, cy + 15, 8, rgb(0xe03131));
    pen.dot(cx + side * 16, cy + 16, 4, kInk);
    pen.dot(cx + side * 14, cy + 11, 2, kWhite);
    pen.outline = 2.5;
    pen.circle(cx + side * 42, cy - 2, 6, kWhite);
  }
  pen.polygon({{cx - 22, cy + 50}, {cx - 10, cy + 50}, {cx - 16, cy + 70}}, kWhite);
  pen.polygon({{cx + 10, cy + 50}, {cx + 22, cy + 50}, {cx + 16, cy + 70}}, kWhite);
  pen.outline = 0;
  pen.stroke({{cx - 26, cy + 46}, {cx, cy + 54}, {cx + 26, cy + 46}}, 3, kInk);
}

void addSpiderPictures(Registry& r) {
  r.add(kSpiderBackground.path, 480, 320, room);
  r.addSheet(kSpiderWalkSheet, walker);
  r.add(kScarySpider.path, int(kScarySpider.w), int(kScarySpider.h), scarySpider);
}

}  // namespace

static const PictureSource kSource("rooms/spider", addSpiderPictures);

}  // namespace assetgen
