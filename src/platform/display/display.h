#pragma once
// The retained scene graph: groups, images, sprites, shapes and text.
// A group owns its children. Code that keeps an object across frames holds
// a generation-checked Ref, never a raw pointer.
#include <cassert>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/resources.h"
#include "platform/types.h"

namespace cb {

class Stage;
class DisplayObject;
class Group;
struct TouchEvent;
struct TapEvent;

namespace detail {
// Counts and reports use of a stale Ref (a late callback on a removed object).
void reportStaleRef(const Stage* stage);
DisplayObject* lookup(const Stage* stage, std::uint32_t slot, std::uint32_t generation);
}  // namespace detail

// Generation-checked handle to a display object. A stale handle asserts in
// debug builds; in release builds it reads as empty and writes go nowhere.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(Stage* stage, std::uint32_t index, std::uint32_t generation)
      : stage_(stage), index_(index), generation_(generation) {}
  template <class U, class = std::enable_if_t<std::is_base_of_v<T, U>>>
  Ref(const Ref<U>& other) : stage_(other.stage_), index_(other.index_), generation_(other.generation_) {}

  // The object, or nullptr when it has been removed.
  T* get() const { return static_cast<T*>(detail::lookup(stage_, index_, generation_)); }
  bool valid() const { return get() != nullptr; }
  explicit operator bool() const { return valid(); }
  T* operator->() const {
    T* p = get();
    if (!p) {
      detail::reportStaleRef(stage_);
      return &sink();
    }
    return p;
  }
  T& operator*() const { return *operator->(); }
  bool operator==(const Ref& o) const {
    return stage_ == o.stage_ && index_ == o.index_ && generation_ == o.generation_;
  }
  void reset() { *this = Ref(); }
  template <class U>
  Ref<U> as() const {
    return dynamic_cast<U*>(get()) ? Ref<U>(stage_, index_, generation_) : Ref<U>();
  }

 private:
  template <class U>
  friend class Ref;
  // Writes through a stale handle land here and are never drawn.
  static T& sink() {
    static T instance;
    return instance;
  }
  Stage* stage_ = nullptr;
  std::uint32_t index_ = 0, generation_ = 0;
};

using TouchHandler = std::function<bool(const TouchEvent&)>;
using TapHandler = std::function<bool(const TapEvent&)>;

struct Mask {
  TexturePtr texture;
  double x = 0, y = 0;            // offset of the mask's centre, local units
  double xScale = 1, yScale = 1;  // scale of the mask picture
  bool hitTestMasked = false;     // hits only where the mask is opaque
  double width = 0, height = 0;   // stage size of the mask picture
};

enum class Kind { Group, Image, Sprite, Rect, Circle, Line, Text };

class DisplayObject {
 public:
  DisplayObject() = default;
  virtual ~DisplayObject() = default;
  Kind kind() const { return kind_; }
  DisplayObject(const DisplayObject&) = delete;
  DisplayObject& operator=(const DisplayObject&) = delete;

  // Geometry, in the parent's units.
  double x = 0, y = 0;
  double xScale = 1, yScale = 1;
  double rotation = 0;  // degrees, clockwise
  double alpha = 1;
  bool isVisible = true;
  // Objects with alpha 0 take no touches unless this is set.
  bool isHitTestable = false;
  // An object that only listens for taps takes the whole touch, so nothing
  // beneath answers it; set, it lets the touch through and still gets its tap.
  bool tapLetsTouchesThrough = false;

  // Where it takes touches when that is not its content's box, in its own
  // units: a box of w by h whose centre lies (dx, dy) from the content's
  // centre. Smaller where pictures overlap, larger where a picture is
  // smaller than a child's fingertip. Turns and scales with the object.
  struct TouchBox {
    double dx = 0, dy = 0, w = 0, h = 0;
  };
  std::optional<TouchBox> touchBox;
  void setTouchBox(double w, double h, double dx = 0, double dy = 0) { touchBox = TouchBox{dx, dy, w, h}; }
  // The touch box's corners in local units (the content's box without one).
  std::array<Vec2, 4> touchCorners() const;
  std::string name;  // for tests and debugging
  std::string id;    // free use by scenes (hotspot letter, scene id...)

  void setAnchor(Anchor a) { anchor_ = a; }
  Anchor anchor() const { return anchor_; }
  void setPosition(double px, double py) { x = px, y = py; }
  void setScale(double sx, double sy) { xScale = sx, yScale = sy; }

  // Content box size in local units (groups: 0).
  virtual double width() const { return 0; }
  virtual double height() const { return 0; }

