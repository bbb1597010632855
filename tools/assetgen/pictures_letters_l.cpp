// Letter l: the dark room with its light switch, and five lit rooms, each
// with the switch turned on at the same place and a cat somewhere in it.
#include "layout/letter_l_layout.h"
#include "registry.h"

namespace assetgen {
namespace {

using namespace cb::layout;

// The rooms' furniture is placed with plain numbers that end at this height, such as sofa feet at
// 278 + 14 = 292 and table legs at 230 + 62 = 292, so changing it means moving them too.
constexpr double kFloorY = 292;

// A wall plate with its rocker up (on) or down (off).
void lightSwitch(Pen& pen, bool on) {
  // Every part is offset from the area's centre, so the drawn switch follows the layout when the
  // area moves.
  const Area& a = kLightSwitchArea;
  pen.outline = 2.5;
  pen.roundRect(a.cx - 20, a.cy - 30, 40, 60, 6, rgb(0xf8f9fa));
  pen.outline = 2;
  pen.roundRect(a.cx - 9, a.cy - 18, 18, 36, 3, rgb(0xdee2e6));
  // Within the slot from cy - 18 to cy + 18, the rocker fills cy - 17 to cy + 1 when on and cy - 1
  // to cy + 17 when off.
  pen.roundRect(a.cx - 8, on ? a.cy - 17 : a.cy - 1, 16, 18, 3, on ? rgb(0xffd43b) : rgb(0x868e96));
  pen.outline = 0;
  pen.dot(a.cx, a.cy - 25, 1.5, rgb(0xadb5bd));
  pen.dot(a.cx, a.cy + 25, 1.5, rgb(0xadb5bd));
}

// Has to come first in a room, because fillAll paints over whatever is already there.
void wallAndFloor(Pen& pen, Rgb wall, Rgb floor) {
  pen.fillAll(wall);
  pen.fillRect(0, kFloorY, 480, 320 - kFloorY, floor);
  pen.outline = 2;
  // Runs from x -5 to 485, so the outlines at its two ends fall outside the 480 wide stage.
  pen.rect(-5, kFloorY - 4, 490, 6, lighter(wall, 0.5));
}

void window(Pen& pen, double x, double y, double w, double h, Rgb sky, bool night) {
  pen.outline = 2.5;
  pen.rect(x, y, w, h, sky);
  if (night) {
    pen.outline = 0;
    pen.star(x + w * 0.25, y + h * 0.3, 4, 1.6, 4, rgb(0xfff3bf));
    pen.star(x + w * 0.75, y + h * 0.7, 4, 1.6, 4, rgb(0xfff3bf));
    pen.outline = 2;
    pen.circle(x + w * 0.7, y + h * 0.28, 9, rgb(0xe9ecef));
  } else {
    pen.cloud(x + w * 0.4, y + h * 0.4, w * 0.35);
  }
  // The bars go on last so that they cross in front of the moon or cloud; the night branch leaves
  // the outline at 2, hence the reset.
  pen.outline = 2.5;
  pen.rect(x + w / 2 - 3, y, 6, h, rgb(0xf1f3f5));
  pen.rect(x, y + h / 2 - 3, w, 6, rgb(0xf1f3f5));
}

// A ceiling lamp: a shade and, when lit, a warm glow under it.
void ceilingLamp(Pen& pen, double x, bool lit) {
  pen.outline = 0;
  if (lit) {
    pen.alpha = 0.35;
    // The glow widens from 40 at the shade to 180 at the floor line. It is painted before the
    // furniture, which therefore stands in front of it.
    pen.polygon({{x - 20, 40}, {x + 20, 40}, {x + 90, 292}, {x - 90, 292}}, rgb(0xfff3bf));
    // Alpha stays set on the pen, so without this the shade and everything after it would be drawn
    // faint.
    pen.alpha = 1;
  }
  pen.outline = 2;
  pen.line(x, 0, x, 22, 2, rgb(0x495057));
  pen.polygon({{x - 24, 42}, {x - 12, 20}, {x + 12, 20}, {x + 24, 42}}, lit ? rgb(0xffd43b) : rgb(0x5f5a7a));
  if (lit) pen.circle(x, 44, 6, rgb(0xfff9db));
}

// Room n's cat (0 to 4), where the scene listens for taps on it.
void cat(Pen& pen, int room, Rgb fur) {
  // The index is not checked, so room must stay within 0 to 4.
  const auto& c = kLitRoomCats[room];
  pen.cat(c.x, c.y, c.size, fur);
}

void darkRoom(Pen& pen) {
  wallAndFloor(pen, rgb(0x1b2436), rgb(0x2a2f45));
  window(pen, 290, 50, 110, 90, rgb(0x0b1021), true);
  ceilingLamp(pen, 240, false);
  pen.outline = 2.5;
  pen.roundRect(150, 220, 110, 60, 10, rgb(0x343a52));
  pen.roundRect(140, 206, 130, 30, 10, rgb(0x3b4262));
  lightSwitch(pen, false);
}

void livingRoom(Pen& pen) {
  wallAndFloor(pen, rgb(0xfff3bf), rgb(0xc08457));
  window(pen, 290, 50, 110, 90, rgb(0x74c0fc), false);
  ceilingLamp(pen, 200, true);
  // ceilingLamp leaves the outline at 2, so each room sets its own width again before the
  // furniture.
  pen.outline = 2.5;
  // The sofa, with the cat curled on it.
  pen.roundRect(110, 196, 200, 50, 12, rgb(0xe64980));
  pen.roundRect(100, 230, 220, 50, 12, rgb(0xf06595));
  pen.rect(112, 278, 10, 14, rgb(0x5c3d2e));
  pen.rect(298, 278, 10, 14, rgb(0x5c3d2e));
  cat(pen, 0, rgb(0xffa94d));
  lightSwitch(pen, true);
}

void bedroom(Pen& pen) {
  wallAndFloor(pen, rgb(0xd0ebff), rgb(0xb08968));
  window(pen, 300, 40, 100, 84, rgb(0x0b1021), true);
  ceilingLamp(pen, 220, true);
  pen.outline = 2.5;
  pen.rect(90, 180, 16, 112, rgb(0x8b5a2b));
  pen.rect(94, 226, 250, 44, rgb(0xffffff));
  // Starts 10 below the top of the white sheet, leaving a strip of it showing from 226 to 236.
  pen.rect(94, 236, 250, 40, rgb(0x748ffc));
  pen.roundRect(108, 210, 60, 22, 8, kWhite);
  pen.rect(334, 212, 16, 80, rgb(0x8b5a2b));
  pen.rect(100, 270, 10, 22, rgb(0x8b5a2b));
  cat(pen, 1, rgb(0x868e96));
  lightSwitch(pen, true);
}

void kitchen(Pen& pen) {
  wallAndFloor(pen, rgb(0xd3f9d8), rgb(0xe9ecef));
  pen.outline = 0;
  // Tile rows fall at y 294 and 308. 294 % 28 is 14, so that row shifts by 20, while 308 % 28 is 0
  // and stays, giving a checkerboard. This relies on kFloorY + 2 being a multiple of 14.
  for (double x = 0; x < 480; x += 40)
    for (double y = kFloorY + 2; y < 320; y += 14) pen.fillRect(x + (int(y) % 28 ? 20 : 0), y, 20, 14, rgb(0xadb5bd));
  window(pen, 150, 60, 100, 80, rgb(0x74c0fc), false);
  ceilingLamp(pen, 300, true);
  pen.outline = 2.5;
  // Fridge, and the cat on the table.
  pen.roundRect(20, 120, 70, 172, 8, kWhite);
  pen.line(20, 180, 90, 180, 2, kInk);
  pen.rect(30, 140, 4, 26, rgb(0xadb5bd));
  pen.rect(30, 190, 4, 30, rgb(0xadb5bd));
  pen.rect(250, 220, 120, 10, rgb(0xe8590c));
  pen.rect(260, 230, 8, 62, rgb(0x8b5a2b));
  pen.rect(352, 230, 8, 62, rgb(0x8b5a2b));
  cat(pen, 2, rgb(0x343a40));
  lightSwitch(pen, true);
}

void playroom(Pen& pen) {
  wallAndFloor(pen, rgb(0xffe3e3), rgb(0x74b816));
  window(pen, 280, 40, 110, 90, rgb(0x74c0fc), false);
  ceilingLamp(pen, 190, true);
  pen.outline = 2.5;
  // Toy blocks, a ball, and the cat with a ball of wool.
  pen.rect(90, 252, 40, 40, rgb(0xfa5252));
  pen.rect(130, 252, 40, 40, rgb(0x4dabf7));
  pen.rect(110, 212, 40, 40, rgb(0xfcc419));
  pen.circle(360, 272, 20, rgb(0x40c057));
  cat(pen, 3, rgb(0xf8f9fa));
  // Drawn after the cat so the wool lies in front; the loose strand below starts at this ball's
  // centre.
  pen.circle(330, 284, 9, rgb(0xda77f2));
  pen.outline = 0;
  pen.stroke({{330, 284}, {316, 290}, {302, 286}}, 1.4, rgb(0xda77f2));
  lightSwitch(pen, true);
}

void bathroom(Pen& pen) {
  wallAndFloor(pen, rgb(0xe3fafc), rgb(0x99e9f2));
  pen.outline = 0;
  for (double x = 0; x < 480; x += 24) pen.fillRect(x, 150, 1.5, kFloorY - 150, rgb(0xc5f6fa));
  // Lines fall at 150, 174 and so on to 270; the next, 294, would be below the wall.
  for (double y = 150; y < kFloorY; y += 24) pen.fillRect(0, y, 480, 1.5, rgb(0xc5f6fa));
  ceilingLamp(pen, 240, true);
  pen.outline = 2.5;
  pen.roundRect(100, 210, 200, 70, 28, kWhite);
  pen.rect(112, 278, 10, 14, rgb(0xadb5bd));
  pen.rect(278, 278, 10, 14, rgb(0xadb5bd));
  pen.outline = 2;
  for (auto x : {140.0, 170.0, 200.0, 240.0}) pen.circle(x, 210, 12, kWhite);
  pen.line(286, 160, 286, 210, 4, rgb(0xadb5bd));
  cat(pen, 4, rgb(0xffa94d));
  pen.outline = 2;
  pen.ellipse(200, 178, 14, 10, rgb(0xffd43b));  // a rubber duck on the bubbles
  pen.polygon({{212, 176}, {222, 179}, {212, 182}}, rgb(0xff922b));
  lightSwitch(pen, true);
}

void addLightPictures(Registry& r) {
  r.addStage(kLightOffRoom, darkRoom).debugAreas = {kLightSwitchArea};
  // The order must match kLitRooms and kLitRoomCats, since each room function passes its own fixed
  // index to cat: bedroom uses 1, so it has to stay second.
  const DrawFn rooms[5] = {livingRoom, bedroom, kitchen, playroom, bathroom};
  for (int i = 0; i < 5; ++i) r.addStage(kLitRooms[i], rooms[i]).debugAreas = {kLightSwitchArea, kLitRoomCats[i].area()};
}

// Nothing here reads this object; it exists for what its constructor does with the name and
// function.
static const PictureSource kSource("letters/l", addLightPictures);

}  // namespace
}  // namespace assetgen
