#pragma once
// What the display engine needs from a backend: pictures, text and the
// drawing of triangles. The SDL backend draws for real; the headless one
// reads file headers only and draws nothing.
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "platform/types.h"

namespace cb {

// A loaded picture file. `fileScale` is 1, 2 or 4: which variant was read,
// so frame rectangles given in base pixels can be scaled to the file.
struct Texture {
  int id = 0;  // 0: nothing to draw (missing or broken file)
  std::string path;
  int width = 0, height = 0;  // base (1x) pixel size
  int fileScale = 1;
  std::size_t bytes = 0;  // decoded pixels held for it
  bool ok() const { return id != 0; }
};
using TexturePtr = std::shared_ptr<const Texture>;

struct TextStyle {
  std::string font;  // "Print Bold", "Arial" or "" for the system font
  double size = 12;  // stage units
};

struct TextMetrics {
  double width = 0, height = 0;
  // Where the letters' ink lies in that box (descenders included), from its
  // top-left corner; a box of full height when the font cannot tell.
  double inkLeft = 0, inkTop = 0, inkRight = -1, inkBottom = -1;
  bool hasInk() const { return inkRight >= inkLeft && inkBottom >= inkTop; }
};

enum class BlendMode { Normal, Add };

struct Vertex {
  float x, y;  // stage units
  float u, v;  // 0..1 texture coordinates
  Color color;
};

// A backend's drawing surface. Coordinates are stage units; the backend maps
// them onto its pixels.
class Renderer {
 public:
  virtual ~Renderer() = default;
  virtual void beginFrame() = 0;
  virtual void drawTriangles(int textureId, const std::vector<Vertex>& vertices,
                             BlendMode blend) = 0;
  // Text is drawn by the backend as a quad with a texture it makes itself.
  virtual void drawText(const std::string& text, const TextStyle& style, Color color,
                        const Vertex quad[4], BlendMode blend) = 0;
  // Masks: everything drawn between begin and end is multiplied by the
  // mask's alpha, placed by the given corners (stage units; the same at
  // both ends, so nothing outside them need be drawn).
  virtual void beginMask(const Vertex quad[4]) = 0;
  virtual void endMask(const Texture& mask, const Vertex quad[4]) = 0;
  virtual void endFrame() = 0;
  // Objects drawn this frame (for benchmarks and tests).
  virtual long trianglesDrawn() const = 0;
};

class Resources {
 public:
  virtual ~Resources() = default;
  // Paths are relative to the asset tree ("images/splash.jpg"). A missing or
  // broken file gives one console line and an empty texture, never a throw.
  virtual TexturePtr loadTexture(const std::string& path) = 0;
  virtual TextMetrics measureText(const std::string& text, const TextStyle& style) = 0;
  // Alpha (0..1) of a mask picture at texture coordinates u, v in 0..1.
  virtual double alphaAt(const Texture& texture, double u, double v) = 0;
  // Every path asked for that could not be loaded, in order.
  virtual const std::vector<std::string>& missingFiles() const = 0;
  // Bytes of decoded pixels held: pictures, their hit-test copies, text.
  virtual std::size_t pictureBytes() const = 0;
  // A scene switch lets go of what nothing shows any more in two steps.
  // Before the new scene is built: every unused picture but up to
  // `keepBytes` of them (those shown on several visits first, then the
  // smallest), kept in case the new scene shows them too. After its first
  // frame: the rest of the unused pictures, and text not drawn in it.
  virtual void releaseBeforeScene(std::size_t keepBytes) = 0;
  virtual void releaseAfterScene() = 0;
  // Paths of the pictures held now, and how often a file was read.
  virtual std::vector<std::string> heldPictures() const = 0;
  virtual long pictureReads(const std::string& path) const = 0;
};

}  // namespace cb