  void onTouch(TouchHandler h) { touch_ = std::move(h); }
  void onTap(TapHandler h) { tap_ = std::move(h); }
  bool hasTouchHandler() const { return bool(touch_); }
  bool hasTapHandler() const { return bool(tap_); }
  // Calls the handler directly (a made-up event); false when there is none.
  bool sendTouch(const TouchEvent& e);
  bool sendTap(const TapEvent& e);

  void setMask(Mask m) { mask_ = std::move(m); }
  void clearMask() { mask_.reset(); }
  Mask* mask() { return mask_ ? &*mask_ : nullptr; }
  const Mask* mask() const { return mask_ ? &*mask_ : nullptr; }

  // Removes the object from the tree at once: no drawing, no hits; its
  // timers, tweens and listeners end; memory goes at the end of the frame.
  void removeSelf();
  void toFront();
  void toBack();
  Group* parent() const { return parent_; }
  Stage* stage() const { return stage_; }
  template <class T = DisplayObject>
  Ref<T> ref() const { return Ref<DisplayObject>(stage_, slot_, generation_).template as<T>(); }

  Affine localTransform() const;
  Affine worldTransform() const;
  // Axis-aligned bounds of the content (with children) in stage units.
  struct Bounds {
    double xMin, yMin, xMax, yMax;
    bool empty() const { return xMin > xMax; }
  };
  virtual Bounds stageBounds() const;
  // Whether a stage point lies on this object's own content (children apart).
  virtual bool containsLocal(Vec2 p) const;

 protected:
  Anchor anchor_ = Anchor::center();
  Kind kind_ = Kind::Rect;

 private:
  friend class Stage;
  friend class Group;
  template <class T>
  friend class Ref;
  Stage* stage_ = nullptr;
  Group* parent_ = nullptr;
  std::uint32_t slot_ = 0, generation_ = 0;
  TouchHandler touch_;
  TapHandler tap_;
  std::optional<Mask> mask_;
};

class Group : public DisplayObject {
 public:
  Group() { anchor_ = Anchor::topLeft(); kind_ = Kind::Group; }
  // Moves an object (from wherever it is) to the top of this group.
  void insert(const Ref<DisplayObject>& child);
  void insertAt(std::size_t index, const Ref<DisplayObject>& child);
  std::size_t numChildren() const { return children_.size(); }
  Ref<DisplayObject> child(std::size_t i) const { return children_[i]->ref(); }
  const std::vector<std::unique_ptr<DisplayObject>>& children() const { return children_; }
  Bounds stageBounds() const override;
  bool containsLocal(Vec2) const override { return false; }

 private:
  friend class DisplayObject;
  friend class Stage;
  std::unique_ptr<DisplayObject> detach(DisplayObject* child);
  std::vector<std::unique_ptr<DisplayObject>> children_;
};

// Frame of an image sheet in base (1x) pixels.
struct FrameRect {
  int x = 0, y = 0, w = 0, h = 0;
};

// The frames of a sheet from a layout table whose rows carry x, y, w and h
// (and perhaps more), in the table's order.
template <class Table>
std::vector<FrameRect> frameRects(const Table& table) {
  std::vector<FrameRect> rects;
  for (const auto& f : table) rects.push_back({f.x, f.y, f.w, f.h});
  return rects;
}

struct ImageSheet {
  TexturePtr texture;
  std::vector<FrameRect> frames;  // frame 1 is frames[0]
  // Equal frames, numbered left to right, then top to bottom.
  static std::shared_ptr<ImageSheet> grid(TexturePtr tex, int frameW, int frameH, int count);
  static std::shared_ptr<ImageSheet> explicitFrames(TexturePtr tex, std::vector<FrameRect> frames);
};
using SheetPtr = std::shared_ptr<const ImageSheet>;

// A picture (or one frame of a sheet) shown at a stage size.
class Image : public DisplayObject {
 public:
  Image() { kind_ = Kind::Image; }
  double width() const override { return w_; }
  double height() const override { return h_; }
  void setSize(double w, double h) { w_ = w, h_ = h; }
  // Multiplies the picture's colours (a tint); white leaves it unchanged.
  void setFillColor(Color c) { tint = c; }
  Color tint{255, 255, 255, 255};
  BlendMode blendMode = BlendMode::Normal;
  const TexturePtr& texture() const { return texture_; }
  FrameRect source() const { return source_; }
  bool containsLocal(Vec2 p) const override;

 protected:
  friend class Stage;
  TexturePtr texture_;
  FrameRect source_;  // base pixels on the texture; w == 0 means the whole file
  double w_ = 0, h_ = 0;
};

enum class LoopDirection { Forward, Bounce };

