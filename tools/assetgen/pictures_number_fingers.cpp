// Number 5: a left and a right hand, each showing no to five fingers
// (index, middle, ring, little finger, then the thumb).
#include "layout/number_fingers_layout.h"
#include "registry.h"

namespace assetgen {
namespace {

using namespace cb::layout;

constexpr Rgb kSleeve = rgb(0x4dabf7);

// A hand standing on its wrist at (cx, baseY), `s` times its full size
// (120 high), with `raised` fingers up; the thumb on the right or the left.
void hand(Pen& pen, double cx, double baseY, double s, int raised, bool thumbRight) {
  double side = thumbRight ? 1 : -1;
  auto X = [&](double dx) { return cx + side * dx * s; };
  auto Y = [&](double dy) { return baseY - dy * s; };
  pen.outline = 2.5 * s + 0.5;
  // Fingers from the index (nearest the thumb) to the little finger.
  const double height[4] = {48, 52, 46, 36};
  const double along[4] = {21, 7, -7, -21};
  for (int f = 0; f < 4; ++f) {
    bool up = raised > f;
    double x = X(along[f]);
    double top = up ? Y(64 + height[f]) : Y(80);
    pen.roundRect(x - 6.5 * s, top, 13 * s, Y(58) - top, 6.5 * s, kSkin);
  }
  pen.roundRect(X(-30) < X(30) ? X(-30) : X(30), Y(72), 60 * s, 56 * s, 14 * s, kSkin);
  bool thumbUp = raised >= 5;
  if (thumbUp) pen.line(X(24), Y(36), X(46), Y(66), 12 * s, kSkin);
  else pen.line(X(22), Y(34), X(2), Y(46), 11 * s, kSkin);
  pen.rect(X(-24) < X(24) ? X(-24) : X(24), Y(20), 48 * s, 20 * s, kSleeve);
}

void leftHand(Pen& pen, int frame) { hand(pen, 62.5, 125, 1, frame - 1, true); }
void rightHand(Pen& pen, int frame) { hand(pen, 57.5, 85, 0.68, frame - 1, false); }

void addFingerPictures(Registry& r) {
  r.addSheet(kLeftHandSheet, leftHand);
  r.addSheet(kRightHandSheet, rightHand);
}

}  // namespace

static const PictureSource kSource("numbers/5", addFingerPictures);

}  // namespace assetgen
