/*
 * Reads the kept stars through a database handle closed again at once, and places star pictures on
 * menu tiles.
 */
#include "scenes/common/menu_stars.h"

#include <string>

#include "layout/stars_layout.h"
#include "store/app_store.h"

namespace cb::scenes {

store::Stars readKeptStars(const std::filesystem::path& documentsDir, Console& console) {
  auto db = store::openAppDatabase(documentsDir, console);
  if (!db) return {};
  store::Stars stars = store::readStars(*db);
  db->close();
  return stars;
}

void addTileStar(Stage& stage, Ref<Group> parent, const layout::Area& tile, double size, double inset, char glyph) {
  // A tile centred at 100, 100 and 60 wide and high, with inset 5, has its star centred at 125,
  // 75.
  auto star = stage.newImage(parent, layout::kStarPicture, size, size, tile.cx + tile.w / 2 - inset,
                             tile.cy - tile.h / 2 + inset);
  star->name = std::string("star ") + glyph;
}

}  // namespace cb::scenes
