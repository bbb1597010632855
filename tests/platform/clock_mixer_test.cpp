// Timers, tweens and frame listeners in their fixed order, cancellation and
// scope closing; the mixer's channel rules.
#include <gtest/gtest.h>

#include "app/audio.h"
#include "platform/engine_fixture.h"

namespace cb::test {
namespace {

TEST(Clock, FrameStepsRunInOrderAndTimersFireOncePerFrame) {
  EngineFixture f;
  std::vector<std::string> order;
  auto box = f.stage().newRect({}, 0, 0, 10, 10);
  auto token = f.token();
  f.clock().addFrameListener(token, [&] { order.push_back("frame"); });
  f.clock().addTween(token, box, {.x = 100}, 0, [&] { order.push_back("tween"); });
  f.clock().addTimer(token, 0, [&] { order.push_back("timer"); });
  f.frame();
  EXPECT_EQ(order, (std::vector<std::string>{"timer", "tween", "frame"}));

  // A 10 ms repeating timer fires once per 33 ms frame, never twice.
  int fired = 0;
  f.clock().addTimer(token, 10, [&] { ++fired; }, 0);
  f.frames(3);
  EXPECT_EQ(fired, 3);
}

TEST(Clock, TweensMoveOverTimeAndCancelledOnesStop) {
  EngineFixture f;
  auto box = f.stage().newRect({}, 0, 0, 10, 10);
  bool done = false;
  f.clock().addTween(f.token(), box, {.x = 300, .rotation = -12}, 300, [&] { done = true; });
  f.frame();  // starts at t = 0
  f.frames(4);  // t = 133 ms
  EXPECT_NEAR(box->x, 300 * (4 * kFrameMs) / 300, 1e-6);
  f.frames(6);  // t = 333 ms: done
  EXPECT_TRUE(done);
  EXPECT_DOUBLE_EQ(box->x, 300);
  EXPECT_DOUBLE_EQ(box->rotation, -12);

  bool called = false;
  TweenId t = f.clock().addTween(f.token(), box, {.alpha = 0}, 100, [&] { called = true; });
  TimerId tm = f.clock().addTimer(f.token(), 50, [&] { called = true; });
  f.frame();
  f.clock().cancel(t);
  f.clock().cancel(tm);
  f.frames(10);
  EXPECT_FALSE(called);
  EXPECT_GT(box->alpha, 0.5);
}

TEST(Clock, NothingRunsAfterItsScopeClosesOrItsTargetGoes) {
  EngineFixture f;
  Scope scope(f.engine());
  int calls = 0;
  auto box = f.stage().newRect({}, 0, 0, 10, 10);
  scope.timer(10, [&] { ++calls; }, 0);
  scope.onFrame([&] { ++calls; });
  scope.tween(box, {.x = 50}, 500, [&] { ++calls; });
  // A listener that closes the scope stops the others in the same loop.
  scope.onFrame([&] { scope.close(); });
  scope.onFrame([&] { ++calls; });
  f.frame();
  int afterFirst = calls;
  f.frames(30);
  EXPECT_EQ(calls, afterFirst);
  scope.timer(0, [&] { ++calls; });  // registering on a closed scope does nothing
  f.frames(2);
  EXPECT_EQ(calls, afterFirst);
  EXPECT_EQ(f.clock().pendingTimers() + f.clock().runningTweens() + f.clock().frameListeners(), 0u);

  // A tween whose target is removed ends quietly, without its completion.
  bool completed = false;
  auto other = f.stage().newRect({}, 0, 0, 10, 10);
  f.clock().addTween(f.token(), other, {.y = 100}, 200, [&] { completed = true; });
  f.frame();
  other->removeSelf();
  f.frames(10);
  EXPECT_FALSE(completed);
}

class MixerTest : public ::testing::Test {
 protected:
  EngineFixture f;
  Mixer& m() { return f.engine().mixer(); }
  SoundId sound(const std::string& path, double ms) {
    f.mixer().setLength(path, ms);
    return m().load(path);
  }
};

TEST_F(MixerTest, FreeChannelsSkipReservedAndBusyOnes) {
  SoundId s = sound("audio/test/a.mp3", 1000);
  EXPECT_EQ(m().findFreeChannel(), 1);
  m().reserveChannels(1);
  EXPECT_EQ(m().findFreeChannel(), 2);
  EXPECT_EQ(m().play(s, 0, 0, {}), 2);
  EXPECT_EQ(m().play(s, 0, 0, {}), 3);
  EXPECT_EQ(m().play(s, 1, 0, {}), 1);  // a reserved channel plays when asked by number
  for (int c = 4; c <= kChannels; ++c) m().play(s, c, 0, {});
  EXPECT_EQ(m().findFreeChannel(), 0);
  EXPECT_EQ(m().play(s, 0, 0, {}), 0);  // no free channel: not heard
  EXPECT_EQ(m().play(0, 0, 0, {}), 0);  // a missing sound is never heard
}

TEST_F(MixerTest, SoundsPlayForTheirLengthLoopAndReportTheirEnd) {
  SoundId s = sound("audio/test/b.mp3", 100);
  std::vector<std::pair<int, bool>> done;
  m().play(s, 5, 1, [&](int c, bool completed) { done.push_back({c, completed}); });
  f.frames(4);  // 100 ms: the first pass ended, one loop left
  EXPECT_TRUE(m().isPlaying(5));
  f.frames(4);
  EXPECT_FALSE(m().isPlaying(5));
  ASSERT_EQ(done.size(), 1u);
  EXPECT_EQ(done[0], std::make_pair(5, true));

  m().play(s, 6, kLoopForever, [&](int c, bool completed) { done.push_back({c, completed}); });
  f.frames(60);
  EXPECT_EQ(m().playingPath(6), "audio/test/b.mp3");
  m().stopAll();
  f.frame();
  EXPECT_EQ(done.back(), std::make_pair(6, false));
}

TEST_F(MixerTest, VolumeAndStopActiveChannels) {
  SoundId s = sound("audio/test/c.mp3", 5000);
  m().setVolume(3, 0.3);
  EXPECT_DOUBLE_EQ(m().volume(3), 0.3);
  setFullVolume(m());
  for (int c = 1; c <= kChannels; ++c) EXPECT_DOUBLE_EQ(m().volume(c), 1);
  m().play(s, 2, 0, {});
  m().play(s, 32, 0, {});
  f.mixer().clearLog();
  stopActiveChannels(m());
  std::vector<int> stopped;
  for (const auto& r : f.mixer().log())
    if (r.op == "stop") stopped.push_back(r.channel);
  EXPECT_EQ(stopped, (std::vector<int>{2, 32}));  // only playing channels, in order
}

}  // namespace
}  // namespace cb::test
