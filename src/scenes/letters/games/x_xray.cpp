// Letter x: an x-ray window dragged over the pets' room shows their bones,
// and hums while a bone is in it.
#include <algorithm>
#include <vector>

#include "layout/letter_x_layout.h"
#include "scenes/letters/letter_frame.h"

namespace cb::scenes::letters {
namespace {

using namespace layout;

constexpr const char* kHumSound = "audio/letters/letterX/hum.mp3";
// A tap on the window still hums for a moment after the finger lifts.
constexpr double kHumTailMs = 300;

struct Box {
  double x0, y0, x1, y1;
};

class XRayGame : public LetterGame {
 public:
  void build(LetterFrame& frame) override {
    frame_ = &frame;
    auto& stage = frame.stage();
    // The window may be dragged under the caption: touches reach it there.
    frame.captionText()->tapLetsTouchesThrough = true;
    xray_ = stage.newImage(frame.gameLayer(), kXRayPicture.path, kXRayPicture.w, kXRayPicture.h, kXRayPicture.cx,
                           kXRayPicture.cy);
    xray_->name = "xray";
    Mask mask = stage.newMask(kXRayMask.path, kXRayMask.w, kXRayMask.h);
    mask.x = kXRayStartX;
    mask.y = kXRayStartY;
    // Only the window takes touches: elsewhere the room lies open.
    mask.hitTestMasked = true;
    xray_->setMask(mask);
    xray_->onTouch([this](const TouchEvent& e) { return onDrag(e); });
    box_ = stage.newImage(frame.gameLayer(), kXRayBox.path, kXRayBox.w, kXRayBox.h);
    box_->name = "xray box";
    hum_ = frame.scope().loadSound(kHumSound);
    followMask();
  }

  void stop() override {
    frame_->scope().cancel(humTail_);
    stopHum();
  }
  void clean() override { frame_->scope().disposeSound(hum_); }

 private:
  bool onDrag(const TouchEvent& e) {
    Mask* mask = xray_->mask();
    switch (e.phase) {
      case TouchPhase::Began:
        frame_->engine().input().setFocus(xray_, e.id);
        dragging_ = true;
        grabX_ = e.x - mask->x;
        grabY_ = e.y - mask->y;
        frame_->scope().cancel(humTail_);
        updateHum();
        break;
      case TouchPhase::Moved:
        if (!dragging_) break;  // a touch that began elsewhere and slid on
        place(e.x - grabX_, e.y - grabY_);
        updateHum();
        break;
      case TouchPhase::Ended:
      case TouchPhase::Cancelled:
        if (dragging_) frame_->engine().input().setFocus({}, e.id);
        dragging_ = false;
        if (humChannel_) humTail_ = frame_->scope().timer(kHumTailMs, [this] {
          humTail_ = {};
          stopHum();
        });
        break;
    }
    return true;
  }

  // The window and its box stay whole inside the room and off the glyphs
  // and the buttons, which would otherwise take the touches meant for it.
  void place(double offsetX, double offsetY) {
    const double hw = kXRayBox.w / 2, hh = kXRayBox.h / 2;
    double cx = kXRayPicture.cx + offsetX, cy = kXRayPicture.cy + offsetY;
    auto clampToRoom = [&] {
      cx = std::clamp(cx, hw, kXRayPicture.w - hw);
      cy = std::clamp(cy, hh, kXRayPicture.h - hh);
    };
    clampToRoom();
    for (int pass = 0; pass < 2; ++pass) {
      for (const Box& k : keepOut()) {
        // The centre may not come within half a window of the object.
        double x0 = k.x0 - hw, x1 = k.x1 + hw, y0 = k.y0 - hh, y1 = k.y1 + hh;
        if (cx <= x0 || cx >= x1 || cy <= y0 || cy >= y1) continue;
        // Out by the shortest way that stays in the room.
        struct Way {
          double distance, x, y;
        };
        Way ways[4] = {{x1 - cx, x1, cy}, {y1 - cy, cx, y1}, {cx - x0, x0, cy}, {cy - y0, cx, y0}};
        const Way* best = nullptr;
        for (const Way& w : ways) {
          bool inRoom = w.x >= hw && w.x <= kXRayPicture.w - hw && w.y >= hh && w.y <= kXRayPicture.h - hh;
          if (inRoom && (!best || w.distance < best->distance)) best = &w;
        }
        if (best) cx = best->x, cy = best->y;
      }
      clampToRoom();
    }
    Mask* mask = xray_->mask();
    mask->x = cx - kXRayPicture.cx;
    mask->y = cy - kXRayPicture.cy;
    followMask();
  }

  std::vector<Box> keepOut() const {
    std::vector<Box> out;
    auto add = [&out](const Ref<DisplayObject>& o) {
      if (!o) return;
      auto b = o->stageBounds();
      if (!b.empty()) out.push_back({b.xMin, b.yMin, b.xMax, b.yMax});
    };
    add(frame_->upperPicture());
    add(frame_->lowerPicture());
    for (const auto& c : frame_->foreground()->children())
      if (c->name == "back" || c->name == "next") add(c->ref<DisplayObject>());
    return out;
  }

  // The box stays centred on the window.
  void followMask() {
    const Mask* mask = xray_->mask();
    box_->setPosition(kXRayPicture.cx + mask->x, kXRayPicture.cy + mask->y);
  }

  // Whether a pet, and so its bones, lies in the window.
  bool boneShows() const {
    const Mask* mask = xray_->mask();
    double cx = kXRayPicture.cx + mask->x, cy = kXRayPicture.cy + mask->y;
    for (const Pet& pet : kRoomPets) {
      double reachX = kXRayMask.w / 2 + pet.size / 2, reachY = kXRayMask.h / 2 + pet.size / 2;
      if (std::abs(pet.cx - cx) < reachX && std::abs(pet.cy - cy) < reachY) return true;
    }
    return false;
  }

  void updateHum() {
    bool bone = boneShows();
    if (bone && !humChannel_) {
      humChannel_ = frame_->scope().play(hum_, 0, -1);
    } else if (!bone) {
      stopHum();
    }
  }

  void stopHum() {
    if (humChannel_) frame_->mixer().stop(humChannel_);
    humChannel_ = 0;
  }

  LetterFrame* frame_ = nullptr;
  Ref<Image> xray_, box_;
  bool dragging_ = false;
  double grabX_ = 0, grabY_ = 0;
  SoundId hum_ = 0;
  int humChannel_ = 0;
  TimerId humTail_;
};

}  // namespace

std::unique_ptr<LetterGame> makeXRayGame() { return std::make_unique<XRayGame>(); }

}  // namespace cb::scenes::letters
