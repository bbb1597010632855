// Backgrounds of the number scenes, one per digit. The top-left corner,
// where the digit and its guide dots stand, stays calm.
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>

#include "layout/number_frame_layout.h"
#include "layout/number_nine_layout.h"
#include "layout/number_apple_layout.h"
#include "layout/number_balloons_layout.h"
#include "layout/number_fingers_layout.h"
#include "layout/number_robot_layout.h"
#include "layout/number_race_layout.h"
#include "layout/number_rocket_layout.h"
#include "layout/number_stickers_layout.h"
#include "registry.h"

namespace assetgen {
namespace {

using namespace cb::layout;

// Deep space: the Earth with the launch pad at the top right, under the
// rocket, and the moon's grey ground at the bottom, where it lands.
void space(Pen& pen) {
  pen.gradientRect(0, 0, 480, 320, rgb(0x0b1338), rgb(0x3b2a80));
  pen.outline = 0;
  for (int i = 0; i < 60; ++i)
    pen.star(std::fmod(i * 131.0 + 40, 480), std::fmod(i * 71.0, 250), 1.5 + (i % 3), 0.7 + (i % 3) * 0.4, 4, rgb(0xfff3bf));
  // A ringed planet far away.
  pen.outline = 2;
  pen.circle(330, 150, 12, rgb(0xff922b));
  pen.ellipse(330, 150, 20, 4, rgb(0xffd8a8));
  pen.outline = 0;
  pen.wedge(330, 150, 12, 180, 360, rgb(0xff922b));
  // The Earth, with seas and land, and the pad on its top.
  pen.outline = 2.5;
  pen.circle(kRocketPadX, 112, 32, rgb(0x339af0));
  pen.outline = 0;
  pen.blob({{kRocketPadX - 22, 100}, {kRocketPadX - 6, 92}, {kRocketPadX + 4, 108}, {kRocketPadX - 12, 124}}, rgb(0x51cf66));
  pen.blob({{kRocketPadX + 10, 118}, {kRocketPadX + 26, 112}, {kRocketPadX + 22, 132}, {kRocketPadX + 8, 136}}, rgb(0x51cf66));
  pen.outline = 2;
  pen.rect(kRocketPadX - 16, 78, 32, 4, rgb(0xadb5bd));
  pen.line(kRocketPadX - 12, 82, kRocketPadX - 12, 84, 2, rgb(0x868e96));
  pen.line(kRocketPadX + 12, 82, kRocketPadX + 12, 84, 2, rgb(0x868e96));
  // The moon's ground: a hill at the left for the spaceman and the flag,
  // flat under the rocket's landing place.
  pen.outline = 2.5;
  pen.blob({{-40, 200}, {60, 196}, {160, 216}, {kMoonLandingX, 240}, {380, 246}, {520, 240}, {520, 340}, {-40, 340}},
           rgb(0xced4da));
  pen.outline = 2;
  pen.ellipse(110, 262, 26, 7, rgb(0xadb5bd));
  pen.ellipse(360, 290, 34, 8, rgb(0xadb5bd));
  pen.ellipse(440, 270, 14, 4, rgb(0xadb5bd));
  pen.ellipse(220, 300, 18, 5, rgb(0xadb5bd));
}

// A simple standing horse, facing left.
void horse(Pen& pen, double x, double groundY, double s, Rgb coat) {
  pen.outline = 2;
  for (double lx : {-0.35, -0.2, 0.25, 0.4}) pen.line(x + lx * s, groundY - s * 0.5, x + lx * s, groundY, s * 0.08, coat);
  pen.ellipse(x, groundY - s * 0.55, s * 0.5, s * 0.2, coat);
  pen.polygon({{x - s * 0.35, groundY - s * 0.65}, {x - s * 0.55, groundY - s * 0.95}, {x - s * 0.42, groundY - s * 1.0},
               {x - s * 0.18, groundY - s * 0.7}},
              coat);
  pen.ellipse(x - s * 0.62, groundY - s * 0.92, s * 0.17, s * 0.09, coat);
  pen.polyline({{x + s * 0.48, groundY - s * 0.6}, {x + s * 0.6, groundY - s * 0.4}}, s * 0.06, rgb(0x5c3d2e));
  pen.dot(x - s * 0.6, groundY - s * 0.95, s * 0.025, kInk);
}

// A small songbird sitting on a post, facing left, its beak open to sing.
void perchedBird(Pen& pen, double cx, double cy, Rgb body) {
  pen.outline = 1.8;
  pen.polygon({{cx + 8, cy + 2}, {cx + 20, cy - 4}, {cx + 18, cy + 6}}, darker(body, 0.2));
  pen.line(cx - 3, cy + 8, cx - 4, cy + 12, 1.5, rgb(0xf08c00));
  pen.line(cx + 3, cy + 8, cx + 3, cy + 12, 1.5, rgb(0xf08c00));
  pen.ellipse(cx + 1, cy + 1, 12, 9, body);
  pen.circle(cx - 8, cy - 7, 7, body);
  pen.polygon({{cx - 14, cy - 9}, {cx - 21, cy - 8}, {cx - 14, cy - 6}}, rgb(0xffa94d));
  pen.polygon({{cx - 14, cy - 5}, {cx - 20, cy - 3}, {cx - 14, cy - 4}}, rgb(0xffa94d));
  pen.ellipse(cx + 3, cy, 7, 4.5, darker(body, 0.2));
  pen.outline = 0;
  pen.dot(cx - 9, cy - 8.5, 1.6, kInk);
  pen.ellipse(cx - 2, cy + 5, 5, 3, lighter(body, 0.5));
  // Two notes: it sings.
  pen.outline = 0;
  pen.dot(cx - 24, cy - 16, 2, kInk);
  pen.stroke({{cx - 22.2, cy - 16}, {cx - 22.2, cy - 24}, {cx - 19, cy - 22}}, 1, kInk);
}

// The orchard: the apple tree at the left with the small apple's place in
// its leaves, a far hill with the horse at the top right, the cat on a
// haystack and the bird on a fence post at the right, each under its
// hotspot. The middle stays open for the big apple.
void orchard(Pen& pen) {
  pen.gradientRect(0, 0, 480, 200, rgb(0x74c0fc), rgb(0xe7f5ff));
  pen.outline = 2;
  pen.cloud(300, 40, 54);
  pen.hills(200, rgb(0x69db7c), rgb(0x96f2a4));
  const Area& horseSpot = kOrchardHorse;
  double hillTop = horseSpot.cy + 16;
  pen.blob({{330, 210}, {400, 120}, {horseSpot.cx - 10, hillTop}, {520, hillTop - 6}, {520, 210}}, rgb(0x8ce99a));
  pen.fillRect(0, 226, 480, 94, rgb(0x51cf66));
  pen.fruitTree(kAppleTreeX, kAppleTreeGround, kAppleTreeHeight, rgb(0xfa5252));
  horse(pen, horseSpot.cx + 1, hillTop, 34, rgb(0xc68a52));
  // The fence, with a post under the bird.
  const Area& birdSpot = kOrchardBird;
  double postTop = birdSpot.cy + 11;
  pen.outline = 2;
  for (double x = birdSpot.cx - 80; x < 480; x += 40) pen.rect(x - 3, postTop, 6, 262 - postTop, rgb(0xfff4e6));
  pen.rect(birdSpot.cx - 90, postTop + 10, 200, 4, rgb(0xfff4e6));
  pen.rect(birdSpot.cx - 90, postTop + 22, 200, 4, rgb(0xfff4e6));
  perchedBird(pen, birdSpot.cx, birdSpot.cy, rgb(0x339af0));
  pen.outline = 2;
  // The haystack under the cat.
  const Area& catSpot = kOrchardCat;
  pen.blob({{catSpot.cx - 30, 262}, {catSpot.cx - 26, catSpot.cy + 20}, {catSpot.cx, catSpot.cy + 14},
            {catSpot.cx + 26, catSpot.cy + 20}, {catSpot.cx + 30, 262}},
           rgb(0xffd43b));
  pen.cat(catSpot.cx, catSpot.cy - 8, 28, rgb(0x868e96));
  pen.grassTufts(0, 480, 300);
}

// A hand print, fingers up, thumb towards the middle of the pair.
void handPrint(Pen& pen, const Area& a, bool right) {
  Rgb ink = rgb(0x4dabf7);
  double side = right ? -1 : 1;
  pen.outline = 1.5;
  pen.ellipse(a.cx, a.cy + 6, 11, 12, ink);
  for (int f = 0; f < 4; ++f) {
    double x = a.cx - 9 + f * 6;
    pen.roundRect(x - 2.6, a.cy - 17 + std::abs(f - 1.5) * 2.5, 5.2, 16, 2.6, ink);
  }
  pen.ellipse(a.cx + side * 13, a.cy + 4, 3.2, 7, ink);
  pen.outline = 0;
  pen.ellipse(a.cx, a.cy + 6, 9, 10, ink);
}

// A foot print, toes up, the big toe towards the middle of the pair.
void footPrint(Pen& pen, const Area& a, bool right) {
  Rgb ink = rgb(0xff8787);
  double side = right ? -1 : 1;
  pen.outline = 1.5;
  pen.ellipse(a.cx, a.cy + 4, 9, 15, ink);
  for (int t = 0; t < 5; ++t) {
    double x = a.cx + side * (7 - t * 3.6);
    pen.circle(x, a.cy - 14 + t * 0.9, t == 0 ? 3.6 : 2.6 - t * 0.2, ink);
  }
}

// The robot's workshop: a pale wall with a board of hand and foot prints at
// the right, each print under its hotspot, and a tiled floor.
void workshop(Pen& pen) {
  const double b = kPictureBleed;  // the picture reaches this far past the stage
  pen.translate(b, b);
  pen.fillAll(rgb(0xedf6f6));
  pen.fillRect(-b, 240, 480 + 2 * b, 80 + b, rgb(0xc5d6d9));
  pen.outline = 2;
  pen.rect(-b - 5, 236, 490 + 2 * b, 6, kWhite);
  pen.outline = 0;
  for (double x = 40 - 80; x < 480 + b; x += 80) pen.ellipse(x, 290, 10, 5, rgb(0xb0c4c7));
  // Gears on the wall, clear of the robot and the prints.
  pen.outline = 2;
  for (auto [x, y, r, c] : {std::tuple{300.0, 34.0, 16.0, rgb(0xffa94d)}, {330.0, 52.0, 10.0, rgb(0x74c0fc)}}) {
    pen.star(x, y, r * 1.18, r * 0.92, 10, c);
    pen.circle(x, y, r * 0.35, kWhite);
  }
  // The boards the prints are on.
  pen.roundRect(368, 92, 106, 62, 6, rgb(0xfff9db));
  pen.roundRect(368, 222, 106, 62, 6, rgb(0xfff9db));
  handPrint(pen, kHandPrintLeft, false);
  handPrint(pen, kHandPrintRight, true);
  footPrint(pen, kFootPrintLeft, false);
  footPrint(pen, kFootPrintRight, true);
}

// The race track: open sky for the stars and the traffic lights, the
// stands, and three numbered lanes that end at a chequered finish line.
void runningTrack(Pen& pen) {
  pen.gradientRect(0, 0, 480, 124, rgb(0x74c0fc), rgb(0xe7f5ff));
  pen.outline = 2;
  pen.cloud(200, 40, 50);
  // Stands with a crowd of dots.
  pen.rect(-5, 118, 490, 44, rgb(0x868e96));
  pen.outline = 0;
  for (int i = 0; i < 60; ++i)
    pen.dot(8 + (i % 30) * 16, 130 + (i / 30) * 18, 5, i % 3 == 0 ? rgb(0xff8787) : i % 3 == 1 ? rgb(0xffd43b) : rgb(0x74c0fc));
  pen.fillRect(0, 160, 480, 6, rgb(0x51cf66));
  pen.fillRect(0, 166, 480, 154, rgb(0xe8590c));
  const double borders[] = {166, kLanes[0].bottom() + 2, kLanes[1].bottom() + 3};
  for (double y : borders) pen.fillRect(0, y - 1.5, 480, 3, kWhite);
  // Chequered finish line.
  for (int row = 0; row < 20; ++row)
    for (int col = 0; col < 2; ++col)
      pen.fillRect(462 + col * 6, 166 + row * 7.7, 6, 7.7, (row + col) % 2 ? kWhite : kInk);
  const double numberY[] = {kLanes[0].cy, kLanes[1].cy, kLanes[2].cy - 18};
  for (int i = 0; i < 3; ++i)
    pen.text(std::to_string(i + 1), Font::PrintBold, 18, 18, numberY[i], kWhite, 2.5, rgb(0xa63c06));
}

void balloonSky(Pen& pen) {
  pen.gradientRect(0, 0, 480, 250, rgb(0x4dabf7), rgb(0xe7f5ff));
  pen.outline = 2;
  pen.cloud(280, 60, 64);
  pen.cloud(420, 130, 44);
  pen.hills(250, rgb(0x69db7c), rgb(0x96f2a4));
  pen.fillRect(0, 280, 480, 40, rgb(0x51cf66));
  // The four trees to count, each filling its touch area.
  const Rgb leaves[4] = {rgb(0x4cc34a), rgb(0x37b24d), rgb(0x51cf66), rgb(0x2f9e44)};
  for (int i = 0; i < 4; ++i) {
    const Area& t = kBalloonTrees[i];
    pen.tree(t.cx, t.bottom(), t.h, leaves[i]);
  }
}

// Ten fingers to count on: two big hands along the bottom, five fingers
// each, numbered 1 to 10 under the answer hotspots; between them the sum
// board, tapped to see the sum.
void countingFingers(Pen& pen, double firstX, int firstNumber) {
  const double lift[5] = {18, 6, 0, 6, 16};
  pen.outline = 2.5;
  for (int i = 0; i < 5; ++i) {
    double x = firstX + 31 * i, top = kFingerTargetY - kFingerTargetH / 2 + 6 + lift[i];
    pen.roundRect(x - 11, top, 22, 250 - top, 11, kSkin);
  }
  pen.roundRect(firstX - 16, 232, 31 * 4 + 32, 100, 20, kSkin);
  pen.outline = 0;
  for (int i = 0; i < 5; ++i) {
    double x = firstX + 31 * i, top = kFingerTargetY - kFingerTargetH / 2 + 6 + lift[i];
    pen.roundRect(x - 6, top + 3, 12, 9, 4, rgb(0xffe3e3));
    pen.text(std::to_string(firstNumber + i), Font::PrintBold, 13, x, top + 28, rgb(0x1864ab));
  }
}

void skatePark(Pen& pen) {
  pen.gradientRect(0, 0, 480, 200, rgb(0x74c0fc), rgb(0xe7f5ff));
  pen.outline = 2;
  pen.cloud(250, 36, 46);
  pen.hills(190, rgb(0x69db7c), rgb(0x96f2a4));
  pen.fillRect(0, 200, 480, 120, rgb(0x8ce99a));
  countingFingers(pen, fingerTargetX(1), 1);
  countingFingers(pen, fingerTargetX(6), 6);
  // The sum board on its post.
  const Area& a = kSumArea;
  pen.outline = 2.5;
  pen.rect(a.cx - 4, a.cy, 8, a.bottom() - a.cy, rgb(0x8b5a2b));
  pen.roundRect(a.left() + 4, a.top() + 8, a.w - 8, 78, 8, rgb(0x2f9e44));
  pen.outline = 0;
  pen.text("+", Font::PrintBold, 30, a.cx, a.top() + 32, kWhite);
  pen.text("=", Font::PrintBold, 30, a.cx, a.top() + 62, kWhite);
  pen.outline = 2;
  pen.roundRect(a.cx - 26, a.bottom() - 10, 52, 8, 3, rgb(0x868e96));
}

// The cork board with its six squares, square k marked with k and with k
// dots for the stickers it takes.
void corkBoard(Pen& pen) {
  pen.fillAll(rgb(0xc68a52));
  pen.outline = 0;
  for (int i = 0; i < 300; ++i) pen.dot(std::fmod(i * 37.0, 480), std::fmod(i * 91.0, 320), 1.2, rgb(0xa9713e));
  pen.outline = 4;
  pen.rect(3, 3, 474, 314, rgb(0xd69a5f));
  pen.outline = 0;
  for (int i = 0; i < 300; ++i) pen.dot(std::fmod(i * 37.0, 470) + 5, std::fmod(i * 91.0, 310) + 5, 1.2, rgb(0xb77d45));
  pen.outline = 6;
  pen.stroke({{3, 3}, {477, 3}, {477, 317}, {3, 317}}, 8, rgb(0x8b5a2b), true);
  const Rgb paper[6] = {rgb(0xfff9db), rgb(0xe7f5ff), rgb(0xebfbee), rgb(0xfff0f6), rgb(0xf3f0ff), rgb(0xfff4e6)};
  for (int k = 1; k <= 6; ++k) {
    const auto& c = kZoneCentres[k - 1];
    pen.outline = 2.5;
    pen.rect(c.x - kZoneReach, c.y - kZoneReach, 2 * kZoneReach, 2 * kZoneReach, paper[k - 1]);
    pen.outline = 0;
    pen.text(std::to_string(k), Font::PrintBold, 22, c.x + kZoneReach - 12, c.y + kZoneReach - 14, rgb(0xadb5bd));
    for (int d = 0; d < k; ++d) pen.dot(c.x - kZoneReach + 8 + d * 8, c.y + kZoneReach - 7, 2.5, rgb(0xced4da));
  }
}

void underwater(Pen& pen) {
  pen.gradientRect(0, 0, 480, 320, rgb(0x3bc9db), rgb(0x0b4f9c));
  pen.outline = 2;
  pen.blob({{-30, 290}, {120, 270}, {300, 285}, {520, 268}, {520, 340}, {-30, 340}}, rgb(0xffe8a1));
  for (double x : {40.0, 210.0, 430.0}) {
    pen.polyline({{x, 290}, {x - 8, 260}, {x + 6, 230}, {x - 4, 200}}, 6, rgb(0x2f9e44));
    pen.polyline({{x + 14, 290}, {x + 20, 262}, {x + 10, 240}}, 5, rgb(0x37b24d));
  }
  pen.blob({{300, 292}, {310, 268}, {340, 262}, {360, 290}}, rgb(0x868e96));
  pen.outline = 1.2;
  for (auto [x, y] : {std::pair{250.0, 60.0}, {262.0, 40.0}, {380.0, 120.0}, {390.0, 96.0}}) pen.circle(x, y, 4, rgb(0xd0f4ff));
}

void snowScene(Pen& pen) {
  pen.gradientRect(0, 0, 480, 230, rgb(0x91a7ff), rgb(0xe7f5ff));
  pen.outline = 2;
  pen.blob({{-30, 240}, {80, 200}, {220, 226}, {360, 196}, {520, 226}, {520, 340}, {-30, 340}}, kWhite);
  for (auto [x, h] : {std::pair{300.0, 90.0}, {360.0, 120.0}, {430.0, 100.0}}) {
    pen.rect(x - 4, 236 - 14, 8, 14, rgb(0x8b5a2b));
    pen.polygon({{x - h * 0.3, 224}, {x, 224 - h}, {x + h * 0.3, 224}}, rgb(0x2b8a3e));
    pen.outline = 0;
    pen.polygon({{x - h * 0.12, 224 - h * 0.62}, {x, 224 - h}, {x + h * 0.12, 224 - h * 0.62}}, kWhite);
    pen.outline = 2;
  }
  pen.outline = 0;
  for (int i = 0; i < 50; ++i) pen.dot(std::fmod(i * 89.0 + 30, 480), std::fmod(i * 47.0, 200) + 4, 2 + (i % 2), kWhite);
}

// The forest of number 9: the flowers stand under their tap areas, flower 9
// a little down and left of its area's middle (clear of the next button),
// the parrot sits on a branch at the left edge, and the volcano's sprite
// stands over the hills in the middle.
void jungle(Pen& pen) {
  pen.gradientRect(0, 0, 480, 200, rgb(0x66d9e8), rgb(0xe3fafc));
  pen.outline = 2;
  pen.hills(190, rgb(0x2f9e44), rgb(0x69db7c));
  pen.fillRect(0, 220, 480, 100, rgb(0x2b8a3e));
  // A flowering tree at the right edge whose branches reach along the top.
  pen.outline = 2.5;
  pen.polygon({{462, 320}, {466, 0}, {484, 0}, {484, 320}}, rgb(0x8b5a2b));
  pen.blob({{480, -10}, {380, -6}, {360, 24}, {420, 40}, {440, 150}, {486, 220}}, rgb(0x40c057));
  // The parrot's tree and branch at the left edge.
  pen.rect(-6, 60, 20, 260, rgb(0x8b5a2b));
  pen.polyline({{8, 198}, {40, 196}, {66, 190}}, 6, rgb(0x8b5a2b));
  const Area& p = kNineParrot;
  pen.outline = 2;
  pen.polygon({{p.cx - 4, p.cy + 12}, {p.cx - 10, p.cy + 34}, {p.cx + 4, p.cy + 34}, {p.cx + 6, p.cy + 12}}, rgb(0x1c7ed6));
  pen.ellipse(p.cx, p.cy + 4, 12, 20, rgb(0xe03131));
  pen.ellipse(p.cx - 3, p.cy + 8, 6, 12, rgb(0xfcc419));
  pen.circle(p.cx + 2, p.cy - 16, 10, rgb(0xe03131));
  pen.polygon({{p.cx + 9, p.cy - 19}, {p.cx + 18, p.cy - 14}, {p.cx + 10, p.cy - 9}}, rgb(0xffd43b));
  pen.outline = 0;
  pen.dot(p.cx + 4, p.cy - 19, 2.2, kInk);
  pen.outline = 1.5;
  const Rgb petals[] = {rgb(0xf783ac), rgb(0xffd43b), rgb(0xff8787), rgb(0xda77f2)};
  for (int i = 0; i < 9; ++i) {
    const Area& a = kNineFlowers[i];
    double x = i == 8 ? kNineFlowerNineDrawX : a.cx, y = i == 8 ? kNineFlowerNineDrawY : a.cy;
    double r = std::min(a.w, a.h) / 2 - 3;
    if (a.cy > 200) pen.line(x, y + r * 0.5, x, std::min(320.0, y + r * 1.6), 2, rgb(0x37b24d));
    pen.flower(x, y, r, petals[i % 4]);
  }
}

}  // namespace

void addNumberBackgrounds(Registry& r) {
  const DrawFn draws[10] = {space, orchard, workshop, runningTrack, balloonSky, skatePark, corkBoard, underwater, snowScene, jungle};
  for (const auto& b : kNumberBackgrounds) r.add(b.picture.path, int(b.picture.w), int(b.picture.h), draws[b.digit - '0']);
}

}  // namespace assetgen
