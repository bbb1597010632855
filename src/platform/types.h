#pragma once
// Small value types shared by every platform module.
#include <cstdint>
#include <string>

namespace cb {

struct Color {
  std::uint8_t r = 255, g = 255, b = 255, a = 255;
};

struct Vec2 {
  double x = 0, y = 0;
};

// Anchor of an object as fractions of its width and height; the anchor is
// also the pivot of rotation and scaling.
struct Anchor {
  double x = 0.5, y = 0.5;
  static constexpr Anchor topLeft() { return {0, 0}; }
  static constexpr Anchor topCenter() { return {0.5, 0}; }
  static constexpr Anchor topRight() { return {1, 0}; }
  static constexpr Anchor centerLeft() { return {0, 0.5}; }
  static constexpr Anchor center() { return {0.5, 0.5}; }
  static constexpr Anchor centerRight() { return {1, 0.5}; }
  static constexpr Anchor bottomLeft() { return {0, 1}; }
  static constexpr Anchor bottomCenter() { return {0.5, 1}; }
  static constexpr Anchor bottomRight() { return {1, 1}; }
};

// Stage geometry of the build: every coordinate in the app is in these units.
constexpr double kStageWidth = 480;
constexpr double kStageHeight = 320;
constexpr int kFramesPerSecond = 30;
constexpr double kFrameMs = 1000.0 / kFramesPerSecond;

// 2x3 affine transform: (x', y') = (a x + c y + tx, b x + d y + ty).
struct Affine {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
  Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  Affine operator*(const Affine& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
  }
  bool invert(Affine& out) const {
    double det = a * d - b * c;
    if (det == 0) return false;
    double id = 1.0 / det;
    out = {d * id, -b * id, -c * id, a * id, (c * ty - d * tx) * id, (b * tx - a * ty) * id};
    return true;
  }
};

}  // namespace cb
