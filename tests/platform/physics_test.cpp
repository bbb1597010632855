// Physics worlds on the headless engine: falling and resting, sensors and
// their contacts, removal inside a contact handler, the scene's end, and
// bodies that follow objects moved by hand.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/engine_fixture.h"
#include "platform/physics/physics.h"
#include "platform/scene/scope.h"

namespace cb::test {
namespace {

using physics::BodyDef;
using physics::BodyType;
using physics::Contact;
using physics::ContactPhase;
using physics::Shape;
using physics::World;

struct PhysicsFixture : EngineFixture {
  Scope scope{engine()};
  Ref<Rect> box(double x, double y, double w, double h) { return stage().newRect({}, x, y, w, h); }
};

TEST(Physics, DynamicBodyFallsAndComesToRestOnAStaticOne) {
  PhysicsFixture f;
  auto world = World::create(f.scope, {0, 10});
  auto ground = f.box(240, 300, 400, 20);
  auto crate = f.box(240, 100, 20, 20);
  ASSERT_TRUE(world->addBody(ground, {.type = BodyType::Static, .friction = 1}));
  ASSERT_TRUE(world->addBody(crate, {.type = BodyType::Dynamic}));
  f.frames(10);
  EXPECT_GT(crate->y, 100);  // falling
  f.frames(140);
  // The crate's bottom rests on the ground's top (290), within Box2D's skin.
  EXPECT_NEAR(crate->y + 10, 290, 1.0);
  EXPECT_NEAR(world->velocity(crate).y, 0, 1.0);
  EXPECT_NEAR(crate->x, 240, 0.5);
  EXPECT_EQ(ground->y, 300);  // static bodies are not moved
}

TEST(Physics, ScaleAndAnchorPlaceTheShapes) {
  // A ball on a ground made from a top-left anchored rectangle, with its own
  // world scale: it rests on the rectangle's top edge.
  PhysicsFixture f;
  auto world = World::create(f.scope, {0, 10}, 12);
  EXPECT_EQ(world->unitsPerMetre(), 12);
  auto ground = f.box(0, 238, 100, 10);
  ground->setAnchor(Anchor::topLeft());
  auto ball = f.stage().newCircle({}, 50, 200, 2);
  ASSERT_TRUE(world->addBody(ground, {.type = BodyType::Static}));
  ASSERT_TRUE(world->addBody(ball, {.shapes = {Shape::circle(2)}, .density = 100}));
  f.frames(120);
  EXPECT_NEAR(ball->y, 236, 0.6);
}

TEST(Physics, SensorReportsOneBeganPerOverlapNamingBoth) {
  PhysicsFixture f;
  auto world = World::create(f.scope, {0, 0});
  auto gate = f.box(200, 100, 10, 10);
  auto fish = f.box(100, 100, 20, 10);
  ASSERT_TRUE(world->addBody(gate, {.type = BodyType::Static, .sensor = true}));
  ASSERT_TRUE(world->addBody(fish, {.type = BodyType::Dynamic, .sensor = true}));
  std::vector<Contact> seen;
  world->onContact([&](const Contact& c) { seen.push_back(c); }, true);
  for (int i = 0; i < 40; ++i) {  // the fish swims through the gate and out
    fish->x += 7;
    f.frame();
  }
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].phase, ContactPhase::Began);
  EXPECT_TRUE(seen[0].sensor);
  EXPECT_TRUE(seen[0].involves(gate) && seen[0].involves(fish));
  EXPECT_TRUE(seen[0].other(gate) == Ref<DisplayObject>(fish));
  EXPECT_EQ(seen[1].phase, ContactPhase::Ended);
  EXPECT_EQ(gate->x, 200);
  EXPECT_EQ(fish->y, 100);  // sensors push nothing

  // Coming back through it is a second overlap.
  seen.clear();
  for (int i = 0; i < 40; ++i) {
    fish->x -= 7;
    f.frame();
  }
  EXPECT_EQ(std::count_if(seen.begin(), seen.end(),
                          [](const Contact& c) { return c.phase == ContactPhase::Began; }),
            1);
}

TEST(Physics, EndedContactsOnlyWhenAskedFor) {
  PhysicsFixture f;
  auto world = World::create(f.scope, {0, 0});
  auto a = f.box(100, 100, 10, 10), b = f.box(130, 100, 10, 10);
  world->addBody(a, {.type = BodyType::Static, .sensor = true});
  world->addBody(b, {.type = BodyType::Dynamic, .sensor = true});
  std::vector<ContactPhase> phases;
  world->onContact([&](const Contact& c) { phases.push_back(c.phase); });
  b->x = 100;
  f.frame();
  b->x = 300;
  f.frame();
  EXPECT_EQ(phases, std::vector<ContactPhase>{ContactPhase::Began});
}

