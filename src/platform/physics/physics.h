#pragma once
// 2D physics for the scenes that need it: one world per scene, made through
// the scene's scope, stepped once a frame after the per-frame listeners and
// before the sprites, and destroyed when the scope closes. Bodies are
// attached to display objects: what the scene moves by hand is pushed into
// the body before the step, what physics moves is pulled back onto the
// object after it. Contacts are collected during the step and handed to the
// scene after it, so a handler may remove objects and bodies freely.
//
// Units: positions, sizes and shapes are stage units; the world converts
// them with its units-per-metre scale. Gravity (m/s^2), density (kg/m^2),
// forces (N) and impulses (N s) are in the engine's own units.
// Box2D stays behind this header; nothing here needs its headers.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/display/display.h"
#include "platform/types.h"

namespace cb {

class Console;
class Scope;
class Stage;

namespace physics {

// Stage units per metre unless a world asks for its own scale.
constexpr double kUnitsPerMetre = 30;

// Static and kinematic bodies meet only dynamic ones (sensors too).
enum class BodyType { Static, Dynamic, Kinematic };

// One shape of a body, relative to its object's position (the anchor point),
// in stage units; the object's own scale does not apply.
struct Shape {
  enum class Form { Box, Circle, Polygon };
  Form form = Form::Box;
  double w = 0, h = 0;  // box size; 0 by 0 is the object's content box (with its scale)
  Vec2 centre;          // centre of a box or circle
  double radius = 0;
  std::vector<Vec2> points;  // convex polygon, 3 to 8 corners, any order

  static Shape objectBox() { return {}; }
  static Shape box(double w, double h, Vec2 centre = {}) { return {Form::Box, w, h, centre, 0, {}}; }
  static Shape circle(double radius, Vec2 centre = {}) { return {Form::Circle, 0, 0, centre, radius, {}}; }
  static Shape polygon(std::vector<Vec2> corners) { return {Form::Polygon, 0, 0, {}, 0, std::move(corners)}; }
};

struct BodyDef {
  BodyType type = BodyType::Dynamic;
  std::vector<Shape> shapes;  // none: the object's content box
  double density = 1;
  double friction = 0.3;
  double bounce = 0;
  bool sensor = false;  // reports overlaps, pushes nothing
  bool fixedRotation = false;
};

enum class ContactPhase { Began, Ended };

// Two bodies' objects that began (or ended) touching; either may be first.
struct Contact {
  ContactPhase phase = ContactPhase::Began;
  Ref<DisplayObject> a, b;
  bool sensor = false;  // one of the two shapes is a sensor
  bool involves(const Ref<DisplayObject>& o) const { return a == o || b == o; }
  // The object touching `o` (empty when `o` is neither).
  Ref<DisplayObject> other(const Ref<DisplayObject>& o) const {
    return a == o ? b : b == o ? a : Ref<DisplayObject>();
  }
};

using ContactHandler = std::function<void(const Contact&)>;

class World {
 public:
  // A world living as long as `scope` (shut down when it closes).
  static std::shared_ptr<World> create(Scope& scope, Vec2 gravity,
                                       double unitsPerMetre = kUnitsPerMetre);
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // Attaches a body to `object` (replacing one it had). False, with a
  // console line, when the object is gone, the world is shut or no shape was usable.
  bool addBody(const Ref<DisplayObject>& object, const BodyDef& def);
  // Removing the display object removes its body too (before the next step).
  void removeBody(const Ref<DisplayObject>& object);
  bool hasBody(const Ref<DisplayObject>& object) const;
  std::size_t bodyCount() const;

  // At a stage point; an object without a body is left alone.
  void applyForce(const Ref<DisplayObject>& object, Vec2 force, Vec2 point);
  void applyImpulse(const Ref<DisplayObject>& object, Vec2 impulse, Vec2 point);
  // Velocity in stage units per second.
  void setVelocity(const Ref<DisplayObject>& object, Vec2 unitsPerSecond);
  Vec2 velocity(const Ref<DisplayObject>& object) const;

  // Splits each frame's step into n equal steps (1 to 8), for small fast
  // bodies that must not jump over a thin sensor. Forces still act for the
  // whole frame; contacts are still delivered once, after the frame's steps.
  void setSubsteps(int n);
  int substeps() const { return substeps_; }

  void setGravity(Vec2 gravity);
  Vec2 gravity() const;
  double unitsPerMetre() const { return unitsPerMetre_; }

  // One handler for the whole world; an empty one removes it. Ended
  // contacts are reported only when `withEnded` is set.
  void onContact(ContactHandler handler, bool withEnded = false);

  // Steps the world by one frame (the engine calls this every frame).
  void step(double seconds);
  // Frees the engine's world; later calls do nothing. Deferred to the end
  // of a step when called during one.
  void shutDown();
  bool isOpen() const;

 private:
  struct Impl;
  World(Stage& stage, Console& console, Vec2 gravity, double unitsPerMetre);
  Stage& stage_;
  Console& console_;
  double unitsPerMetre_;
  int substeps_ = 1;
  std::unique_ptr<Impl> impl_;
};

}  // namespace physics
}  // namespace cb
