// Number 2: a robot whose parts are named while they are held, which turns
// under the finger, and which dances (the big robot itself).
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "layout/number_robot_layout.h"
#include "scenes/numbers/number_frame.h"

namespace cb::scenes::numbers {
namespace {

namespace L = layout;

// The click loops on its own channel while a part is held.
constexpr int kClickChannel = 1;
constexpr const char* kClick = "audio/numbers/2/click.mp3";
constexpr const char* kDanceMusic = "audio/numbers/2/dance.mp3";

constexpr double kRobotScale = 0.94;
// Largest turn per move event, in degrees: the background, then a part.
constexpr double kTurnLimitBackground = 10;
constexpr double kTurnLimitPart = 4;

struct BodyPart {
  const char* id;
  const char* narration;
  L::Placed highlight;
  bool hidesLegs;  // the body comes in front of the highlight, the legs go
};
constexpr BodyPart kParts[] = {
    {"legs", "2-twolegs", L::kLegsLit, true},          {"hands", "2-twohands", L::kHandsLit, false},
    {"handL", "2-lefthand", L::kLeftHandLit, false},   {"handR", "2-righthand", L::kRightHandLit, false},
    {"eyes", "2-twoeyes", L::kEyesLit, false},         {"footL", "2-leftfoot", L::kLeftFootLit, true},
    {"footR", "2-rightfoot", L::kRightFootLit, true},
};

struct SideHotspot {
  const char* id;
  L::Area area;
};
constexpr SideHotspot kSideHotspots[] = {
    {"handL", L::kHandPrintLeft},
    {"handR", L::kHandPrintRight},
    {"footL", L::kFootPrintLeft},
    {"footR", L::kFootPrintRight},
};

// The big robot dances itself: twice 2 s, bobbing on the beat, swinging
// its arms in turn and rocking its legs.
constexpr double kDanceMs = 2000;
constexpr int kDancePlays = 2;
constexpr double kDanceBeatMs = 1000;
constexpr double kDanceBob = 8, kArmSwing = 32, kLegRock = 4;
constexpr double kDanceVolume = 0.4;
constexpr int kDanceMusicExtraLoops = 2;

const BodyPart& part(const std::string& id) {
  for (const auto& p : kParts)
    if (id == p.id) return p;
  return kParts[0];
}

class RobotGame : public NumberGame {
 public:
  void loadSounds(NumberFrame& frame) override {
    for (const auto& p : kParts) frame.narration(p.narration);
    danceMusic_ = frame.scope().loadSound(kDanceMusic);
    click_ = frame.scope().loadSound(kClick);
  }

  void build(NumberFrame& frame) override {
    frame_ = &frame;
    // Kept for the click for the rest of the run.
    frame.mixer().reserveChannels(kClickChannel);
    // The prints are drawn on the background, which the frame may shrink.
    for (const auto& s : kSideHotspots) addPart(frame.sceneGroup(), frame.onBackground(s.area), s.id);
    buildRobot();
    frame.background()->onTouch([this](const TouchEvent& e) { return onTurnTouch(e); });
  }

  void stop() override {
    releasePart();
    if (danceStep_) frame_->scope().remove(danceStep_);
  }

  void clean() override {
    frame_->scope().disposeSound(danceMusic_);
    frame_->scope().disposeSound(click_);
  }

  // For tests.
  Ref<Group> robot() const { return robot_; }

 private:
  // Build.

