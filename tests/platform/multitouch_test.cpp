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
  f.touch(TouchPhase::Ended, 110, 100, 5);
  EXPECT_EQ(seen.log, (std::vector<std::string>{"moved:0", "ended:0"}));
  EXPECT_EQ(f.input().activeTouches(), 0u);
}

// A palm resting on the screen: the newest finger is the touch, and the held
// one lets go through whatever holds its focus, or what lies under it.
TEST(Multitouch, SingleTouchANewFingerTakesOverAndTheHeldOneIsCancelled) {
  EngineFixture f;
  Seen seen;
  std::vector<std::string> dragged;
  auto pad = f.stage().newRect({}, 240, 160, 480, 320);
  pad->onTouch(seen.handler());
  auto knob = f.stage().newRect({}, 50, 50, 40, 40);
  knob->onTouch([&](const TouchEvent& e) {
    dragged.push_back(phaseName(e.phase));
    if (e.phase == TouchPhase::Began) f.input().setFocus(knob, e.id);
    return true;
  });
  int taps = 0;
  auto button = f.stage().newRect({}, 400, 280, 40, 40);
  button->onTap([&](const TapEvent&) { return ++taps, true; });

  f.touch(TouchPhase::Began, 50, 50, 1);     // holds the knob
  f.touch(TouchPhase::Moved, 200, 200, 1);   // focus keeps it on the knob
  f.touch(TouchPhase::Began, 400, 280, 2);   // a second finger on the button
  EXPECT_EQ(dragged, (std::vector<std::string>{"began", "moved", "cancelled"}));
  f.touch(TouchPhase::Moved, 210, 210, 1);   // the first finger is no longer followed
  f.touch(TouchPhase::Ended, 400, 280, 2);
  EXPECT_EQ(taps, 1);
  EXPECT_EQ(dragged.size(), 3u);

  // Without focus the cancel goes to what lies under the held finger.
  seen.log.clear();
  f.touch(TouchPhase::Began, 300, 100, 3);
  f.touch(TouchPhase::Began, 310, 100, 4);
  f.touch(TouchPhase::Ended, 310, 100, 3);   // gone already: nothing
  EXPECT_EQ(seen.log, (std::vector<std::string>{"began:0", "cancelled:0", "began:0"}));
  EXPECT_EQ(f.input().activeTouches(), 1u);

  // With multitouch on a second finger leaves the first alone.
  f.touch(TouchPhase::Ended, 310, 100, 4);
  f.input().setMultitouch(true);
  seen.log.clear();
  f.touch(TouchPhase::Began, 300, 100, 3);
  f.touch(TouchPhase::Began, 310, 100, 4);
  EXPECT_EQ(seen.log, (std::vector<std::string>{"began:3", "began:4"}));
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
