// Letter z: a herd of zebras. A finger over a zebra makes it grow; letting
// go sends it away; when the last has gone the whole herd comes back.
#include <algorithm>

#include "layout/letter_z_layout.h"
#include "scenes/letters/letter_frame.h"

namespace cb::scenes::letters {
namespace {

using namespace layout;

constexpr double kGrownScale = 1.6;
// A zebra is under the finger within a quarter of its width to either
// side and this far above or below.
constexpr double kReachY = 30;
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

  // Zebras under the finger grow, the others shrink back; the frontmost
  // under it is remembered until the finger finds another.
  void growUnder(double x, double y) {
    Ref<Image> front;
    std::size_t frontIndex = 0;
    for (auto& zebra : herd_) {
      bool under = std::abs(zebra->x - x) <= zebra->width() / 4 && std::abs(zebra->y - y) <= kReachY;
      zebra->setScale(under ? kGrownScale : 1, under ? kGrownScale : 1);
      if (!under) continue;
      std::size_t index = indexInLayer(zebra);
      if (!front || index > frontIndex) front = zebra, frontIndex = index;
    }
    if (front) remembered_ = front;
  }

  std::size_t indexInLayer(const Ref<Image>& zebra) const {
    const auto& kids = herdLayer_->children();
    for (std::size_t i = 0; i < kids.size(); ++i)
      if (kids[i].get() == zebra.get()) return i;
    return 0;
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
