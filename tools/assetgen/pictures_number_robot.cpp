// Number 2: the robot in two pieces (body with head and arms, legs), the
// highlight of each part while it is held, the small dancing robot, and the
// body and an arm apart for the big robot's own dance.
// Everything is drawn in the stage units of the robot as the scene places
// it, so the pieces and highlights fit over one another.
#include <cmath>

#include "layout/number_robot_layout.h"
#include "registry.h"

namespace assetgen {
namespace {

using namespace cb::layout;

constexpr Rgb kMetal = rgb(0xadb5bd);
constexpr Rgb kRobotBlue = rgb(0x4dabf7);
constexpr Rgb kLit = rgb(0xffd43b);
constexpr Rgb kGlow = rgb(0xffe066);

// Where the parts are, stage units.
constexpr Pt kHeadCentre{240, 78};
constexpr Pt kEyeLeft{222, 76}, kEyeRight{258, 76};
constexpr Pt kShoulderLeft{kShoulderLeftX, kShoulderY}, kShoulderRight{kShoulderRightX, kShoulderY};
// The hand drawn on the child's left is the robot's right hand.
constexpr Pt kHandOnLeft{128, 96}, kHandOnRight{352, 96};
constexpr Pt kFootOnLeft{208, 258}, kFootOnRight{272, 258};

// Draws as if the picture lay on the stage where the scene puts it.
void onStage(Pen& pen, const Placed& p) { pen.translate(p.w / 2 - p.cx, p.h / 2 - p.cy); }

void glow(Pen& pen, double cx, double cy, double rx, double ry) {
  double o = pen.outline;
  pen.outline = 0;
  pen.alpha = 0.55;
  pen.ellipse(cx, cy, rx, ry, kGlow);
  pen.alpha = 0.8;
  pen.ellipse(cx, cy, rx * 0.75, ry * 0.75, kGlow);
  pen.alpha = 1;
  pen.outline = o;
}

void hand(Pen& pen, Pt at, Rgb c) {
  pen.outline = 2.5;
  // A round gripper open at the top.
  pen.wedge(at.x, at.y, 15, 300, 600, c);
  pen.circle(at.x, at.y + 2, 5, darker(c, 0.1));
}

void arm(Pen& pen, Pt shoulder, Pt handAt) {
  pen.outline = 2.5;
  pen.line(shoulder.x, shoulder.y, handAt.x, handAt.y + 8, 10, kMetal);
}

void eyes(Pen& pen, Rgb rim) {
  pen.outline = 2.5;
  for (Pt e : {kEyeLeft, kEyeRight}) {
    pen.circle(e.x, e.y, 11, rim);
    pen.circle(e.x, e.y, 7, kWhite);
    pen.outline = 0;
    pen.dot(e.x + 1, e.y, 3.6, kInk);
    pen.dot(e.x - 0.5, e.y - 1.5, 1.2, kWhite);
    pen.outline = 2.5;
  }
}

void torsoAndHead(Pen& pen) {
  pen.outline = 3;
  pen.rect(232, 100, 16, 10, kMetal);
  pen.roundRect(180, 106, 120, 82, 10, kRobotBlue);
  pen.outline = 2;
  pen.roundRect(196, 164, 88, 16, 4, rgb(0xe7f5ff));
  pen.outline = 0;
  for (int i = 0; i < 4; ++i) pen.dot(208 + i * 21, 172, 3.5, i % 2 ? rgb(0x51cf66) : rgb(0xff6b6b));
  // The dance button on the chest: a big round button with a note on it.
  pen.outline = 3;
  pen.circle(kRobotDanceButton.cx, kRobotDanceButton.cy, 18, rgb(0xff6b6b));
  pen.outline = 0;
  pen.ellipse(kRobotDanceButton.cx + 3, kRobotDanceButton.cy + 6, 5, 4, kWhite);
  pen.stroke({{kRobotDanceButton.cx + 7.5, kRobotDanceButton.cy + 6}, {kRobotDanceButton.cx + 7.5, kRobotDanceButton.cy - 9},
              {kRobotDanceButton.cx + 13, kRobotDanceButton.cy - 5}},
             2.5, kWhite);
  pen.outline = 3;
  pen.roundRect(kHeadCentre.x - 44, kHeadCentre.y - 22, 88, 44, 10, kMetal);
  pen.outline = 2;
  pen.roundRect(kHeadCentre.x - 14, kHeadCentre.y + 12, 28, 6, 2, rgb(0x495057));
  pen.circle(kHeadCentre.x - 48, kHeadCentre.y, 5, kRobotBlue);
  pen.circle(kHeadCentre.x + 48, kHeadCentre.y, 5, kRobotBlue);
}

void body(Pen& pen, Pt leftHand, Pt rightHand) {
  arm(pen, kShoulderLeft, leftHand);
  arm(pen, kShoulderRight, rightHand);
  hand(pen, leftHand, kMetal);
  hand(pen, rightHand, kMetal);
  torsoAndHead(pen);
  eyes(pen, kRobotBlue);
}

void foot(Pen& pen, Pt at, Rgb c) {
  pen.outline = 3;
  pen.roundRect(at.x - 26, at.y - 12, 52, 24, 8, c);
}

void legs(Pen& pen, Rgb leftFoot, Rgb rightFoot, double kick = 0) {
  pen.outline = 3;
  pen.line(kFootOnLeft.x + 4, 182, kFootOnLeft.x + 4 - kick, 246, 14, kMetal);
  pen.line(kFootOnRight.x - 4, 182, kFootOnRight.x - 4 + kick, 246, 14, kMetal);
  pen.roundRect(196, 170, 88, 16, 6, rgb(0x868e96));
  foot(pen, {kFootOnLeft.x - kick, kFootOnLeft.y}, leftFoot);
  foot(pen, {kFootOnRight.x + kick, kFootOnRight.y}, rightFoot);
}

// The little dancer: the whole robot at a third, arms and legs swinging.
void dancer(Pen& pen, int frame) {
  double t = (frame - 1) / 20.0 * 2 * 3.14159265;
  double bounce = std::abs(std::sin(t * 2)) * 10;
  pen.translate(75, 78 - bounce);
  pen.scale(0.5, 0.5);
  pen.translate(-240, -165);
  double up = std::sin(t * 2);
  Pt left{kHandOnLeft.x - 6, kHandOnLeft.y + 40 * up}, right{kHandOnRight.x + 6, kHandOnRight.y - 40 * up};
  legs(pen, kRobotBlue, kRobotBlue, 10 * std::sin(t * 4));
  body(pen, left, right);
}

void addRobotPictures(Registry& r) {
  auto placed = [&r](const Placed& p, DrawFn draw) {
    r.add(p.path, int(p.w), int(p.h), [p, draw](Pen& pen) {
      onStage(pen, p);
      draw(pen);
    });
  };
  placed(kRobotBody, [](Pen& pen) { body(pen, kHandOnLeft, kHandOnRight); });
  placed(kRobotLegs, [](Pen& pen) { legs(pen, kRobotBlue, kRobotBlue); });
  placed(kLegsLit, [](Pen& pen) {
    glow(pen, 240, 228, 104, 68);
    legs(pen, kLit, kLit);
  });
  placed(kHandsLit, [](Pen& pen) {
    glow(pen, kRightHandLit.cx, kRightHandLit.cy, 46, 44);
    glow(pen, kLeftHandLit.cx, kLeftHandLit.cy, 46, 44);
    hand(pen, kHandOnLeft, kLit);
    hand(pen, kHandOnRight, kLit);
  });
  placed(kLeftHandLit, [](Pen& pen) {
    glow(pen, kLeftHandLit.cx, kLeftHandLit.cy, 46, 44);
    hand(pen, kHandOnRight, kLit);
  });
  placed(kRightHandLit, [](Pen& pen) {
    glow(pen, kRightHandLit.cx, kRightHandLit.cy, 46, 44);
    hand(pen, kHandOnLeft, kLit);
  });
  placed(kEyesLit, [](Pen& pen) {
    glow(pen, 240, 76.8, 45, 22);
    eyes(pen, kLit);
  });
  placed(kLeftFootLit, [](Pen& pen) {
    glow(pen, kFootOnRight.x + 6, kFootOnRight.y, 66, 42);
    legs(pen, kRobotBlue, kLit);
  });
  placed(kRightFootLit, [](Pen& pen) {
    glow(pen, kFootOnLeft.x - 6, kFootOnLeft.y, 66, 42);
    legs(pen, kLit, kRobotBlue);
  });
  r.addSheet(kDancingRobotSheet, dancer);
  // The big robot's dance: the body without arms, and one arm to turn.
  placed(kRobotTorso, [](Pen& pen) {
    torsoAndHead(pen);
    eyes(pen, kRobotBlue);
  });
  placed(kRobotArm, [](Pen& pen) {
    arm(pen, kShoulderLeft, kHandOnLeft);
    hand(pen, kHandOnLeft, kMetal);
  });
}

}  // namespace

static const PictureSource kSource("numbers/2", addRobotPictures);

}  // namespace assetgen
