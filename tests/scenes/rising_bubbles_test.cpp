// The bubbles letter d and number 7 share.
#include <gtest/gtest.h>

#include "layout/bubbles_layout.h"
#include "platform/engine_fixture.h"
#include "scenes/common/rising_bubbles.h"

namespace cb::test {
namespace {

TEST(RisingBubbles, EachDrawsPictureXAndSpeedThenRisesTurningUntilGone) {
  EngineFixture f;
  auto group = f.engine().stage().newGroup();
  scenes::RisingBubbles bubbles;
  bubbles.build(f.engine().stage(), group, {20, 460, 360, 80, 0.5});
  f.engine().dice().seed(9);
  bubbles.add(f.engine().dice());
  ASSERT_EQ(group->numChildren(), 1u);
  auto b = group->child(0);
  EXPECT_EQ(b->name, "bubble");
  // The same draws, in the same order: picture, x, speed.
  Dice same(9);
  int frame = same.between(1, layout::kBubblesSheet.frames());
  EXPECT_GE(frame, 1);
  EXPECT_DOUBLE_EQ(b->x, same.between(20, 460));
  EXPECT_DOUBLE_EQ(b->y, 360);
  double speed = same.between(1, 2);
  bubbles.step();
  EXPECT_DOUBLE_EQ(b->y, 360 - speed);
  EXPECT_DOUBLE_EQ(b->rotation, 0.5);
  // It goes on the step that takes it above y 80.
  int steps = 1;
  while (b.valid() && steps < 400) bubbles.step(), ++steps;
  EXPECT_FALSE(b.valid());
  EXPECT_EQ(steps, int(280 / speed) + 1);
  EXPECT_EQ(group->numChildren(), 0u);
}

}  // namespace
}  // namespace cb::test
