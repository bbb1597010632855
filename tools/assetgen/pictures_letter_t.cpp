// Letter t: three engines and nine cars, side on, facing right. Each stands
// on its wheels at the bottom edge of its picture.
#include <utility>

#include "layout/train_layout.h"
#include "registry.h"

namespace assetgen {
namespace {

using cb::layout::CarPicture;
using cb::layout::kTrainSlots;

constexpr Rgb kChassis = rgb(0x343a40);
constexpr Rgb kWindow = rgb(0xd0ebff);

// The frame under a body: a dark beam, couplers at both ends, wheels.
void chassis(Pen& pen, double x0, double x1, double h, double r, int wheels) {
  pen.outline = 2;
  // Heights are counted up from h, the bottom edge. The couplers stick out 2 beyond x0 and x1.
  pen.rect(x0 - 2, h - 2 * r - 10, 10, 8, kChassis);
  pen.rect(x1 - 8, h - 2 * r - 10, 10, 8, kChassis);
  // The beam's top is h - 2 * r - 12. Callers work out the same value as their own "beam" to stand
  // a body on it, so a change here has to be made there too.
  pen.rect(x0 + 6, h - 2 * r - 12, x1 - x0 - 12, 12, kChassis);
  for (int i = 0; i < wheels; ++i) {
    // The outer wheels sit 40 in from each end and the rest are spread evenly: x0 = 4, x1 = 204
    // and 3 wheels give 44, 104 and 164. A single wheel goes in the middle, which also avoids
    // dividing by zero.
    double cx = x0 + 40 + (x1 - x0 - 80) * (wheels == 1 ? 0.5 : double(i) / (wheels - 1));
    pen.wheel(cx, h - r - 1, r, i * 25.0);
  }
}

// A head looking out of a window.
void passenger(Pen& pen, double x, double y, double r, Rgb hair, double look = 0) {
  pen.outline = 1.5;
  pen.circle(x, y, r, kSkin);
  // The hair is slightly wider than the head and goes on after it, so it covers the head's
  // outline; the face comes last.
  pen.wedge(x, y - r * 0.1, r * 1.02, 180, 360, hair);
  pen.face(x, y + r * 0.15, r * 0.8, 1, look);
}

// A row of windows, each with a passenger's face in it.
void windowsWithFaces(Pen& pen, double x0, double x1, double top, double size, int count, Rgb frame) {
  // There is one more gap than there are windows, so both ends get one too. From 18 to 398 with
  // five windows of 52, the gap is (380 - 260) / 6 = 20. Windows that do not fit make it negative
  // and overlap.
  double gap = (x1 - x0 - count * size) / (count + 1);
  for (int i = 0; i < count; ++i) {
    double x = x0 + gap + i * (size + gap);
    pen.outline = 2;
    pen.roundRect(x, top, size, size, 6, kWindow);
    constexpr Rgb kHair[] = {rgb(0x6b4226), rgb(0xfab005), rgb(0x212529), rgb(0xd9480f)};
    // At size 52 the head has radius 16.6 and spans about 15.6 to 48.9 down the window, so it
    // stays inside. Hair colours repeat after four windows, and neighbours look opposite ways.
    passenger(pen, x + size / 2, top + size * 0.62, size * 0.32, kHair[i % 4], i % 2 ? 0.4 : -0.4);
    // passenger() leaves its own outline width on the pen, so it is set again before the frame
    // strip.
    pen.outline = 2;
    pen.rect(x - 2, top - 4, size + 4, 5, frame);
  }
}

// A steam engine: tender on the left, cab, boiler, chimney, cowcatcher.
void steamEngine(Pen& pen, double w, double h, Rgb body, Rgb trim, bool bigDome) {
  // r only sets the beam height here, h - 46; the wheels below have radii of their own.
  double r = 17, beam = h - 2 * r - 12;
  // For w = 500 the tender ends at 170, the cab runs from 186 to 256 and the boiler ends at 450.
  // The last 50 are left for the cowcatcher.
  double tender = w * 0.34, cab0 = tender + 16, cab1 = cab0 + w * 0.14, front = w - 50;
  chassis(pen, 4, tender, h, 14, 3);
  pen.outline = 2.5;
  pen.roundRect(10, beam - 62, tender - 16, 64, 6, body);
  pen.blob({{18, beam - 60}, {tender * 0.3, beam - 84}, {tender * 0.6, beam - 78}, {tender - 14, beam - 60}},
           rgb(0x212529));
  pen.rect(10, beam - 24, tender - 16, 8, trim);
  // Engine frame and wheels.
  pen.outline = 2;
  pen.rect(cab0 - 4, beam - 2, w - cab0 - 40, 14, kChassis);
  // The wheels run from cab0 + 40 to front - 20; for w = 500 that is 226, 328 and 430. Like the
  // others they touch down at h - 1.
  for (int i = 0; i < 3; ++i) pen.wheel(cab0 + 40 + i * ((front - cab0 - 60) / 2), h - 27, 26, i * 40.0);
  pen.wheel(front - 6, h - 15, 14);
  // The coupling rod starts at the first big wheel's hub and ends 14 past the second one's.
  pen.line(cab0 + 40, h - 27, front - 20 - (front - cab0 - 60) / 2 + 14, h - 27, 5, rgb(0xadb5bd));
  // Cab with the driver at its window.
  pen.outline = 2.5;
  pen.rect(cab0, beam - 84, cab1 - cab0, 86, body);
  pen.rect(cab0 - 8, beam - 96, cab1 - cab0 + 16, 14, trim);
  pen.outline = 2;
  pen.roundRect(cab0 + 14, beam - 72, cab1 - cab0 - 28, 34, 5, kWindow);
  passenger(pen, (cab0 + cab1) / 2, beam - 50, 13, rgb(0x1c7ed6), 0.5);  // the driver in his cap
  // Boiler, dome, chimney, lamp and cowcatcher.
  pen.outline = 2.5;
  pen.roundRect(cab1, beam - 56, front - cab1, 56, 22, body);
  // Bands every 60 along the boiler, stopping short of its rounded front end.
  for (double x = cab1 + 50; x < front - 20; x += 60) pen.rect(x, beam - 56, 8, 56, trim);
  // Only the top moves with bigDome, 8 higher. Either way the dome's foot overlaps the boiler,
  // whose top is at beam - 56.
  pen.roundRect(cab1 + (front - cab1) * 0.45, beam - (bigDome ? 78 : 70), 44, 26, 12, trim);
  pen.rect(front - 52, beam - 92, 26, 40, kChassis);
  pen.rect(front - 58, beam - 100, 38, 10, kChassis);
  pen.circle(front - 4, beam - 40, 9, rgb(0xffe066));
  pen.polygon({{front - 4, beam}, {w - 4, h - 8}, {front - 4, h - 8}}, trim);
}

void engine1(Pen& pen, const CarPicture& c) { steamEngine(pen, c.w, c.h, rgb(0xe03131), rgb(0xfcc419), false); }
void engine3(Pen& pen, const CarPicture& c) { steamEngine(pen, c.w, c.h, rgb(0x2f9e44), rgb(0xffd43b), true); }

// A long diesel with its cab and rounded nose at the front.
void engine2(Pen& pen, const CarPicture& c) {
  double w = c.w, h = c.h, r = 16, beam = h - 2 * r - 12;
  // Must get the same r that beam was worked out with, or the body floats above the chassis or
  // sinks into it.
  chassis(pen, 4, w - 10, h, r, 6);
  pen.outline = 2.5;
  pen.blob({{10, beam + 2}, {10, beam - 92}, {w - 150, beam - 96}, {w - 70, beam - 96}, {w - 14, beam - 60},
            {w - 6, beam + 2}},
           rgb(0x1971c2));
  pen.outline = 0;
  pen.fillRect(12, beam - 30, w - 22, 12, rgb(0xffd43b));
  pen.outline = 2;
  pen.roundRect(w - 130, beam - 84, 60, 36, 6, kWindow);
  passenger(pen, w - 100, beam - 62, 14, rgb(0x1c7ed6), 0.6);
  pen.outline = 2;
  // Stops 200 before the front: a window is 40 wide, so the last one ends before w - 160, clear of
  // the cab window at w - 130.
  for (double x = 40; x < w - 200; x += 70) pen.roundRect(x, beam - 80, 40, 26, 4, rgb(0x74c0fc));
  pen.circle(w - 18, beam - 44, 8, rgb(0xffe066));
}

// A passenger coach with faces at its windows.
void coach(Pen& pen, const CarPicture& c, Rgb body, Rgb roof, int windows) {
  double w = c.w, h = c.h, beam = h - 2 * 15 - 12;
  chassis(pen, 4, w - 4, h, 15, 4);
  pen.outline = 2.5;
  // beam is h - 42, so h cancels out: the body always starts at y = 18, the roof at 10 and the
  // windows at 42. A taller picture only lengthens the body, which ends 2 below the beam's top.
  pen.roundRect(12, beam - (h - 60), w - 24, h - 58, 8, body);
  pen.roundRect(6, beam - (h - 52), w - 12, 16, 8, roof);
  windowsWithFaces(pen, 18, w - 18, beam - (h - 84), 52, windows, roof);
}

void coach4(Pen& pen, const CarPicture& c) { coach(pen, c, rgb(0xffd43b), rgb(0xe8590c), 5); }
void coach5(Pen& pen, const CarPicture& c) { coach(pen, c, rgb(0xf06595), rgb(0x862e9c), 5); }
void coach6(Pen& pen, const CarPicture& c) { coach(pen, c, rgb(0x4dabf7), rgb(0x1864ab), 4); }

void tankWagon(Pen& pen, const CarPicture& c) {
  double w = c.w, h = c.h, beam = h - 2 * 15 - 12;
  chassis(pen, 4, w - 4, h, 15, 4);
  pen.outline = 2.5;
  // Corners of 40 on a height of 86 make the ends almost half circles.
  pen.roundRect(20, beam - 84, w - 40, 86, 40, rgb(0xff922b));
  pen.rect(w / 2 - 24, beam - 98, 48, 16, rgb(0xe8590c));
  pen.outline = 0;
  pen.fillRect(40, beam - 50, w - 80, 10, kWhite);
}

void logWagon(Pen& pen, const CarPicture& c) {
  double w = c.w, h = c.h, beam = h - 2 * 15 - 12;
  chassis(pen, 4, w - 4, h, 15, 4);
  pen.outline = 2;
  // The posts are drawn first so that the logs lie in front of them.
  for (double x : {20.0, w - 40}) pen.rect(x, beam - 92, 14, 92, rgb(0x495057));
  Rgb bark = rgb(0xa9743f), cut = rgb(0xf4d6a0);
  // Three logs stacked, each a little shorter than the one under it.
  for (int row = 0; row < 3; ++row) {
    // Rows are 28 apart, exactly one log's thickness, so the logs touch. Each row is 14 shorter at
    // both ends: row 0 starts at x = 30, row 2 at 58. The cut face moves in by the same 14.
    double y = beam - 16 - row * 28, x0 = 30 + row * 14;
    pen.outline = 2;
    pen.roundRect(x0, y - 14, w - 60 - row * 28, 28, 14, bark);
    pen.circle(w - 32 - row * 14, y, 13, cut);
    pen.outline = 0;
    pen.arcStroke(w - 32 - row * 14, y, 6, 0, 360, 1.4, bark);
  }
}

// An open wagon with a giraffe looking out over the side.
void giraffeWagon(Pen& pen, const CarPicture& c) {
  double w = c.w, h = c.h, beam = h - 2 * 15 - 12;
  chassis(pen, 4, w - 4, h, 15, 4);
  Rgb giraffe = rgb(0xfab005), spots = rgb(0xa9743f);
  pen.outline = 2.5;
  double neckX = w * 0.62;
  pen.polygon({{neckX - 12, beam - 60}, {neckX + 10, beam - 60}, {neckX + 30, beam - 108}, {neckX + 14, beam - 114}},
              giraffe);
  pen.line(neckX + 26, beam - 120, neckX + 24, beam - 132, 3, spots);
  pen.line(neckX + 36, beam - 120, neckX + 38, beam - 132, 3, spots);
  pen.ellipse(neckX + 36, beam - 112, 24, 13, giraffe);
  pen.outline = 0;
  for (auto [dx, dy] : {std::pair{4.0, -76.0}, {12.0, -92.0}, {20.0, -104.0}}) pen.dot(neckX + dx, beam + dy, 4, spots);
  pen.dot(neckX + 42, beam - 116, 3, kInk);
  pen.dot(neckX + 56, beam - 108, 1.5, kInk);
  pen.outline = 2.5;
  // Drawn after the giraffe so the side hides the foot of its neck, which ends at beam - 60, below
  // the rim at beam - 66.
  pen.rect(12, beam - 66, w - 24, 68, rgb(0x37b24d));
  pen.outline = 0;
  for (double x = 40; x < w - 30; x += 50) pen.fillRect(x, beam - 62, 5, 60, rgb(0x2b8a3e));
}

void caboose(Pen& pen, const CarPicture& c) {
  double w = c.w, h = c.h, beam = h - 2 * 15 - 12;
  chassis(pen, 4, w - 4, h, 15, 4);
  pen.outline = 2.5;
  // The raised cabin comes first and the main roof then covers its foot. Its two windows reach
  // down over that roof, so they have to be drawn last.
  pen.rect(w / 2 - 60, beam - 110, 120, 22, rgb(0xc92a2a));
  pen.rect(w / 2 - 70, beam - 116, 140, 8, rgb(0x862e2e));
  pen.rect(20, beam - 92, w - 40, 94, rgb(0xe03131));
  pen.rect(12, beam - 100, w - 24, 12, rgb(0x862e2e));
  windowsWithFaces(pen, 30, w - 30, beam - 76, 48, 3, rgb(0x862e2e));
  pen.outline = 2;
  pen.roundRect(w / 2 - 40, beam - 106, 30, 14, 4, kWindow);
  pen.roundRect(w / 2 + 10, beam - 106, 30, 14, 4, kWindow);
}

void coalWagon(Pen& pen, const CarPicture& c) {
  double w = c.w, h = c.h, beam = h - 2 * 15 - 12;
  chassis(pen, 4, w - 4, h, 15, 4);
  pen.outline = 2.5;
  // The heap goes first; its lower edge at beam - 86 disappears behind the wagon's rim at beam -
  // 88.
  pen.blob({{24, beam - 86}, {w * 0.3, beam - 104}, {w * 0.5, beam - 96}, {w * 0.7, beam - 108}, {w - 24, beam - 86}},
           rgb(0x212529));
  pen.polygon({{12, beam - 88}, {w - 12, beam - 88}, {w - 40, beam + 2}, {40, beam + 2}}, rgb(0x868e96));
  pen.outline = 0;
  for (double x = 70; x < w - 60; x += 90) pen.fillRect(x, beam - 84, 6, 80, rgb(0x495057));
}

// A long flat car carrying a big toy boat.
void boatCar(Pen& pen, const CarPicture& c) {
  double w = c.w, h = c.h, beam = h - 2 * 15 - 12;
  chassis(pen, 4, w - 4, h, 15, 6);
  pen.outline = 2.5;
  pen.rect(8, beam - 10, w - 16, 12, rgb(0x8b5a2b));
  pen.polygon({{60, beam - 74}, {w - 60, beam - 74}, {w - 120, beam - 12}, {120, beam - 12}}, kWhite);
  pen.outline = 0;
  pen.fillRect(92, beam - 46, w - 184, 10, rgb(0x1c7ed6));
  pen.outline = 2.5;
  // Hull, cabin and funnel each overlap the part below by 2, so no gap shows between them.
  pen.rect(w / 2 - 110, beam - 120, 220, 48, rgb(0xffd43b));
  pen.outline = 2;
  for (int i = 0; i < 4; ++i) pen.circle(w / 2 - 78 + i * 52, beam - 96, 11, kWindow);
  pen.outline = 2.5;
  pen.rect(w / 2 + 40, beam - 150, 34, 32, rgb(0xe03131));
  pen.rect(w / 2 + 36, beam - 156, 42, 8, kInk);
}

void addTrainPictures(Registry& r) {
  using Draw = void (*)(Pen&, const CarPicture&);
  // Rows are slots and columns the pictures in a slot, in the order of kTrainSlots: slot 1,
  // picture 0 is coach4. The indexes are not checked, so kTrainSlots may not have more than four
  // slots, and reordering it means reordering this table.
  const Draw draws[4][3] = {{engine1, engine2, engine3},
                            {coach4, coach5, coach6},
                            {tankWagon, logWagon, giraffeWagon},
                            {caboose, coalWagon, boatCar}};
  for (std::size_t slot = 0; slot < kTrainSlots.size(); ++slot)
    for (std::size_t i = 0; i < 3; ++i) {
      const CarPicture& c = kTrainSlots[slot][i];
      Draw draw = draws[slot][i];
      // c and draw are captured by value, so the callback does not depend on this loop's variables
      // when it runs later.
      r.add(c.path, int(c.w), int(c.h), [c, draw](Pen& pen) { draw(pen, c); });
    }
}

static const PictureSource kSource("letters/t", addTrainPictures);

}  // namespace
}  // namespace assetgen
