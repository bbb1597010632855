#pragma once
// Name screen: the on-screen keyboard, the bottom-row buttons, the
// capitalisation frame and the eight crayons.
#include <array>

#include "layout/layout_types.h"

namespace cb::layout {

struct NameKey {
  char letter;
  double cx, cy;
};

// Key i (1 to 26): a to i at y 160, j to r at y 204, s to z at y 247.
inline constexpr std::array<NameKey, 26> kNameKeys = [] {
  std::array<NameKey, 26> keys{};
  for (int i = 1; i <= 26; ++i) {
    double x = i <= 9 ? 125 + 30.0 * (i - 1) : i <= 18 ? 125 + 30.0 * (i - 10) : 141 + 30.0 * (i - 19);
    double y = i <= 9 ? 160 : i <= 18 ? 204 : 247;
    keys[i - 1] = {static_cast<char>('a' + i - 1), x, y};
  }
  return keys;
}();
inline constexpr const char* kNameKeyFont = "Print Bold";
inline constexpr double kNameKeySize = 42;
// Keys lie 30 apart: a label wider than this (a capital M or W) is drawn smaller.
inline constexpr double kNameKeyMaxWidth = 28;

// Bottom row; every button is 32 square, placed by the named corner.
inline constexpr Anchored kNameBackButton{"images/generic/backBtn.png", kBottomLeft, 2, 318, 32, 32};
inline constexpr Anchored kNameCloseButton{"images/generic/close.png", kBottomRight, 128, 318, 32, 32};
inline constexpr Anchored kNamePlayButton{"images/generic/play.png", kBottomRight, 166, 318, 32, 32};
inline constexpr Anchored kNameDrawButton{"images/generic/draw.png", kBottomRight, 230, 318, 32, 32};
inline constexpr Anchored kNameFaceButton{"images/generic/face.png", kBottomRight, 230, 318, 32, 32};

// Capitalisation buttons in the order "both", "true", "false".
struct CapsButton {
  const char* caps;
  Anchored button;
};
inline constexpr CapsButton kNameCapsButtons[3] = {
    {"both", {"images/generic/letter2.png", kBottomRight, 396, 318, 32, 32}},
    {"true", {"images/generic/letter1.png", kBottomRight, 434, 318, 32, 32}},
    {"false", {"images/generic/letter3.png", kBottomRight, 472, 318, 32, 32}},
};
// 36 square frame, 1-unit grey outline, centred 16 left of and 16 above the button's anchor.
inline constexpr double kNameCapsFrameSize = 36;
inline constexpr double kNameCapsFrameOffset = -16;
inline constexpr Rgb kNameFrameColour{160, 160, 160};

inline constexpr Rgb kNameCrayonPalette[8] = {{190, 190, 190}, {211, 71, 209}, {111, 0, 213}, {0, 215, 247},
                                              {57, 220, 0},    {250, 235, 0},  {250, 165, 0}, {247, 0, 0}};
// Crayon i (1 to 8): the white crayon tinted with colour i, under its overlay,
// 25 apart. Drawn 18 wide (a 12-wide crayon is a sliver under a finger); each
// takes the touches of its whole 25-wide column.
inline constexpr std::array<Placed, 8> kNameCrayons = [] {
  std::array<Placed, 8> crayons{};
  for (int i = 1; i <= 8; ++i) crayons[i - 1] = {"images/generic/singleCrayonWhite.png", 284 + 25.0 * (i - 1), 310.4, 18, 64};
  return crayons;
}();
inline constexpr std::array<Area, 8> kNameCrayonCells = [] {
  std::array<Area, 8> cells{};
  for (int i = 1; i <= 8; ++i) cells[i - 1] = {284 + 25.0 * (i - 1), 300, 25, 40};
  return cells;
}();
inline constexpr const char* kNameCrayonOver = "images/generic/singleCrayonOver.png";
inline constexpr double kNameColourFrameWidth = 24;
inline constexpr double kNameColourFrameHeight = 72;
// The crayon in hand at first: the bright blue, which stands out on the black letters
// (crayon 1 is a pale grey).
inline constexpr int kNameStartColour = 4;

}  // namespace cb::layout
