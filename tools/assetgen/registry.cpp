/*
 * Gathers pictures from registration objects in separate source files. Each PictureSource
 * constructor notes a name and a function; addAll later sorts them by name and lets each one fill
 * the Registry.
 */
#include "registry.h"

#include <algorithm>
#include <utility>

namespace assetgen {

namespace {
// Filled before main by the sources' static registrations, read once after.
std::vector<std::pair<const char*, void (*)(Registry&)>>& sources() {
  // Built on first use, so a registration works whatever order the source files' statics are set
  // up in.
  static std::vector<std::pair<const char*, void (*)(Registry&)>> list;
  return list;
}
}  // namespace

PictureSource::PictureSource(const char* name, void (*add)(Registry&)) { sources().emplace_back(name, add); }

void PictureSource::addAll(Registry& r) {
  auto list = sources();
  std::sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return std::string(a.first) < b.first; });
  for (const auto& [name, add] : list) add(r);
}

// Use the returned reference before the next add, since push_back may move the pictures.
Picture& Registry::add(std::string path, int width, int height, DrawFn draw) {
  pictures_.push_back({std::move(path), width, height, std::move(draw), {}});
  return pictures_.back();
}

Picture& Registry::addSheet(const cb::layout::Sheet& sheet, FrameFn draw) {
  return add(sheet.path, sheet.width(), sheet.height(), [sheet, draw](Pen& pen) {
    for (int f = 1; f <= sheet.frames(); ++f) {
      // With 4 columns, frame 5 lands in column 0, row 1.
      int col = (f - 1) % sheet.columns, row = (f - 1) / sheet.columns;
      pen.save();
      pen.translate(col * sheet.frameWidth, row * sheet.frameHeight);
      // Nothing of one frame may spill into its neighbour.
      pen.clip(0, 0, sheet.frameWidth, sheet.frameHeight);
      draw(pen, f);
      pen.restore();
    }
  });
}

}  // namespace assetgen
