#pragma once
// The star a traced glyph earns: its picture, where the notebook shows it
// and where the menus mark a tile that has one, and the sounds of tracing.
#include "layout/layout_types.h"

namespace cb::layout {

// A gold five-pointed star filling its square.
inline constexpr const char* kStarPicture = "images/generic/star.png";
inline constexpr int kStarPictureSize = 64;

// Notebook: the star over a traced glyph, centred above the glyph's top edge.
inline constexpr double kNotebookStarSize = 60;
inline constexpr double kNotebookStarRise = 6;  // above the glyph's top edge
// Menus: a small star in the top-right corner of each tile that has earned one,
// this far in from the tile's edges.
inline constexpr double kMenuStarSize = 22;
inline constexpr double kLettersMenuStarInset = 12;
// The digit tiles are smaller and packed tight: a smaller star, inside the tile's corner.
inline constexpr double kNumbersMenuStarSize = 15;
inline constexpr double kNumbersMenuStarInset = 8;

// A bright sparkle over a little cheer, when a glyph is traced.
inline constexpr const char* kTracedCheerSound = "audio/generic/traced_cheer.mp3";
// A soft tick when a crayon is picked up.
inline constexpr const char* kCrayonTickSound = "audio/generic/crayon_tick.mp3";
// A bell for each letter of a name traced.
inline constexpr const char* kLetterTracedSound = "audio/generic/puzzle_ping.mp3";

}  // namespace cb::layout
