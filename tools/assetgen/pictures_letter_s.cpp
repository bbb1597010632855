// Letter s: a boy and a girl to dress up as superheroes. The bodies carry
// the head; top pieces (hair, masks, helmets), eyes and mouths are drawn
// over it, so each frame is placed from where the scene puts its part.
#include <vector>

#include "layout/superhero_layout.h"
#include "registry.h"

namespace assetgen {
namespace {

using namespace cb::layout;

constexpr double kHeadR = 34;
// Head centres on the stage; every frame below is drawn relative to its part.
constexpr Pt kBoyHead{192, 100};
constexpr Pt kGirlHead{345.6, 103};

constexpr Rgb kBoyHair = rgb(0x6b4226);
constexpr Rgb kGirlHair = rgb(0xb35c1e);
constexpr Rgb kGold = rgb(0xfcc419);
constexpr Rgb kBoots = rgb(0x343a40);

// A hero's colours: suit, cape, trunks or skirt, emblem.
struct Outfit {
  Rgb suit, cape, trunks, emblem;
};
// Frame 1 is everyday clothes; 2 to 6 are costumes.
constexpr Outfit kOutfits[6] = {
    {rgb(0x51cf66), rgb(0), rgb(0x1c7ed6), rgb(0)},
    {rgb(0x1c7ed6), rgb(0xe03131), rgb(0xe03131), kGold},
    {rgb(0xe03131), rgb(0x1c7ed6), rgb(0x1c7ed6), kGold},
    {rgb(0x37b24d), rgb(0xfab005), rgb(0x2b8a3e), kWhite},
    {rgb(0x7048e8), rgb(0xd6336c), rgb(0xd6336c), rgb(0x66d9e8)},
    {rgb(0xfd7e14), rgb(0x212529), rgb(0x212529), rgb(0xffe066)},
};

// Frames of a sheet laid on a file that may be larger than its grid.
void addSheet(Registry& r, const DressSheet& s, FrameFn draw) {
  r.add(s.path, s.sheetWidth, s.sheetHeight, [s, draw](Pen& pen) {
    for (int f = 1; f <= s.frames; ++f) {
      int col = (f - 1) % s.columns(), row = (f - 1) / s.columns();
      pen.save();
      pen.translate(col * s.frameWidth, row * s.frameHeight);
      pen.clip(0, 0, s.frameWidth, s.frameHeight);
      draw(pen, f);
      pen.restore();
    }
  });
}

// Where a stage point lies in a frame of size w x h centred at (cx, cy).
Pt local(Pt stage, double cx, double cy, double w, double h) { return {stage.x - cx + w / 2, stage.y - cy + h / 2}; }

void emblem(Pen& pen, double x, double y, int frame, Rgb c) {
  pen.outline = 1.5;
  switch (frame) {
    case 2: pen.star(x, y, 11, 5, 5, c, -90); break;
    case 3: pen.polygon({{x + 3, y - 11}, {x - 7, y + 2}, {x - 1, y + 2}, {x - 4, y + 11}, {x + 7, y - 2}, {x + 1, y - 2}}, c); break;
    case 4: pen.circle(x, y, 9, c); break;
    case 5: pen.polygon({{x, y - 10}, {x + 10, y}, {x, y + 10}, {x - 10, y}}, c); break;
    case 6: pen.blob({{x, y - 11}, {x + 7, y}, {x + 4, y + 9}, {x - 4, y + 9}, {x - 7, y}}, c); break;
    default: break;
  }
}

// One child's body, head included: hx, hy is the head's centre in the frame.
void body(Pen& pen, double hx, double hy, int frame, bool girl) {
  const Outfit& o = kOutfits[frame - 1];
  bool hero = frame > 1;
  // The shoes end above the caption's letters under the children.
  double shoulder = hy + 42, waist = hy + 118, feet = hy + 164;
  pen.outline = 2.5;
  if (hero) pen.polygon({{hx - 26, shoulder}, {hx + 26, shoulder}, {hx + 56, feet - 6}, {hx - 56, feet - 6}}, o.cape);
  // Legs and shoes or boots.
  Rgb legs = hero ? o.suit : kSkin;
  pen.rect(hx - 20, waist - 6, 16, feet - waist - 4, legs);
  pen.rect(hx + 4, waist - 6, 16, feet - waist - 4, legs);
  Rgb shoes = hero ? o.cape : kBoots;
  pen.roundRect(hx - 25, feet - 14, 22, 14, 5, shoes);
  pen.roundRect(hx + 3, feet - 14, 22, 14, 5, shoes);
  // Arms, behind the body's edges.
  pen.line(hx - 26, shoulder + 8, hx - 44, shoulder + 66, 12, o.suit);
  pen.line(hx + 26, shoulder + 8, hx + 44, shoulder + 66, 12, o.suit);
  Rgb hands = hero ? o.cape : kSkin;
  pen.circle(hx - 45, shoulder + 70, 8, hands);
  pen.circle(hx + 45, shoulder + 70, 8, hands);
  // Neck and body.
  pen.rect(hx - 8, hy + 28, 16, 16, kSkin);
  pen.roundRect(hx - 30, shoulder, 60, waist - shoulder + 4, 12, o.suit);
  if (girl) {
    pen.polygon({{hx - 30, waist - 10}, {hx + 30, waist - 10}, {hx + 42, waist + 26}, {hx - 42, waist + 26}}, o.trunks);
  } else {
    pen.rect(hx - 30, waist - 12, 60, 22, o.trunks);
  }
  if (hero) {
    pen.rect(hx - 30, waist - 16, 60, 7, kGold);
    pen.outline = 1.5;
    pen.circle(hx, shoulder + 30, 15, kWhite);
    emblem(pen, hx, shoulder + 30, frame, frame == 4 ? o.suit : o.emblem);
  } else {
    pen.outline = 0;
    pen.dot(hx, shoulder + 20, 2.5, kWhite);
    pen.dot(hx, shoulder + 34, 2.5, kWhite);
  }
  // The head, ears and cheeks; eyes and mouth are parts of their own.
  pen.outline = 2.5;
  pen.circle(hx - kHeadR + 1, hy + 2, 8, kSkin);
  pen.circle(hx + kHeadR - 1, hy + 2, 8, kSkin);
  pen.circle(hx, hy, kHeadR, kSkin);
  pen.outline = 0;
  pen.dot(hx - 20, hy + 10, 5, rgb(0xffa8a8));
  pen.dot(hx + 20, hy + 10, 5, rgb(0xffa8a8));
}

void boyBody(Pen& pen, int frame) {
  Pt h = local(kBoyHead, kBoyBodyX, kBoyBodyY, kBoyBody.frameWidth, kBoyBody.frameHeight);
  body(pen, h.x, h.y, frame, false);
}

void girlBody(Pen& pen, int frame) {
  Pt h = local(kGirlHead, kGirlBodyX, kGirlBodyY, kGirlBody.frameWidth, kGirlBody.frameHeight);
  body(pen, h.x, h.y, frame, true);
}

// A band across the eyes with two holes the eyes show through.
void eyeMask(Pen& pen, double hx, double eyeY, Rgb c) {
  pen.outline = 2;
  pen.blob({{hx - 38, eyeY - 6}, {hx - 16, eyeY - 12}, {hx, eyeY - 6}, {hx + 16, eyeY - 12}, {hx + 38, eyeY - 6},
            {hx + 30, eyeY + 10}, {hx, eyeY + 6}, {hx - 30, eyeY + 10}},
           c);
}

// A hood over the head that leaves the face open. It ends in a rounded edge
// around the jaw, above the bottom of the boy's top-piece frame (the chin
// is 30 below the head's centre, the frame ends 30.4 below it).
void cowl(Pen& pen, double hx, double hy, Rgb c, bool ears) {
  pen.outline = 2.5;
  if (ears) {
    pen.polygon({{hx - 30, hy - 18}, {hx - 26, hy - 52}, {hx - 10, hy - 30}}, c);
    pen.polygon({{hx + 30, hy - 18}, {hx + 26, hy - 52}, {hx + 10, hy - 30}}, c);
  }
  pen.blob({{hx - 39, hy - 4}, {hx - 30, hy - 34}, {hx, hy - 43}, {hx + 30, hy - 34}, {hx + 39, hy - 4},
            {hx + 35, hy + 18}, {hx + 24, hy + 27}, {hx + 14, hy + 20}, {hx - 14, hy + 20}, {hx - 24, hy + 27},
            {hx - 35, hy + 18}},
           c);
  // The face shows through without a rim, so no line runs under the mouth.
  pen.outline = 0;
  pen.ellipse(hx, hy + 6, kHeadR - 8, kHeadR - 14, kSkin);
  pen.outline = 0;
  pen.dot(hx - 20, hy + 12, 5, rgb(0xffa8a8));
  pen.dot(hx + 20, hy + 12, 5, rgb(0xffa8a8));
}

void wingedHelmet(Pen& pen, double hx, double hy, Rgb c) {
  pen.outline = 2;
  for (double s : {-1.0, 1.0})
    pen.polygon({{hx + s * 30, hy - 14}, {hx + s * 56, hy - 40}, {hx + s * 50, hy - 24}, {hx + s * 60, hy - 22},
                 {hx + s * 36, hy - 4}},
                kWhite);
  pen.outline = 2.5;
  pen.wedge(hx, hy - 8, kHeadR + 3, 180, 360, c);
  pen.rect(hx - kHeadR - 3, hy - 12, 2 * kHeadR + 6, 8, darker(c, 0.15));
}

void shortHair(Pen& pen, double hx, double hy) {
  pen.outline = 2.5;
  pen.blob({{hx - 35, hy - 2}, {hx - 32, hy - 28}, {hx - 10, hy - 40}, {hx + 16, hy - 40}, {hx + 34, hy - 26},
            {hx + 36, hy - 4}, {hx + 24, hy - 18}, {hx + 6, hy - 14}, {hx - 14, hy - 20}, {hx - 26, hy - 12}},
           kBoyHair);
}

void spikyHair(Pen& pen, double hx, double hy, Rgb c) {
  pen.outline = 2.5;
  pen.polygon({{hx - 36, hy - 4}, {hx - 40, hy - 34}, {hx - 24, hy - 30}, {hx - 20, hy - 52}, {hx - 6, hy - 36},
               {hx + 4, hy - 56}, {hx + 12, hy - 36}, {hx + 28, hy - 50}, {hx + 28, hy - 30}, {hx + 42, hy - 32},
               {hx + 36, hy - 4}, {hx + 20, hy - 20}, {hx - 20, hy - 20}},
              c);
}

// Frames 1 to 6: hair, hair with a mask, a cowl, a winged helmet, spiky hair
// with a headband, a cowl with ears and a star.
void boyTop(Pen& pen, int frame) {
  Pt h = local(kBoyHead, kBoyTopX, kBoyTopY, kBoyTop.frameWidth, kBoyTop.frameHeight);
  double eyeY = h.y + (kBoyEyesY - kBoyHead.y);
  switch (frame) {
    case 1: shortHair(pen, h.x, h.y); break;
    case 2:
      shortHair(pen, h.x, h.y);
      eyeMask(pen, h.x, eyeY, rgb(0xe03131));
      break;
    case 3: cowl(pen, h.x, h.y, rgb(0x1c7ed6), false); break;
    case 4: wingedHelmet(pen, h.x, h.y, kGold); break;
    case 5:
      spikyHair(pen, h.x, h.y, rgb(0xf08c00));
      pen.outline = 2;
      pen.rect(h.x - 36, h.y - 22, 72, 9, rgb(0x37b24d));
      break;
    case 6:
      cowl(pen, h.x, h.y, rgb(0x495057), true);
      pen.outline = 1.5;
      pen.star(h.x, h.y - 28, 8, 3.5, 5, kGold, -90);
      break;
    default: break;
  }
}

// Long hair round the face and a ponytail to the right.
void longHair(Pen& pen, double hx, double hy, Rgb c) {
  pen.outline = 2.5;
  pen.blob({{hx + 30, hy - 26}, {hx + 62, hy - 44}, {hx + 78, hy - 20}, {hx + 70, hy + 20}, {hx + 58, hy + 46},
            {hx + 56, hy + 10}, {hx + 40, hy - 8}},
           c);
  pen.blob({{hx - 36, hy + 48}, {hx - 44, hy}, {hx - 36, hy - 30}, {hx, hy - 44}, {hx + 36, hy - 30}, {hx + 44, hy},
            {hx + 36, hy + 48}, {hx + 28, hy + 30}, {hx + 30, hy - 6}, {hx + 10, hy - 20}, {hx - 20, hy - 16},
            {hx - 30, hy - 4}, {hx - 28, hy + 30}},
           c);
  pen.circle(hx + 40, hy - 28, 6, rgb(0xf06595));
}

// Frames 1 to 6: hair, a tiara, a mask, a winged helmet, a cowl with cat
// ears, a headband with a star.
void girlTop(Pen& pen, int frame) {
  Pt h = local(kGirlHead, kGirlTopX, kGirlTopY, kGirlTop.frameWidth, kGirlTop.frameHeight);
  double eyeY = h.y + (kGirlEyesY - kGirlHead.y);
  switch (frame) {
    case 1: longHair(pen, h.x, h.y, kGirlHair); break;
    case 2:
      longHair(pen, h.x, h.y, kGirlHair);
      pen.outline = 2;
      pen.polygon({{h.x - 24, h.y - 26}, {h.x - 14, h.y - 44}, {h.x - 6, h.y - 34}, {h.x, h.y - 52}, {h.x + 6, h.y - 34},
                   {h.x + 14, h.y - 44}, {h.x + 24, h.y - 26}},
                  kGold);
      pen.circle(h.x, h.y - 34, 3.5, rgb(0xe64980));
      break;
    case 3:
      longHair(pen, h.x, h.y, rgb(0x212529));
      eyeMask(pen, h.x, eyeY, rgb(0xe64980));
      break;
    case 4:
      longHair(pen, h.x, h.y, rgb(0xfab005));
      wingedHelmet(pen, h.x, h.y, rgb(0xced4da));
      break;
    case 5: cowl(pen, h.x, h.y, rgb(0x7048e8), true); break;
    case 6:
      longHair(pen, h.x, h.y, rgb(0x862e9c));
      pen.outline = 2;
      pen.rect(h.x - 38, h.y - 26, 76, 9, rgb(0x1c7ed6));
      pen.outline = 1.5;
      pen.star(h.x, h.y - 22, 9, 4, 5, kGold, -90);
      break;
    default: break;
  }
}

// Frames 1 to 5: open, looking aside, happy, wide open, winking.
void eyes(Pen& pen, int frame) {
  double y = kEyes.frameHeight / 2.0, l = 17, r = 45;
  pen.outline = 1.5;
  auto open = [&](double x, double rx, double ry, double lookX) {
    pen.ellipse(x, y, rx, ry, kWhite);
    pen.outline = 0;
    pen.dot(x + lookX, y + 1, ry * 0.55, kInk);
    pen.dot(x + lookX - 1.5, y - 1.5, 1.4, kWhite);
    pen.outline = 1.5;
  };
  auto closed = [&](double x) { pen.arcStroke(x, y + 4, 8, 200, 340, 2.5, kInk); };
  switch (frame) {
    case 1: open(l, 8, 9, 0), open(r, 8, 9, 0); break;
    case 2: open(l, 8, 9, 3.5), open(r, 8, 9, 3.5); break;
    case 3: closed(l), closed(r); break;
    case 4:
      open(l, 10, 11, 0), open(r, 10, 11, 0);
      pen.outline = 0;
      pen.stroke({{l - 8, 3}, {l + 6, 1}}, 2.2, kInk);
      pen.stroke({{r - 6, 1}, {r + 8, 3}}, 2.2, kInk);
      break;
    case 5: open(l, 8, 9, 0), closed(r); break;
    default: break;
  }
}

// Frames 1 to 7: smile, grin, "oh", tongue out, teeth, a side smile, a wide smile.
void mouth(Pen& pen, int frame) {
  double cx = kMouths.frameWidth / 2.0, cy = kMouths.frameHeight / 2.0;
  Rgb lips = rgb(0xc92a2a);
  pen.outline = 1.5;
  switch (frame) {
    case 1: pen.arcStroke(cx, cy - 6, 11, 30, 150, 2.5, kInk); break;
    case 2: pen.wedge(cx, cy - 4, 12, 0, 180, lips); break;
    case 3: pen.ellipse(cx, cy, 5, 6, lips); break;
    case 4:
      pen.wedge(cx, cy - 5, 12, 0, 180, lips);
      pen.ellipse(cx + 3, cy + 3, 5, 4, rgb(0xf783ac));
      break;
    case 5:
      pen.wedge(cx, cy - 5, 13, 0, 180, lips);
      pen.outline = 0;
      pen.fillRect(cx - 10, cy - 4, 20, 4, kWhite);
      break;
    case 6: pen.arcStroke(cx + 4, cy - 8, 10, 40, 120, 2.5, kInk); break;
    case 7: pen.arcStroke(cx, cy - 12, 17, 40, 140, 2.5, kInk); break;
    default: break;
  }
}

void addSuperheroPictures(Registry& r) {
  addSheet(r, kBoyBody, boyBody);
  addSheet(r, kGirlBody, girlBody);
  addSheet(r, kBoyTop, boyTop);
  addSheet(r, kGirlTop, girlTop);
  addSheet(r, kEyes, eyes);
  addSheet(r, kMouths, mouth);
}

static const PictureSource kSource("letters/s", addSuperheroPictures);

}  // namespace
}  // namespace assetgen