struct SpriteSequence {
  std::string name;
  int start = 1, count = 1;   // frames start .. start+count-1, unless `frames` is set
  std::vector<int> frames;    // explicit frame list (1-based)
  double timeMs = 1000;       // one pass
  int loopCount = 0;          // 0: for ever
  LoopDirection direction = LoopDirection::Forward;
};

// An image that plays named sequences of an image sheet's frames.
class Sprite : public Image {
 public:
  Sprite() { kind_ = Kind::Sprite; }
  void setSequence(const std::string& name);
  void play();
  void pause();
  // Shows frame `index` (1-based) of the current sequence.
  void setFrame(int index);
  bool isPlaying() const { return playing_; }
  int frame() const { return frameIndex_; }            // index within the sequence
  int sheetFrame() const;                              // frame number on the sheet
  bool hasEnded() const { return ended_; }
  const std::string& sequence() const { return sequences_[current_].name; }
  // Called once when a sequence with a finite loop count has played out.
  std::function<void()> onSequenceEnd;
  void advance(double ms);

 private:
  friend class Stage;
  void showFrame();
  std::vector<int> frameList() const;
  SheetPtr sheet_;
  std::vector<SpriteSequence> sequences_;
  std::size_t current_ = 0;
  int frameIndex_ = 1;
  double elapsed_ = 0;
  bool playing_ = false;
  bool ended_ = false;
};

// Rectangles, circles and lines: fill, outline and width.
class Shape : public DisplayObject {
 public:
  Color fill{255, 255, 255, 255};
  bool hasFill = true;
  Color stroke{0, 0, 0, 255};
  double strokeWidth = 0;
  BlendMode blendMode = BlendMode::Normal;
  void setFillColor(Color c) { fill = c, hasFill = true; }
  void setStrokeColor(Color c) { stroke = c; }
};

class Rect : public Shape {
 public:
  Rect() { kind_ = Kind::Rect; }
  double w = 0, h = 0;
  double width() const override { return w; }
  double height() const override { return h; }
};

class Circle : public Shape {
 public:
  Circle() { kind_ = Kind::Circle; }
  double radius = 0;
  double width() const override { return radius * 2; }
  double height() const override { return radius * 2; }
  bool containsLocal(Vec2 p) const override;
};

// A polyline through points in local units (relative to x, y). Its
// triangles are kept between frames while nothing about it changes, so a
// long crayon stroke costs little to draw again.
class Line : public Shape {
 public:
  Line() { anchor_ = Anchor::topLeft(); kind_ = Kind::Line; hasFill = false; strokeWidth = 1; }
  const std::vector<Vec2>& points() const { return points_; }
  // Adds a point given in the parent's units.
  void append(double px, double py) { points_.push_back({px - x, py - y}), ++version_; }
  void setPoints(std::vector<Vec2> local) { points_ = std::move(local), ++version_, ++reshaped_; }
  // Keeps the first n points.
  void truncate(std::size_t n) {
    if (n < points_.size()) points_.resize(n), ++version_, ++reshaped_;
  }
  std::uint64_t version() const { return version_; }
  bool containsLocal(Vec2) const override { return false; }
  Bounds stageBounds() const override;

 private:
  friend class Stage;
  std::vector<Vec2> points_;
  std::uint64_t version_ = 0;
  std::uint64_t reshaped_ = 0;  // changes other than appending
  // Triangles of the last drawing and what they were made from.
  struct Cache {
    std::vector<Vertex> vertices;
    std::uint64_t version = ~0ull;
    std::uint64_t reshaped = ~0ull;
    std::size_t points = 0;
    Affine world;
    double alpha = -1, width = -1;
    Color color;
  };
  mutable Cache cache_;
};

class Text : public DisplayObject {
 public:
  Text() { kind_ = Kind::Text; }
  void setText(const std::string& t);
  const std::string& text() const { return text_; }
  // Lowers the font size until the text is at most `maxWidth` wide; never
  // grows it. Keeps the position, so a centred text stays centred.
  void shrinkToWidth(double maxWidth);
  const TextStyle& style() const { return style_; }
  Color color{255, 255, 255, 255};
  void setFillColor(Color c) { color = c; }
  double width() const override { return metrics_.width; }
  double height() const override { return metrics_.height; }
  // The ink's box in local units (the whole box when the font cannot tell).
  struct Ink {
    double left, top, right, bottom;
  };
  Ink ink() const {
    if (!metrics_.hasInk()) return {0, 0, metrics_.width, metrics_.height};
    return {metrics_.inkLeft, metrics_.inkTop, metrics_.inkRight, metrics_.inkBottom};
  }
  BlendMode blendMode = BlendMode::Normal;

 private:
  friend class Stage;
  std::string text_;
  TextStyle style_;
  TextMetrics metrics_;
};

}  // namespace cb
