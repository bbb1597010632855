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
  // A square sheet of frames of their own sizes, placed as a layout table
  // lists them (rows with x, y, w and h): draw(pen, frame) paints frame 1..n
  // clipped to its box, with its origin at the box's top-left corner.
  template <class Table>
  Picture& addPackedSheet(std::string path, int size, const Table& frames, FrameFn draw) {
    struct Box {
      double x, y, w, h;
    };
    std::vector<Box> boxes;
    for (const auto& f : frames) boxes.push_back({double(f.x), double(f.y), double(f.w), double(f.h)});
    return add(std::move(path), size, size, [boxes, draw](Pen& pen) {
      for (std::size_t i = 0; i < boxes.size(); ++i) {
        pen.save();
        pen.translate(boxes[i].x, boxes[i].y);
        pen.clip(0, 0, boxes[i].w, boxes[i].h);
        draw(pen, int(i) + 1);
        pen.restore();
      }
    });
  }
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
