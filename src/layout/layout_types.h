#pragma once
// Shared vocabulary of the per-screen layout tables. Each screen's table is
// included both by its scene (hit areas, positions) and by the asset
// generator (what it draws under them), so the two cannot drift apart.

namespace cb::layout {

// The least a child's fingertip can aim at, each way (stage units): a target
// a child must hit takes touches over at least this, its picture or not.
inline constexpr double kMinTouchSize = 28;

// Pictures shown shrunk by the button scales (the numbers menu, number 2's
// workshop) reach this far past the stage on every side, so that shrunk they
// still fill it; what they show of the stage stands where it always did.
inline constexpr double kPictureBleed = 60;

// An axis-aligned area given by its centre and size, in stage units
// (stage 480 x 320, origin top-left, y down).
struct Area {
  double cx, cy, w, h;
  constexpr double left() const { return cx - w / 2; }
  constexpr double top() const { return cy - h / 2; }
  constexpr double right() const { return cx + w / 2; }
  constexpr double bottom() const { return cy + h / 2; }
};

// A picture file placed on the stage: its stage size and centre.
struct Placed {
  const char* path;
  double cx, cy, w, h;
  constexpr Area area() const { return {cx, cy, w, h}; }
};

// Anchor of an object as fractions of its width and height (the same
// convention as the display's anchors); also its pivot for rotation/scale.
struct Pivot {
  double x, y;
};
inline constexpr Pivot kTopLeft{0, 0};
inline constexpr Pivot kTopCentre{0.5, 0};
inline constexpr Pivot kCentre{0.5, 0.5};
inline constexpr Pivot kMiddleLeft{0, 0.5};
inline constexpr Pivot kMiddleRight{1, 0.5};
inline constexpr Pivot kBottomLeft{0, 1};
inline constexpr Pivot kBottomCentre{0.5, 1};
inline constexpr Pivot kBottomRight{1, 1};

// A picture (or a plain area when path is null) placed by an anchor point.
// area() is where it lies at scale 1 and no rotation.
struct Anchored {
  const char* path;
  Pivot pivot;
  double x, y, w, h;
  constexpr Area area() const { return {x + (0.5 - pivot.x) * w, y + (0.5 - pivot.y) * h, w, h}; }
};

// An image file cut into equal frames, numbered from 1 left to right, then
// top to bottom. Sizes are stage units of the @1x file.
struct Sheet {
  const char* path;
  int frameWidth, frameHeight, columns, rows;
  constexpr int width() const { return frameWidth * columns; }
  constexpr int height() const { return frameHeight * rows; }
  constexpr int frames() const { return columns * rows; }
};

// A tappable area that opens a scene.
struct Hotspot {
  Area area;
  const char* sceneId;
};

// 8-bit red, green, blue.
struct Rgb {
  int r, g, b;
};

constexpr double kStageWidth = 480;
constexpr double kStageHeight = 320;

}  // namespace cb::layout
