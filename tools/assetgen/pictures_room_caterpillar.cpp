// The caterpillar room: a lawn with flowers round its edge, a green
// caterpillar crawling right, and twenty-five fruits to eat.
#include <algorithm>
#include <cmath>
#include <utility>

#include "layout/caterpillar_layout.h"
#include "registry.h"

namespace assetgen {
namespace {

using namespace cb::layout;

// Layers go from back to front: stripes, tufts, then flowers. The numbers assume a 480 x 320
// picture: eight 40-unit rows fill the height, and the flower rows sit 8 units from the top and
// bottom.
void lawn(Pen& pen) {
  pen.fillAll(rgb(0x8ce99a));
  pen.outline = 0;
  // Mown stripes.
  for (int i = 0; i < 8; i += 2) pen.fillRect(0, i * 40, 480, 40, rgb(0x96f2a4));
  for (int row = 0; row < 8; ++row) pen.grassTufts(8 + (row % 2) * 7, 480, 30 + row * 40, rgb(0x51cf66));
  pen.outline = 1.2;
  const Rgb petals[] = {rgb(0xff8787), rgb(0xffd43b), rgb(0xda77f2), rgb(0xffffff), rgb(0x74c0fc)};
  int k = 0;
  for (double x = 14; x < 480; x += 52) pen.flower(x, 8, 7, petals[k++ % 5]);
  // k runs on from the top row, so the colours do not restart: nine flowers (x = 14 to 430) used k
  // = 0 to 8, and this row opens with petals[9 % 5], the fifth colour.
  for (double x = 40; x < 480; x += 52) pen.flower(x, 312, 7, petals[k++ % 5]);
}

// Seen from above, so it looks right whichever way it turns. Frame 1..4:
// the segments sway from tail to head as it crawls.
void caterpillar(Pen& pen, int frame) {
  const Rgb body = rgb(0x40c057), light = rgb(0x8ce99a);
  // Quarter turns: frames 1 to 4 give 0, 90, 180 and 270 degrees, so a fifth would equal the first
  // and the crawl can loop without a jump.
  double phase = (frame - 1) * M_PI / 2;
  pen.outline = 1.5;
  for (int i = 0; i < 5; ++i) {
    // Neighbouring segments are 1.1 radians apart, which bends the body into a wave. In frame 1
    // the tail has y = 23 and the next segment about 25.2. Legs use the same y and so move with
    // their segment.
    double x = 9 + i * 10, y = 23 + 2.5 * std::sin(phase + i * 1.1);
    pen.line(x, y - 7, x - 1, y - 13, 1.8, kInk);
    pen.line(x, y + 7, x - 1, y + 13, 1.8, kInk);
    pen.circle(x, y, 8, i % 2 ? light : body);
  }
  // Head with antennae and two eyes, looking right.
  pen.stroke({{62, 18}, {68, 9}}, 1.4, kInk);
  pen.stroke({{62, 28}, {68, 37}}, 1.4, kInk);
  pen.dot(68, 9, 2, rgb(0xff6b6b));
  pen.dot(68, 37, 2, rgb(0xff6b6b));
  // Drawn after the antennae and segments to cover their inner ends. It stays at y = 23, the line
  // the segments sway about.
  pen.circle(58, 23, 10, rgb(0x2f9e44));
  for (double y : {18.5, 27.5}) {
    pen.dot(62, y, 2.6, kWhite);
    pen.dot(63, y, 1.4, kInk);
  }
}

enum class Kind { Apple, Pear, Round, Cherries, Strawberry, Banana, Grapes, Melon };
struct FruitLook {
  Kind kind;
  unsigned colour;
};
// Frame n shows entry n - 1, so frame 13 is the first strawberry. With an entry removed and the
// size still 25, the last would be zero-filled: an apple of colour 0.
constexpr FruitLook kFruits[25] = {
    {Kind::Apple, 0xfa5252},      {Kind::Apple, 0x82c91e},    {Kind::Apple, 0xfcc419},  {Kind::Pear, 0xa9e34b},
    {Kind::Pear, 0xffd43b},       {Kind::Round, 0xfd7e14},    {Kind::Round, 0xffe066},  {Kind::Round, 0x94d82d},
    {Kind::Round, 0xf783ac},      {Kind::Round, 0x9c36b5},    {Kind::Cherries, 0xe03131}, {Kind::Cherries, 0xa61e4d},
    {Kind::Strawberry, 0xf03e3e}, {Kind::Strawberry, 0xe03131}, {Kind::Banana, 0xffd43b}, {Kind::Banana, 0xfab005},
    {Kind::Grapes, 0x862e9c},     {Kind::Grapes, 0x94d82d},   {Kind::Grapes, 0x5f3dc4}, {Kind::Melon, 0xfa5252},
    {Kind::Melon, 0xff8787},      {Kind::Apple, 0xc92a2a},    {Kind::Round, 0xff922b},  {Kind::Pear, 0x74b816},
    {Kind::Cherries, 0xf03e3e},
};

// (x, y) is the attached end; the leaf reaches 9 units right and 5 up from it, with the caller's
// outline width.
void leaf(Pen& pen, double x, double y) {
  pen.polygon({{x, y}, {x + 6, y - 5}, {x + 9, y - 2}, {x + 4, y + 1}}, rgb(0x37b24d));
}

void fruit(Pen& pen, int frame) {
  const FruitLook& f = kFruits[frame - 1];
  Rgb c = rgb(f.colour);
  pen.outline = 1.5;
  // There is no default, so a new Kind without a case here would give an empty frame.
  switch (f.kind) {
    case Kind::Apple:
      pen.line(17, 10, 18, 5, 2, rgb(0x8d5524));
      leaf(pen, 18, 8);
      pen.blob({{17, 11}, {25, 8}, {30, 16}, {27, 28}, {17, 31}, {7, 28}, {4, 16}, {9, 8}}, c);
      break;
    case Kind::Pear:
      pen.line(17, 7, 18, 2, 2, rgb(0x8d5524));
      pen.blob({{17, 6}, {21, 9}, {22, 16}, {28, 25}, {17, 32}, {6, 25}, {12, 16}, {13, 9}}, c);
      break;
    case Kind::Round:
      leaf(pen, 17, 7);
      pen.circle(17, 19, 12, c);
      pen.dot(13, 15, 2.2, lighter(c, 0.5));
      break;
    case Kind::Cherries:
      // Both stalk ends lie inside the cherries drawn below, which hide them.
      pen.stroke({{11, 22}, {18, 4}, {24, 24}}, 1.6, rgb(0x2b8a3e));
      leaf(pen, 18, 5);
      pen.circle(11, 25, 7, c);
      pen.circle(24, 26, 7, c);
      break;
    case Kind::Strawberry:
      // Round shoulders, a blunt rounded tip, yellow seeds all over and a
      // leafy crown with a stalk: a berry, never a carrot.
      pen.blob({{17, 12}, {24, 9}, {30, 13}, {30, 20}, {25, 28}, {17, 33}, {9, 28}, {4, 20}, {4, 13}, {10, 9}}, c);
      // The first element names the pair type; the bare braces after it cannot be deduced without
      // it.
      for (auto [x, y] : {std::pair{10.0, 15.0}, {17.0, 15.0}, {24.0, 15.0}, {13.0, 21.0}, {21.0, 21.0},
                          {8.0, 20.0}, {26.0, 20.0}, {17.0, 26.0}, {13.0, 27.0}, {21.0, 27.0}})
        pen.dot(x, y, 1.1, rgb(0xffe066));
      pen.star(17, 10, 8, 3, 6, rgb(0x37b24d));
      pen.line(17, 8, 18, 2, 2, rgb(0x2b8a3e));
      break;
    case Kind::Banana:
      pen.blob({{5, 10}, {10, 22}, {20, 27}, {30, 23}, {24, 30}, {12, 30}, {4, 20}}, c);
      pen.dot(5, 10, 1.8, rgb(0x5c3d1e));
      break;
    case Kind::Grapes:
      pen.line(17, 8, 18, 3, 2, rgb(0x8d5524));
      for (auto [x, y] : {std::pair{11.0, 12.0}, {17.0, 11.0}, {23.0, 12.0}, {14.0, 18.0}, {20.0, 18.0},
                          {17.0, 24.0}, {11.0, 22.0}, {23.0, 22.0}, {17.0, 30.0}})
        pen.circle(x, y, 4.2, c);
      break;
    case Kind::Melon:
      pen.wedge(17, 10, 15, 20, 160, rgb(0x2f9e44));
      pen.outline = 0;
      // Same centre and angles as the rind but radius 12 against 15, which leaves a 3-unit green
      // band along the curve only.
      pen.wedge(17, 10, 12, 20, 160, c);
      for (double a : {50.0, 80.0, 110.0, 135.0}) {
        double r = a * M_PI / 180;
        pen.dot(17 + 7 * std::cos(r), 10 + 7 * std::sin(r), 1, kInk);
      }
      break;
  }
}

void addCaterpillarPictures(Registry& r) {
  const auto& bg = kCaterpillarBackground;
  r.add(bg.path, int(bg.w), int(bg.h), lawn);
  r.addSheet(kCaterpillarSheet, caterpillar);
  r.addSheet(kFruitSheet, fruit);
}

static const PictureSource kSource("rooms/caterpillar", addCaterpillarPictures);

}  // namespace
}  // namespace assetgen
