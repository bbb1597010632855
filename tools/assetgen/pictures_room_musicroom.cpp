// The music room: a music sheet of two staves at the top, a one-octave
// keyboard with its black keys and a rest key, five instruments down the
// right edge and five song pictures on the left, each under its touch area;
// and the sheet of note symbols written onto the staves.
#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <vector>

#include "layout/musicroom_layout.h"
#include "registry.h"

namespace assetgen {
namespace {

using namespace cb::layout;

// Paints a whole music room as one stage picture and, apart from it, a sheet of note symbols.
// musicRoom() lays down wall and floor, then the staves, keyboard, rest key, instruments and
// songs, later parts covering earlier ones. Positions of keys, instruments and songs come from the
// layout tables, and addMusicRoomPictures turns the same tables into debug areas, so picture and
// areas move together. The pen's outline setting is shared by all the functions, so each part sets
// it before drawing shapes that depend on it. quarterRest() serves both the rest key and the note
// sheet.
constexpr Rgb kWall = rgb(0xf3e8ff), kFloor = rgb(0xd9a066), kPaper = rgb(0xfffbea);
constexpr double kStaffLeft = 10, kStaffRight = 400;

// The five lines of a staff: E, G, B, D and F from the bottom, 8 apart.
double lineY(int staff, int line) { return kStaffRowY[staff][2] - 8 * line; }

// A treble clef: a curl around the G line, a loop above the staff and a
// tail with a hook below it; control points in line spaces, smoothed.
void trebleClef(Pen& p, double x, double bottomLine) {
  // Offsets from the G line in line spaces, with y downwards: -3.6 is the top of the loop, 28.8
  // units above that line. The order is the order in which the curve is traced, from the curl to
  // the hook.
  static const Pt kPath[] = {{0.3, 0.1},  {0.4, -0.35}, {0.0, -0.6},  {-0.6, -0.3}, {-0.7, 0.4}, {-0.2, 0.9},
                             {0.6, 0.9},  {1.0, 0.3},   {0.8, -0.6},  {0.3, -1.3},  {-0.3, -2.0}, {-0.5, -2.8},
                             {-0.2, -3.5}, {0.3, -3.6}, {0.5, -3.0},  {0.2, -2.2},  {-0.1, -1.2}, {0.0, 0.2},
                             {0.2, 1.5},  {0.3, 2.4},   {0.0, 2.8},   {-0.5, 2.6},  {-0.5, 2.2}};
  const double space = 8, gx = x, gy = bottomLine - space;  // the curl sits on the G line
  const int n = static_cast<int>(std::size(kPath));
  // Indexes beyond either end give the end point again, so the first and last spans also have the
  // four points the curve formula needs.
  auto at = [&](int i) { return kPath[std::clamp(i, 0, n - 1)]; };
  std::vector<Pt> pts;
  for (int i = 0; i + 1 < n; ++i)
    for (int k = 0; k < 6; ++k) {
      double t = k / 6.0, t2 = t * t, t3 = t2 * t;
      Pt a = at(i - 1), b = at(i), c = at(i + 1), d = at(i + 2);
      auto cr = [&](double p0, double p1, double p2, double p3) {
        // A Catmull-Rom spline: at t = 0 it gives p1 and at t = 1 it would give p2, so the curve
        // passes through every control point. p0 and p3 only shape its direction there.
        return 0.5 * (2 * p1 + (-p0 + p2) * t + (2 * p0 - 5 * p1 + 4 * p2 - p3) * t2 + (-p0 + 3 * p1 - 3 * p2 + p3) * t3);
      };
      pts.push_back({gx + space * cr(a.x, b.x, c.x, d.x), gy + space * cr(a.y, b.y, c.y, d.y)});
    }
  // Each span stops at t = 5/6 because the next one supplies its end point. The last span has no
  // successor, so its end is added here: 22 spans of 6 points plus this one make 133.
  pts.push_back({gx + space * kPath[n - 1].x, gy + space * kPath[n - 1].y});
  p.outline = 0;
  p.stroke(pts, 2, kInk);
  p.dot(gx + space * kPath[n - 1].x, gy + space * kPath[n - 1].y, 1.8, kInk);
}

void musicSheet(Pen& p) {
  p.outline = 2;
  p.roundRect(4, 3, 402, 144, 6, kPaper);
  p.outline = 0;
  for (int staff = 0; staff < 2; ++staff) {
    for (int line = 0; line < 5; ++line)
      p.stroke({{kStaffLeft, lineY(staff, line)}, {kStaffRight, lineY(staff, line)}}, 1, kInk);
    p.stroke({{kStaffRight, lineY(staff, 4)}, {kStaffRight, lineY(staff, 0)}}, 1.5, kInk);
    p.stroke({{kStaffLeft, lineY(staff, 4)}, {kStaffLeft, lineY(staff, 0)}}, 1, kInk);
    trebleClef(p, 20, lineY(staff, 0));
  }
}

// The keyboard: a red-brown case, eight white keys, five black ones.
void keyboard(Pen& p) {
  p.outline = 2;
  p.roundRect(108, 146, 270, 146, 8, rgb(0x8b3a1e));
  p.rect(116, 158, 256, 130, rgb(0x5c2410));
  static const Rgb kLetterColours[8] = {rgb(0xe03131), rgb(0xf08c00), rgb(0xf2c200), rgb(0x37b24d),
                                         rgb(0x1c7ed6), rgb(0x4c6ef5), rgb(0xae3ec9), rgb(0xe03131)};
  static const char* kLetters[8] = {"C", "D", "E", "F", "G", "A", "B", "C"};
  // kKeys holds the white keys first, then the black ones, then the rest key. White keys must be
  // drawn first, since the black ones lie over them. The colour and letter tables have eight
  // entries, so kWhiteKeys must not exceed 8.
  for (int k = 0; k < kWhiteKeys; ++k) {
    const Area& a = kKeys[k].area;
    p.outline = 1.5;
    p.roundRect(a.left(), a.top(), a.w, a.h, 3, kWhite);
    p.text(kLetters[k], Font::PrintBold, 11, a.cx, a.bottom() - 10, kLetterColours[k]);
  }
  // kRestKey counts from 1, so its entry is at kRestKey - 1 and the loop ends just before it.
  for (int k = kWhiteKeys; k < kRestKey - 1; ++k) {
    const Area& a = kKeys[k].area;
    p.outline = 1.5;
    // The drawn key starts 2 above its area and is 2 taller, so its lower edge still matches the
    // area's.
    p.roundRect(a.left(), a.top() - 2, a.w, a.h + 2, 3, rgb(0x25262b));
    p.outline = 0;
    p.fillRect(a.left() + 4, a.top() + 2, 4, a.h - 10, rgb(0x5c5f66));
  }
}

// The rest key: a small tile with the rest sign the sheet writes for it.
void quarterRest(Pen& p, double cx, double cy, double s) {
  // The zigzag runs from 9s above the centre to 9s below it, so s = 1.2 on the key gives a sign
  // 21.6 tall and s = 1.3 on the note sheet one of 23.4.
  p.outline = 0;
  p.stroke({{cx - 1 * s, cy - 9 * s}, {cx + 3 * s, cy - 4 * s}, {cx - 2 * s, cy + 1 * s}, {cx + 3 * s, cy + 5 * s},
            {cx - 1 * s, cy + 5 * s}, {cx + 1 * s, cy + 9 * s}},
           2.4 * s, kInk);
}

void restKey(Pen& p) {
  const Area& a = kKeys[kRestKey - 1].area;
  p.outline = 2;
  p.roundRect(a.left(), a.top(), a.w, a.h, 6, rgb(0xffe8a3));
  quarterRest(p, a.cx, a.cy, 1.2);
}

// ---- The instruments, each inside its selector band on the right.

void pianoIcon(Pen& p, double top, double h) {
  double x = 421, w = 52, y = top + 10;
  p.outline = 2;
  p.rect(x, y, w, h - 20, rgb(0x343a40));
  p.rect(x + 3, y + (h - 20) * 0.55, w - 6, (h - 20) * 0.35, kWhite);
  p.outline = 0;
  for (int i = 1; i < 7; ++i) p.stroke({{x + 3 + i * (w - 6) / 7, y + (h - 20) * 0.55}, {x + 3 + i * (w - 6) / 7, y + (h - 20) * 0.9}}, 0.8, kInk);
  // Skipping 3 leaves black keys in a group of two and a group of three, as in a real octave. They
  // sit on the dividers drawn just before.
  for (int i : {1, 2, 4, 5, 6}) p.fillRect(x + 1.5 + i * (w - 6) / 7, y + (h - 20) * 0.55, 3, (h - 20) * 0.2, kInk);
  p.outline = 2;
  p.rect(x + 2, y + h - 20, 4, 8, rgb(0x343a40));
  p.rect(x + w - 6, y + h - 20, 4, 8, rgb(0x343a40));
  p.outline = 0;
  p.fillRect(x + 8, y + 5, w - 16, 8, rgb(0xfff3bf));  // music stand
}

void piccoloIcon(Pen& p, double top, double h) {
  double cy = top + h / 2;
  p.save();
  // The instrument is drawn around the origin, so that the rotation turns it about its own middle.
  // The small note after restore() uses plain picture coordinates again and stays upright.
  p.translate(447, cy);
  p.rotate(-24);
  p.outline = 2;
  p.roundRect(-25, -3.5, 50, 7, 3, rgb(0xced4da));
  p.outline = 0;
  p.fillRect(-24, -3, 48, 2, kWhite);
  for (int i = 0; i < 5; ++i) p.dot(-8 + i * 6.5, 0.5, 1.6, kInk);
  p.dot(-19, 0.5, 2, kInk);  // mouth hole
  p.restore();
  p.outline = 0;
  p.stroke({{462, top + 10}, {462, top + 2}, {467, top + 4}}, 1.5, rgb(0x7048e8));
  p.ellipse(460, top + 10, 2.5, 2, rgb(0x7048e8));
}

void xylophoneIcon(Pen& p, double top, double h) {
  static const Rgb kBars[6] = {rgb(0xe03131), rgb(0xf08c00), rgb(0xfab005), rgb(0x40c057), rgb(0x1c7ed6), rgb(0xae3ec9)};
  p.outline = 1.2;
  for (int i = 0; i < 6; ++i) {
    // Each bar is 2.2 shorter than the one before and centred in the band, so the sixth is 11
    // shorter than the first. The band must be more than 19 high for all six to have a positive
    // length.
    double bh = h - 8 - i * 2.2;
    p.rect(422 + i * 8.4, top + (h - bh) / 2, 7, bh, kBars[i]);
  }
  p.line(432, top + h - 2, 446, top + 6, 1.6, rgb(0x8b4513));
  p.circle(446, top + 6, 2.6, rgb(0xfff3bf));
}

void guitarIcon(Pen& p, double top, double h) {
  p.save();
  p.translate(447, top + h * 0.62);
  p.rotate(30);
  p.outline = 2;
  // The neck ends at -0.2h and the body starts at -0.22h, so the body, drawn later, hides the
  // joint. Lengths follow the band's height while the widths are fixed.
  p.rect(-2.5, -h * 0.62, 5, h * 0.42, rgb(0x8b4513));
  p.rect(-4, -h * 0.7, 8, 7, rgb(0x5c2e0b));
  p.blob({{0, -h * 0.22}, {9, -h * 0.18}, {8, -h * 0.06}, {12, h * 0.06}, {8, h * 0.18}, {0, h * 0.21},
          {-8, h * 0.18}, {-12, h * 0.06}, {-8, -h * 0.06}, {-9, -h * 0.18}},
         rgb(0xf59f00));
  p.circle(0, -h * 0.04, 3.4, rgb(0x5c2e0b));
  p.outline = 0;
  for (double s : {-1.2, 0.0, 1.2}) p.stroke({{s, -h * 0.62}, {s, h * 0.12}}, 0.35, kWhite);
  p.restore();
}

void singer(Pen& p, double cx, double cy, double r, Rgb hair) {
  p.outline = 1.5;
  p.circle(cx, cy, r, kSkin);
  p.outline = 0;
  p.ellipse(cx, cy - r * 0.75, r * 0.9, r * 0.4, hair);
  p.dot(cx - r * 0.35, cy - r * 0.1, r * 0.13, kInk);
  p.dot(cx + r * 0.35, cy - r * 0.1, r * 0.13, kInk);
  p.ellipse(cx, cy + r * 0.45, r * 0.22, r * 0.28, rgb(0xc92a2a));  // singing mouth
}

void choirIcon(Pen& p, double top, double h) {
  double cy = top + h * 0.55;
  p.outline = 1.5;
  p.roundRect(421, cy + 6, 52, h * 0.35, 5, rgb(0x1c7ed6));  // robes
  singer(p, 431, cy, 8, rgb(0x5c2e0b));
  singer(p, 463, cy, 8, rgb(0xfab005));
  // The middle singer comes last and stands 3 higher; its head slightly overlaps both neighbours.
  singer(p, 447, cy - 3, 8.5, rgb(0x212529));
  p.outline = 0;
  p.ellipse(466, top + 8, 2.5, 2, rgb(0xe64980));
  p.stroke({{468, top + 8}, {468, top + 1}}, 1.2, rgb(0xe64980));
}

void instruments(Pen& p) {
  p.outline = 2;
  p.rect(412, -2, 70, 280, rgb(0xfff0f6));
  using Draw = void (*)(Pen&, double, double);
  // The order must match kInstruments, because entry i is drawn into band i. Nothing else connects
  // a picture with its instrument.
  static const Draw kDraw[5] = {pianoIcon, piccoloIcon, xylophoneIcon, guitarIcon, choirIcon};
  for (int i = 0; i < 5; ++i) {
    const Instrument& in = kInstruments[i];
    if (i > 0) {
      // Only bands after the first get a line above them, as the panel's own frame already closes
      // the top.
      p.outline = 0;
      p.stroke({{414, in.top - 0.5}, {480, in.top - 0.5}}, 1, rgb(0xe9c7d8));
    }
    kDraw[i](p, in.top, in.height);
  }
}

// ---- The songs, each a round picture under its touch area.

void badge(Pen& p, double cx, double cy, Rgb c) {
  p.outline = 2;
  p.circle(cx, cy, 17, c);
}

void bells(Pen& p, double cx, double cy) {
  badge(p, cx, cy, rgb(0xd3f9d8));
  p.outline = 1.5;
  for (double side : {-1.0, 1.0}) {
    double bx = cx + side * 6;
    p.polygon({{bx - 3, cy - 8}, {bx + 3, cy - 8}, {bx + 7, cy + 5}, {bx - 7, cy + 5}}, rgb(0xfcc419));
    p.circle(bx, cy + 7, 2, rgb(0xf08c00));
  }
  // The bow is drawn after both bells, so it lies across their tops and ties them together.
  p.blob({{cx - 5, cy - 12}, {cx, cy - 9}, {cx + 5, cy - 12}, {cx + 4, cy - 6}, {cx, cy - 8}, {cx - 4, cy - 6}},
         rgb(0xe03131));
}

void lamb(Pen& p, double cx, double cy) {
  badge(p, cx, cy, rgb(0xc5f6fa));
  p.outline = 1.2;
  p.rect(cx - 7, cy + 3, 3, 8, rgb(0x343a40));
  p.rect(cx + 3, cy + 3, 3, 8, rgb(0x343a40));
  for (auto [x, y] : {std::pair{-6.0, -1.0}, {0.0, -4.0}, {6.0, -1.0}, {-3.0, 4.0}, {3.0, 4.0}})
    p.circle(cx + x - 2, cy + y, 5, kWhite);
  p.ellipse(cx + 8, cy - 5, 4.5, 5.5, rgb(0x343a40));
  p.outline = 0;
  p.dot(cx + 9.5, cy - 6, 1, kWhite);
}

void sleeper(Pen& p, double cx, double cy) {
  badge(p, cx, cy, rgb(0xe5dbff));
  p.outline = 1.5;
  p.circle(cx - 1, cy + 3, 9, kSkin);
  p.polygon({{cx - 10, cy - 1}, {cx + 8, cy - 1}, {cx + 12, cy - 12}}, rgb(0x4c6ef5));  // nightcap
  p.circle(cx + 12, cy - 12, 2.2, kWhite);
  p.outline = 0;
  p.arcStroke(cx - 4.5, cy + 2, 2, 20, 160, 1.2, kInk);  // closed eyes
  p.arcStroke(cx + 2.5, cy + 2, 2, 20, 160, 1.2, kInk);
  p.ellipse(cx - 1, cy + 8, 1.5, 1.2, rgb(0xc92a2a));
  p.text("z", Font::PrintBold, 8, cx + 11, cy + 1, rgb(0x4c6ef5));
}

void sunny(Pen& p, double cx, double cy) {
  badge(p, cx, cy, rgb(0xfff3bf));
  p.outline = 0;
  // Eight rays, 45 degrees apart, run from radius 9 to 14. That is just outside the face, whose
  // radius is 8.5, and inside the badge's 17.
  for (int i = 0; i < 8; ++i) {
    double a = i * M_PI / 4;
    p.stroke({{cx + 9 * std::cos(a), cy + 9 * std::sin(a)}, {cx + 14 * std::cos(a), cy + 14 * std::sin(a)}}, 2,
             rgb(0xf08c00));
  }
  p.outline = 1.5;
  p.circle(cx, cy, 8.5, rgb(0xfcc419));
  p.outline = 0;
  p.dot(cx - 3, cy - 2, 1.1, kInk);
  p.dot(cx + 3, cy - 2, 1.1, kInk);
  p.arcStroke(cx, cy + 1, 4, 20, 160, 1.3, kInk);
}

void moon(Pen& p, double cx, double cy) {
  badge(p, cx, cy, rgb(0x364fc7));
  p.outline = 1.5;
  p.circle(cx - 2, cy, 11, rgb(0xffe066));
  p.outline = 0;
  // This circle cuts the crescent by repeating the badge's blue, so both colours must change
  // together. It reaches 15 from the badge's centre, short of the edge at 17.
  p.circle(cx + 4, cy - 3, 10, rgb(0x364fc7));
  p.star(cx + 9, cy + 8, 3.5, 1.5, 5, rgb(0xffe066));
}

void songs(Pen& p) {
  using Draw = void (*)(Pen&, double, double);
  // Entry s is drawn at kSongList[s], so the order must match that list. With a larger kSongs the
  // missing entries would be null pointers, and the loop would call them.
  static const Draw kDraw[kSongs] = {bells, lamb, sleeper, sunny, moon};
  for (int s = 0; s < kSongs; ++s) kDraw[s](p, kSongList[s].cx, kSongList[s].cy);
}

void musicRoom(Pen& p) {
  p.fillAll(kWall);
  p.outline = 2;
  p.rect(-2, 292, 484, 30, kFloor);
  p.outline = 0;
  for (double x : {60.0, 160.0, 260.0, 360.0}) p.stroke({{x, 294}, {x, 320}}, 1, darker(kFloor, 0.2));
  musicSheet(p);
  keyboard(p);
  restKey(p);
  instruments(p);
  songs(p);
}

// ---- The note symbols: head at the middle of the frame, stem up.

void noteHead(Pen& p) {
  p.save();
  p.translate(14, 17.5);
  p.rotate(-20);
  p.outline = 0;
  p.ellipse(0, 0, 5.6, 4.2, kInk);
  p.restore();
  // The stem is drawn after restore(), in frame coordinates, so it stays vertical while the head
  // is tilted.
  p.stroke({{19, 16.5}, {19, 2}}, 1.6, kInk);
}

void ledger(Pen& p) { p.stroke({{5, 17.5}, {23, 17.5}}, 1.3, kInk); }

void sharp(Pen& p) {
  p.stroke({{2.5, 11}, {2.5, 24}}, 1, kInk);
  p.stroke({{5.5, 10}, {5.5, 23}}, 1, kInk);
  p.stroke({{0.5, 15.5}, {7.5, 14}}, 1.6, kInk);
  p.stroke({{0.5, 20.5}, {7.5, 19}}, 1.6, kInk);
}

// Frame 1 is a plain note, 2 adds the ledger line, 3 the sharp and 4 both. Any other number, such
// as 5, gives the rest.
void noteFrame(Pen& p, int frame) {
  p.outline = 0;
  switch (frame) {
    case 1: noteHead(p); break;
    case 2: ledger(p), noteHead(p); break;
    case 3: sharp(p), noteHead(p); break;
    case 4: ledger(p), sharp(p), noteHead(p); break;
    default: quarterRest(p, 14, 17.5, 1.3); break;
  }
}

void addMusicRoomPictures(Registry& r) {
  auto& room = r.addStage(kMusicRoomPicture, musicRoom);
  for (const auto& k : kKeys) room.debugAreas.push_back(k.area);
  for (const auto& s : kSongList) room.debugAreas.push_back({s.cx, s.cy, kSongAreaSize, kSongAreaSize});
  // Debug areas are given by their centre, but an instrument stores its top and height, so half
  // the height is added: a top of 50 and a height of 60 give a centre at 80. Across, half the
  // selector's width is taken off its right edge.
  for (const auto& in : kInstruments)
    room.debugAreas.push_back({kSelectorRight - kSelectorWidth / 2, in.top + in.height / 2, kSelectorWidth, in.height});
  r.addSheet(kNoteSheet, noteFrame);
}

static const PictureSource kSource("rooms/musicroom", addMusicRoomPictures);

}  // namespace
}  // namespace assetgen
