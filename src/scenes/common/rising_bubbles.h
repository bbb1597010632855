#pragma once
// The bubbles of the sea scenes (letter d, number 7): each comes from below
// the stage at a random x with a random picture, rises 1
// or 2 units a frame (turning, if asked), and goes once above a set height.
#include <vector>

#include "platform/dice.h"
#include "platform/display/stage.h"

namespace cb::scenes {

struct BubbleRise {
  int minX, maxX;   // where along the bottom a bubble starts
  double startY;    // below the stage
  double goneY;     // removed once above this
  double turn = 0;  // degrees a frame
};

class RisingBubbles {
 public:
  // Loads the bubble pictures; bubbles go into `parent`.
  void build(Stage& stage, Ref<Group> parent, const BubbleRise& rise);
  // One more bubble: its picture, x and speed drawn from `dice`, in that order.
  void add(Dice& dice);
  // Moves every bubble one frame up and drops those gone.
  void step();

 private:
  struct Bubble {
    Ref<Image> image;
    double speed;
  };
  Stage* stage_ = nullptr;
  Ref<Group> parent_;
  SheetPtr sheet_;
  BubbleRise rise_{};
  std::vector<Bubble> bubbles_;
};

}  // namespace cb::scenes
