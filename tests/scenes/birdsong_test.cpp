// The birdsong the picture room and the outdoor letter scenes share.
#include <gtest/gtest.h>

#include <set>

#include "platform/engine_fixture.h"
#include "scenes/common/birdsong.h"

namespace cb::test {
namespace {

// Times keep the log's order, so neighbours can be subtracted. Paths are a set, so its size is the
// number of different recordings heard.
struct Calls {
  std::vector<double> times;
  std::set<std::string> paths;
};

// Reads the mixer's log from its beginning on each call, so counts add up over a test instead of
// starting again.
Calls callsOf(EngineFixture& f) {
  Calls c;
  for (const auto& r : f.mixer().log())
    if (r.op == "play" && r.path.find("audio/picture/bird") == 0) {
      c.times.push_back(r.timeMs);
      c.paths.insert(r.path);
    }
  return c;
}

TEST(Birdsong, FirstCallAfterItsDelayThenPausesWithinRangeUntilStopped) {
  EngineFixture f;
  // A fixed seed makes the run repeatable.
  f.engine().dice().seed(7);
  Scope scope(f.engine());
  scenes::Birdsong birds;
  birds.load(scope);
  double started = f.backend().nowMs();
  birds.start(200, 3400);
  f.frames(5);  // 167 ms
  EXPECT_TRUE(callsOf(f).times.empty());
  f.frames(3 * 30 * 60);  // three minutes
  auto calls = callsOf(f);
  ASSERT_GE(calls.times.size(), 2u);
  // Time moves in frames of about 33.3 ms, so a call may be logged up to one frame late, hence 34.
  EXPECT_NEAR(calls.times[0] - started, 200, 34);
  for (std::size_t i = 1; i < calls.times.size(); ++i) {
    double gap = calls.times[i] - calls.times[i - 1];
    EXPECT_GE(gap, 300 - 1) << i;
    EXPECT_LE(gap, 3400 + 34) << i;
  }
  EXPECT_EQ(calls.paths.size(), 5u);  // every one of the five birds sings
  birds.stop();
  // 300 frames are ten seconds, well beyond the longest pause of 3.4 s, so a call still pending
  // would show.
  f.frames(300);
  EXPECT_EQ(callsOf(f).times.size(), calls.times.size());
  birds.dispose();
  int disposed = 0;
  for (const auto& r : f.mixer().log()) disposed += r.op == "dispose";
  EXPECT_EQ(disposed, 5);
}

TEST(Birdsong, NothingSingsOnceItsScopeHasClosedOrWhenNeverLoaded) {
  EngineFixture f;
  {
    Scope scope(f.engine());
    scenes::Birdsong birds;
    birds.load(scope);
    birds.start(200, 3000);
    // Closes before the first delay of 200 ms has run out, so the pending first call must go with
    // the scope.
    scope.close();
    f.frames(200);
    birds.dispose();
  }
  scenes::Birdsong idle;
  idle.start(0, 3000);  // no scope: nothing to do, no crash
  idle.stop();
  idle.dispose();
  f.frames(30);
  EXPECT_TRUE(callsOf(f).times.empty());
}

}  // namespace
}  // namespace cb::test
