// One scene at a time: clean before removal, switches after the handler,
// and nothing of a scene running after its clean.
#include <gtest/gtest.h>

#include "platform/engine_fixture.h"

namespace cb::test {
namespace {

// Drives the scene manager with a scene that logs its create, tap and clean, and counts callbacks
// that run after its clean. The fixture registers two ids, both building a Busy that writes to the
// one shared Journal, so the order of events across a switch can be compared as a single list. A
// gotoScene call is a request: the tests let a frame or a tap finish before they look for its
// result.
struct Journal {
  std::vector<std::string> events;
  int lateCalls = 0;
};

// A scene that starts every kind of callback and notes when they run.
class Busy : public Scene {
 public:
  Busy(Engine& e, Journal& j, std::string name) : engine_(e), journal_(j), name_(std::move(name)) {}
  Ref<Group> create(Scope& scope) override {
    scope_ = &scope;
    journal_.events.push_back(name_ + " create");
    root_ = engine_.stage().newGroup();
    auto box = engine_.stage().newRect(root_, 100, 100, 50, 50);
    box->name = name_ + " box";
    box->onTap([this](const TapEvent&) {
      engine_.scenes().gotoScene("other");
      // Logged after the request, so the entry shows that the current id has not changed while the
      // handler is still running.
      journal_.events.push_back(name_ + " tap handled, still " + engine_.scenes().currentId());
      return true;
    });
    // Shared by the timers, the frame callback, the tween's end and the global touch; a call
    // counts as late once clean() has set cleaned_.
    auto note = [this] {
      if (cleaned_) ++journal_.lateCalls;
    };
    scope.timer(150, note);
    scope.timer(10, note, 0);
    scope.onFrame(note);
    scope.tween(box, {.x = 400}, 1000, note);
    scope.onGlobalTouch([note](const TouchEvent&) {
      note();
      return false;
    });
    // A picture made at the top level and never placed goes with the scene.
    auto loose = engine_.stage().newRect({}, 10, 10, 5, 5);
    loose->name = name_ + " loose";
    return root_;
  }
  void clean() override {
    journal_.events.push_back(name_ + " clean");
    cleaned_ = true;
  }

 private:
  Engine& engine_;
  Journal& journal_;
  std::string name_;
  Scope* scope_ = nullptr;
  Ref<Group> root_;
  bool cleaned_ = false;
};

class SceneManagerTest : public ::testing::Test {
 protected:
  Journal j;  // outlives the engine, whose end cleans the last scene
  EngineFixture f;
  void SetUp() override {
    for (const char* id : {"first", "other"})
      f.engine().scenes().registerScene(id, [this, id] { return std::make_unique<Busy>(f.engine(), j, id); });
  }
  Ref<DisplayObject> find(const std::string& name) {
    std::function<Ref<DisplayObject>(const Group&)> walk = [&](const Group& g) -> Ref<DisplayObject> {
      for (const auto& c : g.children()) {
        if (c->name == name) return c->ref();
        if (c->kind() == Kind::Group)
          if (auto r = walk(static_cast<const Group&>(*c))) return r;
      }
      return {};
    };
    return walk(*f.stage().root());
  }
  Vec2 centre(const std::string& name) {
    auto b = find(name)->stageBounds();
    return {(b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2};
  }
  void tapOn(const std::string& name) {
    Vec2 at = centre(name);
    f.tap(at.x, at.y);
  }
};

TEST_F(SceneManagerTest, SwitchHappensAfterTheHandlerWithCleanBeforeTheNewScene) {
  f.engine().scenes().gotoScene("first");
  f.frames(10);  // past the new scene's first 300 ms
  tapOn("first box");
  EXPECT_EQ(j.events, (std::vector<std::string>{"first create", "first tap handled, still first", "first clean",
                                                "other create"}));
  EXPECT_EQ(f.engine().scenes().currentId(), "other");
  EXPECT_FALSE(find("first box").valid());
  EXPECT_FALSE(find("first loose").valid());
  EXPECT_TRUE(find("other box").valid());
}

TEST_F(SceneManagerTest, NothingOfASceneRunsAfterItsCleanEvenWhenLeftAtOnce) {
  f.engine().scenes().gotoScene("first");
  f.frame();
  f.engine().scenes().gotoScene("other");  // left within its first frame
  f.frame();
  // Even steps begin a touch and odd ones end it, 30 pairs in all. The point lies well below the
  // boxes, whose tween changes only x, so no tap asks for another switch.
  for (int i = 0; i < 60; ++i) f.touch(i % 2 ? TouchPhase::Ended : TouchPhase::Began, 300, 300);
  EXPECT_EQ(j.lateCalls, 0);
  EXPECT_EQ(f.stage().staleRefUses(), 0);
}

// A child's double tap: the second tap and a finger still down from the
// old scene never reach the scene the first tap opened.
TEST_F(SceneManagerTest, TouchesFromBeforeASwitchAndInItsFirst300MsReachNothing) {
  f.engine().scenes().gotoScene("first");
  f.frames(10);
  tapOn("first box");  // first -> other, switched at the end of this frame
  ASSERT_EQ(f.engine().scenes().currentId(), "other");
  f.frames(2);
  tapOn("other box");  // 100 ms later: a second tap on the box
  f.frames(2);
  Vec2 at = centre("other box");
  f.touch(TouchPhase::Began, at.x, at.y);  // 200 ms: still in the guard
  f.frames(5);
  f.touch(TouchPhase::Ended, at.x, at.y);  // 400 ms: the touch it began is never taken
  EXPECT_EQ(j.events.size(), 4u);
  // After the guard a tap works, and a finger held over a switch does not:
  // it began in "other", and lifted over the new scene's box it asks for
  // nothing.
  f.frames(10);
  at = centre("other box");
  f.touch(TouchPhase::Began, at.x, at.y, 0);
  f.engine().scenes().gotoScene("first");
  f.frames(12);
  at = centre("first box");
  f.touch(TouchPhase::Moved, at.x, at.y, 0);
  f.touch(TouchPhase::Ended, at.x, at.y, 0);
  f.frames(1);
  EXPECT_EQ(f.engine().scenes().currentId(), "first");
  EXPECT_EQ(f.input().activeTouches(), 0u);
  tapOn("first box");
  EXPECT_EQ(f.engine().scenes().currentId(), "other");
}

TEST_F(SceneManagerTest, TheLastRequestOfAFrameWinsAndUnknownIdsAreRefused) {
  f.engine().scenes().gotoScene("first");
  f.engine().scenes().gotoScene("other");
  f.frame();
  // The overridden request leaves no trace: "first" is neither created nor cleaned.
  EXPECT_EQ(j.events, (std::vector<std::string>{"other create"}));
  f.engine().scenes().gotoScene("nowhere");
  f.frame();
  EXPECT_EQ(f.engine().scenes().currentId(), "other");
}

}  // namespace
}  // namespace cb::test
