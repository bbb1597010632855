#pragma once
// The stars the letters and numbers menus show on their tiles.
#include <filesystem>

#include "layout/layout_types.h"
#include "platform/display/stage.h"
#include "store/stars.h"

namespace cb {
class Console;
}

namespace cb::scenes {

// The stars the notebook has kept; none when the file cannot be read.
store::Stars readKeptStars(const std::filesystem::path& documentsDir, Console& console);

// A small star in the tile's top-right corner, `inset` in from its edges; it
// takes no touches, so the tile stays whole.
void addTileStar(Stage& stage, Ref<Group> parent, const layout::Area& tile, double size, double inset, char glyph);

}  // namespace cb::scenes