TEST(Physics, HandlerRemovingBothObjectsLeavesNoBodyAndNoCrash) {
  PhysicsFixture f;
  auto world = World::create(f.scope, {0, 0});
  auto gate = f.box(200, 100, 10, 10);
  // Two fish arrive in the same step, so the second contact names an object
  // the first handler call already removed.
  auto fish1 = f.box(100, 100, 10, 10), fish2 = f.box(100, 100, 10, 10);
  for (auto o : {gate, fish1, fish2}) world->addBody(o, {.type = BodyType::Dynamic, .sensor = true});
  int calls = 0;
  world->onContact([&](const Contact& c) {
    ++calls;
    c.a->removeSelf();
    c.b->removeSelf();
  });
  fish1->x = 200;
  fish2->x = 200;
  f.frame();
  EXPECT_EQ(calls, 1);  // the fish-fish overlap and the second fish's both name removed objects
  EXPECT_FALSE(gate.valid());
  EXPECT_EQ(world->bodyCount(), 1u);  // the surviving fish
  f.frames(2);
  EXPECT_EQ(f.stage().staleRefUses(), 0);
}

TEST(Physics, RemovingAnObjectOrABodyRemovesTheBody) {
  PhysicsFixture f;
  auto world = World::create(f.scope, {0, 10});
  auto a = f.box(100, 100, 10, 10), b = f.box(200, 100, 10, 10);
  world->addBody(a, {});
  world->addBody(b, {});
  EXPECT_EQ(world->bodyCount(), 2u);
  a->removeSelf();
  EXPECT_FALSE(world->hasBody(a));
  world->removeBody(b);
  EXPECT_FALSE(world->hasBody(b));
  f.frame();
  EXPECT_EQ(world->bodyCount(), 0u);
  double y = b->y;
  f.frames(5);
  EXPECT_EQ(b->y, y);  // a body-less object no longer falls
  world->applyForce(a, {10, 10}, {0, 0});  // nothing to push: no effect, no crash
}

TEST(Physics, WorldOfAnEndedSceneSendsNothingMore) {
  PhysicsFixture f;
  auto world = World::create(f.scope, {0, 0});
  auto a = f.box(100, 100, 10, 10), b = f.box(100, 100, 10, 10);
  world->addBody(a, {.type = BodyType::Static, .sensor = true});
  world->addBody(b, {.type = BodyType::Dynamic, .sensor = true});
  int calls = 0;
  world->onContact([&](const Contact&) { ++calls; }, true);
  f.frame();
  EXPECT_EQ(calls, 1);  // overlapping: began
  f.scope.close();      // the scene ends while the two still overlap
  EXPECT_FALSE(world->isOpen());
  b->x = 300;
  f.frames(3);
  EXPECT_EQ(calls, 0 + 1);
  EXPECT_EQ(world->bodyCount(), 0u);
  EXPECT_FALSE(world->addBody(b, {}));  // a shut world takes nothing
  EXPECT_EQ(f.clock().droppedAfterClose(), 0u);
}

TEST(Physics, ClosingTheScopeFromAContactHandlerWaitsForTheStepsEnd) {
  PhysicsFixture f;
  auto world = World::create(f.scope, {0, 0});
  auto a = f.box(100, 100, 10, 10), b = f.box(100, 100, 10, 10), c = f.box(100, 100, 10, 10);
  for (auto o : {a, b, c}) world->addBody(o, {.sensor = true});
  int calls = 0;
  world->onContact([&](const Contact&) {
    ++calls;
    f.scope.close();
  });
  f.frames(2);
  EXPECT_EQ(calls, 1);  // three overlaps, but the rest is dropped with the world
  EXPECT_FALSE(world->isOpen());
}

TEST(Physics, BodiesFollowObjectsMovedByHand) {
  PhysicsFixture f;
  auto world = World::create(f.scope, {0, 0});
  auto group = f.stage().newGroup();
  group->x = 50;  // bodies live in stage space; objects in their parent's units
  auto snout = f.stage().newRect(group, 100, 100, 10, 10);
  auto fish = f.box(300, 200, 10, 10);
  world->addBody(snout, {.type = BodyType::Static, .sensor = true});
  world->addBody(fish, {.type = BodyType::Dynamic, .sensor = true});
  int began = 0;
  world->onContact([&](const Contact& c) { began += c.involves(snout) && c.involves(fish); });
  f.frames(3);
  EXPECT_EQ(began, 0);
  snout->y = 200;
  snout->x = 250;  // stage x 300: over the fish
  f.frame();
  EXPECT_EQ(began, 1);
  EXPECT_EQ(snout->x, 250);
  EXPECT_EQ(fish->x, 300);

  // A dynamic body put somewhere by hand goes on falling from there.
  auto world2 = World::create(f.scope, {0, 10});
  auto ball = f.stage().newCircle({}, 100, 50, 4);
  world2->addBody(ball, {.shapes = {Shape::circle(4)}});
  f.frames(10);
  ball->setPosition(400, 20);
  f.frame();
  EXPECT_NEAR(ball->x, 400, 0.01);
  EXPECT_GT(ball->y, 20);
  EXPECT_LT(ball->y, 40);
}

