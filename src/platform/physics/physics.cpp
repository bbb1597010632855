/*
 * Ties Box2D bodies to display objects and keeps the two in step. A step first puts objects the
 * scene moved into their bodies, then simulates, writes moved bodies back to their objects and
 * last hands over the contacts noted on the way. Box2D works in metres and radians in stage space,
 * objects in their parent's units and degrees, so values are converted at each crossing. Bodies go
 * by number, so a contact can outlive its body without harm. A shutdown asked for during a step
 * waits until the step ends.
 */
#include "platform/physics/physics.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "platform/device/console.h"
#include "platform/engine.h"
#include "platform/scene/scope.h"

namespace cb::physics {

namespace {

constexpr double kDegPerRad = 180.0 / M_PI;
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
// Below these a body has not moved in a step (metres, radians).
constexpr float kStillDistance = 1e-5f;
constexpr float kStillAngle = 1e-6f;

b2BodyType toB2(BodyType t) {
  switch (t) {
    case BodyType::Static: return b2_staticBody;
    case BodyType::Kinematic: return b2_kinematicBody;
    case BodyType::Dynamic: break;
  }
  return b2_dynamicBody;
}

// The stage transform of the object's parent (bodies live in stage space).
Affine parentWorld(const DisplayObject& o) {
  return o.parent() ? o.parent()->worldTransform() : Affine{};
}

// Whether the corners (in metres) make a polygon Box2D accepts: enough
// distinct corners and some area, so it never falls back to a made-up box.
bool usablePolygon(const std::vector<b2Vec2>& pts) {
  if (pts.size() < 3 || pts.size() > static_cast<std::size_t>(b2_maxPolygonVertices)) return false;
  std::vector<b2Vec2> unique;
  for (const b2Vec2& p : pts) {
    bool near = std::any_of(unique.begin(), unique.end(), [&](const b2Vec2& q) {
      // Points closer together than b2_linearSlop count as one corner.
      return b2DistanceSquared(p, q) < b2_linearSlop * b2_linearSlop;
    });
    if (!near) unique.push_back(p);
  }
  if (unique.size() < 3) return false;
  // The cross product is twice the area of the triangle on three corners: (0,0), (1,0), (0,1) give
  // 1, and three points on a line give 0. The largest one decides.
  float best = 0;
  for (std::size_t i = 0; i < unique.size(); ++i)
    for (std::size_t j = i + 1; j < unique.size(); ++j)
      for (std::size_t k = j + 1; k < unique.size(); ++k)
        best = std::max(best, std::abs(b2Cross(unique[j] - unique[i], unique[k] - unique[i])));
  return best > 4 * b2_linearSlop * b2_linearSlop;
}

}  // namespace

struct World::Impl : b2ContactListener {
  struct Body {
    Ref<DisplayObject> object;
    b2Body* body = nullptr;
    BodyType type = BodyType::Dynamic;
    // What the object showed after the last sync, in its parent's units.
    double x = 0, y = 0, rotation = 0;
    // Where the body stood before the step: a body that did not move leaves
    // its object exactly where it was (no rounding through floats).
    b2Vec2 before{0, 0};
    float angleBefore = 0;
  };
  // Holds ids, not pointers, because an earlier handler may destroy the bodies. Ids are not used
  // twice, so an old one is simply not found.
  struct Pending {
    ContactPhase phase;
    std::uint64_t a, b;
    bool sensor;
  };

  explicit Impl(b2Vec2 gravity) : world(gravity) {
    world.SetContactListener(this);
    // Hand-moved sensors must keep reporting overlaps, so nothing sleeps.
    world.SetAllowSleeping(false);
  }

  void BeginContact(b2Contact* c) override { collect(c, ContactPhase::Began); }
  void EndContact(b2Contact* c) override { collect(c, ContactPhase::Ended); }

