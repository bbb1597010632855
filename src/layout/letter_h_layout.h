#pragma once
// Letter h: the ghost and its two masks. A mask's opaque part shows the
// ghost; outside the mask picture nothing shows.
#include "layout/layout_types.h"

namespace cb::layout {

inline constexpr const char* kGhostPicture = "images/letters/h/ghost.png";
inline constexpr double kGhostSize = 100;

// The appearing mask stays put on the stage while the ghost slides 60 right
// out of its clear part into its opaque part: clear left of kGhostAppearClear,
// opaque right of kGhostAppearOpaque (mask units from its centre).
inline constexpr const char* kGhostMaskAppear = "images/letters/h/ghostMask2.png";
inline constexpr double kGhostMaskAppearW = 240, kGhostMaskAppearH = 120;
inline constexpr double kGhostAppearClear = -40, kGhostAppearOpaque = 10;

// The vanishing mask: opaque over the ghost where it is tapped, fading to
// clear by its right edge, into which the ghost slides 120 right.
inline constexpr const char* kGhostMaskVanish = "images/letters/h/ghostMask.png";
inline constexpr double kGhostMaskVanishW = 150, kGhostMaskVanishH = 120;
inline constexpr double kGhostVanishOpaque = 45;

// Each of the five ghosts keeps to its own part of the night sky: centres
// within these boxes (x from, x to, y from, y to), far enough apart that
// they never clump, with each ghost's body (its picture less 12 a side)
// clear of the letters, the caption and the buttons.
struct GhostZone {
  int minX, maxX, minY, maxY;
};
inline constexpr GhostZone kGhostZones[5] = {
    {170, 250, 60, 115}, {300, 390, 60, 115}, {60, 140, 165, 205}, {190, 270, 165, 205}, {330, 420, 165, 205},
};
inline constexpr double kGhostBodyInset = 12;

}  // namespace cb::layout
