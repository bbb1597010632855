#include "registry.h"

namespace assetgen {

Picture& Registry::add(std::string path, int width, int height, DrawFn draw) {
  pictures_.push_back({std::move(path), width, height, std::move(draw), {}});
  return pictures_.back();
}

Picture& Registry::addSheet(const cb::layout::Sheet& sheet, FrameFn draw) {
  return add(sheet.path, sheet.width(), sheet.height(), [sheet, draw](Pen& pen) {
    for (int f = 1; f <= sheet.frames(); ++f) {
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
