// Multitouch: several fingers with their own ids while a scene has it on,
// one touch as id 0 otherwise, and the scope turning it off.
#include <gtest/gtest.h>

#include "platform/engine_fixture.h"
#include "platform/scene/scope.h"

namespace cb::test {
namespace {

struct Seen {
  std::vector<std::string> log;
  TouchHandler handler() {
    return [this](const TouchEvent& e) {
      log.push_back(std::string(phaseName(e.phase)) + ":" + std::to_string(e.id));
      return true;
    };
  }
};

TEST(Multitouch, EachFingerKeepsItsIdAndTheMouseIsZero) {
  EngineFixture f;
  Seen seen;
  auto pad = f.stage().newRect({}, 240, 160, 480, 320);
  pad->onTouch(seen.handler());
  Scope scope(f.engine());
  scope.setMultitouch(true);
  f.touch(TouchPhase::Began, 100, 100, 0);
  f.touch(TouchPhase::Began, 200, 100, 3);
  f.touch(TouchPhase::Began, 300, 100, 7);
  f.touch(TouchPhase::Moved, 210, 110, 3);
  f.touch(TouchPhase::Ended, 210, 110, 3);
  f.touch(TouchPhase::Moved, 310, 110, 7);
  EXPECT_EQ(seen.log, (std::vector<std::string>{"began:0", "began:3", "began:7", "moved:3", "ended:3", "moved:7"}));
  EXPECT_EQ(f.input().activeTouches(), 2u);
}

TEST(Multitouch, ClosingTheScopeTurnsItOffAndKeepsOnlyTheOldestFinger) {
  EngineFixture f;
  Seen seen;
  auto pad = f.stage().newRect({}, 240, 160, 480, 320);
  pad->onTouch(seen.handler());
  {
    Scope scope(f.engine());
    scope.setMultitouch(true);
    EXPECT_TRUE(f.input().multitouch());
    f.touch(TouchPhase::Began, 100, 100, 5);
    f.touch(TouchPhase::Began, 200, 100, 2);
    scope.close();
    EXPECT_FALSE(f.input().multitouch());
    // A closed scope switches nothing on.
    scope.setMultitouch(true);
    EXPECT_FALSE(f.input().multitouch());
  }
  seen.log.clear();
  // Finger 5 began first: it carries on as id 0; finger 2 is no longer followed.
  f.touch(TouchPhase::Moved, 110, 100, 5);
  f.touch(TouchPhase::Moved, 210, 100, 2);
  f.touch(TouchPhase::Ended, 210, 100, 2);
  f.touch(TouchPhase::Began, 300, 100, 4);  // a second finger while one is down
  f.touch(TouchPhase::Ended, 110, 100, 5);
  EXPECT_EQ(seen.log, (std::vector<std::string>{"moved:0", "ended:0"}));
  EXPECT_EQ(f.input().activeTouches(), 0u);
}

TEST(Multitouch, FocusInSingleTouchTakesTheEventIdWhateverTheFingersOwnId) {
  EngineFixture f;
  Seen seen;
  auto pad = f.stage().newRect({}, 100, 100, 50, 50);
  auto other = f.stage().newRect({}, 300, 100, 50, 50);
  other->onTouch(seen.handler());
  pad->onTouch([&](const TouchEvent& e) {
    seen.log.push_back(std::string("pad:") + phaseName(e.phase));
    if (e.phase == TouchPhase::Began) f.input().setFocus(pad, e.id);
    return true;
  });
  // A touch screen's finger 9, with multitouch off, reaches the scene as id 0.
  f.touch(TouchPhase::Began, 100, 100, 9);
  f.touch(TouchPhase::Moved, 300, 100, 9);
  f.touch(TouchPhase::Ended, 300, 100, 9);
  EXPECT_EQ(seen.log, (std::vector<std::string>{"pad:began", "pad:moved", "pad:ended"}));
  // With multitouch on, focus follows one finger and leaves the others alone.
  f.input().setMultitouch(true);
  seen.log.clear();
  f.touch(TouchPhase::Began, 100, 100, 1);
  f.touch(TouchPhase::Began, 300, 100, 2);
  f.touch(TouchPhase::Moved, 300, 110, 1);
  f.touch(TouchPhase::Moved, 300, 110, 2);
  EXPECT_EQ(seen.log, (std::vector<std::string>{"pad:began", "began:2", "pad:moved", "moved:2"}));
}

}  // namespace
}  // namespace cb::test
