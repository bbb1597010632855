// Letter d: a strip of sea, the dolphin swimming left with its tail beating,
// three little fish swimming right, and the rising bubbles the sea scenes share.
#include <algorithm>
#include <cmath>

#include "layout/bubbles_layout.h"
#include "layout/letter_d_layout.h"
#include "registry.h"

namespace assetgen {
namespace {

using namespace cb::layout;

constexpr Rgb kDolphinSkin = rgb(0x5f93d3);
constexpr Rgb kDolphinBelly = rgb(0xdbe9f7);
constexpr Rgb kBubble = rgb(0xd0ebff);

// The sea's top edge: one crest a strip, equal at both sides so strips join.
double crest(double x, double depth) { return 14 + depth - 8 * std::cos(2 * M_PI * (x - 50) / 100); }

std::vector<Pt> band(double depth, double bottom) {
  std::vector<Pt> pts;
  for (int x = 0; x <= 100; x += 4) pts.push_back({double(x), crest(x, depth)});
  pts.push_back({100, bottom});
  pts.push_back({0, bottom});
  return pts;
}

// Lighter near the top, deep navy at the bottom, where the light-blue
// caption stands (at least 3:1 against its large letters).
void sea(Pen& pen) {
  const Rgb bands[] = {rgb(0x4dabf7), rgb(0x339af0), rgb(0x1f7fd0), rgb(0x14589f), rgb(0x0c3f7a)};
  pen.outline = 0;
  for (int i = 0; i < 5; ++i) pen.polygon(band(i * 52, kDolphinSeaHeight), bands[i]);
  std::vector<Pt> top;
  for (int x = 0; x <= 100; x += 2) top.push_back({double(x), crest(x, 0)});
  pen.stroke(top, 2.5, kInk);
  std::vector<Pt> foam;
  for (int x = 0; x <= 100; x += 2) foam.push_back({double(x), crest(x, 3.5)});
  pen.stroke(foam, 2, rgb(0xe7f5ff));
  // A few glints on the water.
  pen.stroke({{20, 90}, {34, 88}}, 1.5, rgb(0x74c0fc));
  pen.stroke({{62, 150}, {80, 148}}, 1.5, rgb(0x4dabf7));
  pen.stroke({{14, 132}, {30, 130}}, 1.5, rgb(0x339af0));
}

// Frame 1..7: the tail from up to down (the sprite bounces back). Nothing
// comes nearer than 3 units to a frame's edge, so no frame bleeds into the next.
void dolphin(Pen& pen, int frame) {
  if (frame > kDolphinFrames) return;
  double t = -10 + 20.0 * (frame - 1) / (kDolphinFrames - 1);
  auto tail = [&](double x, double y) {
    double k = std::clamp((x - 110) / 60, 0.0, 1.0);
    return Pt{x, y + t * k};
  };
  pen.outline = 2;
  // Tail flukes behind the body.
  Pt root = tail(160, 40);
  pen.polygon({{root.x - 4, root.y - 2}, {176, root.y - 20 + t * 0.4}, {181, root.y - 15 + t * 0.4},
               {root.x + 10, root.y}, {181, root.y + 15 + t * 0.4}, {176, root.y + 20 + t * 0.4},
               {root.x - 4, root.y + 2}},
              darker(kDolphinSkin, 0.1));
  // Dorsal fin and the far flipper.
  pen.polygon({{76, 16}, {92, 4}, {102, 3}, {104, 16}}, darker(kDolphinSkin, 0.1));
  pen.blob({{4, 41},      {12, 38},      {24, 35},      {30, 25},      {44, 16},      {70, 12},
            {100, 14},    tail(125, 21), tail(145, 30), tail(162, 37), tail(162, 43), tail(140, 52),
            tail(115, 60), {85, 64},     {60, 62},      {40, 56},      {26, 49},      {12, 46},
            {5, 44}},
           kDolphinSkin);
  pen.outline = 0;
  pen.blob({{14, 45}, {30, 47}, {55, 53}, {85, 56}, {112, 54}, {85, 61}, {55, 60}, {30, 52}}, kDolphinBelly);
  pen.outline = 2;
  pen.polygon({{58, 55}, {70, 74}, {79, 71}, {74, 55}}, darker(kDolphinSkin, 0.15));
  // Eye and smile.
  pen.dot(37, 32, 3.6, kInk);
  pen.dot(38.2, 30.8, 1.3, kWhite);
  pen.stroke({{8, 42.5}, {17, 44}, {26, 43}}, 1.5, kInk);
}

// Frame 1..3: orange, yellow and pink fish, heads to the right.
void fish(Pen& pen, int frame) {
  const Rgb colours[] = {rgb(0xff922b), rgb(0xfcc419), rgb(0xf06595)};
  Rgb c = colours[(frame - 1) % 3];
  pen.outline = 1.5;
  pen.polygon({{26, 8.5}, {8, 2}, {11, 8.5}, {8, 15}}, darker(c, 0.15));
  pen.polygon({{34, 3.5}, {40, 0.8}, {46, 3}}, darker(c, 0.15));
  pen.ellipse(39, 8.5, 19, 6.3, c);
  pen.stroke({{31, 4}, {31, 13}}, 1, darker(c, 0.3));
  pen.dot(50, 7, 2, kInk);
  pen.dot(50.6, 6.4, 0.7, kWhite);
}

// Frame 1..6: a few bubbles of different sizes, each frame its own cluster.
void bubbles(Pen& pen, int frame) {
  struct B {
    double x, y, r;
  };
  const B clusters[6][4] = {
      {{15, 40, 9}, {9, 20, 5}, {20, 9, 4}, {0, 0, 0}},   {{12, 42, 7}, {20, 24, 6}, {11, 10, 4}, {0, 0, 0}},
      {{15, 36, 11}, {8, 14, 4}, {21, 8, 3}, {0, 0, 0}},  {{10, 44, 6}, {19, 30, 5}, {10, 18, 4}, {18, 7, 3}},
      {{18, 41, 8}, {9, 25, 6}, {19, 11, 4}, {0, 0, 0}},  {{14, 45, 5}, {16, 30, 7}, {10, 13, 5}, {0, 0, 0}},
  };
  pen.outline = 1.2;
  for (const B& b : clusters[(frame - 1) % 6]) {
    if (b.r <= 0) continue;
    pen.circle(b.x, b.y, b.r, kBubble);
    pen.dot(b.x - b.r * 0.35, b.y - b.r * 0.35, std::max(0.8, b.r * 0.25), kWhite);
  }
}

void addDolphinPictures(Registry& r) {
  r.add(kDolphinSea, kDolphinSeaWidth, kDolphinSeaHeight, sea);
  r.addSheet(kDolphinSheet, dolphin);
  r.addSheet(kDolphinFishSheet, fish);
  r.addSheet(kBubblesSheet, bubbles);
}

static const PictureSource kSource("letters/d", addDolphinPictures);

}  // namespace
}  // namespace assetgen
