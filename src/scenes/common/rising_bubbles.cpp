/*
 * Spawns sheet pictures under the parent passed to build, which has to run before add has any
 * effect, and lifts them on each step until they pass goneY.
 */
#include "scenes/common/rising_bubbles.h"

#include "layout/bubbles_layout.h"

namespace cb::scenes {

void RisingBubbles::build(Stage& stage, Ref<Group> parent, const BubbleRise& rise) {
  const auto& s = layout::kBubblesSheet;
  stage_ = &stage;
  parent_ = std::move(parent);
  rise_ = rise;
  sheet_ = stage.newImageSheet(s.path, s.frameWidth, s.frameHeight, s.frames());
}

void RisingBubbles::add(Dice& dice) {
  if (!stage_) return;
  const auto& s = layout::kBubblesSheet;
  auto bubble = stage_->newImageFromSheet(parent_, sheet_, dice.between(1, s.frames()), s.frameWidth, s.frameHeight);
  bubble->name = "bubble";
  bubble->setPosition(dice.between(rise_.minX, rise_.maxX), rise_.startY);
  bubbles_.push_back({bubble, double(dice.between(1, 2))});
}

void RisingBubbles::step() {
  for (auto& b : bubbles_) {
    if (!b.image) continue;
    b.image->y -= b.speed;
    b.image->rotation += rise_.turn;
    if (b.image->y < rise_.goneY) b.image->removeSelf();
  }
  // A Ref tests false once its picture is removed, so entries are dropped here, after the loop has
  // finished walking the vector.
  std::erase_if(bubbles_, [](const Bubble& b) { return !b.image; });
}

}  // namespace cb::scenes
