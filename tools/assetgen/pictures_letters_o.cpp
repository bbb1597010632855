// Letter o: the tent the zip runs down, closed and open, the gift box in
// its doorway, and the six surprises that pop out of the box. Frames of
// the sheet touch one another in places, so each drawing keeps a margin.
#include <cmath>

#include "layout/letter_o_layout.h"
#include "registry.h"

namespace assetgen {
namespace {

using namespace cb::layout;

constexpr Rgb kCanvas = rgb(0xf76707);
constexpr Rgb kCanvasDark = rgb(0xd9480f);
constexpr Rgb kGrass = rgb(0x69db7c);
constexpr Rgb kBoxRed = rgb(0xe64980);
constexpr Rgb kRibbon = rgb(0xffd43b);

std::vector<Pt> doorway() {
  std::vector<Pt> pts;
  for (const auto& p : kTentDoorway) pts.push_back({p.x, p.y});
  return pts;
}

// Both tents share their outline; frame-local units, the zip at x 170.
void tentBody(Pen& pen) {
  pen.outline = 2.5;
  pen.ellipse(170, 238, 166, 9, kGrass);
  pen.polygon({{170, 18}, {334, 238}, {6, 238}}, kCanvas);
  pen.outline = 2;
  pen.line(170, 18, 170, 6, 3, rgb(0x868e96));
  pen.polygon({{170, 6}, {196, 12}, {170, 18}}, rgb(0xfcc419));
}

void tentClosed(Pen& pen) {
  tentBody(pen);
  pen.outline = 2;
  pen.polygon(doorway(), kCanvasDark);
}

void tentOpen(Pen& pen) {
  tentBody(pen);
  pen.outline = 2;
  // The dark inside, and the two flaps tied back at the sides.
  pen.polygon(doorway(), rgb(0x3b2a20));
  pen.polygon({{170, 30}, {58, 238}, {36, 170}}, kCanvasDark);
  pen.polygon({{170, 30}, {282, 238}, {304, 170}}, kCanvasDark);
  pen.circle(52, 176, 4, kRibbon);
  pen.circle(288, 176, 4, kRibbon);
}

void closedBox(Pen& pen) {
  pen.outline = 2.5;
  pen.rect(14, 28, 102, 48, kBoxRed);
  pen.rect(8, 14, 114, 18, lighter(kBoxRed, 0.2));
  pen.outline = 0;
  pen.fillRect(58, 15, 14, 60, kRibbon);
  pen.outline = 2;
  pen.ellipse(52, 9, 12, 6, kRibbon);
  pen.ellipse(78, 9, 12, 6, kRibbon);
  pen.circle(65, 11, 4, kRibbon);
}

void boxBack(Pen& pen) {
  pen.outline = 2.5;
  // Lid flaps open to both sides, the dark inside between them.
  pen.polygon({{14, 22}, {2, 4}, {40, 4}, {50, 22}}, lighter(kBoxRed, 0.2));
  pen.polygon({{116, 22}, {128, 4}, {90, 4}, {80, 22}}, lighter(kBoxRed, 0.2));
  pen.rect(14, 20, 102, 56, rgb(0x7a1f48));
}

void boxFront(Pen& pen) {
  pen.outline = 2.5;
  pen.rect(14, 8, 102, 54, kBoxRed);
  pen.outline = 0;
  pen.fillRect(58, 9, 14, 52, kRibbon);
}

void teddy(Pen& pen, double cx) {
  Rgb fur = rgb(0xb5651d);
  pen.outline = 2;
  pen.circle(cx - 20, 16, 9, fur);
  pen.circle(cx + 20, 16, 9, fur);
  pen.ellipse(cx, 70, 26, 22, fur);
  pen.circle(cx, 34, 24, fur);
  pen.ellipse(cx, 42, 11, 8, rgb(0xe0a878));
  pen.outline = 0;
  pen.dot(cx - 9, 28, 3, kInk);
  pen.dot(cx + 9, 28, 3, kInk);
  pen.dot(cx, 39, 3.5, kInk);
  pen.stroke({{cx - 4, 45}, {cx, 47}, {cx + 4, 45}}, 1.5, kInk);
}

void beachBall(Pen& pen, double cx) {
  const Rgb stripes[] = {rgb(0xfa5252), kWhite, rgb(0x4dabf7), kWhite, rgb(0xfcc419), kWhite};
  pen.outline = 0;
  for (int i = 0; i < 6; ++i) pen.wedge(cx, 36, 30, i * 60, i * 60 + 60, stripes[i]);
  pen.outline = 2.5;
  pen.alpha = 1;
  pen.arcStroke(cx, 36, 30, 0, 360, 2.5, kInk);
  pen.circle(cx, 36, 6, kWhite);
}

void jackInTheBox(Pen& pen, double cx) {
  pen.outline = 0;
  pen.stroke({{cx, 80}, {cx - 10, 72}, {cx + 10, 64}, {cx - 10, 56}, {cx + 10, 48}, {cx, 42}}, 3, rgb(0x868e96));
  pen.outline = 2;
  pen.polygon({{cx - 18, 18}, {cx, 2}, {cx + 18, 18}}, rgb(0x4dabf7));
  pen.circle(cx, 2, 4, rgb(0xfcc419));
  pen.circle(cx, 30, 16, kSkin);
  pen.face(cx, 31, 15, 1);
  pen.circle(cx, 33, 4, rgb(0xfa5252));
}

void duck(Pen& pen, double cx) {
  Rgb yellow = rgb(0xffd43b);
  pen.outline = 2;
  pen.ellipse(cx + 4, 62, 30, 20, yellow);
  pen.circle(cx - 8, 30, 18, yellow);
  pen.polygon({{cx - 24, 30}, {cx - 40, 36}, {cx - 24, 40}}, rgb(0xff922b));
  pen.outline = 0;
  pen.dot(cx - 12, 26, 3, kInk);
  pen.outline = 1.5;
  pen.blob({{cx + 2, 56}, {cx + 24, 50}, {cx + 20, 66}}, darker(yellow, 0.1));
}

void puppy(Pen& pen, double cx) {
  pen.outline = 2;
  pen.dog(cx, 30, 42, rgb(0xe0a458));
}

void robot(Pen& pen, double cx) {
  Rgb metal = rgb(0xadb5bd);
  pen.outline = 2;
  pen.line(cx, 4, cx, 14, 2, kInk);
  pen.circle(cx, 4, 3.5, rgb(0xfa5252));
  pen.roundRect(cx - 20, 14, 40, 30, 6, metal);
  pen.roundRect(cx - 24, 46, 48, 38, 6, rgb(0x74c0fc));
  pen.circle(cx - 9, 28, 6, kWhite);
  pen.circle(cx + 9, 28, 6, kWhite);
  pen.outline = 0;
  pen.dot(cx - 9, 28, 3, kInk);
  pen.dot(cx + 9, 28, 3, kInk);
  pen.fillRect(cx - 8, 37, 16, 3, kInk);
}

void addOpenPictures(Registry& r) {
  r.add(kOpenBitsSheet, kOpenBitsSheetSize, kOpenBitsSheetSize, [](Pen& pen) {
    using Draw = void (*)(Pen&);
    using Toy = void (*)(Pen&, double);
    const Draw whole[5] = {tentClosed, tentOpen, closedBox, boxBack, boxFront};
    const Toy toys[6] = {teddy, beachBall, jackInTheBox, duck, puppy, robot};
    for (int f = 1; f <= 11; ++f) {
      const BitsFrame& fr = kOpenBitsFrames[f - 1];
      pen.save();
      pen.translate(fr.x, fr.y);
      // Keep off the pixel rows and columns shared with neighbouring frames
      // and inside the sheet.
      double w = std::min<double>(fr.w, kOpenBitsSheetSize - fr.x);
      pen.clip(1, f == 2 ? 10 : 1, w - 2, (f == 1 ? 246 : fr.h) - (f == 2 ? 10 : 2));
      if (f <= 5) {
        whole[f - 1](pen);
      } else {
        // Surprises stand in the middle of the box, centred on the frame's
        // middle (frame 9 runs past the sheet's edge, so it is drawn left).
        toys[f - 6](pen, f == 9 ? 42 : fr.w / 2.0);
      }
      pen.restore();
    }
  });
}

static const PictureSource kSource("letters/o", addOpenPictures);

}  // namespace
}  // namespace assetgen
