// Letter m: the moustache sheet. Frame 1 is a top hat with hair showing
// at both sides; frames 12 to 19 are faces that sit under its brim; frames
// 2 to 11 are moustaches (some with beards) that lie over the chin.
#include <cmath>

#include "layout/letter_m_layout.h"
#include "registry.h"

namespace assetgen {
namespace {

using namespace cb::layout;

constexpr Rgb kHairColours[5] = {rgb(0x5c3d2e), rgb(0x212529), rgb(0xd9480f), rgb(0xadb5bd), rgb(0xe0a458)};
constexpr Rgb kSkins[4] = {rgb(0xf6c7a0), rgb(0xe0a878), rgb(0xc68642), rgb(0xffdbc1)};

void hat(Pen& pen) {
  pen.outline = 2.5;
  // Hair at both sides, below the brim, beside where the face goes.
  pen.blob({{40, 58}, {62, 56}, {66, 80}, {54, 98}, {38, 84}}, kHairColours[0]);
  pen.blob({{160, 58}, {138, 56}, {134, 80}, {146, 98}, {162, 84}}, kHairColours[0]);
  pen.roundRect(52, 4, 96, 52, 4, rgb(0x343a40));
  pen.rect(52, 40, 96, 10, rgb(0xe03131));
  pen.ellipse(100, 56, 92, 8, rgb(0x212529));
}

// A face filling a w by h box: ears, skin, eyes, brows and a nose; no
// mouth, the moustache goes there.
void face(Pen& pen, int variant, double cx, double w, double h) {
  Rgb skin = kSkins[variant % 4];
  double rx = w / 2 - 3, ry = h / 2 - 2, cy = h / 2;
  pen.outline = 2;
  pen.ellipse(cx - rx + 2, cy, 8, 12, skin);
  pen.ellipse(cx + rx - 2, cy, 8, 12, skin);
  pen.ellipse(cx, cy, rx - 6, ry, skin);
  double eyeY = h * 0.36, gap = rx * 0.42;
  bool glasses = variant == 2 || variant == 6;
  pen.outline = 1.5;
  for (double s : {-1.0, 1.0}) {
    double ex = cx + s * gap;
    if (glasses) {
      pen.circle(ex, eyeY, 10, rgb(0xe7f5ff));
    } else {
      pen.ellipse(ex, eyeY, 6.5, 7.5, kWhite);
    }
    pen.outline = 0;
    pen.dot(ex + (variant % 3 - 1) * 1.5, eyeY + 1, 3.2, kInk);
    pen.outline = 1.5;
    double browY = eyeY - 11 - (variant % 2) * 2;
    pen.stroke({{ex - 7, browY + s * (variant % 3 == 0 ? 2 : 0)}, {ex + 7, browY - s * (variant % 3 == 0 ? 2 : 0)}}, 2.5,
               kHairColours[variant % 5]);
  }
  if (glasses) pen.line(cx - gap + 10, eyeY, cx + gap - 10, eyeY, 2, kInk);
  // Noses: round, long or button, by variant.
  pen.outline = 2;
  double noseY = h * 0.66;
  switch (variant % 3) {
    case 0: pen.circle(cx, noseY, 8, mix(skin, rgb(0xff6b6b), 0.45)); break;
    case 1: pen.ellipse(cx, noseY, 6, 11, darker(skin, 0.08)); break;
    default: pen.ellipse(cx, noseY + 2, 9, 6, darker(skin, 0.12)); break;
  }
  pen.outline = 0;
  pen.alpha = 0.5;
  pen.dot(cx - rx * 0.6, noseY, 5, rgb(0xff8787));
  pen.dot(cx + rx * 0.6, noseY, 5, rgb(0xff8787));
  pen.alpha = 1;
}

// A moustache along the top of a w by h box, with a beard below it in the
// taller boxes.
void moustache(Pen& pen, int variant, double w, double h) {
  Rgb hair = kHairColours[variant % 5];
  double cx = w / 2;
  pen.outline = 2;
  if (h >= 70) {
    // Full beard under the moustache.
    pen.blob({{cx - w * 0.38, 8}, {cx + w * 0.38, 8}, {cx + w * 0.3, h * 0.6}, {cx, h - 3}, {cx - w * 0.3, h * 0.6}},
             darker(hair, 0.1));
    pen.outline = 1.5;
    pen.ellipse(cx, 28, 9, 5, rgb(0xc92a2a));  // the mouth in the beard
  } else if (h >= 50) {
    pen.blob({{cx - 10, 14}, {cx + 10, 14}, {cx + 4, h - 3}, {cx - 4, h - 3}}, darker(hair, 0.1));  // goatee
  }
  pen.outline = 2;
  double thick = std::min(16.0, h * 0.4), y = thick / 2 + 2;
  double half = w / 2 - 4;
  bool curly = variant % 2 == 0;
  for (double s : {-1.0, 1.0}) {
    std::vector<Pt> wing = {{cx, y - thick / 2},
                            {cx + s * half * 0.5, y - thick / 2 - 1},
                            {cx + s * half * 0.9, y + (curly ? -thick * 0.4 : thick * 0.1)},
                            {cx + s * half, y + (curly ? -thick * 0.6 : thick * 0.3)},
                            {cx + s * half * 0.8, y + thick * 0.3},
                            {cx + s * half * 0.4, y + thick / 2},
                            {cx, y + thick * 0.2}};
    pen.blob(wing, hair);
  }
}

void addMoustachePictures(Registry& r) {
  r.add(kMoustacheSheet, kMoustacheSheetSize, kMoustacheSheetSize, [](Pen& pen) {
    for (int f = 1; f <= 19; ++f) {
      const SheetFrame& fr = kMoustacheFrames[f - 1];
      pen.save();
      pen.translate(fr.x, fr.y);
      pen.clip(0, 0, fr.w, fr.h);
      if (f == 1) {
        hat(pen);
      } else if (f >= kFirstFace) {
        // Face 13 stands left of the others; its drawing moves right to
        // stay under the hat.
        double cx = f == 13 ? fr.w / 2.0 + (249.6 - 230.4) / 0.85 - 12 : fr.w / 2.0;
        double w = f == 13 ? fr.w - 26 : fr.w;
        face(pen, f - kFirstFace, cx, w, fr.h);
      } else {
        moustache(pen, f - kFirstMoustache, fr.w, fr.h);
      }
      pen.restore();
    }
  });
}

static const PictureSource kSource("letters/m", addMoustachePictures);

}  // namespace
}  // namespace assetgen
