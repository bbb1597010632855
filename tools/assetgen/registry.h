#pragma once
// The list of every picture the generator makes. A picture is a path, a
// stage size and a function that draws it in stage units; the registry
// writes it at @1x, @2x and @4x.
#include <functional>
#include <string>
#include <vector>

#include "layout/layout_types.h"
#include "pen.h"

namespace assetgen {

using DrawFn = std::function<void(Pen&)>;
using FrameFn = std::function<void(Pen&, int frame)>;

struct Picture {
  std::string path;  // relative to the asset dir; ".jpg" or ".png"
  int width, height; // stage size of the @1x file
  DrawFn draw;
  // Hit areas drawn outlined on the debug copy (stage units of this picture).
  std::vector<cb::layout::Area> debugAreas;
  // A look-only picture (e.g. a room with its toys in place): written with --debug only.
  bool debugOnly = false;
  // Written once, at its own pixel size, without @2x and @4x (icons).
  bool baseOnly = false;
};

class Registry {
 public:
  Picture& add(std::string path, int width, int height, DrawFn draw);
  // An equal-frame sheet: draw(pen, frame) paints frame 1..n in a frame-sized
  // box with its origin at the frame's top-left corner.
  Picture& addSheet(const cb::layout::Sheet& sheet, FrameFn draw);
  // Same for a 480 by 320 picture, the most common size.
  Picture& addStage(std::string path, DrawFn draw) { return add(std::move(path), 480, 320, std::move(draw)); }

  const std::vector<Picture>& pictures() const { return pictures_; }

 private:
  std::vector<Picture> pictures_;
};

// A pictures source file of a game or a room registers itself with one line,
//   static const PictureSource kSource("letters/d", addDolphinPictures);
// so adding a file needs no edit anywhere else. Sources are added in name order.
class PictureSource {
 public:
  PictureSource(const char* name, void (*add)(Registry&));
  static void addAll(Registry& r);
};

// Each screen's pictures, one function per source file.
void addGenericPictures(Registry& r);
void addSplashPictures(Registry& r);
void addClassroomPictures(Registry& r);
void addMenuPictures(Registry& r);
void addLetterBackgrounds(Registry& r);
void addNumberBackgrounds(Registry& r);
void addGlyphSheets(Registry& r);

inline void addAllPictures(Registry& r) {
  addGenericPictures(r);
  addSplashPictures(r);
  addClassroomPictures(r);
  addMenuPictures(r);
  addLetterBackgrounds(r);
  addNumberBackgrounds(r);
  addGlyphSheets(r);
  PictureSource::addAll(r);
}

}  // namespace assetgen
