// Letter v: flowers grow out of three vases, one more with every touch.
#include <deque>

#include "layout/letter_v_layout.h"
#include "scenes/letters/letter_frame.h"

namespace cb::scenes::letters {
namespace {

using layout::kFlowers;
using layout::kVases;

// A vase keeps its newest flowers; past this many the oldest goes, so a
// child who plays for an hour keeps a vase full rather than an endless pile.
constexpr std::size_t kMaxFlowersPerVase = 30;

class VaseGame : public LetterGame {
 public:
  void build(LetterFrame& frame) override {
    frame_ = &frame;
    flowers_ = frame.stage().newGroup(frame.gameLayer());
    flowers_->name = "flowers";
    sheet_ = frame.stage().newImageSheet(layout::kFlowerSheet, frameRects(kFlowers));
    for (int i = 0; i < 3; ++i) buildVase(i);
  }

 private:
  void buildVase(int index) {
    const auto& v = kVases[index];
    auto vase = frame_->stage().newImage(frame_->foreground(), v.path, v.w, v.h);
    vase->setAnchor(Anchor::bottomCenter());
    vase->setPosition(v.x, v.y);
    vase->name = "vase " + std::to_string(index + 1);
    vase->onTouch([this, index](const TouchEvent& e) {
      if (e.phase == TouchPhase::Ended) growFlower(index);
      return true;
    });
  }

  void growFlower(int index) {
    Dice& dice = frame_->engine().dice();
    int f = dice.between(1, 24), a = dice.between(1, layout::kFlowerNudgeX),
        b = dice.between(1, layout::kFlowerNudgeY);
    const auto& v = kVases[index];
    const auto& frame = kFlowers[f - 1];
    double top = layout::kStageHeight - v.h;
    auto flower = frame_->stage().newImageFromSheet(flowers_, sheet_, f, frame.w, frame.h);
    flower->setAnchor(Anchor::bottomCenter());
    flower->setPosition(v.x + frame.offset + a, top + layout::kFlowerDepth - b);
    flower->name = "flower";
    auto& grown = grown_[index];
    grown.push_back(flower);
    if (grown.size() > kMaxFlowersPerVase) {
      if (grown.front()) grown.front()->removeSelf();
      grown.pop_front();
    }
  }

  LetterFrame* frame_ = nullptr;
  Ref<Group> flowers_;
  SheetPtr sheet_;
  std::deque<Ref<Image>> grown_[3];
};

}  // namespace

std::unique_ptr<LetterGame> makeVaseGame() { return std::make_unique<VaseGame>(); }

}  // namespace cb::scenes::letters
