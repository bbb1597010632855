// Number 6: 25 round stickers (a picture each on a coloured disc), the
// coloured pins and the paper clips.
#include <functional>

#include "layout/number_stickers_layout.h"
#include "registry.h"

namespace assetgen {
namespace {

using namespace cb::layout;

// Draws the sheets of stickers, pins and paper clips, picking each picture by a frame number that
// starts at 1. For a sticker, sticker() asks look() for a disc colour and a drawing function,
// paints the rim and disc, then calls that function at the disc's centre. The small icon functions
// take a centre and a scale s, with y growing downwards, so one shape fits any size. They leave
// pen.outline changed, which is why the frame functions set it before they draw.
// addStickerPictures ties the three frame functions to their sheets and is handed to the static
// kSource.
void heart(Pen& pen, double cx, double cy, double s, Rgb c) {
  pen.blob({{cx, cy + s}, {cx - s * 1.05, cy - s * 0.05}, {cx - s * 0.55, cy - s * 0.8}, {cx, cy - s * 0.35},
            {cx + s * 0.55, cy - s * 0.8}, {cx + s * 1.05, cy - s * 0.05}},
           c);
}

void car(Pen& pen, double cx, double cy, double s, Rgb c) {
  // Everything hangs off the centre and s: with s = 12 at (20, 20) the body runs from x = 8 to 32
  // and y = 17.6 to 24.8. The wheels come last so that they lie over its lower edge.
  pen.roundRect(cx - s, cy - s * 0.2, s * 2, s * 0.6, s * 0.2, c);
  pen.roundRect(cx - s * 0.55, cy - s * 0.65, s * 1.1, s * 0.5, s * 0.2, c);
  pen.wheel(cx - s * 0.55, cy + s * 0.45, s * 0.28);
  pen.wheel(cx + s * 0.55, cy + s * 0.45, s * 0.28);
}

void apple(Pen& pen, double cx, double cy, double s) {
  pen.blob({{cx, cy - s * 0.6}, {cx + s * 0.8, cy - s * 0.8}, {cx + s * 0.9, cy + s * 0.3}, {cx, cy + s * 0.9},
            {cx - s * 0.9, cy + s * 0.3}, {cx - s * 0.8, cy - s * 0.8}},
           rgb(0xfa5252));
  pen.line(cx, cy - s * 0.6, cx + s * 0.15, cy - s, s * 0.12, rgb(0x8b5a2b));
}

void house(Pen& pen, double cx, double cy, double s) {
  // The walls start at cy - 0.2s but the roof's base is at cy - 0.15s, so the roof, drawn second,
  // hides the top edge of the walls. Door and walls both end at cy + 0.8s.
  pen.rect(cx - s * 0.7, cy - s * 0.2, s * 1.4, s * 1.0, rgb(0xffe066));
  pen.polygon({{cx - s * 0.95, cy - s * 0.15}, {cx, cy - s * 0.95}, {cx + s * 0.95, cy - s * 0.15}}, rgb(0xe03131));
  pen.rect(cx - s * 0.2, cy + s * 0.3, s * 0.4, s * 0.5, rgb(0x8b5a2b));
}

void boat(Pen& pen, double cx, double cy, double s) {
  pen.polygon({{cx - s, cy + s * 0.2}, {cx + s, cy + s * 0.2}, {cx + s * 0.6, cy + s * 0.7}, {cx - s * 0.6, cy + s * 0.7}},
              rgb(0xe03131));
  pen.line(cx, cy + s * 0.2, cx, cy - s * 0.9, s * 0.1, rgb(0x8b5a2b));
  pen.polygon({{cx + s * 0.08, cy - s * 0.85}, {cx + s * 0.75, cy + s * 0.05}, {cx + s * 0.08, cy + s * 0.05}}, kWhite);
}

// A crescent made by laying a second circle over the yellow one. That circle has the same blue as
// the disc of frame 6 in look(), so the two colours must change together. With s = 14 it reaches
// about 15.5 from the centre, which still lies within the disc's radius of 16.
void moon(Pen& pen, double cx, double cy, double s) {
  pen.circle(cx, cy, s * 0.8, rgb(0xffe066));
  // The covering circle sticks out past the yellow one, so an outline would show as a ring on the
  // disc.
  pen.outline = 0;
  pen.circle(cx + s * 0.42, cy - s * 0.25, s * 0.62, rgb(0x364fc7));
}

void ball(Pen& pen, double cx, double cy, double s) {
  pen.circle(cx, cy, s * 0.8, kWhite);
  pen.outline = 0;
  // The wedges cover 200 to 340 and 20 to 160 degrees, which leaves a white band 40 degrees wide
  // on the left and on the right.
  pen.wedge(cx, cy, s * 0.8, 200, 340, rgb(0xe03131));
  pen.wedge(cx, cy, s * 0.8, 20, 160, rgb(0x1c7ed6));
}

void icecream(Pen& pen, double cx, double cy, double s) {
  pen.polygon({{cx - s * 0.5, cy}, {cx + s * 0.5, cy}, {cx, cy + s}}, rgb(0xe8b27c));
  // The scoop reaches down to cy + 0.35s and so covers the flat top of the cone, which must be
  // drawn first.
  pen.circle(cx, cy - s * 0.2, s * 0.55, rgb(0xf783ac));
  pen.outline = 0;
  pen.dot(cx + s * 0.1, cy - s * 0.8, s * 0.15, rgb(0xe03131));
}

void rocketIcon(Pen& pen, double cx, double cy, double s) {
  // Both fins go down before the body, which then covers their inner edges.
  pen.polygon({{cx - s * 0.3, cy + s * 0.4}, {cx - s * 0.65, cy + s * 0.85}, {cx - s * 0.3, cy + s * 0.8}}, rgb(0xe03131));
  pen.polygon({{cx + s * 0.3, cy + s * 0.4}, {cx + s * 0.65, cy + s * 0.85}, {cx + s * 0.3, cy + s * 0.8}}, rgb(0xe03131));
  pen.blob({{cx, cy - s}, {cx + s * 0.35, cy - s * 0.2}, {cx + s * 0.3, cy + s * 0.8}, {cx - s * 0.3, cy + s * 0.8},
            {cx - s * 0.35, cy - s * 0.2}},
           kWhite);
  pen.circle(cx, cy - s * 0.15, s * 0.18, rgb(0x74c0fc));
}

using Sticker = std::function<void(Pen&, double cx, double cy)>;

// The picture of each sticker, on a disc of its colour.
struct StickerLook {
  Rgb disc;
  Sticker draw;
};

// The table is built on the first call and lives until the program ends, so the returned reference
// stays valid. Frame must be 1 to 25: frame 1 reads looks[0] and frame 25 reads looks[24]. The
// order of the entries is the order of the frames on the sheet.
const StickerLook& look(int frame) {
  static const StickerLook looks[25] = {
      {rgb(0x1c7ed6), [](Pen& p, double x, double y) { p.star(x, y, 13, 5.5, 5, rgb(0xffe066)); }},
      {rgb(0xfff0f6), [](Pen& p, double x, double y) { heart(p, x, y, 11, rgb(0xf03e3e)); }},
      {rgb(0x74c0fc), [](Pen& p, double x, double y) { p.circle(x, y, 12, rgb(0xffd43b)), p.face(x, y, 12); }},
      {rgb(0xd3f9d8), [](Pen& p, double x, double y) { p.flower(x, y, 11, rgb(0xf783ac)); }},
      {rgb(0x74c0fc), [](Pen& p, double x, double y) { p.sun(x, y, 8); }},
      {rgb(0x364fc7), [](Pen& p, double x, double y) { moon(p, x, y, 14); }},
      {rgb(0xc5f6fa), [](Pen& p, double x, double y) { p.fish(x, y, 22, rgb(0xff922b)); }},
      {rgb(0xfff3bf), [](Pen& p, double x, double y) { car(p, x, y, 12, rgb(0x1c7ed6)); }},
      {rgb(0xd3f9d8), [](Pen& p, double x, double y) { ball(p, x, y, 15); }},
      {rgb(0xfff9db), [](Pen& p, double x, double y) { apple(p, x, y + 1, 12); }},
      {rgb(0xe7f5ff), [](Pen& p, double x, double y) { p.butterfly(x, y, 24, rgb(0xda77f2)); }},
      {rgb(0x339af0), [](Pen& p, double x, double y) { p.cloud(x, y + 2, 26); }},
      {rgb(0xd3f9d8), [](Pen& p, double x, double y) { house(p, x, y + 1, 12); }},
      {rgb(0xe7f5ff), [](Pen& p, double x, double y) { p.tree(x, y + 14, 30); }},
      {rgb(0xe7f5ff), [](Pen& p, double x, double y) { p.balloon(x, y - 3, 9, rgb(0xf03e3e), 8); }},
      {rgb(0xffe8cc), [](Pen& p, double x, double y) { p.cat(x, y - 4, 20, rgb(0x868e96)); }},
      {rgb(0xd3f9d8), [](Pen& p, double x, double y) { p.dog(x, y - 3, 20, rgb(0xc68a52)); }},
      {rgb(0xfff3bf), [](Pen& p, double x, double y) { p.bird(x - 2, y, 22, rgb(0x339af0), 0.4); }},
      {rgb(0xc5f6fa), [](Pen& p, double x, double y) { boat(p, x, y, 13); }},
      {rgb(0xffe3e3), [](Pen& p, double x, double y) { icecream(p, x, y - 2, 13); }},
      {rgb(0x1c7ed6), [](Pen& p, double x, double y) { rocketIcon(p, x, y, 13); }},
      {rgb(0xfff0f6), [](Pen& p, double x, double y) { p.star(x, y, 13, 5.5, 5, rgb(0xf783ac)); }},
      {rgb(0xffe066), [](Pen& p, double x, double y) { heart(p, x, y, 11, rgb(0x7048e8)); }},
      {rgb(0xe7f5ff), [](Pen& p, double x, double y) { p.flower(x, y, 11, rgb(0xffa94d)); }},
      {rgb(0xfff9db), [](Pen& p, double x, double y) { p.circle(x, y, 12, rgb(0x69db7c)), p.face(x, y, 12); }},
  };
  return looks[frame - 1];
}

void sticker(Pen& pen, int frame) {
  const auto& l = look(frame);
  pen.outline = 2;
  pen.circle(20, 20, 18.5, kWhite);
  pen.outline = 0;
  // The white circle has radius 18.5 and the disc 16, so a white rim 2.5 wide stays visible.
  pen.circle(20, 20, 16, l.disc);
  pen.save();
  // The box from 4 to 36 on both axes is exactly the disc's extent, 20 - 16 to 20 + 16. The save
  // and restore around it keep the clip to this one picture.
  pen.clip(4, 4, 32, 32);
  pen.outline = 1.3;
  l.draw(pen, 20, 20);
  pen.restore();
}

constexpr Rgb kPinColours[6] = {rgb(0xf03e3e), rgb(0xffd43b), rgb(0x37b24d), rgb(0x1c7ed6), rgb(0x9c36b5), rgb(0xff922b)};

// A push pin: a round coloured head on a short grey point.
void pin(Pen& pen, int frame) {
  pen.outline = 1.5;
  // The point starts at y = 16 while the head reaches down to 18, so the head must follow to cover
  // the joint.
  pen.line(9.5, 16, 9.5, 28, 2, rgb(0xadb5bd));
  pen.circle(9.5, 10, 8, kPinColours[frame - 1]);
  pen.outline = 0;
  pen.circle(7, 7.5, 2.4, lighter(kPinColours[frame - 1], 0.6));
}

// The same six colours as the pins but in another order: frame 1 is a blue clip and a red pin.
constexpr Rgb kClipColours[6] = {rgb(0x1c7ed6), rgb(0xf03e3e), rgb(0x37b24d), rgb(0xffd43b), rgb(0x9c36b5), rgb(0xff922b)};

// A paper clip standing up: two nested rounded loops of wire.
void clip(Pen& pen, int frame) {
  Rgb c = kClipColours[frame - 1];
  // The dark edge is made by hand, with wider ink strokes first and narrower coloured ones on top,
  // so the pen's own outline stays off.
  pen.outline = 0;
  pen.stroke({{9, 56}, {9, 14}}, 3.4, kInk);
  pen.stroke({{21, 14}, {21, 62}}, 3.4, kInk);
  // Centre 15 and radius 6 put the ends of this bend at x = 9 and x = 21, where the two long wires
  // start. With y downwards, 180 to 360 degrees is the upper half.
  pen.arcStroke(15, 14, 6, 180, 360, 5.4, kInk);
  pen.arcStroke(15, 62, 6, 0, 180, 5.4, kInk);
  pen.arcStroke(15, 56, 6, 0, 180, 5.4, kInk);
  pen.stroke({{15, 56}, {15, 24}}, 3.4, kInk);
  pen.arcStroke(15, 14, 6, 180, 360, 3, c);
  pen.arcStroke(15, 62, 6, 0, 180, 3, c);
  pen.stroke({{9, 56}, {9, 14}}, 3, c);
  pen.stroke({{21, 14}, {21, 62}}, 3, c);
  pen.arcStroke(12, 56, 3, 0, 180, 3, c);
  pen.stroke({{15, 56}, {15, 24}}, 3, c);
}

void addStickerPictures(Registry& r) {
  r.addSheet(kStickerSheet, sticker);
  r.addSheet(kPinSheet, pin);
  r.addSheet(kClipSheet, clip);
}

}  // namespace

static const PictureSource kSource("numbers/6", addStickerPictures);

}  // namespace assetgen
