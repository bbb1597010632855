// Letter m: the moustache sheet and the head. Frame 1 is a top hat with
// hair showing at both sides; frames 12 to 19 are faces (eyes, brows, nose)
// and frames 2 to 11 moustaches (some with beards); both lie on the one
// head drawn behind them, so a moustache always sits under a nose: the
// shorter faces end above the moustache's top, and the head fills between.
#include <algorithm>
#include <cmath>

#include "layout/letter_m_layout.h"
#include "registry.h"

namespace assetgen {
namespace {

using namespace cb::layout;

constexpr Rgb kHairColours[5] = {rgb(0x5c3d2e), rgb(0x212529), rgb(0xd9480f), rgb(0xadb5bd), rgb(0xe0a458)};
constexpr Rgb kHeadSkin = kSkin;

void hat(Pen& pen) {
  pen.outline = 2.5;
  // Hair at both sides, below the brim, beside where the face goes.
  pen.blob({{40, 58}, {62, 56}, {66, 80}, {54, 98}, {38, 84}}, kHairColours[0]);
  pen.blob({{160, 58}, {138, 56}, {134, 80}, {146, 98}, {162, 84}}, kHairColours[0]);
  pen.roundRect(52, 4, 96, 52, 4, rgb(0x343a40));
  pen.rect(52, 40, 96, 10, rgb(0xe03131));
  pen.ellipse(100, 56, 92, 8, rgb(0x212529));
}

// The features of face `variant` in its frame of width w and height h,
// laid out in stage units so that every face fits the head: the eyes at
// stage y 128, the nose as low as the frame allows but clear above the
// moustache's top; `cx` is the frame x of the head's middle.
void face(Pen& pen, int variant, double cx, double h) {
  auto local = [](double stageY) { return (stageY - kFaceTopY) / kFaceScale; };
  Rgb hair = kHairColours[variant % 5];
  double eyeY = local(128), gap = 22;
  bool glasses = variant == 2 || variant == 6;
  pen.outline = 1.5;
  for (double s : {-1.0, 1.0}) {
    double ex = cx + s * gap;
    if (glasses) {
      pen.circle(ex, eyeY, 11, rgb(0xe7f5ff));
    } else {
      pen.ellipse(ex, eyeY, 7.5, 8.5, kWhite);
    }
    pen.outline = 0;
    pen.dot(ex + (variant % 3 - 1) * 1.5, eyeY + 1, 3.6, kInk);
    pen.outline = 1.5;
    double browY = eyeY - 13 - (variant % 2) * 2;
    double tilt = variant % 3 == 0 ? 2.5 : 0;
    pen.stroke({{ex - 8, browY + s * tilt}, {ex + 8, browY - s * tilt}}, 3, hair);
  }
  if (glasses) pen.line(cx - gap + 11, eyeY, cx + gap - 11, eyeY, 2, kInk);
  // Noses: round, long or button, by variant; the nose ends 4 units of the
  // stage above the moustache, or above the frame's bottom on short faces.
  double noseBottom = std::min(local(kMoustacheTopY - 4), h - 3);
  pen.outline = 2;
  double noseY = 0;
  switch (variant % 3) {
    case 0:
      noseY = noseBottom - 10;
      pen.circle(cx, noseY, 10, mix(kHeadSkin, rgb(0xff6b6b), 0.45));
      break;
    case 1:
      noseY = noseBottom - 14;
      pen.ellipse(cx, noseY, 7, 14, darker(kHeadSkin, 0.1));
      break;
    default:
      noseY = noseBottom - 8;
      pen.ellipse(cx, noseY, 11, 8, darker(kHeadSkin, 0.14));
      break;
  }
  pen.outline = 0;
  pen.alpha = 0.5;
  pen.dot(cx - 34, noseY - 2, 6, rgb(0xff8787));
  pen.dot(cx + 34, noseY - 2, 6, rgb(0xff8787));
  pen.alpha = 1;
}

// The head: skin from under the hat's brim to a chin below the moustaches,
// with ears; in its own picture's units (kMoustacheHead's size).
void head(Pen& pen) {
  double w = kMoustacheHead.w, h = kMoustacheHead.h;
  pen.outline = 2.5;
  pen.ellipse(9, h * 0.36, 8, 13, kHeadSkin);
  pen.ellipse(w - 9, h * 0.36, 8, 13, kHeadSkin);
  pen.ellipse(w / 2, h / 2 + 2, w / 2 - 9, h / 2 - 4, kHeadSkin);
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
        // Each face's features stand over the head's middle line.
        double anchorX = f == kOffCentreFace ? kOffCentreFaceX : kFaceX;
        double left = anchorX - fr.w * kFaceScale / 2;
        face(pen, f - kFirstFace, (kMoustacheHead.cx - left) / kFaceScale, fr.h);
      } else {
        moustache(pen, f - kFirstMoustache, fr.w, fr.h);
      }
      pen.restore();
    }
  });
}

void addHeadPicture(Registry& r) { r.add(kMoustacheHead.path, int(kMoustacheHead.w), int(kMoustacheHead.h), head); }

void addLetterMPictures(Registry& r) {
  addMoustachePictures(r);
  addHeadPicture(r);
}

static const PictureSource kSource("letters/m", addLetterMPictures);

}  // namespace
}  // namespace assetgen
