// The glyph sheets: each digit and letter stroked along its own path.
#include "registry.h"

namespace assetgen {

void addGlyphSheets(Registry&) {}

}  // namespace assetgen