  // Box2D calls this while the world is locked and bodies can be neither made nor destroyed, so
  // the pair is only noted for World::step to deliver.
  void collect(b2Contact* c, ContactPhase phase) {
    // Bodies destroyed between steps end their contacts too; those are not news.
    if (!inWorldStep) return;
    if (phase == ContactPhase::Ended && !withEnded) return;
    std::uint64_t a = c->GetFixtureA()->GetUserData().pointer;
    std::uint64_t b = c->GetFixtureB()->GetUserData().pointer;
    pending.push_back({phase, a, b, c->GetFixtureA()->IsSensor() || c->GetFixtureB()->IsSensor()});
  }

  // The map is keyed by id, so finding an object means walking the bodies.
  Body* find(const Ref<DisplayObject>& o) {
    for (auto& [id, rec] : bodies)
      if (rec.object == o) return &rec;
    return nullptr;
  }

  void destroy(std::uint64_t id) {
    auto it = bodies.find(id);
    if (it == bodies.end()) return;
    world.DestroyBody(it->second.body);
    bodies.erase(it);
  }

  // Bodies whose display object was removed go with it.
  void sweepRemoved() {
    for (auto it = bodies.begin(); it != bodies.end();) {
      if (it->second.object.valid()) {
        ++it;
      } else {
        world.DestroyBody(it->second.body);
        it = bodies.erase(it);
      }
    }
  }

