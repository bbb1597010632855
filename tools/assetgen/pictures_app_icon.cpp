// The app's icon: the classroom's blackboard in its wooden frame with "Aa"
// in chalk, at the sizes desktops ask for. Drawn on a 100-unit square and
// written at one scale only: each size is its own file.
#include <string>

#include "registry.h"

namespace assetgen {
namespace {

constexpr int kIconSizes[] = {16, 24, 32, 48, 64, 128, 256, 512};

void icon(Pen& pen, int size) {
  pen.scale(size / 100.0, size / 100.0);
  // Small icons keep the shapes and thicken the outline so it still shows.
  pen.outline = size <= 32 ? 6 : 4;
  pen.roundRect(4, 10, 92, 76, 8, rgb(0xb5651d));
  pen.outline = size <= 32 ? 3 : 2.5;
  pen.rect(13, 19, 74, 58, rgb(0x2b8a3e));
  if (size >= 24) {
    pen.text("A", Font::PrintBold, 46, 36, 47, kWhite);
    pen.text("a", Font::PrintBold, 46, 64, 51, rgb(0xfff3bf));
  } else {
    pen.text("A", Font::PrintBold, 56, 50, 48, kWhite);
  }
  // Chalk tray with a stick of chalk.
  pen.outline = size <= 32 ? 4 : 3;
  pen.rect(14, 84, 72, 8, rgb(0x8b4513));
  if (size >= 48) {
    pen.outline = 2;
    pen.rect(24, 80, 16, 5, kWhite);
  }
}

void addAppIcon(Registry& r) {
  for (int size : kIconSizes) {
    std::string s = std::to_string(size);
    auto& p = r.add("icons/hicolor/" + s + "x" + s + "/apps/org.chalkboard.Chalkboard.png", size, size,
                    [size](Pen& pen) { icon(pen, size); });
    p.baseOnly = true;
  }
}

}  // namespace

static const PictureSource kSource("app/icon", addAppIcon);

}  // namespace assetgen
