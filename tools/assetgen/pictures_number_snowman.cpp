// Number 8: the snowman's pieces lying on the snow, and the snowman built
// up piece by piece (frame k has pieces 1 to k in place).
#include "layout/number_eight_layout.h"
#include "registry.h"

namespace assetgen {
namespace {

using namespace cb::layout;

// Draws the snowman's eight pieces twice: apart, on one sheet of loose bits, and together, on a
// sheet of build-up stages. Both paths share the same shape helpers, which take a position and
// size, so a change to one shows in both pictures. The helpers set the pen's outline themselves
// before drawing, so they don't depend on what was drawn before. Piece numbers 1 to 8 must mean
// the same thing in the loose and the assembled drawing.
constexpr Rgb kSnow = rgb(0xf8f9fa);
constexpr Rgb kSnowShade = rgb(0xdbe4ff);
constexpr Rgb kCoal = rgb(0x343a40);
constexpr Rgb kCarrot = rgb(0xff922b);
constexpr Rgb kScarf = rgb(0xe03131);
constexpr Rgb kHat = rgb(0x343a40);
constexpr Rgb kStick = rgb(0x8b5a2b);
constexpr Rgb kStraw = rgb(0xfcc419);

void snowball(Pen& pen, double cx, double cy, double rx, double ry) {
  pen.outline = 2.5;
  pen.ellipse(cx, cy, rx, ry, kSnow);
  pen.outline = 0;
  pen.ellipse(cx + rx * 0.25, cy + ry * 0.45, rx * 0.55, ry * 0.3, kSnowShade);
}

// Sized wholly from r, the head's radius; it leaves out the nose, which is the separate carrot
// piece.
void face(Pen& pen, double cx, double cy, double r) {
  pen.outline = 0;
  pen.dot(cx - r * 0.35, cy - r * 0.2, r * 0.12, kCoal);
  pen.dot(cx + r * 0.35, cy - r * 0.2, r * 0.12, kCoal);
  for (int i = -2; i <= 2; ++i) pen.dot(cx + i * r * 0.17, cy + r * 0.42 - (i * i) * r * -0.03, r * 0.06, kCoal);
}

void topHat(Pen& pen, double cx, double brimY, double w) {
  pen.outline = 2.5;
  pen.rect(cx - w * 0.32, brimY - w * 0.5, w * 0.64, w * 0.5, kHat);
  pen.outline = 0;
  // Inset by 1 at both ends so the band doesn't paint over the crown's outline.
  pen.fillRect(cx - w * 0.32 + 1, brimY - w * 0.18, w * 0.64 - 2, w * 0.1, kScarf);
  pen.outline = 2.5;
  pen.ellipse(cx, brimY, w * 0.5, w * 0.08, kHat);
}

void scarf(Pen& pen, double cx, double cy, double w) {
  pen.outline = 2;
  pen.roundRect(cx - w / 2, cy - w * 0.1, w, w * 0.22, w * 0.08, kScarf);
  pen.polygon({{cx + w * 0.18, cy}, {cx + w * 0.34, cy}, {cx + w * 0.38, cy + w * 0.45}, {cx + w * 0.2, cy + w * 0.45}}, kScarf);
  pen.outline = 0;
  // The fringe runs from 0.37 to 0.45 of w below cy, ending level with the scarf's tail.
  for (double s : {0.25, 0.3, 0.35}) pen.fillRect(cx + w * s - 1, cy + w * 0.37, 2, w * 0.08, rgb(0xfff5f5));
}

void carrot(Pen& pen, double x, double cy, double len) {
  pen.outline = 2;
  pen.polygon({{x, cy - len * 0.16}, {x + len, cy}, {x, cy + len * 0.16}}, kCarrot);
}

void buttons(Pen& pen, double cx, double cy, double gap, double r) {
  pen.outline = 1.5;
  for (int i = -1; i <= 1; ++i) pen.circle(cx, cy + i * gap, r, kCoal);
}

// Bristles at the top, the stick running down from them.
void broom(Pen& pen, double x0, double y0, double x1, double y1, double w) {
  pen.outline = 2;
  pen.line(x0, y0, x1, y1, w * 0.14, kStick);
  // Drawn after the stick to cover its top end. The bristles reach 1.1 w above y0: for the loose
  // piece, 64 - 61.6 = 2.4, just inside the clip that starts at 1.
  pen.polygon({{x0 - w * 0.2, y0 + w * 0.3}, {x0 + w * 0.2, y0 + w * 0.3}, {x0 + w * 0.5, y0 - w * 1.1}, {x0 - w * 0.5, y0 - w * 1.1}},
              kStraw);
  pen.outline = 0;
  pen.fillRect(x0 - w * 0.24, y0 + w * 0.1, w * 0.48, w * 0.12, rgb(0xe8590c));
}

// The pieces, each in its own frame's local units (0, 0 at the frame's corner).
void piece(Pen& pen, int n, double w, double h) {
  // A number outside 1 to 8 draws nothing.
  switch (n) {
    case 1: snowball(pen, w / 2, h / 2, w / 2 - 5, h / 2 - 5); break;
    // Keeps clear of the broom's frame, which shares its left columns.
    case 2: snowball(pen, 56, h / 2, 40, h / 2 - 4); break;
    case 3:
      snowball(pen, w / 2, h / 2, w / 2 - 4, h / 2 - 3);
      face(pen, w / 2, h / 2, h / 2 - 3);
      break;
    case 4: topHat(pen, w / 2, h - 8, w - 10); break;
    case 5: scarf(pen, w / 2, 12, w - 8); break;
    case 6: carrot(pen, 4, h / 2, w - 8); break;
    case 7: buttons(pen, w / 2, h / 2, 14, 6); break;
    case 8: broom(pen, 36, 64, 36, h - 4, 56); break;
  }
}

// The snowman with pieces 1 to k in place, in a 250 by 250 frame.
void snowman(Pen& pen, int k) {
  pen.outline = 0;
  pen.ellipse(125, 244, 80, 6, kSnowShade);
  // The last piece is drawn first so that the snowballs overlap it.
  if (k >= 8) broom(pen, 48, 90, 70, 236, 50);
  if (k >= 1) snowball(pen, 125, 196, 62, 48);
  if (k >= 2) snowball(pen, 125, 128, 44, 34);
  if (k >= 3) {
    snowball(pen, 125, 70, 30, 26);
    face(pen, 125, 70, 26);
  }
  // The head's top is at 70 - 26 = 44, so a brim at 46 sits just over it.
  if (k >= 4) topHat(pen, 125, 46, 56);
  if (k >= 5) scarf(pen, 125, 97, 70);
  if (k >= 6) carrot(pen, 127, 70, 28);
  if (k >= 7) buttons(pen, 125, 128, 14, 5);
}

void addSnowmanPictures(Registry& r) {
  r.add(kSnowmanBitsSheet, kSnowmanBitsWidth, kSnowmanBitsHeight, [](Pen& pen) {
    for (int n = 1; n <= 8; ++n) {
      const auto& p = kSnowmanPieces[n - 1];
      // Saved and restored per piece, so one piece's offset and clip don't carry over to the next.
      pen.save();
      pen.translate(p.x, p.y);
      pen.clip(1, 1, p.w - 2, p.h - 2);
      piece(pen, n, p.w, p.h);
      pen.restore();
    }
  });
  r.addSheet(kSnowmanDoneSheet, [](Pen& pen, int frame) { snowman(pen, frame); });
}

// Constructing this static object hands over the function under its key; nothing here calls it
// directly.
static const PictureSource kSource("numbers/8", addSnowmanPictures);

}  // namespace
}  // namespace assetgen