  b2World world;
  std::unordered_map<std::uint64_t, Body> bodies;
  std::uint64_t nextId = 1;
  std::vector<Pending> pending;
  ContactHandler handler;
  bool withEnded = false;
  bool inWorldStep = false;  // inside b2World::Step
  bool inStep = false;       // inside World::step, contact delivery included
  // Makes isOpen false at once, while impl_ stays alive until the running step is done.
  bool shutRequested = false;
};

std::shared_ptr<World> World::create(Scope& scope, Vec2 gravity, double unitsPerMetre) {
  Engine& engine = scope.engine();
  std::shared_ptr<World> w(new World(engine.stage(), engine.console(), gravity, unitsPerMetre));
  // A closed scope still gets a world, not null, but one already shut, whose calls do nothing.
  if (!scope.isOpen()) {
    w->shutDown();
    return w;
  }
  // Weak, so that neither the engine's step nor the scope's close callback keeps the world alive
  // after its owner lets go.
  std::weak_ptr<World> weak = w;
  engine.addPhysicsStep(scope.token(), [weak](double) {
    // A fixed step per frame: the same shot flies the same way on every machine.
    if (auto world = weak.lock()) world->step(kFrameMs / 1000.0);
  });
  scope.onClose([weak] {
    if (auto world = weak.lock()) world->shutDown();
  });
  return w;
}

World::World(Stage& stage, Console& console, Vec2 gravity, double unitsPerMetre)
    : stage_(stage), console_(console), unitsPerMetre_(unitsPerMetre > 0 ? unitsPerMetre : kUnitsPerMetre) {
  // Written as a negated test so that NaN also falls back to the default.
  if (!(unitsPerMetre > 0)) console_.line("physics: scale must be positive; using the default");
  // Gravity goes in unscaled, so it is in metres per second squared, whereas setVelocity takes
  // stage units.
  impl_ = std::make_unique<Impl>(b2Vec2(float(gravity.x), float(gravity.y)));
}

// Defined here because the pointer's deleter needs Impl to be complete.
World::~World() = default;

bool World::isOpen() const { return impl_ && !impl_->shutRequested; }

void World::shutDown() {
  if (!impl_) return;
  // A contact handler can get here while step is still using impl_; freeing it is left to the end
  // of step.
  if (impl_->inStep) {
    impl_->shutRequested = true;
    return;
  }
  impl_.reset();
}

bool World::addBody(const Ref<DisplayObject>& object, const BodyDef& def) {
  if (!isOpen()) return false;
  DisplayObject* o = object.get();
  if (!o) {
    console_.once("physics-gone", "physics: a body for a removed object was not made");
    return false;
  }
  // A new body replaces the object's old one. The old one goes before the new shapes are checked,
  // so if none is usable the object ends up with no body.
  if (Impl::Body* old = impl_->find(object)) {
    for (auto& [id, rec] : impl_->bodies)
      if (&rec == old) {
        impl_->destroy(id);
        // The loop must end here, since destroy has erased the entry that id and rec refer to.
        break;
      }
  }
  const double s = unitsPerMetre_;
  Vec2 at = parentWorld(*o).apply({o->x, o->y});
  b2BodyDef bd;
  bd.type = toB2(def.type);
  // At 30 units to the metre, stage x 90 becomes 3 metres.
  bd.position.Set(float(at.x / s), float(at.y / s));
  bd.angle = float(o->rotation / kDegPerRad);
  bd.fixedRotation = def.fixedRotation;
  std::uint64_t id = impl_->nextId++;
  b2Body* body = impl_->world.CreateBody(&bd);

  b2FixtureDef fd;
  fd.density = float(def.density);
  fd.friction = float(def.friction);
  fd.restitution = float(def.bounce);
  fd.isSensor = def.sensor;
  // Every fixture carries the body's id, which collect reads back.
  fd.userData.pointer = id;
  std::vector<Shape> shapes = def.shapes;
  if (shapes.empty()) shapes.push_back(Shape::objectBox());
  int made = 0;
  for (const Shape& sh : shapes) {
    // CreateFixture copies the shape, so these need to last only for one pass.
    b2PolygonShape poly;
    b2CircleShape circle;
    bool ok = false;
    if (sh.form == Shape::Form::Circle) {
      if (sh.radius > 0) {
        circle.m_radius = float(sh.radius / s);
        circle.m_p.Set(float(sh.centre.x / s), float(sh.centre.y / s));
        fd.shape = &circle;
        ok = true;
      }
    } else if (sh.form == Shape::Form::Box) {
      double w = sh.w, h = sh.h;
      Vec2 c = sh.centre;
      // Only a box with neither side given takes the object's size; with just one side given it
      // fails the test below and is left out.
      if (w <= 0 && h <= 0) {
        // The object's own content box, around its anchor, with its scale.
        w = o->width() * std::abs(o->xScale);
        h = o->height() * std::abs(o->yScale);
        // Distance from the anchor to the middle of the box: width 100, xScale 1 and anchor x 0
        // give 50, and anchor x 0.5 gives 0. The scale keeps its sign here, so a mirrored object
        // has its box on the other side, at -50.
        c = {(0.5 - o->anchor().x) * o->width() * o->xScale, (0.5 - o->anchor().y) * o->height() * o->yScale};
      }
      // Three corners are enough to judge a rectangle, as they span half of its area.
      std::vector<b2Vec2> corners = {{float((c.x - w / 2) / s), float((c.y - h / 2) / s)},
                                     {float((c.x + w / 2) / s), float((c.y + h / 2) / s)},
                                     {float((c.x - w / 2) / s), float((c.y + h / 2) / s)}};
      if (w > 0 && h > 0 && usablePolygon(corners)) {
        poly.SetAsBox(float(w / 2 / s), float(h / 2 / s), b2Vec2(float(c.x / s), float(c.y / s)), 0);
        fd.shape = &poly;
        ok = true;
      }
    } else {
      std::vector<b2Vec2> pts;
      for (Vec2 p : sh.points) pts.push_back(b2Vec2(float(p.x / s), float(p.y / s)));
      if (usablePolygon(pts)) {
        // Box2D builds the convex hull, so the order of the points does not matter and dents are
        // filled in.
        poly.Set(pts.data(), static_cast<int32>(pts.size()));
        fd.shape = &poly;
        ok = true;
      }
    }
    if (ok) {
      body->CreateFixture(&fd);
      ++made;
    } else {
      console_.once("physics-shape", "physics: a shape too small or malformed was left out");
    }
  }
  // Bad shapes are skipped one by one; the body is given up only when none is left, as it would
  // have nothing to collide with.
  if (made == 0) {
    impl_->world.DestroyBody(body);
    return false;
  }
  // The object's present place is stored, so the next step does not take it for a move by hand.
  impl_->bodies[id] = {object, body, def.type, o->x, o->y, o->rotation};
  return true;
}

void World::removeBody(const Ref<DisplayObject>& object) {
  if (!isOpen()) return;
  for (auto& [id, rec] : impl_->bodies)
    if (rec.object == object) {
      impl_->destroy(id);
      // Returns at once, as the loop's entry has just been erased.
      return;
    }
}

bool World::hasBody(const Ref<DisplayObject>& object) const {
  return isOpen() && object.valid() && impl_->find(object) != nullptr;
}

// Still counts while a shutdown is waiting, and includes bodies whose object is gone until the
// next sweep.
std::size_t World::bodyCount() const {
  return impl_ ? static_cast<std::size_t>(impl_->world.GetBodyCount()) : 0;
}

// The force is passed unscaled, in newtons, but the point is in stage units. It acts throughout
// the next step, all substeps included, and is then cleared.
void World::applyForce(const Ref<DisplayObject>& object, Vec2 force, Vec2 point) {
  if (!isOpen() || !object.valid()) return;
  if (Impl::Body* rec = impl_->find(object)) {
    const double s = unitsPerMetre_;
    rec->body->ApplyForce(b2Vec2(float(force.x), float(force.y)),
                          b2Vec2(float(point.x / s), float(point.y / s)), true);
  }
}

// Unlike a force, an impulse changes the velocity at once.
void World::applyImpulse(const Ref<DisplayObject>& object, Vec2 impulse, Vec2 point) {
  if (!isOpen() || !object.valid()) return;
  if (Impl::Body* rec = impl_->find(object)) {
    const double s = unitsPerMetre_;
    rec->body->ApplyLinearImpulse(b2Vec2(float(impulse.x), float(impulse.y)),
                                  b2Vec2(float(point.x / s), float(point.y / s)), true);
  }
}

// Takes stage units per second: at 30 units to the metre, 60 becomes 2 metres per second.
void World::setVelocity(const Ref<DisplayObject>& object, Vec2 v) {
  if (!isOpen() || !object.valid()) return;
  if (Impl::Body* rec = impl_->find(object))
    rec->body->SetLinearVelocity(b2Vec2(float(v.x / unitsPerMetre_), float(v.y / unitsPerMetre_)));
}

Vec2 World::velocity(const Ref<DisplayObject>& object) const {
  if (!isOpen() || !object.valid()) return {};
  if (Impl::Body* rec = impl_->find(object)) {
    b2Vec2 v = rec->body->GetLinearVelocity();
    return {v.x * unitsPerMetre_, v.y * unitsPerMetre_};
  }
  return {};
}

void World::setSubsteps(int n) {
  // 0 becomes 1 and 12 becomes 8.
  substeps_ = std::clamp(n, 1, 8);
  if (n != substeps_) console_.once("physics-substeps", "physics: substeps kept within 1 to 8");
}

void World::setGravity(Vec2 g) {
  if (isOpen()) impl_->world.SetGravity(b2Vec2(float(g.x), float(g.y)));
}

Vec2 World::gravity() const {
  if (!impl_) return {};
  b2Vec2 g = impl_->world.GetGravity();
  return {g.x, g.y};
}

// Replaces the earlier handler. With an empty one, step throws away the contacts it collected.
void World::onContact(ContactHandler handler, bool withEnded) {
  if (!impl_) return;
  impl_->handler = std::move(handler);
  impl_->withEnded = withEnded;
}

void World::step(double seconds) {
  if (!isOpen() || seconds <= 0) return;
  Impl& im = *impl_;
  im.inStep = true;
  const double s = unitsPerMetre_;

  // What the scene moved by hand goes into the bodies first.
  im.sweepRemoved();
  // The sweep has just dropped bodies without an object, so get() gives a live object here.
  for (auto& [id, rec] : im.bodies) {
    DisplayObject* o = rec.object.get();
    // An exact comparison works because rec holds the very values last stored, so any difference
    // was made by the scene.
    if (o->x == rec.x && o->y == rec.y && o->rotation == rec.rotation) continue;
    Vec2 at = parentWorld(*o).apply({o->x, o->y});
    // SetTransform moves the body straight there and leaves its velocity as it was.
    rec.body->SetTransform(b2Vec2(float(at.x / s), float(at.y / s)), float(o->rotation / kDegPerRad));
    rec.x = o->x, rec.y = o->y, rec.rotation = o->rotation;
  }
  // Noted after the hand moves went in, so those do not count as movement by physics.
  for (auto& [id, rec] : im.bodies) {
    rec.before = rec.body->GetPosition();
    rec.angleBefore = rec.body->GetAngle();
  }

  im.inWorldStep = true;
  // Otherwise Box2D would clear the forces after the first substep. With 4 substeps, a step of
  // 1/30 second runs as four of 1/120 under the same forces.
  im.world.SetAutoClearForces(false);
  for (int i = 0; i < substeps_; ++i)
    im.world.Step(float(seconds / substeps_), kVelocityIterations, kPositionIterations);
  im.world.ClearForces();
  im.inWorldStep = false;

  // What physics moved comes back onto the objects.
  for (auto& [id, rec] : im.bodies) {
    if (rec.type == BodyType::Static) continue;
    DisplayObject* o = rec.object.get();
    const b2Vec2& p = rec.body->GetPosition();
    // Float noise of a body that did not really move is not written back,
    // so objects the scene moves by hand keep their exact coordinates.
    if (b2DistanceSquared(p, rec.before) < kStillDistance * kStillDistance &&
        std::abs(rec.body->GetAngle() - rec.angleBefore) < kStillAngle)
      continue;
    Affine inv;
    Vec2 local{p.x * s, p.y * s};
    // If the parent's transform cannot be inverted, the stage position is used as it is.
    if (parentWorld(*o).invert(inv)) local = inv.apply(local);
    o->x = local.x, o->y = local.y;
    // A body that cannot turn leaves the object's rotation untouched.
    if (!rec.body->IsFixedRotation()) o->rotation = rec.body->GetAngle() * kDegPerRad;
    // Remembered so that the next step does not mistake this write for a move by the scene.
    rec.x = o->x, rec.y = o->y, rec.rotation = o->rotation;
  }

  // Contacts are handed over now that the step is done; a handler may
  // remove objects, bodies or the scene itself.
  std::vector<Impl::Pending> events;
  // The swap empties pending even if the loop stops early, so leftovers are not delivered a step
  // late.
  events.swap(im.pending);
  for (const Impl::Pending& e : events) {
    if (im.shutRequested || !im.handler) break;
    auto a = im.bodies.find(e.a), b = im.bodies.find(e.b);
    if (a == im.bodies.end() || b == im.bodies.end()) continue;
    // The object may have been removed by an earlier handler while its body still waits for the
    // sweep.
    if (!a->second.object.valid() || !b->second.object.valid()) continue;
    Contact c{e.phase, a->second.object, b->second.object, e.sensor};
    ContactHandler h = im.handler;  // the handler may replace itself
    h(c);
  }
  // Objects removed by the handlers lose their bodies now, not at the next step.
  if (!im.shutRequested) im.sweepRemoved();
  im.inStep = false;
  // This frees what im refers to, so nothing may use im after it.
  if (im.shutRequested) impl_.reset();
}

}  // namespace cb::physics
