// Letter x: an x-ray window dragged over the pets' room shows their bones.
#include "layout/letter_x_layout.h"
#include "scenes/letters/letter_frame.h"

namespace cb::scenes::letters {
namespace {

using namespace layout;

class XRayGame : public LetterGame {
 public:
  void build(LetterFrame& frame) override {
    frame_ = &frame;
    auto& stage = frame.stage();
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
    followMask();
  }

 private:
  bool onDrag(const TouchEvent& e) {
    Mask* mask = xray_->mask();
    switch (e.phase) {
      case TouchPhase::Began:
        frame_->engine().input().setFocus(xray_, e.id);
        dragging_ = true;
        grabX_ = e.x - mask->x;
        grabY_ = e.y - mask->y;
        break;
      case TouchPhase::Moved:
        if (!dragging_) break;  // a touch that began elsewhere and slid on
        mask->x = e.x - grabX_;
        mask->y = e.y - grabY_;
        followMask();
        break;
      case TouchPhase::Ended:
      case TouchPhase::Cancelled:
        if (dragging_) frame_->engine().input().setFocus({}, e.id);
        dragging_ = false;
        break;
    }
    return true;
  }

  // The box stays centred on the window.
  void followMask() {
    const Mask* mask = xray_->mask();
    box_->setPosition(kXRayPicture.cx + mask->x, kXRayPicture.cy + mask->y);
  }

  LetterFrame* frame_ = nullptr;
  Ref<Image> xray_, box_;
  bool dragging_ = false;
  double grabX_ = 0, grabY_ = 0;
};

}  // namespace

std::unique_ptr<LetterGame> makeXRayGame() { return std::make_unique<XRayGame>(); }

}  // namespace cb::scenes::letters
