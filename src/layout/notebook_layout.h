#pragma once
// Notebook: the page, the upright crayon strip on the left edge with its
// 24 tap strips, and the colour indicator.
#include <array>

#include "layout/layout_types.h"

namespace cb::layout {

// 0.52 of the stage width; spans x 61.6 to 437.6 and y 2 to 318.
inline constexpr Placed kNotebookPage{"images/generic/notebook.png", 249.6, 160, 376, 316};
// The points a stroke may reach.
inline constexpr double kNotebookDrawLeft = 100, kNotebookDrawRight = 434;
inline constexpr double kNotebookDrawTop = 10, kNotebookDrawBottom = 300;

// The crayon bar's picture turned 90 degrees clockwise about the middle of
// its right edge: it stands along the left edge from y 5 to 317, crayon 1 on
// top, tips towards the page.
inline constexpr Anchored kNotebookCrayons{"images/generic/crayons.png", kMiddleRight, 26, 317, 312, 71};
inline constexpr double kNotebookCrayonsRotation = 90;

// Strip i (1 to 24): 80 by 13, middle of its right edge at (62, 14 + 13 (i - 1)).
inline constexpr std::array<Anchored, 24> kNotebookCrayonStrips = [] {
  std::array<Anchored, 24> strips{};
  for (int i = 1; i <= 24; ++i) strips[i - 1] = {nullptr, kMiddleRight, 62, 14 + 13.0 * (i - 1), 80, 13};
  return strips;
}();

inline constexpr Placed kNotebookIndicator{"images/generic/singleCrayonWhite.png", 462, 224, 14, 79};
inline constexpr Placed kNotebookIndicatorOver{"images/generic/singleCrayonOver.png", 462, 224, 14, 79};

// Glyph placement: top-left corner at (x, 40), scale 1.
inline constexpr double kNotebookDigitX = 196.8, kNotebookDigitOneX = 216;
inline constexpr double kNotebookLetterX = 182.4, kNotebookLetterWX = 144;
inline constexpr double kNotebookGlyphY = 40;

}  // namespace cb::layout
