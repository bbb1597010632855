// Letter j: a stick figure juggles. A tap on the page starts and stops it;
// a tap on the basket hands it a second and a third ball, then puts both
// back. Each ball runs the same loop of 78 points, one a frame: a scoop
// under one hand, a throw over to the other, a scoop, a throw back; each
// throw swishes and each catch pats.
#include <array>

#include "glyphs/stroke_path.h"
#include "layout/letter_j_layout.h"
#include "scenes/letters/letter_frame.h"

namespace cb::scenes::letters {
namespace {

using glyphs::arcPath;
using glyphs::Point;
using glyphs::PointList;

constexpr double kHandWidth = 18, kHandHeight = 3;
constexpr double kFlickMs = 450;
constexpr double kFlickTurn = 180;

constexpr double kBallRadius = 8;
struct Ball {
  Color colour;
  Point box;   // where a spare ball lies
  Point rest;  // in the hand
  int start;   // the path index it starts a lap from (1-based)
};
constexpr Ball kRed{{255, 0, 0, 255}, {186, 169}, {186, 169}, 1};
constexpr Ball kGreen{{0, 220, 0, 255}, {336, 288}, {293, 169}, 40};
constexpr Ball kBlue{{0, 200, 250, 255}, {316.8, 288}, {192, 169}, 1};

constexpr layout::Area kBallBox{316.8, 281.6, 80, 30};

// Path indices (1-based) where things happen.
constexpr int kPathLength = 78;
constexpr int kLeftScoop = 1, kRightScoop = 40;
constexpr int kGreenJoins = 14, kBlueJoins = 30;
// A ball leaves a hand where a throw begins (the end of a scoop).
constexpr int kThrowRight = 14, kThrowLeft = 53;

constexpr const char* kThrowSound = "audio/letters/letterJ/throw.mp3";
constexpr const char* kCatchSound = "audio/letters/letterJ/catch.mp3";

// The loop: scoop under the left hand, throw to the right, scoop under the
// right hand, throw back.
PointList jugglingPath() {
  PointList path = arcPath({184, 0}, {202, 174}, 90, -90, 1, 1, 14);
  Point e1 = path.back();
  PointList throwRight = arcPath({e1.x, 0}, {e1.x + 37, 170}, -270, -90, 2, 1, 7);
  PointList scoopRight = arcPath({294, 0}, {276, 174}, -270, -90, 1, 1, 14);
  Point e3 = scoopRight.back();
  PointList throwLeft = arcPath({e3.x, 0}, {e3.x - 37, 170}, 90, -90, 2, 1, 7);
  for (const auto* piece : {&throwRight, &scoopRight, &throwLeft}) path.insert(path.end(), piece->begin(), piece->end());
  return path;
}

class JugglingGame : public LetterGame {
 public:
  void build(LetterFrame& frame) override {
    frame_ = &frame;
    path_ = jugglingPath();
    throw_ = frame.scope().loadSound(kThrowSound);
    catch_ = frame.scope().loadSound(kCatchSound);
    Stage& stage = frame.stage();
    const auto& j = layout::kJugglerPicture;
    stage.newImage(frame.foreground(), j.path, j.w, j.h, j.cx, j.cy)->name = "juggler";
    const auto& basket = layout::kBallBasket;
    stage.newImage(frame.foreground(), basket.path, basket.w, basket.h, basket.cx, basket.cy)->name = "basket";
    leftHand_ = newHand(Anchor::topRight(), layout::kLeftWristX, "left hand");
    rightHand_ = newHand(Anchor::topLeft(), layout::kRightWristX, "right hand");
    red_.circle = newBall(kRed, kRed.rest, "red ball");
    green_.circle = newBall(kGreen, kGreen.box, "green ball");
    blue_.circle = newBall(kBlue, kBlue.box, "blue ball");
    stage.newImage(frame.foreground(), layout::kBallBasketFront, basket.w, basket.h, basket.cx, basket.cy)->name =
        "basket front";
    green_.play.index = kGreen.start;
    auto box = stage.newRect(frame.foreground(), kBallBox.cx, kBallBox.cy, kBallBox.w, kBallBox.h);
    box->alpha = 0.01;
    box->name = "ball box";
    box->onTouch([this](const TouchEvent& e) { return onBox(e); });
    frame.background()->child(0)->onTouch([this](const TouchEvent& e) { return onPage(e); });
  }

  void stop() override {
    cancelFlicks();
    if (juggle_) frame_->scope().remove(juggle_);
  }

  void clean() override {
    frame_->scope().disposeSound(throw_);
    frame_->scope().disposeSound(catch_);
  }

  // For tests.
  bool juggling() const { return bool(juggle_); }

 private:
  struct Play {
    bool inPlay = false, running = false;
    int index = 1;
    bool fresh = true;  // not yet moved since it was set going: no catch at its first point
  };