  void buildRobot() {
    Stage& stage = frame_->stage();
    robot_ = stage.newGroup(frame_->sceneGroup());
    robot_->name = "robot";
    const auto& legs = L::kRobotLegs;
    legs_ = stage.newImage(robot_, legs.path, legs.w, legs.h, legs.cx, legs.cy);
    legs_->name = "legs";
    legs_->id = "legs";
    legs_->onTouch([this](const TouchEvent& e) { return onPartTouch(e, "legs"); });
    const auto& body = L::kRobotBody;
    body_ = stage.newImage(robot_, body.path, body.w, body.h, body.cx, body.cy);
    body_->name = "body";
    addPart(robot_, L::kRobotHands, "hands");
    addPart(robot_, L::kRobotEyes, "eyes");
    auto dance = frame_->newHitArea(robot_, L::kRobotDanceButton, "dance button");
    dance->onTouch([this](const TouchEvent& e) { return onDanceTouch(e); });

    // Turn and scale about the centre of the robot: the group stands on it
    // and its children are moved by as much the other way.
    auto b = robot_->stageBounds();
    centre_ = {(b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2};
    for (std::size_t i = 0; i < robot_->numChildren(); ++i) {
      auto c = robot_->child(i);
      c->setPosition(c->x - centre_.x, c->y - centre_.y);
    }
    robot_->setPosition(centre_.x, centre_.y);
    robot_->setScale(kRobotScale * frame_->state().buttonXScale, kRobotScale * frame_->state().buttonYScale);
  }

  void addPart(Ref<Group> parent, const L::Area& area, const char* id) {
    auto spot = frame_->newHitArea(parent, area, id);
    spot->id = id;
    spot->onTouch([this, id](const TouchEvent& e) { return onPartTouch(e, id); });
  }

  // Handlers.

  double angleOf(Vec2 p) const { return std::atan2(p.y - centre_.y, p.x - centre_.x) * 180 / std::numbers::pi; }

  // The robot follows the finger round its centre, at most `limit` degrees
  // a move; the jump between 180 and -180 left of the centre is cut too.
  void turn(Vec2 to, double limit) {
    double difference = std::clamp(angleOf(last_) - angleOf(to), -limit, limit);
    robot_->rotation -= difference;
    last_ = to;
  }

  bool onTurnTouch(const TouchEvent& e) {
    switch (e.phase) {
      case TouchPhase::Began:
        frame_->engine().input().setFocus(e.target, e.id);
        last_ = {e.x, e.y};
        frame_->stopIdlePrompt();
        break;
      case TouchPhase::Moved:
        turn({e.x, e.y}, kTurnLimitBackground);
        break;
      case TouchPhase::Ended:
      case TouchPhase::Cancelled:
        frame_->engine().input().setFocus({}, e.id);
        frame_->restartIdlePrompt();
        break;
    }
    return true;
  }

  bool onPartTouch(const TouchEvent& e, const std::string& id) {
    switch (e.phase) {
      case TouchPhase::Began:
        frame_->engine().input().setFocus(e.target, e.id);
        last_ = {e.x, e.y};
        frame_->stopIdlePrompt();
        holdPart(part(id));
        break;
      case TouchPhase::Moved:
        turn({e.x, e.y}, kTurnLimitPart);
        break;
      // A cancelled touch lets go too, or the click would loop on.
      case TouchPhase::Ended:
      case TouchPhase::Cancelled:
        frame_->engine().input().setFocus({}, e.id);
        releasePart();
        frame_->restartIdlePrompt();
        break;
    }
    return true;
  }

  void holdPart(const BodyPart& p) {
    releasePart();
    frame_->scope().play(click_, kClickChannel, kLoopForever);
    frame_->playNarration(p.narration);
    const auto& h = p.highlight;
    highlight_ = frame_->stage().newImage(robot_, h.path, h.w, h.h, h.cx - centre_.x, h.cy - centre_.y);
    highlight_->name = std::string("lit ") + p.id;
    if (p.hidesLegs) {
      body_->toFront();
      legs_->isVisible = false;
    }
  }

  void releasePart() {
    if (!highlight_) return;
    highlight_->removeSelf();
    highlight_ = {};
    frame_->mixer().stop(kClickChannel);
    legs_->isVisible = true;
  }

  bool onDanceTouch(const TouchEvent& e) {
    if (e.phase == TouchPhase::Ended && !dancing_) dance();
    return true;
  }

  // The body is swapped for its dancing pieces (arms apart), which bob,
  // swing and rock once a frame until the dance is over.
  void dance() {
    dancing_ = true;
    Stage& stage = frame_->stage();
    dancers_ = stage.newGroup(robot_);
    dancers_->name = "dancing body";
    // Right above the body it stands in for, under the parts' touch areas.
    std::size_t at = 0;
    while (at < robot_->numChildren() && robot_->child(at) != body_) ++at;
    robot_->insertAt(at + 1, dancers_);
    const auto& a = L::kRobotArm;
    Anchor shoulder{(L::kShoulderLeftX - (a.cx - a.w / 2)) / a.w, (L::kShoulderY - (a.cy - a.h / 2)) / a.h};
    for (int side = 0; side < 2; ++side) {
      auto arm = arms_[side] = stage.newImage(dancers_, a.path, a.w, a.h);
      arm->setAnchor(shoulder);
      arm->setPosition((side ? L::kShoulderRightX : L::kShoulderLeftX) - centre_.x, L::kShoulderY - centre_.y);
      if (side) arm->xScale = -1;
      arm->name = side ? "right arm" : "left arm";
    }
    const auto& t = L::kRobotTorso;
    stage.newImage(dancers_, t.path, t.w, t.h, t.cx - centre_.x, t.cy - centre_.y)->name = "torso";
    body_->isVisible = false;
    legsRest_ = {legs_->x, legs_->y};
    danceStart_ = frame_->engine().clock().now();
    danceStep_ = frame_->scope().onFrame([this] { danceFrame(); });
    frame_->scope().play(danceMusic_, {.loops = kDanceMusicExtraLoops, .volume = kDanceVolume});
  }

  void danceFrame() {
    double t = frame_->engine().clock().now() - danceStart_;
    if (t >= kDanceMs * kDancePlays) {
      endDance();
      return;
    }
    double beat = 2 * std::numbers::pi * t / kDanceBeatMs;
    double bob = -std::abs(std::sin(beat)) * kDanceBob;
    dancers_->y = bob;
    legs_->y = legsRest_.y + bob * 0.5;
    legs_->rotation = kLegRock * std::sin(beat);
    // The arms swing in turn: as one goes up the other comes down.
    arms_[0]->rotation = kArmSwing * std::sin(beat);
    arms_[1]->rotation = kArmSwing * std::sin(beat);
  }

  void endDance() {
    if (danceStep_) frame_->scope().remove(danceStep_);
    if (dancers_) dancers_->removeSelf();
    dancers_ = {};
    body_->isVisible = true;
    legs_->setPosition(legsRest_.x, legsRest_.y);
    legs_->rotation = 0;
    dancing_ = false;
  }

  NumberFrame* frame_ = nullptr;
  Ref<Group> robot_;
  Ref<Image> legs_, body_, highlight_;
  Ref<Group> dancers_;
  std::array<Ref<Image>, 2> arms_;
  FrameListenerId danceStep_;
  double danceStart_ = 0;
  Vec2 centre_, last_, legsRest_;
  SoundId danceMusic_ = 0, click_ = 0;
  bool dancing_ = false;
};

}  // namespace

std::unique_ptr<NumberGame> makeRobotGame() { return std::make_unique<RobotGame>(); }

}  // namespace cb::scenes::numbers
