#pragma once
// The stage: owner of every display object, creator of new ones, hit
// tester and renderer of the tree.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/display.h"
#include "platform/display/resources.h"

namespace cb {

class Console;

class Stage {
 public:
  Stage(Resources& resources, Console& console);
  ~Stage();
  Stage(const Stage&) = delete;
  Stage& operator=(const Stage&) = delete;

  // The top of the tree. Objects made without a parent go here.
  Ref<Group> root() const { return root_; }

  // Creation. `parent` may be empty: the object goes to the top level.
  Ref<Group> newGroup(Ref<Group> parent = {});
  // A picture file shown at w x h stage units, centred at (x, y).
  Ref<Image> newImage(Ref<Group> parent, const std::string& path, double w, double h,
                      double x = 0, double y = 0);
  SheetPtr newImageSheet(const std::string& path, int frameW, int frameH, int count);
  SheetPtr newImageSheet(const std::string& path, std::vector<FrameRect> frames);
  // One frame (1-based) of a sheet, shown at w x h.
  Ref<Image> newImageFromSheet(Ref<Group> parent, const SheetPtr& sheet, int frame, double w,
                               double h);
  // Frames are shown at their base pixel size, one pixel per stage unit.
  Ref<Sprite> newSprite(Ref<Group> parent, const SheetPtr& sheet,
                        std::vector<SpriteSequence> sequences);
  Ref<Rect> newRect(Ref<Group> parent, double x, double y, double w, double h);
  Ref<Circle> newCircle(Ref<Group> parent, double x, double y, double radius);
  Ref<Line> newLine(Ref<Group> parent, double x1, double y1, double x2, double y2);
  Ref<Text> newText(Ref<Group> parent, const std::string& text, double x, double y,
                    const std::string& font, double size);
  TexturePtr loadTexture(const std::string& path) { return resources_.loadTexture(path); }
  Mask newMask(const std::string& path, double w, double h);

  // Objects under a stage point, topmost first; a group follows its hit
  // children. Only objects that take touches are listed.
  std::vector<Ref<DisplayObject>> hitTest(Vec2 stagePoint) const;

  void render(Renderer& renderer);
  // Corners (stage units) of every visible object that takes touches or
  // taps, for drawing hit areas over a screenshot.
  std::vector<std::array<Vec2, 4>> hitAreaOutlines() const;
  // The same with the object each outline belongs to, topmost last.
  struct HitArea {
    Ref<DisplayObject> object;
    std::array<Vec2, 4> corners;
  };
  std::vector<HitArea> hitAreas() const;
  // Advances every playing sprite.
  void advanceSprites(double ms);
  // Frees what was removed during the frame.
  void sweep();

  Resources& resources() { return resources_; }
  Console& console() { return console_; }
  long staleRefUses() const { return staleRefUses_; }
  std::size_t liveObjects() const { return live_; }

  // Internals used by Ref and DisplayObject.
  DisplayObject* lookup(std::uint32_t slot, std::uint32_t generation) const {
    if (slot >= slots_.size()) return nullptr;
    const Slot& s = slots_[slot];
    return s.generation == generation ? s.object : nullptr;
  }
  void noteStaleRef();
  void retire(std::unique_ptr<DisplayObject> subtree);

 private:
  struct Slot {
    DisplayObject* object = nullptr;
    std::uint32_t generation = 1;
  };
  template <class T>
  Ref<T> adopt(std::unique_ptr<T> object, Ref<Group> parent);
  void invalidate(DisplayObject* object);
  bool hitTestInto(const DisplayObject& o, const Affine& parentWorld, Vec2 p,
                   std::vector<Ref<DisplayObject>>& out) const;
  void collectOutlines(const DisplayObject& o, const Affine& parentWorld, std::vector<HitArea>& out) const;
  void renderObject(Renderer& r, const DisplayObject& o, const Affine& parentWorld,
                    double parentAlpha);

  Resources& resources_;
  Console& console_;
  std::vector<Slot> slots_;
  std::vector<std::uint32_t> freeSlots_;
  std::vector<std::unique_ptr<DisplayObject>> graveyard_;
  std::vector<Ref<Sprite>> sprites_;
  std::unique_ptr<Group> rootOwner_;
  Ref<Group> root_;
  std::vector<Vertex> scratch_;
  long staleRefUses_ = 0;
  std::size_t live_ = 0;
};

}  // namespace cb
