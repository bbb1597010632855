// The classroom hub: the room with the seven places its hotspots open, and
// the toys that lie over it (cupboard, horse, robot, helicopter, spider,
// explosion puffs).
#include <cmath>
#include <cstring>
#include <tuple>
#include <stdexcept>

#include "layout/classroom_layout.h"
#include "registry.h"

namespace assetgen {
namespace {

using namespace cb::layout;
constexpr double kPi = 3.14159265358979323846;
// Stage y where the wall meets the floor. Y grows downwards, so the wall takes 182 units and the
// floor the remaining 138 of the 320.
constexpr double kFloorY = 182;

// Linear search by scene id, comparing the text and not the pointers. The loop binds by reference
// so that the returned Area is the table's own entry and not a loop copy. An id with no entry
// throws, so a renamed scene stops the run instead of leaving a prop out of place.
const Area& hotspot(const char* sceneId) {
  for (const auto& h : kClassroomHotspots)
    if (std::strcmp(h.sceneId, sceneId) == 0) return h.area;
  throw std::logic_error(std::string("no classroom hotspot for ") + sceneId);
}

// Paints the entire 480 by 320 stage back to front, so it has to run before any prop. It leaves
// pen.outline at 0; the width carries over from one function to the next, which is why each prop
// sets its own before its first outlined shape.
void room(Pen& pen) {
  pen.fillRect(0, 0, 480, kFloorY, rgb(0xffe9a8));
  // Wallpaper stripes, soft.
  for (double x = 0; x < 480; x += 24) pen.fillRect(x, 0, 10, kFloorY, rgb(0xfff0bf));
  pen.fillRect(0, kFloorY, 480, 320 - kFloorY, rgb(0xd99a5b));
  pen.outline = 0;
  // Seams between the floorboards, at y = 204, 228, 252, 276 and 300.
  for (double y = kFloorY + 22; y < 320; y += 24) pen.stroke({{0, y}, {480, y}}, 1.2, rgb(0xbf814a));
  // Short joints across the boards, staggered like real planks: even rows start at x = 100 and odd
  // ones at 40, both repeating every 130.
  for (int row = 0; row < 6; ++row)
    for (double x = row % 2 ? 40 : 100; x < 480; x += 130) {
      // A joint runs 22 down from here to meet its row's seam: row 1 goes from 206 to 228. Row 5
      // ends at 324, past the bottom edge, so the last board has joints too.
      double y = kFloorY + row * 24;
      pen.stroke({{x, y}, {x, y + 22}}, 1.2, rgb(0xbf814a));
    }
  // Skirting board.
  pen.outline = 2;
  // Starts at -5 and is 490 wide so that its end outlines fall outside the picture. It covers y =
  // 176 to 184 and so hides the join of wall and floor at 182.
  pen.rect(-5, kFloorY - 6, 490, 8, rgb(0xffffff));
  // A round rug in the middle of the floor.
  pen.outline = 2;
  pen.ellipse(250, 286, 110, 26, rgb(0x74c0fc));
  pen.outline = 0;
  pen.ellipse(250, 286, 90, 19, rgb(0xa5d8ff));
  pen.ellipse(250, 286, 62, 11, rgb(0xd0ebff));
}

// A framed picture with balloons and a bird, for the picture scene.
void wallPicture(Pen& pen, const Area& a) {
  double x = a.left() + 3, y = a.top() + 2, w = a.w - 6, h = a.h - 4;
  // The two strings meet 6 above the frame and are drawn first, so the frame covers their lower
  // ends.
  pen.stroke({{x + w / 2, y - 6}, {x + 6, y}}, 1, kInk);
  pen.stroke({{x + w / 2, y - 6}, {x + w - 6, y}}, 1, kInk);
  pen.outline = 2;
  pen.rect(x, y, w, h, rgb(0xe8590c));
  pen.rect(x + 5, y + 5, w - 10, h - 10, rgb(0xc5f6fa));
  pen.outline = 0;
  // The grass ends at y + h - 5, exactly the lower edge of the sky panel, which leaves the 5-unit
  // frame uncovered.
  pen.fillRect(x + 5, y + h - 16, w - 10, 11, rgb(0x8ce99a));
  pen.outline = 1;
  pen.balloon(x + 15, y + 18, 5, rgb(0xff6b6b), 10);
  pen.balloon(x + 25, y + 14, 5, rgb(0xfcc419), 12);
  pen.balloon(x + 34, y + 20, 5, rgb(0x845ef7), 9);
  pen.bird(x + 28, y + 30, 8, rgb(0x339af0), 0.6);
}

// The window onto the farm.
void farmWindow(Pen& pen, const Area& a) {
  double x = a.left() + 4, y = a.top() + 4, w = a.w - 8, h = a.h - 8;
  pen.outline = 2.5;
  pen.rect(x - 3, y - 3, w + 6, h + 6, rgb(0xffffff));
  pen.save();
  // The hill below reaches 10 units beyond the pane at the sides and bottom, so that its ends and
  // their outline are cut off by this clip and it seems to carry on behind the frame.
  pen.clip(x, y, w, h);
  pen.gradientRect(x, y, w, h, rgb(0x74c0fc), rgb(0xd0f0ff));
  pen.outline = 1.5;
  pen.cloud(x + 28, y + 22, 28);
  pen.sun(x + w - 18, y + 18, 7);
  pen.blob({{x - 10, y + h}, {x, y + h * 0.62}, {x + w * 0.4, y + h * 0.55}, {x + w * 0.8, y + h * 0.66}, {x + w + 10, y + h * 0.6},
            {x + w + 10, y + h + 10}},
           rgb(0x69db7c));
  // A red barn and a sheep.
  pen.rect(x + 10, y + h * 0.5, 26, 22, rgb(0xe03131));
  // The roof stands on the barn's top edge and overhangs it by 3 on each side: x + 7 to x + 39
  // over walls from x + 10 to x + 36.
  pen.polygon({{x + 7, y + h * 0.5}, {x + 23, y + h * 0.5 - 12}, {x + 39, y + h * 0.5}}, rgb(0xc92a2a));
  pen.rect(x + 18, y + h * 0.5 + 9, 10, 13, kWhite);
  pen.outline = 1.2;
  pen.ellipse(x + 66, y + h * 0.8, 12, 8, kWhite);
  pen.circle(x + 77, y + h * 0.76, 5, rgb(0x495057));
  pen.line(x + 60, y + h * 0.86, x + 60, y + h * 0.92, 1.6, kInk);
  pen.line(x + 71, y + h * 0.86, x + 71, y + h * 0.92, 1.6, kInk);
  // Lifts the clip, without which the sill, lying below the pane, would not show. The outline
  // width is a field of Pen and not part of cairo's saved state, so restore() does not bring it
  // back and it is set again below.
  pen.restore();
  // Window bars and sill.
  pen.outline = 1.5;
  pen.rect(x + w / 2 - 2, y, 4, h, kWhite);
  pen.rect(x, y + h / 2 - 2, w, 4, kWhite);
  pen.outline = 2;
  pen.rect(x - 7, y + h + 1, w + 14, 6, kWhite);
}

// The blackboard with chalk letters, for the letters menu.
void blackboard(Pen& pen, const Area& a) {
  // The height gives up 6 units for the tray: the board ends at a.top() + a.h - 4, and the tray,
  // from y + h - 2 to y + h + 4, ends level with the area.
  double x = a.left() + 2, y = a.top() + 2, w = a.w - 4, h = a.h - 6;
  pen.outline = 2.5;
  pen.rect(x, y, w, h, rgb(0xb5651d));
  pen.rect(x + 6, y + 6, w - 12, h - 12, rgb(0x2b8a3e));
  pen.text("Aa", Font::PrintBold, 27, x + w * 0.27, y + h * 0.5, kWhite);
  pen.text("Bb", Font::PrintBold, 27, x + w * 0.53, y + h * 0.5, rgb(0xfff3bf));
  pen.text("Cc", Font::PrintBold, 27, x + w * 0.79, y + h * 0.5, rgb(0xffd8e8));
  // Chalk tray with two sticks.
  pen.outline = 2;
  pen.rect(x + 10, y + h - 2, w - 20, 6, rgb(0x8b4513));
  pen.outline = 1;
  // Both sticks have their lower edge at y + h - 2, the top of the tray, so they rest on it.
  pen.rect(x + 20, y + h - 5, 12, 3, kWhite);
  pen.rect(x + 38, y + h - 5, 10, 3, rgb(0xffec99));
}

// The name tag pinned to the wall; the app writes the child's name on its white strip.
void nameTag(Pen& pen, const Area& a) {
  double x = a.left() + 3, y = a.top() + 4, w = a.w - 6, h = a.h - 6;
  pen.outline = 2.5;
  pen.roundRect(x, y, w, h, 7, kWhite);
  pen.outline = 0;
  pen.save();
  pen.clip(x, y, w, h * 0.42);
  pen.outline = 2.5;
  pen.roundRect(x, y, w, h, 7, rgb(0xf03e3e));
  pen.restore();
  pen.outline = 2.5;
  pen.roundRect(x, y, w, h, 7, rgb(0xffffff));
  pen.outline = 0;
  pen.save();
  // The red header is a whole rounded rectangle cut off by this clip. That gives it the tag's
  // round corners at the top and a straight lower edge, and the white below stays free for the
  // name.
  pen.clip(x + 1.5, y + 1.5, w - 3, h * 0.42);
  // Inset by 1.2 with the radius cut from 7 to 6, so the red follows the tag's corners from just
  // inside its edge.
  pen.roundRect(x + 1.2, y + 1.2, w - 2.4, h - 2.4, 6, rgb(0xf03e3e));
  pen.restore();
  pen.text("HELLO", Font::PrintBold, 11, x + w / 2, y + 9, kWhite);
  pen.text("my name is", Font::PrintBold, 8, x + w / 2, y + 20, kWhite);
  // The line the name stands on, near the strip's bottom edge.
  pen.stroke({{x + 8, y + h - 6}, {x + w - 8, y + h - 6}}, 1, rgb(0xced4da));
  pen.outline = 1.5;
  pen.circle(x + w / 2, y - 1, 3, rgb(0x4dabf7));
}

// A little table with a bubbling flask: tapping it makes a puff.
void experimentTable(Pen& pen, const Area& a) {
  // Everything is placed from the area's centre line and the table top; only the legs depend on
  // its bottom, running 2 units past it.
  double cx = a.cx, top = a.cy + 6;
  pen.outline = 2;
  pen.rect(cx - 24, top, 48, 5, rgb(0xa0522d));
  pen.line(cx - 19, top + 5, cx - 21, a.bottom() + 2, 3, rgb(0xa0522d));
  pen.line(cx + 19, top + 5, cx + 21, a.bottom() + 2, 3, rgb(0xa0522d));
  // Flask with green potion.
  pen.polygon({{cx - 4, top - 22}, {cx + 4, top - 22}, {cx + 4, top - 14}, {cx + 13, top}, {cx - 13, top}, {cx - 4, top - 14}},
              rgb(0xe7f5ff));
  pen.outline = 0;
  // The potion follows the slope of the glass. The flask widens from 4 to 13 over 14 units, so 7
  // above the table the glass is 4 + 9 * 7 / 14 = 8.5 from the middle, and the potion's corner is
  // at 8.
  pen.polygon({{cx - 8, top - 7}, {cx + 8, top - 7}, {cx + 12.5, top - 1}, {cx - 12.5, top - 1}}, rgb(0x82c91e));
  pen.outline = 1.2;
  pen.circle(cx - 2, top - 27, 2.5, rgb(0xd8f5a2));
  pen.circle(cx + 3, top - 33, 3.2, rgb(0xd8f5a2));
  pen.circle(cx - 1, top - 40, 2, rgb(0xd8f5a2));
  // Two test tubes.
  pen.outline = 1.5;
  // A radius of half the 5-unit width makes the ends fully round. Height and offset are equal for
  // each tube, so both stand on the table top; keep them equal when changing either.
  pen.roundRect(cx + 15, top - 16, 5, 16, 2.5, rgb(0xff8787));
  pen.roundRect(cx - 21, top - 14, 5, 14, 2.5, rgb(0x74c0fc));
}

// A standing board with coloured numbers, for the numbers menu.
void numbersBoard(Pen& pen, const Area& a) {
  // The board takes 72% of the height and the legs reach down through the rest to the area's
  // bottom. They are drawn first so that the board hides their upper ends.
  double x = a.left() + 3, y = a.top() + 3, w = a.w - 6, h = a.h * 0.72;
  pen.outline = 2;
  pen.line(x + 8, y + h, x + 2, a.bottom(), 3.5, rgb(0xa0522d));
  pen.line(x + w - 8, y + h, x + w - 2, a.bottom(), 3.5, rgb(0xa0522d));
  pen.rect(x, y, w, h, rgb(0x1c7ed6));
  pen.rect(x + 3, y + 3, w - 6, h - 6, rgb(0x339af0));
  // The last argument outlines the digits in ink whatever pen.outline is; the blackboard's letters
  // leave it at its default of 0 to look like chalk.
  pen.text("1", Font::PrintBold, 22, x + w * 0.22, y + h * 0.5, rgb(0xffd43b), 1.2);
  pen.text("2", Font::PrintBold, 22, x + w * 0.5, y + h * 0.5, rgb(0xff8787), 1.2);
  pen.text("3", Font::PrintBold, 22, x + w * 0.78, y + h * 0.5, rgb(0x8ce99a), 1.2);
}

// An easel with a colouring page and a pot of crayons, for the colouring book.
void colouringEasel(Pen& pen, const Area& a) {
  // The page takes 70% of the height. The three legs go first, starting near its top edge, so that
  // the page covers them where they cross.
  double x = a.left() + 4, y = a.top() + 2, w = a.w - 8, h = a.h * 0.7;
  pen.outline = 2;
  pen.line(a.cx, y, a.cx, a.bottom() - 2, 3, rgb(0xa0522d));
  pen.line(a.cx - 6, y + 4, x - 2, a.bottom(), 3, rgb(0xa0522d));
  pen.line(a.cx + 6, y + 4, x + w + 2, a.bottom(), 3, rgb(0xa0522d));
  pen.rect(x, y + 2, w, h, kWhite);
  // A half-coloured flower on the page.
  pen.outline = 1;
  pen.flower(a.cx - 6, y + h * 0.45, 10, rgb(0xff6b9e));
  pen.line(a.cx - 6, y + h * 0.45 + 8, a.cx - 6, y + h - 2, 1.5, rgb(0x51cf66));
  pen.outline = 0;
  pen.stroke({{a.cx + 6, y + h * 0.25}, {a.cx + 14, y + h * 0.32}, {a.cx + 8, y + h * 0.4}}, 2, rgb(0x74c0fc));
  pen.outline = 2;
  // The ledge begins at y + h + 2, where the page ends. The crayons, 3 high from y + h - 1, end on
  // the same line and so sit on it.
  pen.rect(x - 3, y + h + 2, w + 6, 4, rgb(0xa0522d));
  // Crayons resting on the ledge.
  pen.outline = 1;
  pen.rect(x + 2, y + h - 1, 9, 3, rgb(0xfa5252));
  pen.rect(x + 14, y + h - 1, 9, 3, rgb(0x40c057));
  pen.rect(x + 26, y + h - 1, 9, 3, rgb(0xfab005));
}

// The music corner: a drum, a guitar, maracas and notes in the air.
void musicCorner(Pen& pen, const Area& a) {
  // Only the top left corner is used and all offsets are fixed, so resizing the area does not
  // scale these instruments.
  double x = a.left(), y = a.top();
  // Notes on the wall.
  pen.outline = 1.2;
  // Naming std::tuple in the first entry fixes the list's type; the other entries can then be
  // plain braces.
  for (auto [nx, ny, c] : {std::tuple{x + 14.0, y + 16.0, rgb(0x7048e8)}, {x + 36.0, y + 8.0, rgb(0xe64980)}, {x + 60.0, y + 18.0, rgb(0x1098ad)}}) {
    pen.ellipse(nx, ny + 10, 4, 3, c);
    pen.line(nx + 3.5, ny + 10, nx + 3.5, ny - 2, 1.2, c);
    pen.line(nx + 3.5, ny - 2, nx + 9, ny + 1, 1.2, c);
  }
  // Guitar leaning on the wall.
  pen.save();
  // Moving the origin before turning makes the guitar lean about a point in its own body. In the
  // other order it would swing around the stage's corner.
  pen.translate(x + 82, y + 82);
  pen.rotate(14);
  pen.outline = 2;
  pen.rect(-3, -66, 6, 44, rgb(0x8b4513));
  pen.rect(-5, -74, 10, 10, rgb(0x5c2e0b));
  pen.blob({{0, -26}, {11, -20}, {10, -8}, {15, 4}, {10, 16}, {0, 19}, {-10, 16}, {-15, 4}, {-10, -8}, {-11, -20}},
           rgb(0xf59f00));
  pen.circle(0, -4, 4.5, rgb(0x5c2e0b));
  pen.outline = 0;
  for (double s : {-1.5, 0.0, 1.5}) pen.stroke({{s, -66}, {s, 10}}, 0.4, kWhite);
  pen.restore();
  // Drum on the floor.
  double dx = x + 38, dy = y + 86;
  pen.outline = 2;
  pen.rect(dx - 26, dy, 52, 26, rgb(0xe03131));
  pen.ellipse(dx, dy + 26, 26, 6, rgb(0xe03131));
  // The body is drawn a second time to hide the upper half of the base ellipse, dy + 20 to dy +
  // 26, so that only its lower curve shows as the drum's round bottom.
  pen.rect(dx - 26, dy, 52, 26, rgb(0xe03131));
  pen.outline = 0;
  pen.fillRect(dx - 24.5, dy + 1, 49, 25, rgb(0xe03131));
  for (int i = 0; i < 5; ++i) {
    double zx = dx - 26 + i * 13;
    pen.stroke({{zx, dy + 3}, {zx + 6.5, dy + 23}, {zx + 13, dy + 3}}, 1.2, rgb(0xffe066));
  }
  pen.outline = 2;
  // The skin goes on after the body and lacing, covering the body's straight top edge; the sticks
  // then lie over it.
  pen.ellipse(dx, dy, 26, 7, rgb(0xfff9db));
  pen.line(dx - 10, dy - 12, dx + 4, dy - 3, 2, rgb(0xc68a52));
  pen.circle(dx - 11, dy - 13, 2.5, rgb(0xfff3bf));
  pen.line(dx + 18, dy - 14, dx + 6, dy - 4, 2, rgb(0xc68a52));
  pen.circle(dx + 19, dy - 15, 2.5, rgb(0xfff3bf));
  // Maracas.
  pen.line(x + 12, y + 110, x + 20, y + 100, 2.4, rgb(0x8b4513));
  pen.ellipse(x + 8, y + 113, 6, 5, rgb(0x40c057));
  pen.line(x + 74, y + 114, x + 70, y + 104, 2.4, rgb(0x8b4513));
  pen.ellipse(x + 76, y + 117, 6, 5, rgb(0xfab005));
}

void wallClock(Pen& pen, double cx, double cy) {
  pen.outline = 2;
  pen.circle(cx, cy, 11, kWhite);
  pen.outline = 0;
  pen.stroke({{cx, cy}, {cx, cy - 7}}, 1.6, kInk);
  pen.stroke({{cx, cy}, {cx + 5, cy + 2}}, 1.6, kInk);
  pen.dot(cx, cy, 1.5, rgb(0xe03131));
}

// The room comes first because it fills the stage. The flask table has no scene of its own to look
// up, so it stands on the hit area of the explosion instead.
void classroom(Pen& pen) {
  room(pen);
  wallClock(pen, 228, 146);
  wallPicture(pen, hotspot("scenes.picture"));
  farmWindow(pen, hotspot("scenes.window"));
  blackboard(pen, hotspot("scenes.lettersMain"));
  nameTag(pen, hotspot("scenes.nameScreen"));
  experimentTable(pen, kExplosionHitArea);
  numbersBoard(pen, hotspot("scenes.numbersMain"));
  colouringEasel(pen, hotspot("scenes.colouringbook"));
  musicCorner(pen, hotspot("scenes.musicroom"));
}

// ---- toys ----

void cupboardBody(Pen& pen, bool open) {
  // Drawn in the cupboard's own box with the origin at its top left. The body, top and feet are
  // shared by both states, so the picture does not jump when the app swaps one for the other.
  pen.outline = 2.5;
  pen.rect(3, 4, 84, 70, rgb(0x4dabf7));
  pen.rect(0, 1, 90, 6, rgb(0x1c7ed6));
  pen.rect(8, 73, 8, 4, rgb(0x1c7ed6));
  pen.rect(74, 73, 8, 4, rgb(0x1c7ed6));
  if (!open) {
    pen.outline = 2;
    pen.rect(8, 10, 36, 60, rgb(0x74c0fc));
    pen.rect(46, 10, 36, 60, rgb(0x74c0fc));
    pen.circle(39, 40, 2.6, rgb(0xffd43b));
    pen.circle(51, 40, 2.6, rgb(0xffd43b));
    pen.star(26, 40, 8, 3.5, 5, rgb(0xffe066));
    pen.circle(64, 40, 7, rgb(0xff8787));
    return;
  }
  // Inside: a shelf, some blocks and a caterpillar peeking out.
  pen.outline = 2;
  pen.rect(8, 10, 74, 60, rgb(0x1864ab));
  pen.rect(8, 38, 74, 4, rgb(0x74c0fc));
  pen.rect(14, 26, 11, 12, rgb(0xff6b6b));
  pen.rect(27, 30, 8, 8, rgb(0xffd43b));
  pen.circle(70, 31, 6.5, rgb(0xae3ec9));
  // Body segments 9 apart with radius 6, so they overlap into a chain. Odd ones sit 3 higher,
  // giving y = 62, 59, 62, 59, 62, and the head is drawn last, on top.
  for (int i = 0; i < 5; ++i) pen.circle(22 + i * 9, 62 - (i % 2) * 3, 6, rgb(i % 2 ? 0x8ce99a : 0x51cf66));
  pen.circle(70, 56, 8, rgb(0x51cf66));
  pen.face(70, 57, 7, 1, -0.4, 0);
  pen.line(67, 48, 64, 43, 1.2, kInk);
  pen.line(73, 48, 76, 43, 1.2, kInk);
  // The doors swung open to the sides, seen edge-on.
  pen.rect(0, 8, 6, 64, rgb(0x74c0fc));
  pen.rect(84, 8, 6, 64, rgb(0x74c0fc));
}

void rockingHorse(Pen& pen) {
  // Box 135 by 85, rocking about the middle of the bottom edge (67.5, 85).
  pen.outline = 2.5;
  // Rocker: a shallow arc.
  std::vector<Pt> rocker;
  // 21 points with t from -1 to 1 along a parabola: the middle is lowest at (67.5, 80) and the
  // ends rise to y = 68 at x = 5.5 and 129.5.
  for (int i = 0; i <= 20; ++i) {
    double t = -1 + i / 10.0;
    rocker.push_back({67.5 + t * 62, 80 - 12 * t * t});
  }
  pen.polyline(rocker, 5, rgb(0xc92a2a));
  Rgb body = rgb(0xfff3e0);
  Rgb spot = rgb(0xffa94d);
  // The legs start inside the belly, which spans y = 21 to 51 at its middle, and are drawn before
  // it so that it hides their tops.
  pen.line(40, 42, 28, 70, 6, body);
  pen.line(50, 44, 50, 74, 6, body);
  pen.line(82, 44, 84, 74, 6, body);
  pen.line(92, 42, 106, 70, 6, body);
  // Tail.
  pen.polyline({{26, 32}, {14, 40}, {10, 56}}, 5, rgb(0x8b4513));
  pen.ellipse(66, 36, 40, 15, body);
  pen.outline = 0;
  pen.circle(46, 34, 5, spot);
  pen.circle(78, 40, 4, spot);
  pen.outline = 2.5;
  // Neck and head.
  pen.polygon({{88, 30}, {100, 8}, {112, 12}, {104, 38}}, body);
  pen.blob({{100, 4}, {116, 6}, {128, 18}, {124, 26}, {108, 22}, {98, 14}}, body);
  pen.polygon({{102, 5}, {104, 1.5}, {108, 5}}, body);
  pen.polyline({{96, 10}, {92, 20}, {88, 28}}, 4, rgb(0x8b4513));
  pen.dot(112, 12, 2, kInk);
  pen.dot(124, 20, 1.2, kInk);
  // Saddle.
  pen.outline = 2;
  pen.roundRect(54, 18, 24, 10, 4, rgb(0x1c7ed6));
  pen.line(60, 28, 60, 44, 1.5, rgb(0x1c7ed6));
}

// Frames count from 1. Frame 1 has phase 0 and stands straight; each later one adds 60 degrees, so
// frame 6 at 300 leads back into frame 1 without a jump.
void robot(Pen& pen, int frame) {
  // Six steps of a walk: legs swing in turn, arms the other way.
  double phase = (frame - 1) / 6.0 * 2 * kPi;
  double swing = std::sin(phase);
  // Each foot lifts only in its own half of the cycle, so the two are never up together. In frame
  // 2 the sine is 0.87: the left foot rises 4.3 and the right stays down.
  double lift = std::max(0.0, std::sin(phase)), lift2 = std::max(0.0, -std::sin(phase));
  pen.outline = 2;
  Rgb metal = rgb(0xadb5bd);
  Rgb blue = rgb(0x4dabf7);
  pen.line(22, 50, 22 - swing * 4, 64 - lift * 5, 5, metal);
  pen.line(38, 50, 38 + swing * 4, 64 - lift2 * 5, 5, metal);
  pen.roundRect(15 - swing * 4, 63 - lift * 5, 13, 6, 2, blue);
  pen.roundRect(32 + swing * 4, 63 - lift2 * 5, 13, 6, 2, blue);
  // Arm and leg on the same side take the swing with opposite signs. The hands below repeat the
  // arm's end in their formulas, as the feet do with the legs, so change them in pairs.
  pen.line(13, 32, 7 + swing * 5, 46, 4, metal);
  pen.line(47, 32, 53 - swing * 5, 46, 4, metal);
  pen.circle(7 + swing * 5, 47, 3.5, rgb(0xff6b6b));
  pen.circle(53 - swing * 5, 47, 3.5, rgb(0xff6b6b));
  pen.roundRect(12, 27, 36, 25, 4, blue);
  pen.roundRect(20, 33, 20, 12, 2, rgb(0xe7f5ff));
  pen.outline = 0;
  // The lamps swap colour on odd and even frames; this also holds across the loop, since frame 6
  // is even and frame 1 odd.
  pen.dot(25, 39, 2, frame % 2 ? rgb(0xff6b6b) : rgb(0x51cf66));
  pen.dot(31, 39, 2, rgb(0xffd43b));
  pen.dot(37, 39, 2, frame % 2 ? rgb(0x51cf66) : rgb(0xff6b6b));
  pen.outline = 2;
  pen.line(30, 10, 30, 4, 1.5, metal);
  pen.circle(30, 4, 2.6, frame % 2 ? rgb(0xff6b6b) : rgb(0xffd43b));
  pen.roundRect(16, 9, 28, 19, 5, metal);
  pen.outline = 1.2;
  pen.circle(24, 17, 4, kWhite);
  pen.circle(36, 17, 4, kWhite);
  pen.outline = 0;
  pen.dot(24 + swing, 17, 2, kInk);
  pen.dot(36 + swing, 17, 2, kInk);
  pen.smile(30, 23, 8, 1);
}

void helicopter(Pen& pen, int frame) {
  // Three rotor positions: the blade seen long, slanted, short.
  pen.outline = 2;
  Rgb body = rgb(0xfab005);
  pen.line(6, 24, 26, 30, 4, body);
  // Two bars at right angles look the same after a quarter turn, so 60, 120 and 180 degrees show
  // as 60, 30 and 0. Frame 1 then follows frame 3 by the same step.
  double tail = frame * 60.0;
  for (int i = 0; i < 2; ++i) {
    double a = (tail + i * 90) * kPi / 180;
    pen.line(6 - std::cos(a) * 6, 24 - std::sin(a) * 6, 6 + std::cos(a) * 6, 24 + std::sin(a) * 6, 1.6, rgb(0x495057));
  }
  pen.line(20, 50, 50, 50, 2.5, rgb(0x495057));
  pen.line(26, 44, 24, 50, 2, rgb(0x495057));
  pen.line(44, 44, 46, 50, 2, rgb(0x495057));
  pen.ellipse(36, 32, 17, 13, body);
  pen.outline = 1.5;
  pen.blob({{40, 22}, {50, 26}, {51, 35}, {42, 36}}, rgb(0xa5d8ff));
  pen.outline = 2;
  pen.line(36, 19, 36, 12, 2.5, rgb(0x495057));
  const double halfSpan[] = {27, 18, 8};
  // The frame must be 1 to 3, as it indexes the three spans directly. Frame 1 reaches from x = 9
  // to 63; frame 2 from 18 to 54 with its ends 2.5 above and below the hub.
  double s = halfSpan[frame - 1];
  double tilt = frame == 2 ? 2.5 : 0;
  pen.line(36 - s, 11 - tilt, 36 + s, 11 + tilt, 3, rgb(0x343a40));
  pen.circle(36, 11, 2.5, rgb(0xe03131));
}

void spider(Pen& pen, int frame) {
  // Hangs on its thread from the top, left of the wall picture; the body
  // bobs and the legs wave.
  const double x = 26;
  // Half a sine wave from frame 1 to 6: the body hangs at 52 in both and is lowest, near 56.8, in
  // frames 3 and 4. The legs below go through a full wave in the same time, so frames 1 and 6 are
  // the same pose.
  double drop = 52 + 5 * std::sin((frame - 1) / 5.0 * kPi);
  double wave = std::sin((frame - 1) / 5.0 * 2 * kPi) * 14;
  pen.outline = 0;
  pen.stroke({{x, 0}, {x, drop - 10}}, 1.2, rgb(0x868e96));
  pen.outline = 1.6;
  Rgb legC = rgb(0x3b2a4d);
  for (int side : {-1, 1})
    for (int i = 0; i < 4; ++i) {
      // The legs fan out at -35, -10, 15 and 40 degrees before waving. The sign flips between
      // neighbours and between the two sides, so that they don't all move together.
      double a = (-35 + i * 25 + side * wave * (i % 2 ? 1 : -1)) * kPi / 180;
      double kx = x + side * (10 + 6 * std::cos(a)), ky = drop + 11 * std::sin(a) - 2;
      double fx = x + side * (18 + 5 * std::cos(a)), fy = ky + 9 + (i - 1.5) * 3;
      pen.polyline({{x + side * 5.0, drop}, {kx, ky - 5}, {fx, fy}}, 1.8, legC);
    }
  // Body and head come after the legs and thread to cover their inner ends; the thread stops at
  // drop - 10, inside the head, whose top is at drop - 13.
  pen.circle(x, drop + 8, 11, rgb(0x7950f2));
  pen.circle(x, drop - 5, 8, rgb(0x9775fa));
  pen.face(x, drop - 4, 7, 1, 0, 0.3);
}

void explosion(Pen& pen, int frame) {
  // Three bursts, each filling most of its frame: the app grows one from
  // small to large and lets it fade.
  double r = 22 + frame * 2;
  pen.outline = 2;
  pen.star(42, 41, r * 1.35, r * 0.75, 10, rgb(0xff6b6b), frame * 7);
  pen.star(42, 41, r * 1.05, r * 0.6, 8, rgb(0xffa94d), -frame * 5);
  pen.blob({{42 - r * 0.6, 41}, {42 - r * 0.3, 41 - r * 0.55}, {42 + r * 0.35, 41 - r * 0.5}, {42 + r * 0.6, 41 + r * 0.05},
            {42 + r * 0.25, 41 + r * 0.55}, {42 - r * 0.35, 41 + r * 0.5}},
           rgb(0xffe066));
  pen.outline = 1.2;
  for (int i = 0; i < frame + 2; ++i) {
    // Steps of 137 degrees scatter the sparks around the burst without any two landing together:
    // frame 1 puts its three at 40, 177 and 314.
    double a = (i * 137.0 + frame * 40) * kPi / 180;
    pen.star(42 + std::cos(a) * r * 1.2, 41 + std::sin(a) * r * 1.2, 4, 1.8, 4, kWhite);
  }
}

}  // namespace

void addClassroomPictures(Registry& r) {
  // This reference is used again at the end, after all the other add() calls, so it depends on the
  // registry keeping its entries in place as it grows.
  auto& room = r.add(kClassroomPicture.path, 480, 320, classroom);
  for (const auto& h : kClassroomHotspots) room.debugAreas.push_back(h.area);
  room.debugAreas.push_back(kExplosionHitArea);
  room.debugAreas.push_back(kHorseHitArea);

  // The sizes come from the layout but the drawings use fixed coordinates, so changing a size
  // there crops the art or adds empty space instead of scaling it.
  r.add(kCupboardClosed.path, int(kCupboardClosed.w), int(kCupboardClosed.h), [](Pen& p) { cupboardBody(p, false); });
  r.add(kCupboardOpen.path, int(kCupboardOpen.w), int(kCupboardOpen.h), [](Pen& p) { cupboardBody(p, true); });
  r.add(kHorse.path, int(kHorse.w), int(kHorse.h), rockingHorse);
  r.addSheet(kRobotSheet, robot);
  r.addSheet(kHelicopterSheet, helicopter);
  r.addSheet(kSpiderSheet, spider);
  r.addSheet(kExplosionSheet, explosion);

  // The room as the child sees it, toys in place, hit areas outlined.
  auto& preview = r.add("preview/classroom_with_toys.png", 480, 320, [](Pen& p) {
    classroom(p);
    // Puts a toy at its place on the stage. Moving the origin first lets the clip be given in the
    // toy's own units, and cutting at its box shows the toy as its separate image would.
    auto place = [&](const Area& a, auto draw) {
      p.save();
      p.translate(a.left(), a.top());
      p.clip(0, 0, a.w, a.h);
      draw();
      p.restore();
    };
    place(kSpider.area(), [&] { spider(p, 1); });
    place(kCupboardClosed.area(), [&] { cupboardBody(p, false); });
    place(kHorse.area(), [&] { rockingHorse(p); });
    place(kRobot.area(), [&] { robot(p, 1); });
    Area heli = kHelicopter.area();
    p.save();
    // Scales about the helicopter's centre: its middle (w / 2, h / 2) is moved to the origin,
    // scaled, then moved to (cx, cy). The calls stand in reverse because cairo applies the latest
    // transform to the points first.
    p.translate(heli.cx, heli.cy);
    p.scale(kHelicopterScale, kHelicopterScale);
    p.translate(-heli.w / 2, -heli.h / 2);
    helicopter(p, 1);
    p.restore();
  });
  preview.debugOnly = true;
  // Taken after the last push_back on the room's list, so that the preview gets the hotspots and
  // both toy areas.
  preview.debugAreas = room.debugAreas;
}

}  // namespace assetgen
