// Letter g: a golfer's swing in six frames, the flag in its hole and the ball.
#include <cmath>
#include <utility>

#include "layout/letter_g_layout.h"
#include "registry.h"

namespace assetgen {
namespace {

using namespace cb::layout;

constexpr Rgb kShirt = rgb(0xfa5252);
constexpr Rgb kTrousers = rgb(0x364fc7);
constexpr Rgb kCap = rgb(0xfcc419);
constexpr Rgb kClub = rgb(0xadb5bd);

// Where the hands are and where the club points (degrees, 0 down, turning
// towards the golfer's back), frame by frame; the ball lies at (21, 57).
struct Pose {
  double handX, handY, clubDegrees, clubLength;
};
constexpr Pose kPoses[6] = {
    {15, 36, -12, 21},  // address: the club head behind the ball
    {12, 30, 80, 13},   // back
    {10, 20, 160, 12},  // top
    {13, 31, 50, 15},   // down
    {16, 36, -12, 21},  // strike
    {19, 19, -160, 12}, // follow-through
};

void golfer(Pen& pen, int frame) {
  const Pose& p = kPoses[frame - 1];
  pen.outline = 1.2;
  // Legs apart, feet on the ground line at the frame's foot.
  pen.line(12, 42, 10, 56, 3.2, kTrousers);
  pen.line(18, 42, 20, 56, 3.2, kTrousers);
  pen.roundRect(9, 24, 12, 19, 3, kShirt);
  // Arms from the shoulders to the hands, then the club.
  pen.line(11, 27, p.handX, p.handY, 2.4, kSkin);
  pen.line(19, 27, p.handX, p.handY, 2.4, kSkin);
  double a = p.clubDegrees * M_PI / 180;
  double hx = p.handX - std::sin(a) * p.clubLength, hy = p.handY + std::cos(a) * p.clubLength;
  pen.line(p.handX, p.handY, hx, hy, 1.4, kClub);
  pen.ellipse(hx + (p.clubDegrees < 0 || p.clubDegrees > 150 ? 1.2 : -1.2), hy, 2.2, 1.3, kClub);
  pen.circle(p.handX, p.handY, 1.6, kSkin);
  // Head with a cap, looking at the ball.
  pen.circle(15, 15, 6, kSkin);
  pen.outline = 0;
  pen.wedge(15, 14, 6.2, 180, 360, kCap);
  pen.outline = 1.2;
  pen.polygon({{15, 9.6}, {24, 11.5}, {15, 13}}, kCap);
  pen.dot(17, 16, 0.9, kInk);
  pen.stroke({{14.5, 19}, {17.5, 19}}, 0.8, kInk);
}

void flag(Pen& pen) {
  pen.outline = 0;
  pen.ellipse(kGolfHoleX - (kGolfFlag.cx - kGolfFlag.w / 2), 124, 12, 3.5, darker(rgb(0x2b8a3e), 0.3));  // the hole
  pen.outline = 1.5;
  pen.polygon({{19, 6}, {52, 20}, {19, 34}}, rgb(0xf03e3e));
  pen.line(17, 4, 17, 124, 2.6, kWhite);
}

// A white ball with a grey rim and a few dimples.
void ball(Pen& pen) {
  const double c = kGolfBallSize / 2;
  pen.outline = 0;
  pen.circle(c, c, c - 0.1, rgb(0x495057));
  pen.circle(c, c, c - 0.9, kWhite);
  for (auto [dx, dy] : {std::pair{-1.3, -0.6}, {0.9, -1.4}, {1.2, 0.9}, {-0.5, 1.4}})
    pen.dot(c + dx, c + dy, 0.45, rgb(0xced4da));
}

void addGolfPictures(Registry& r) {
  r.addSheet(kGolferSheet, golfer);
  r.add(kGolfFlag.path, int(kGolfFlag.w), int(kGolfFlag.h), flag);
  r.add(kGolfBall, int(kGolfBallSize), int(kGolfBallSize), ball);
}

static const PictureSource kSource("letters/g", addGolfPictures);

}  // namespace
}  // namespace assetgen
