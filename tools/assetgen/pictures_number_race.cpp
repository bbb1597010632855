// Number 3: the three runners, each in a few steps of a run to the right,
// the traffic light (red, amber, green), the three stars and the cup.
#include <cmath>

#include "layout/number_race_layout.h"
#include "registry.h"

namespace assetgen {
namespace {

using namespace cb::layout;

constexpr double kTau = 6.28318530718;

// Leg swing of step `frame` out of `frames`: -1 .. 1.
double swing(int frame, int frames, double shift = 0) { return std::sin((frame - 1) / double(frames) * kTau + shift); }

void leg(Pen& pen, double hipX, double hipY, double length, double angle, double width, Rgb c) {
  double a = angle * kTau / 360;
  pen.line(hipX, hipY, hipX + std::sin(a) * length, hipY + std::cos(a) * length, width, c);
}

// 125 x 79, facing right: big grey body, trunk curled forward, flapping ear.
void elephant(Pen& pen, int frame) {
  Rgb grey = rgb(0x9aa5b1), dark = rgb(0x7b8794);
  double s = swing(frame, 5);
  pen.outline = 2;
  leg(pen, 36, 46, 26, -22 * s, 12, dark);
  leg(pen, 78, 46, 26, 22 * s, 12, dark);
  pen.polygon({{18, 34}, {6, 40}, {18, 42}}, grey);
  pen.ellipse(56, 38, 40, 24, grey);
  leg(pen, 44, 50, 24, 22 * s, 13, grey);
  leg(pen, 86, 50, 24, -22 * s, 13, grey);
  // Head, trunk and tusk.
  pen.circle(96, 30, 18, grey);
  pen.polyline({{108, 36}, {116, 48}, {114, 60}, {120, 66}}, 8, grey);
  pen.outline = 1.5;
  pen.polygon({{104, 42}, {112, 48}, {104, 46}}, kWhite);
  pen.outline = 2;
  pen.ellipse(86, 30 + s * 2, 11, 15, lighter(grey, 0.25));
  pen.outline = 0;
  pen.dot(102, 25, 2.4, kInk);
  pen.dot(102.6, 24.3, 0.8, kWhite);
}

// 150 x 60, facing right: orange with a white-tipped bushy tail.
void fox(Pen& pen, int frame) {
  Rgb orange = rgb(0xf76707), dark = rgb(0xd9480f);
  double s = swing(frame, 6);
  pen.outline = 2;
  leg(pen, 52, 34, 18, -35 * s, 6, dark);
  leg(pen, 98, 34, 18, 35 * s, 6, dark);
  pen.blob({{44, 28}, {20, 20 + s * 3}, {4, 26 + s * 3}, {18, 36}, {44, 36}}, orange);
  pen.outline = 0;
  pen.circle(8, 26 + s * 3, 5, kWhite);
  pen.outline = 2;
  pen.ellipse(76, 30, 34, 12, orange);
  leg(pen, 58, 36, 18, 35 * s, 7, orange);
  leg(pen, 104, 36, 18, -35 * s, 7, orange);
  // Head: pointed ears and a long snout.
  pen.polygon({{112, 12}, {116, 0}, {122, 12}}, dark);
  pen.polygon({{122, 12}, {128, 1}, {132, 14}}, dark);
  pen.polygon({{106, 18}, {122, 10}, {136, 16}, {148, 26}, {124, 32}, {108, 28}}, orange);
  pen.outline = 0;
  pen.polygon({{124, 30}, {146, 26}, {130, 33}}, kWhite);
  pen.dot(147, 25, 2.2, kInk);
  pen.dot(126, 18, 2.2, kInk);
}

// 100 x 113, facing right: two humps, a long neck and long legs.
void camel(Pen& pen, int frame) {
  Rgb sand = rgb(0xd4a373), dark = rgb(0xb5835a);
  double s = swing(frame, 6);
  pen.outline = 2;
  leg(pen, 28, 58, 44, -20 * s, 6, dark);
  leg(pen, 66, 58, 44, 20 * s, 6, dark);
  pen.line(8, 52, 4, 66, 2.5, dark);
  pen.blob({{8, 56}, {16, 34}, {26, 22}, {36, 34}, {44, 24}, {56, 20}, {66, 34}, {76, 40}, {78, 60}, {12, 64}}, sand);
  leg(pen, 34, 60, 44, 20 * s, 7, sand);
  leg(pen, 72, 60, 44, -20 * s, 7, sand);
  // Neck and head.
  pen.polygon({{70, 40}, {82, 14}, {90, 14}, {80, 46}}, sand);
  pen.ellipse(90, 14, 9, 7, sand);
  pen.outline = 1.5;
  pen.ellipse(82, 7, 2.5, 4, dark);
  pen.outline = 0;
  pen.dot(91, 11, 1.8, kInk);
  pen.dot(98, 15, 1, kInk);
}

// A traffic light in its case; frame 1 lights red, 2 amber, 3 green.
void trafficLight(Pen& pen, int frame) {
  pen.outline = 3;
  pen.roundRect(3, 3, 34, 138, 8, rgb(0x343a40));
  const Rgb on[3] = {rgb(0xff3b3b), rgb(0xffc233), rgb(0x37d67a)};
  for (int i = 0; i < 3; ++i) {
    bool lit = i == frame - 1;
    pen.outline = 2;
    pen.circle(20, 27 + i * 45, 14, lit ? on[i] : darker(on[i], 0.65));
    if (lit) {
      pen.outline = 0;
      pen.circle(15, 22 + i * 45, 4, lighter(on[i], 0.6));
    }
  }
}

void raceStar(Pen& pen, int frame) {
  const Rgb colours[3] = {rgb(0xffd43b), rgb(0xff922b), rgb(0x74c0fc)};
  pen.outline = 2;
  pen.star(16, 16, 14, 6, 5, colours[frame - 1]);
}

void cup(Pen& pen) {
  Rgb gold = rgb(0xfcc419);
  pen.outline = 2;
  pen.rect(24, 32, 22, 6, darker(gold, 0.2));
  pen.rect(31, 24, 8, 9, gold);
  pen.arcStroke(21, 12, 7, 90, 270, 3, gold);
  pen.arcStroke(49, 12, 7, -90, 90, 3, gold);
  pen.polygon({{20, 3}, {50, 3}, {46, 18}, {35, 25}, {24, 18}}, gold);
  pen.outline = 0;
  pen.star(35, 12, 5, 2.2, 5, kWhite);
}

void addRacePictures(Registry& r) {
  r.addSheet(kRunners[0].sheet, elephant);
  r.addSheet(kRunners[1].sheet, fox);
  r.addSheet(kRunners[2].sheet, camel);
  r.addSheet(kTrafficLightSheet, trafficLight);
  r.addSheet(kRaceStarSheet, raceStar);
  r.add(kRaceCup, int(kRaceCupW), int(kRaceCupH), cup);
}

}  // namespace

static const PictureSource kSource("numbers/3", addRacePictures);

}  // namespace assetgen
