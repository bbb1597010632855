// The spider room: a dim attic corner with a big web whose middle is where
// the spider's walk ends, the spider seen from above in four walking steps
// (head towards the bottom of its frame), and the big funny spider of the surprise.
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

// The surprise: face on, legs waving, big round eyes looking cross-eyed,
// rosy cheeks, a wide smile with its tongue out and a little party hat. A
// funny face to giggle at, never teeth or fangs.
void surpriseSpider(Pen& pen) {
  const double w = kScarySpider.w, h = kScarySpider.h, cx = w / 2, cy = h / 2 + 10;
  const Rgb body = rgb(0x7950f2), head = rgb(0x9775fa), cheek = rgb(0xffa8a8);
  pen.outline = 3;
  for (int side : {-1, 1})
    for (int i = 0; i < 4; ++i) {
      double a = (-40 + i * 26) * kPi / 180;
      double kx = cx + side * (90 + 30 * std::cos(a)), ky = cy - 64 + i * 20;
      double fx = cx + side * (150 + 40 * std::cos(a)), fy = cy - 70 + i * 34;
      pen.polyline({{cx + side * 40.0, cy - 10 + i * 10}, {kx, ky}, {fx, fy}}, 9, body);
      // Round little shoes at the ends of the legs.
      pen.circle(fx, fy, 7, rgb(0xffd43b));
    }
  pen.ellipse(cx, cy - 34, 60, 48, body);
  pen.outline = 0;
  for (int i = 0; i < 5; ++i) pen.circle(cx - 36 + i * 18, cy - 52 + (i % 2) * 10, 6, rgb(0xb197fc));
  pen.outline = 3;
  pen.circle(cx, cy + 22, 52, head);
  // A party hat on the head.
  pen.polygon({{cx - 18, cy - 24}, {cx + 18, cy - 24}, {cx + 4, cy - 70}}, rgb(0x4dabf7));
  pen.outline = 0;
  pen.circle(cx + 4, cy - 72, 7, rgb(0xffd43b));
  for (int k = 0; k < 3; ++k) pen.dot(cx - 6 + k * 8, cy - 36 - k * 10, 3, kWhite);
  // Big googly eyes, looking at each other.
  pen.outline = 3;
  for (int side : {-1, 1}) {
    pen.circle(cx + side * 21, cy + 8, 17, kWhite);
    pen.outline = 0;
    pen.dot(cx + side * 13, cy + 12, 7, kInk);
    pen.dot(cx + side * 11, cy + 9, 2.4, kWhite);
    pen.ellipse(cx + side * 36, cy + 36, 10, 7, cheek);
    pen.outline = 3;
  }
  // A wide smile with the tongue out.
  pen.outline = 0;
  pen.stroke({{cx - 28, cy + 40}, {cx - 14, cy + 54}, {cx, cy + 57}, {cx + 14, cy + 54}, {cx + 28, cy + 40}}, 4, kInk);
  pen.outline = 2.5;
  pen.ellipse(cx + 6, cy + 62, 9, 11, rgb(0xff6b6b));
  pen.outline = 0;
  pen.stroke({{cx + 6, cy + 56}, {cx + 6, cy + 66}}, 1.5, rgb(0xc92a2a));
}

void addSpiderPictures(Registry& r) {
  r.add(kSpiderBackground.path, 480, 320, room);
  r.addSheet(kSpiderWalkSheet, walker);
  r.add(kScarySpider.path, int(kScarySpider.w), int(kScarySpider.h), surpriseSpider);
}

}  // namespace

static const PictureSource kSource("rooms/spider", addSpiderPictures);

}  // namespace assetgen
