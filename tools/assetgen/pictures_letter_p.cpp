// Letter p: a penguin waddling to the left, five steps.
#include <cmath>

#include "layout/penguins_layout.h"
#include "registry.h"

namespace assetgen {
namespace {

constexpr double kPi = 3.14159265358979;
constexpr Rgb kFeathers = rgb(0x25262b);
constexpr Rgb kBelly = rgb(0xf8f9fa);
constexpr Rgb kBeak = rgb(0xff922b);

// Frame 1..5: the body rocks from foot to foot about the point between the feet.
void penguin(Pen& pen, int frame) {
  double phase = (frame - 1) / 5.0 * 2 * kPi;
  double rock = std::sin(phase) * 7;
  double liftLeft = std::max(0.0, std::sin(phase)) * 7, liftRight = std::max(0.0, -std::sin(phase)) * 7;
  pen.outline = 2.5;
  // Feet stay under the body; the one off the ground lifts.
  pen.ellipse(36, 151 - liftLeft, 15, 6, kBeak);
  pen.ellipse(62, 151 - liftRight, 15, 6, kBeak);
  pen.save();
  pen.translate(50, 148);
  pen.rotate(rock);
  pen.translate(-50, -148);
  // Back flipper behind the body.
  pen.blob({{70, 70}, {86, 96}, {88, 124}, {76, 112}, {66, 88}}, kFeathers);
  pen.ellipse(50, 94, 34, 56, kFeathers);
  pen.ellipse(42, 104, 24, 42, kBelly);
  // Head, turned to the left.
  pen.circle(46, 34, 26, kFeathers);
  pen.blob({{30, 30}, {44, 24}, {54, 34}, {50, 54}, {34, 56}, {24, 44}}, kBelly);
  pen.polygon({{22, 36}, {4, 42}, {22, 47}}, kBeak);
  pen.outline = 1.5;
  pen.circle(36, 33, 5, kWhite);
  pen.outline = 0;
  pen.dot(34, 33, 2.6, kInk);
  pen.dot(33, 32, 0.9, kWhite);
  pen.dot(42, 46, 3.5, rgb(0xffa8a8));
  // Front flipper swings against the step.
  pen.outline = 2.5;
  pen.save();
  pen.translate(40, 74);
  pen.rotate(-rock * 1.5);
  pen.blob({{0, 0}, {-10, 26}, {-14, 52}, {-4, 40}, {6, 16}}, kFeathers);
  pen.restore();
  pen.restore();
}

void addPenguinPictures(Registry& r) { r.addSheet(cb::layout::kPenguinSheet, penguin); }

static const PictureSource kSource("letters/p", addPenguinPictures);

}  // namespace
}  // namespace assetgen