TEST(Physics, ForceAndImpulseAtAPointMoveAndTurn) {
  PhysicsFixture f;
  auto world = World::create(f.scope, {0, 0});
  auto a = f.box(100, 100, 30, 30), b = f.box(300, 100, 30, 30);
  world->addBody(a, {});
  world->addBody(b, {});
  world->applyForce(a, {30, 0}, {100, 100});  // through the centre: no turn
  world->applyImpulse(b, {0, 1}, {315, 100});  // at the right edge, downwards: turns clockwise
  f.frame();
  f.frames(10);
  EXPECT_GT(a->x, 100);
  EXPECT_NEAR(a->y, 100, 1e-3);
  EXPECT_NEAR(a->rotation, 0, 1e-3);
  EXPECT_GT(b->y, 100);
  EXPECT_GT(b->rotation, 0);
  // A force acts for one step only.
  double v1 = world->velocity(a).x;
  f.frames(5);
  EXPECT_NEAR(world->velocity(a).x, v1, 1e-3);
}

TEST(Physics, SubstepsCatchAFastBallCrossingAThinSensor) {
  // A 4-unit ball at 40 units a frame over a 4-unit wall: seen only between frames.
  for (int substeps : {1, 8}) {
    PhysicsFixture f;
    auto world = World::create(f.scope, {0, 0});
    world->setSubsteps(substeps);
    auto wall = f.box(215, 100, 4, 100);
    auto ball = f.box(100, 100, 4, 4);
    world->addBody(wall, {.type = BodyType::Static, .sensor = true});
    world->addBody(ball, {.sensor = true});
    int began = 0;
    world->onContact([&](const Contact&) { ++began; });
    world->setVelocity(ball, {1200, 0});
    f.frames(8);
    EXPECT_EQ(began, substeps == 1 ? 0 : 1) << substeps;
    EXPECT_NEAR(ball->x, 100 + 40 * 8, 0.5) << substeps;
  }
  // A force applied once acts for the whole frame however it is split.
  double v[2];
  for (int i : {0, 1}) {
    PhysicsFixture f;
    auto world = World::create(f.scope, {0, 0});
    world->setSubsteps(i == 0 ? 1 : 4);
    auto ball = f.box(100, 100, 10, 10);
    world->addBody(ball, {});
    world->applyForce(ball, {50, 0}, {100, 100});
    f.frames(3);
    v[i] = world->velocity(ball).x;
  }
  EXPECT_GT(v[0], 0);
  EXPECT_NEAR(v[1], v[0], 1e-3);
}

TEST(Physics, BadShapesAreLeftOutWithAConsoleLine) {
  PhysicsFixture f;
  auto world = World::create(f.scope, {0, 0});
  auto o = f.box(100, 100, 10, 10);
  // Collinear corners, too many corners, no radius: no body at all.
  EXPECT_FALSE(world->addBody(o, {.shapes = {Shape::polygon({{0, 0}, {1, 1}, {2, 2}}),
                                             Shape::polygon(std::vector<Vec2>(9, {1, 1})),
                                             Shape::circle(0)}}));
  EXPECT_FALSE(world->hasBody(o));
  // A good shape beside a bad one still makes the body.
  EXPECT_TRUE(world->addBody(o, {.shapes = {Shape::circle(0), Shape::box(10, 10)}}));
  auto gone = f.box(0, 0, 1, 1);
  gone->removeSelf();
  EXPECT_FALSE(world->addBody(gone, {}));
  bool logged = false;
  for (const auto& l : f.console().lines()) logged |= l.rfind("physics:", 0) == 0;
  EXPECT_TRUE(logged);
}

TEST(Physics, CoreHeadersStayFreeOfBox2D) {
  // Only the physics sources may include Box2D; everything else sees physics.h.
  namespace fs = std::filesystem;
  fs::path src = fs::path(CB_SOURCE_DIR) / "src";
  for (const auto& e : fs::recursive_directory_iterator(src)) {
    if (!e.is_regular_file()) continue;
    std::string rel = fs::relative(e.path(), src).string();
    if (rel.rfind("platform/physics/", 0) == 0) continue;
    std::ifstream in(e.path());
    std::string line;
    while (std::getline(in, line))
      EXPECT_EQ(line.find("box2d/"), std::string::npos) << rel << ": " << line;
  }
}

}  // namespace
}  // namespace cb::test
