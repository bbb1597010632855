// Letter z: a herd of zebras. A finger on a zebra makes it grow; letting
// go sends it away; when the last has gone the whole herd comes back.
#include <algorithm>
#include <string>

#include "layout/letter_z_layout.h"
#include "scenes/letters/letter_frame.h"

namespace cb::scenes::letters {
namespace {

using namespace layout;

constexpr double kGrownScale = 1.6;
constexpr const char* kZebraSound = "audio/letters/letterZ/zebra.mp3";

class ZebraGame : public LetterGame {
 public:
  void build(LetterFrame& frame) override {
    frame_ = &frame;
    auto& stage = frame.stage();
    // The white page takes the touches (through the caption too, which
    // only listens for taps), so the zebras standing under it can be reached.
    frame.newBackgroundTouch([this](const TouchEvent& e) { return onPage(e); });
    frame.captionText()->tapLetsTouchesThrough = true;
    herdLayer_ = stage.newGroup(frame.gameLayer());
    herdLayer_->name = "herd";
    sheet_ = stage.newImageSheet(kZebraSheet, frameRects(kZebraFrames));
    sound_ = frame.scope().loadSound(kZebraSound);
    buildHerd();
  }

  void clean() override { frame_->scope().disposeSound(sound_); }

 private:
  // The 23 zebras, those lower on the screen in front.
  void buildHerd() {
    herd_.clear();
    for (const auto& z : kHerd) {
      const auto& f = kZebraFrames[z.frame - 1];
      auto zebra = frame_->stage().newImageFromSheet(herdLayer_, sheet_, z.frame, f.w, f.h);
      zebra->setPosition(z.x, z.y);
      zebra->name = "zebra";
      zebra->id = std::to_string(z.frame);
      herd_.push_back(zebra);
    }
    std::stable_sort(herd_.begin(), herd_.end(), [](const Ref<Image>& a, const Ref<Image>& b) { return a->y < b->y; });
    for (auto& zebra : herd_) zebra->toFront();
    remembered_.reset();
  }

  bool onPage(const TouchEvent& e) {
    if (e.phase == TouchPhase::Began || e.phase == TouchPhase::Moved) {
      growUnder(e.x, e.y);
    } else {
      sendAway();
      for (auto& zebra : herd_) zebra->setScale(1, 1);
    }
    return true;
  }

  // The frontmost zebra drawn under the finger grows and is remembered; the
  // others stand at their own size. Where it stands is judged at rest, so a
  // grown zebra does not swallow its neighbours. The caption keeps its own
  // touches (it says the letter's name), and over no zebra the remembered
  // one stays remembered.
  void growUnder(double x, double y) {
    Ref<Image> front;
    if (!onCaption(x, y)) {
      for (auto it = herd_.rbegin(); it != herd_.rend() && !front; ++it)
        if (drawnUnder(*it, x, y)) front = *it;
    }
    for (auto& zebra : herd_) {
      double s = zebra == front ? kGrownScale : 1;
      zebra->setScale(s, s);
    }
    if (front) remembered_ = front;
  }

  bool drawnUnder(const Ref<Image>& zebra, double x, double y) const {
    int frame = std::stoi(zebra->id);
    DrawnBox b = zebraDrawnBox(frame);
    double dx = x - zebra->x, dy = y - zebra->y;
    return dx >= b.left && dx <= b.right && dy >= b.top && dy <= b.bottom;
  }

  bool onCaption(double x, double y) const {
    auto caption = frame_->captionText();
    if (!caption) return false;
    auto b = caption->stageBounds();
    return x >= b.xMin && x <= b.xMax && y >= b.yMin && y <= b.yMax;
  }

  void sendAway() {
    auto it = std::find(herd_.begin(), herd_.end(), remembered_);
    if (!remembered_ || it == herd_.end()) return;
    herd_.erase(it);
    remembered_->removeSelf();
    remembered_.reset();
    if (herd_.empty()) buildHerd();
    frame_->scope().play(sound_);
  }

  LetterFrame* frame_ = nullptr;
  Ref<Group> herdLayer_;
  SheetPtr sheet_;
  std::vector<Ref<Image>> herd_;  // in stacking order
  Ref<Image> remembered_;
  SoundId sound_ = 0;
};

}  // namespace

std::unique_ptr<LetterGame> makeZebraGame() { return std::make_unique<ZebraGame>(); }

}  // namespace cb::scenes::letters
