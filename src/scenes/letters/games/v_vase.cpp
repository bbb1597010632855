// Letter v: flowers grow out of three vases, one more with every touch.
// A flower that would reach the caption, the next button or the top of the
// stage grows smaller instead, so every flower is seen whole.
#include <algorithm>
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
constexpr double kClearance = 2;  // between a flower's top and what lies above it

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
    double x = v.x + frame.offset + a, bottom = top + layout::kFlowerDepth - b;
    flower->setPosition(x, bottom);
    double room = bottom - ceilingOver(x - frame.w / 2.0, x + frame.w / 2.0);
    if (room < frame.h) {
      double s = std::max(room, 1.0) / frame.h;
      flower->setScale(s, s);
    }
    flower->name = "flower";
    auto& grown = grown_[index];
    grown.push_back(flower);
    if (grown.size() > kMaxFlowersPerVase) {
      if (grown.front()) grown.front()->removeSelf();
      grown.pop_front();
    }
  }

  // The lowest edge, above a flower spanning x0 to x1, of the caption and the
  // next button; the stage's top where neither lies over it.
  double ceilingOver(double x0, double x1) const {
    double ceiling = 0;
    for (const auto& c : frame_->foreground()->children()) {
      if (c->name != "caption" && c->name != "next" && c->name != "next label") continue;
      auto b = c->stageBounds();
      if (b.empty() || b.xMax < x0 || b.xMin > x1) continue;
      ceiling = std::max(ceiling, b.yMax + kClearance);
    }
    return ceiling;
  }

  LetterFrame* frame_ = nullptr;
  Ref<Group> flowers_;
  SheetPtr sheet_;
  std::deque<Ref<Image>> grown_[3];
};

}  // namespace

std::unique_ptr<LetterGame> makeVaseGame() { return std::make_unique<VaseGame>(); }

}  // namespace cb::scenes::letters
