// The clock counts what a closed scope had to swallow: entries its scene
// left running, not the ones it cancelled or whose object went.
#include <gtest/gtest.h>

#include "platform/engine_fixture.h"

namespace cb::test {
namespace {

TEST(Clock, CountsLiveEntriesDroppedWhenTheirTokenCloses) {
  EngineFixture f;
  auto token = std::make_shared<LifetimeToken>();
  auto box = f.stage().newRect({}, 0, 0, 10, 10);
  int calls = 0;
  f.clock().addTimer(token, 5000, [&] { ++calls; });
  f.clock().addTween(token, box, {.x = 100}, 5000);
  f.clock().addFrameListener(token, [&] { ++calls; });
  TimerId cancelled = f.clock().addTimer(token, 5000, [&] { ++calls; });
  f.clock().cancel(cancelled);
  auto gone = f.stage().newRect({}, 0, 0, 10, 10);
  f.clock().addTween(token, gone, {.x = 100}, 5000);
  gone->removeSelf();
  f.frame();
  calls = 0;
  token->open = false;
  f.frames(2);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(f.clock().droppedAfterClose(), 3u);
}

}  // namespace
}  // namespace cb::test