  Ref<Rect> newHand(Anchor anchor, double x, const char* name) {
    auto hand = frame_->stage().newRect(frame_->foreground(), x, layout::kWristY, kHandWidth, kHandHeight);
    hand->setAnchor(anchor);
    hand->setFillColor({0, 0, 0, 255});
    hand->name = name;
    return hand;
  }

  Ref<Circle> newBall(const Ball& b, Point at, const char* name) {
    auto ball = frame_->stage().newCircle(frame_->foreground(), at.x, at.y, kBallRadius);
    ball->setFillColor(b.colour);
    ball->name = name;
    return ball;
  }

  // Handlers: a touch ending on the page toggles the juggling; one ending
  // on the box stops it and changes the spare balls.
  bool onPage(const TouchEvent& e) {
    if (e.phase != TouchPhase::Ended) return true;
    if (juggle_) stopJuggling();
    else juggle_ = frame_->scope().onFrame([this] { step(); });
    return true;
  }

  bool onBox(const TouchEvent& e) {
    if (e.phase != TouchPhase::Ended) return true;
    if (juggle_) stopJuggling();
    frame_->scope().play(catch_);
    if (!green_.play.inPlay) {
      bringIn(green_, kGreen);
    } else if (!blue_.play.inPlay) {
      bringIn(blue_, kBlue);
    } else {
      putBack(green_, kGreen);
      putBack(blue_, kBlue);
    }
    return true;
  }

  struct BallState {
    Ref<Circle> circle;
    Play play;
  };

  void bringIn(BallState& b, const Ball& table) {
    b.play = {true, false, table.start, true};
    b.circle->setPosition(table.rest.x, table.rest.y);
  }

  void putBack(BallState& b, const Ball& table) {
    b.play = {false, false, table.start, true};
    b.circle->setPosition(table.box.x, table.box.y);
  }

  void stopJuggling() {
    frame_->scope().remove(juggle_);
    cancelFlicks();
    red_.play.index = kRed.start;
    red_.play.fresh = true;
    red_.circle->setPosition(kRed.rest.x, kRed.rest.y);
    for (auto* b : {&green_, &blue_}) {
      const Ball& table = b == &green_ ? kGreen : kBlue;
      if (!b->play.inPlay) continue;
      b->play.running = false;
      b->play.index = table.start;
      b->play.fresh = true;
      b->circle->setPosition(table.rest.x, table.rest.y);
    }
  }

  // One frame of juggling: the spare balls first, then the red one, which
  // sets them going as it passes their starting points.
  void step() {
    stepSpare(green_);
    stepSpare(blue_);
    Play& red = red_.play;
    if (red.index > kPathLength) {
      red.index = 1;
      return;
    }
    if (red.index == kLeftScoop) flick(leftFlick_, leftHand_, -kFlickTurn);
    if (red.index == kGreenJoins && green_.play.inPlay) green_.play.running = true;
    if (red.index == kBlueJoins && blue_.play.inPlay) blue_.play.running = true;
    if (red.index == kRightScoop) flick(rightFlick_, rightHand_, kFlickTurn);
    moveAlong(red_);
  }

  void stepSpare(BallState& b) {
    if (!b.play.running) return;
    if (b.play.index > kPathLength) {
      b.play.index = 1;
      return;
    }
    if (b.play.index == kRightScoop) flick(rightFlick_, rightHand_, kFlickTurn);
    if (b.play.index == kLeftScoop) flick(leftFlick_, leftHand_, -kFlickTurn);
    moveAlong(b);
  }

  // A swish as a ball leaves a hand, a pat as one lands in the other (the
  // start of a scoop, but for the ball's first point: it starts in a hand).
  void moveAlong(BallState& b) {
    int i = b.play.index;
    const Point& p = path_[std::size_t(i - 1)];
    b.circle->setPosition(p.x, p.y);
    if (i == kThrowRight || i == kThrowLeft) frame_->scope().play(throw_);
    if ((i == kRightScoop || i == kLeftScoop) && !b.play.fresh) frame_->scope().play(catch_);
    b.play.fresh = false;
    ++b.play.index;
  }

  // A hand turns half over and springs back.
  void flick(TweenId& id, Ref<Rect> hand, double turn) {
    frame_->scope().cancel(id);
    hand->rotation = 0;
    id = frame_->scope().tween(hand, TweenTo{.rotation = turn}, kFlickMs, [this, &id, hand] {
      id = {};
      hand->rotation = 0;
    });
  }

  void cancelFlicks() {
    frame_->scope().cancel(leftFlick_);
    frame_->scope().cancel(rightFlick_);
    leftHand_->rotation = 0;
    rightHand_->rotation = 0;
  }

  LetterFrame* frame_ = nullptr;
  PointList path_;
  Ref<Rect> leftHand_, rightHand_;
  BallState red_, green_, blue_;
  TweenId leftFlick_, rightFlick_;
  FrameListenerId juggle_;
  SoundId throw_ = 0, catch_ = 0;
};

}  // namespace

std::unique_ptr<LetterGame> makeJugglingGame() { return std::make_unique<JugglingGame>(); }

}  // namespace cb::scenes::letters
