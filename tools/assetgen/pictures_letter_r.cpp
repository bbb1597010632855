// Letter r: twelve red shapes, in the order their names are spoken.
#include <cmath>
#include <vector>

#include "layout/red_shape_layout.h"
#include "registry.h"

namespace assetgen {
namespace {

constexpr double kPi = 3.14159265358979;
constexpr Rgb kRed = rgb(0xe8262b);
constexpr double kW = cb::layout::kShapeSheet.frameWidth, kH = cb::layout::kShapeSheet.frameHeight;
// Shapes are placed from the frame's centre, so they follow a new frame size, but their radii and
// half-widths are fixed and do not scale.
constexpr double kCx = kW / 2, kCy = kH / 2;

// A regular polygon with a corner straight up.
std::vector<Pt> regular(int corners, double r) {
  std::vector<Pt> pts;
  for (int i = 0; i < corners; ++i) {
    // y grows downward, so -90 degrees points up. With 5 corners and r = 34 the first corner is 34
    // above the centre, the next 72 degrees clockwise.
    double a = -kPi / 2 + i * 2 * kPi / corners;
    pts.push_back({kCx + r * std::cos(a), kCy + r * std::sin(a)});
  }
  return pts;
}

std::vector<Pt> heart() {
  std::vector<Pt> pts;
  for (int i = 0; i < 72; ++i) {
    double t = i * 2 * kPi / 72;
    double x = 16 * std::pow(std::sin(t), 3);
    double y = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
    // The curve has y pointing up, hence the minus. x runs from -16 to 16, so the heart reaches
    // 33.6 to each side; the tip, y = -17, lands 37.7 below the centre.
    pts.push_back({kCx + 2.1 * x, kCy + 2 - 2.1 * y});
  }
  return pts;
}

// A moon opening to the right: the big circle's left rim, then a smaller
// circle's left rim back inside it.
std::vector<Pt> crescent() {
  const double R = 33, r = 28, d = 15;  // second circle d to the right
  // The point where the two rims cross: x = 530 / 30 = 17.67, y = 27.87. d must stay between R - r
  // and R + r, or the root is of a negative number.
  double x = (R * R - r * r + d * d) / (2 * d), y = std::sqrt(R * R - x * x);
  double outerFrom = std::atan2(y, x), innerFrom = std::atan2(y, x - d);
  std::vector<Pt> pts;
  for (int i = 0; i <= 40; ++i) {
    double a = outerFrom + (2 * kPi - 2 * outerFrom) * i / 40;
    pts.push_back({kCx - 4 + R * std::cos(a), kCy + R * std::sin(a)});
  }
  for (int i = 0; i <= 40; ++i) {
    // Runs the opposite way to the outer arc, from the upper crossing (-84.5 degrees) round the
    // left to the lower one, so the outline closes where it began.
    double a = -innerFrom - (2 * kPi - 2 * innerFrom) * i / 40;
    pts.push_back({kCx - 4 + d + r * std::cos(a), kCy + r * std::sin(a)});
  }
  return pts;
}

void shape(Pen& pen, int frame) {
  pen.outline = 2.5;
  switch (frame) {
    case 1: pen.circle(kCx, kCy, 32, kRed); break;
    case 2: pen.rect(kCx - 32, kCy - 32, 64, 64, kRed); break;
    case 3: pen.polygon({{kCx, kCy - 33}, {kCx + 38, kCy + 31}, {kCx - 38, kCy + 31}}, kRed); break;
    // A five-pointed star reaches 36 up but only about 29 down, so moving it down 3 evens out the
    // margins.
    case 4: pen.star(kCx, kCy + 3, 36, 15, 5, kRed, -90); break;
    case 5: pen.polygon(heart(), kRed); break;
    case 6: pen.polygon({{kCx, kCy - 34}, {kCx + 26, kCy}, {kCx, kCy + 34}, {kCx - 26, kCy}}, kRed); break;
    case 7: pen.rect(kCx - 40, kCy - 22, 80, 44, kRed); break;
    case 8: pen.ellipse(kCx, kCy, 40, 26, kRed); break;
    case 9: pen.polygon(regular(5, 34), kRed); break;
    case 10: pen.polygon(regular(6, 34), kRed); break;
    case 11: pen.polygon(crescent(), kRed); break;
    case 12:
      pen.polygon({{kCx - 11, kCy - 33}, {kCx + 11, kCy - 33}, {kCx + 11, kCy - 11}, {kCx + 33, kCy - 11},
                   {kCx + 33, kCy + 11}, {kCx + 11, kCy + 11}, {kCx + 11, kCy + 33}, {kCx - 11, kCy + 33},
                   {kCx - 11, kCy + 11}, {kCx - 33, kCy + 11}, {kCx - 33, kCy - 11}, {kCx - 11, kCy - 11}},
                  kRed);
      break;
    default: break;
  }
}

void addRedShapePictures(Registry& r) { r.addSheet(cb::layout::kShapeSheet, shape); }

static const PictureSource kSource("letters/r", addRedShapePictures);

}  // namespace
}  // namespace assetgen
