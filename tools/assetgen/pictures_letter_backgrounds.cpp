// Backgrounds of the letter scenes. Each keeps the top-left corner calm,
// where the letter pair and its guide dots stand.
#include <cmath>
#include <cstring>
#include <utility>
#include <stdexcept>

#include "layout/letter_b_layout.h"
#include "layout/letter_frame_layout.h"
#include "layout/letter_o_layout.h"
#include "layout/letter_g_layout.h"
#include "layout/letter_x_layout.h"
#include "registry.h"

namespace assetgen {
namespace {

using namespace cb::layout;

// Finds the layout entry whose path has the same text and returns a reference into the table, not
// a copy. A path without an entry throws, so a picture cannot be drawn at a guessed size.
const Placed& picture(const char* path) {
  for (const auto& p : kLetterBackgrounds)
    if (std::strcmp(p.picture.path, path) == 0) return p.picture;
  throw std::logic_error(std::string("no letter background ") + path);
}

// Letter b: the bike rides along the sandy path; cars drive on the road
// behind it; the far scenery stands on the field's edge (letter_b_layout.h).
void countryRoad(Pen& pen) {
  pen.gradientRect(0, 0, 480, 150, rgb(0x4dabf7), rgb(0xd0ebff));
  pen.outline = 2;
  // The scene's sun goes at kLetterBSun; clouds stay clear of it.
  pen.cloud(210, 50, 54);
  pen.cloud(440, 80, 40);
  pen.cloud(70, 96, 34);
  pen.blob({{-40, 150}, {60, 112}, {170, 126}, {300, 104}, {420, 120}, {520, 150}}, rgb(0x96f2a4));
  pen.outline = 0;
  pen.fillRect(0, kItemGroundY - 2, 480, 190, rgb(0x69db7c));
  pen.outline = 2.5;
  // The road runs from 30 above the cars' ground line to 8 below it. Starting at -5 and being 490
  // wide puts its end outlines outside the 480 wide scene.
  pen.rect(-5, kCarGroundY - 30, 490, 38, rgb(0x868e96));
  pen.outline = 0;
  for (double x = 10; x < 480; x += 60) pen.fillRect(x, kCarGroundY - 12, 30, 4, kWhite);
  pen.outline = 2;
  pen.rect(-5, kCarGroundY + 12, 490, 30, rgb(0xe9c46a));
  pen.outline = 0;
  // The remainder alternates between 0 and 7 (x = 6 gives 0, x = 29 gives 7), so the grains form
  // two staggered rows inside the path, which spans 12 to 42 below the cars' ground line.
  for (double x = 6; x < 480; x += 23) pen.dot(x, kCarGroundY + 20 + std::fmod(x * 7, 14), 1.6, rgb(0xc99a3f));
}

void skyStrip(Pen& pen) {
  pen.gradientRect(0, 0, 480, 120, rgb(0x339af0), rgb(0xa5d8ff));
  pen.outline = 2;
  pen.cloud(250, 40, 60);
  pen.cloud(410, 70, 48);
  pen.cloud(130, 92, 36);
}

void golfCourse(Pen& pen) {
  pen.gradientRect(0, 0, 480, 180, rgb(0x74c0fc), rgb(0xe7f5ff));
  pen.outline = 2;
  pen.cloud(300, 40, 56);
  pen.hills(180, rgb(0x8ce99a), rgb(0xb2f2bb));
  pen.fillRect(0, 210, 480, 110, rgb(0x40c057));
  pen.outline = 2;
  pen.tree(440, 210, 90);
  pen.tree(250, 200, 70, rgb(0x37b24d));
  pen.tree(140, 212, 80);
  // The fairway steps down to the right where the ball's ground lies.
  std::vector<Pt> fairway = {{-5, kGolfGround[0].y}};
  // Each piece of ground adds both ends of its top edge, in order from left to right, so a
  // difference in height between neighbours becomes a step in the outline.
  for (const auto& g : kGolfGround) {
    fairway.push_back({g.x, g.y});
    fairway.push_back({g.x + g.w, g.y});
  }
  // Index 4 is taken as the last piece; a change in the number of pieces must be followed here.
  // The outline then closes at y 325, below the 320 high scene, to keep its lower edge out of
  // sight.
  fairway.push_back({485, kGolfGround[4].y});
  fairway.push_back({485, 325});
  fairway.push_back({-5, 325});
  pen.polygon(fairway, rgb(0x69db7c));
  pen.ellipse(403, 268, 60, 14, rgb(0x8ce99a));  // the green round the hole
  pen.ellipse(180, 290, 46, 12, rgb(0xffe8a1));  // a bunker
}

void halloween(Pen& pen) {
  pen.gradientRect(0, 0, 480, 320, rgb(0x2b1a4a), rgb(0x5f3dc4));
  pen.outline = 2;
  pen.circle(400, 60, 34, rgb(0xfff3bf));
  pen.outline = 0;
  // Only the first entry names std::pair; the list takes its element type from it, and the others
  // are converted to that type.
  for (auto [x, y] : {std::pair{190.0, 40.0}, {300.0, 90.0}, {240.0, 20.0}, {450.0, 140.0}, {30.0, 150.0}})
    pen.star(x, y, 4, 1.8, 4, rgb(0xfff3bf));
  // Haunted house.
  pen.outline = 2.5;
  pen.rect(250, 130, 130, 130, rgb(0x495057));
  pen.polygon({{240, 132}, {315, 70}, {390, 132}}, rgb(0x343a40));
  pen.rect(340, 80, 18, 40, rgb(0x343a40));
  // Three windows of a two by two grid; the door takes the place of the fourth.
  for (auto [x, y] : {std::pair{266.0, 150.0}, {340.0, 150.0}, {266.0, 200.0}}) pen.rect(x, y, 26, 24, rgb(0xffd43b));
  pen.rect(333, 200, 28, 60, rgb(0x212529));
  pen.fillRect(0, 256, 480, 64, rgb(0x2f9e44));
  pen.outline = 2.5;
  // The ground starts at 256 and is painted after the house, so it covers the last 4 units of the
  // walls and door, which end at 260.
  pen.rect(-5, 256, 490, 70, rgb(0x2b8a3e));
  // Pumpkins.
  for (auto [x, r] : {std::pair{60.0, 20.0}, {420.0, 24.0}, {200.0, 15.0}}) {
    // All parts scale with r. For r = 20 the body spans y 266 to 306, the eyes 271 to 277 and the
    // mouth 290 to 298, while the stem ends at 267, just inside the top of the body.
    pen.ellipse(x, 290 - r * 0.2, r * 1.2, r, rgb(0xfd7e14));
    pen.outline = 0;
    pen.polygon({{x - r * 0.5, 285 - r * 0.4}, {x - r * 0.25, 285 - r * 0.7}, {x - r * 0.05, 285 - r * 0.4}}, rgb(0x2b1a4a));
    pen.polygon({{x + r * 0.05, 285 - r * 0.4}, {x + r * 0.25, 285 - r * 0.7}, {x + r * 0.5, 285 - r * 0.4}}, rgb(0x2b1a4a));
    pen.polygon({{x - r * 0.5, 290}, {x + r * 0.5, 290}, {x, 290 + r * 0.4}}, rgb(0x2b1a4a));
    // The outline was off for the face; it comes back for the stem and for the body of the next
    // pumpkin.
    pen.outline = 2.5;
    pen.rect(x - 2.5, 288 - r * 1.45, 5, r * 0.4, rgb(0x2f9e44));
  }
  // Bats.
  for (auto [x, y] : {std::pair{200.0, 100.0}, {420.0, 160.0}}) {
    pen.outline = 1.5;
    // The points mirror each other about x, so a change on one wing needs its twin on the other.
    pen.polygon({{x - 16, y - 4}, {x - 8, y - 2}, {x - 4, y + 4}, {x, y - 2}, {x + 4, y + 4}, {x + 8, y - 2}, {x + 16, y - 4},
                 {x + 10, y + 6}, {x, y + 2}, {x - 10, y + 6}},
                rgb(0x212529));
  }
}

// One landscape, four times of day.
struct DayPalette {
  // Callers fill this by position and all six have the same type, so a swapped pair still
  // compiles. hillNear also colours the trees.
  Rgb skyTop, skyBottom, hillNear, hillFar, ground, window;
};
void landscape(Pen& pen, const DayPalette& c, bool stars) {
  pen.gradientRect(0, 0, 480, 240, c.skyTop, c.skyBottom);
  if (stars) {
    pen.outline = 0;
    // Remainders scatter the stars without a random source, so every run draws the same sky. Star
    // 5 lands at x 485 - 480 = 5 and y 265 - 180 + 8 = 93; no centre goes below y 188, which keeps
    // them above the hills.
    for (int i = 0; i < 30; ++i) pen.star(std::fmod(i * 97.0, 480), std::fmod(i * 53.0, 180) + 8, 2.6, 1.1, 4, rgb(0xfff3bf));
  }
  pen.outline = 2;
  pen.hills(236, c.hillNear, c.hillFar);
  pen.fillRect(0, 262, 480, 58, c.ground);
  pen.tree(60, 270, 90, c.hillNear);
  pen.tree(420, 268, 100, c.hillNear);
  pen.outline = 2.5;
  // Walls, roof and door are mixed with the ground colour so that the house follows the time of
  // day. The walls end at 206 + 56 = 262, exactly where the ground begins.
  pen.rect(250, 206, 70, 56, mix(rgb(0xffe066), c.ground, 0.4));
  pen.polygon({{242, 208}, {285, 172}, {328, 208}}, mix(rgb(0xe8590c), c.ground, 0.4));
  pen.rect(276, 232, 18, 30, mix(rgb(0xb5651d), c.ground, 0.4));
  // The windows take their palette colour unmixed, so they can stand out from the tinted walls at
  // night.
  pen.rect(256, 216, 14, 12, c.window);
  pen.rect(300, 216, 14, 12, c.window);
}

void zip(Pen& pen, bool open) {
  const double x = kLetterOZipX;
  double pullY = open ? kLetterOZipOpenY : kLetterOZipClosedY;
  Rgb tooth = rgb(0xced4da);
  pen.outline = 1.2;
  if (open) {
    // Undone, each half runs down one side of the tent's doorway, clear of
    // the box inside it; the pull hangs below.
    double left = kOpenOuterX - kOpenBitsFrames[1].w / 2.0, top = kOpenOuterY - kOpenBitsFrames[1].h / 2.0;
    // The doorway's points are relative to the top-left corner of the open tent's frame, which is
    // centred on kOpenOuterX and kOpenOuterY; adding left and top brings them into this picture.
    // Point 0 is the apex, 1 and 2 are the lower ends of its sides.
    Pt apex{left + kTentDoorway[0].x, top + kTentDoorway[0].y};
    for (const auto& corner : {kTentDoorway[1], kTentDoorway[2]}) {
      Pt end{left + corner.x, top + corner.y};
      double dx = end.x - apex.x, dy = end.y - apex.y, len = std::hypot(dx, dy);
      // Unit vector along the side; a corner equal to the apex would make len zero.
      double ux = dx / len, uy = dy / len;
      int i = 0;
      // A tooth every 9 units, starting 10 from the apex and stopping short of the corner.
      for (double d = 10; d < len - 6; d += 9, ++i) {
        double side = i % 2 == 0 ? -2.5 : 2.5;
        // (-uy, ux) is the side's normal, so teeth are set 2.5 to either side of the line in turn.
        // The polygon is a 6 by 10 rectangle turned along the side: on a side running straight
        // down it is 10 wide and 6 high, like the joined teeth.
        double cx = apex.x + ux * d - uy * side, cy = apex.y + uy * d + ux * side;
        pen.polygon({{cx - ux * 3 + uy * 5, cy - uy * 3 - ux * 5},
                     {cx + ux * 3 + uy * 5, cy + uy * 3 - ux * 5},
                     {cx + ux * 3 - uy * 5, cy + uy * 3 + ux * 5},
                     {cx - ux * 3 - uy * 5, cy - uy * 3 + ux * 5}},
                    tooth);
      }
    }
    // Below the pull the zip is still joined, so the teeth go on down the middle.
    for (double y = pullY + 4; y < 236; y += 8) pen.rect(x - 5, y, 10, 6, tooth);
  } else {
    // Joined teeth down the middle.
    for (double y = 4; y < 236; y += 8) {
      // y runs 4, 12, 20 and so on, and int(y / 8) gives 0, 1, 2: even teeth span x - 10 to x, odd
      // ones x to x + 10, meeting on the centre line.
      double off = int(y / 8) % 2 == 0 ? -5 : 5;
      pen.rect(x + off - 5, y, 10, 6, tooth);
    }
  }
  // The pull tab.
  pen.outline = 2;
  // The pull comes last so that it covers the teeth behind it in both states.
  pen.roundRect(x - 7, pullY - 8, 14, 12, 3, rgb(0xadb5bd));
  pen.roundRect(x - 6, pullY + 2, 12, 26, 5, rgb(0xfab005));
  pen.outline = 1.5;
  pen.circle(x, pullY + 20, 3, rgb(0xfff3bf));
}

void arctic(Pen& pen) {
  pen.gradientRect(0, 0, 480, 180, rgb(0xa5d8ff), rgb(0xe7f5ff));
  pen.fillRect(0, 180, 480, 140, rgb(0x4dabf7));
  pen.outline = 2.5;
  // The iceberg's foot lies at 182, just under the horizon at 180, and it is painted after the sea
  // so no strip of sky shows beneath it.
  pen.polygon({{200, 182}, {250, 110}, {290, 140}, {330, 90}, {400, 182}}, rgb(0xf8f9fa));
  // The ice runs past the left, right and bottom edges so that only its upper outline is seen.
  pen.blob({{-20, 230}, {120, 210}, {300, 222}, {500, 214}, {500, 330}, {-20, 330}}, rgb(0xf1f3f5));
  pen.ellipse(90, 196, 50, 9, rgb(0xe7f5ff));
  pen.ellipse(440, 200, 34, 7, rgb(0xe7f5ff));
  pen.outline = 0;
  for (double x = 30; x < 480; x += 90) pen.stroke({{x, 270}, {x + 30, 268}}, 1.4, rgb(0xc5d6e8));
}

void stationHut(Pen& pen) {
  // 420 by 132: a long platform roof on posts with a little ticket hut.
  pen.outline = 2.5;
  pen.polygon({{4, 34}, {210, 4}, {416, 34}, {416, 44}, {4, 44}}, rgb(0xe03131));
  // Five posts, at x 30 to 390, ending at 130 like the hut. The one at 210 falls behind the hut
  // and its sign, which are painted later.
  for (double x = 30; x < 400; x += 90) pen.rect(x, 44, 8, 86, rgb(0x868e96));
  pen.rect(150, 62, 120, 68, rgb(0xffe066));
  pen.rect(166, 76, 30, 24, rgb(0xa5d8ff));
  pen.rect(224, 76, 30, 24, rgb(0xa5d8ff));
  pen.roundRect(176, 46, 68, 14, 4, kWhite);
  pen.outline = 0;
  pen.circle(210, 53, 4, rgb(0x1c7ed6));
}

void railTrack(Pen& pen) {
  pen.outline = 1.2;
  // Sleepers are 8 wide with gaps of 8. Thirty fit in 480 with 4 free at either end, so lengths of
  // track join without a break in the rhythm.
  for (double x = 4; x < 480; x += 16) pen.rect(x, 6, 8, 7, rgb(0x8b5a2b));
  pen.outline = 1.2;
  pen.rect(-2, 1.5, 484, 3.5, rgb(0xadb5bd));
  pen.rect(-2, 8, 484, 3, rgb(0xadb5bd));
}

void petsRoom(Pen& pen) {
  pen.fillAll(rgb(0xfff0f6));
  pen.fillRect(0, 230, 480, 90, rgb(0xe9c46a));
  pen.outline = 2;
  pen.rect(-5, 226, 490, 6, kWhite);
  // The x-ray twin of this room draws the pets' bones at the same places.
  pen.cat(kRoomCat.cx, kRoomCat.cy, kRoomCat.size, rgb(0xffa94d));
  pen.dog(kRoomDog.cx, kRoomDog.cy, kRoomDog.size, rgb(0xc68a52));
  pen.outline = 2.5;
  // The bowl and its water have fixed coordinates while the fish comes from the layout; moving
  // kRoomFish means moving these too. The fish must follow the water or it would be painted over.
  pen.ellipse(200, 212, 34, 28, rgb(0xd0ebff));
  pen.outline = 0;
  pen.fillRect(170, 206, 60, 26, rgb(0x74c0fc));
  pen.outline = 2;
  pen.fish(kRoomFish.cx, kRoomFish.cy, kRoomFish.size, rgb(0xff922b));
  pen.rect(178, 236, 44, 8, rgb(0x8b5a2b));
  pen.bird(kRoomBird.cx, kRoomBird.cy, kRoomBird.size, rgb(0x51cf66), 0.4);
  // The perch is also fixed and does not follow kRoomBird.
  pen.rect(96, 134, 50, 4, rgb(0x8b5a2b));
}

void seaside(Pen& pen) {
  pen.gradientRect(0, 0, 480, 180, rgb(0x339af0), rgb(0xd0f4ff));
  pen.gradientRect(0, 180, 480, 140, rgb(0x1c7ed6), rgb(0x1864ab));
  pen.outline = 2;
  pen.sun(400, 60, 22);
  pen.cloud(230, 50, 54);
  pen.outline = 0;
  // The start of each row moves 4 to the left, as 20 * 2.3 = 46 is 4 short of the spacing: rows
  // begin at 0.8, 46.8, 42.8 and so on, which keeps the waves from lining up in columns.
  for (double y = 196; y < 320; y += 20)
    for (double x = std::fmod(y * 2.3, 50); x < 480; x += 50) pen.arcStroke(x, y, 9, 200, 340, 1.8, rgb(0x74c0fc));
  pen.outline = 2.5;
  pen.blob({{-20, 180}, {40, 160}, {110, 170}, {140, 182}}, rgb(0x8ce99a));
}

}  // namespace

void addLetterBackgrounds(Registry& r) {
  auto add = [&r](const char* path, DrawFn draw) {
    // The size comes from the layout table, while the drawing functions mostly use fixed
    // coordinates, so changing an entry's size does not rescale its picture.
    const Placed& p = picture(path);
    return r.add(p.path, int(p.w), int(p.h), std::move(draw));
  };
  add("images/letters/b/background.png", countryRoad).debugAreas = {{kLetterBSunX, kLetterBSunY, 2 * kLetterBSunRadius, 2 * kLetterBSunRadius}};
  add("images/letters/d/sky.png", skyStrip);
  add("images/letters/g/background.jpg", golfCourse);
  add("images/letters/h/background.jpg", halloween);
  add("images/letters/n/night.jpg", [](Pen& p) {
    landscape(p, {rgb(0x0b1338), rgb(0x283b7a), rgb(0x1f5f3a), rgb(0x2b4a6f), rgb(0x1e4d2b), rgb(0xffd43b)}, true);
  });
  add("images/letters/n/sunrise.jpg", [](Pen& p) {
    landscape(p, {rgb(0x7b6cd9), rgb(0xffb38a), rgb(0x4c9a52), rgb(0x9c89b8), rgb(0x3f8a45), rgb(0xffe8a1)}, false);
  });
  add("images/letters/n/day.jpg", [](Pen& p) {
    landscape(p, {rgb(0x4dabf7), rgb(0xd0ebff), rgb(0x51cf66), rgb(0x8ce99a), rgb(0x40c057), rgb(0xa5d8ff)}, false);
  });
  add("images/letters/n/sunset.jpg", [](Pen& p) {
    landscape(p, {rgb(0xe8590c), rgb(0xffd8a8), rgb(0x5c940d), rgb(0xd9480f), rgb(0x4f7a0a), rgb(0xffd43b)}, false);
  });
  add("images/letters/o/zipClose.png", [](Pen& p) { zip(p, false); }).debugAreas = {{kLetterOZipX, kLetterOZipClosedY, 30, 80}};
  add("images/letters/o/zipOpen.png", [](Pen& p) { zip(p, true); }).debugAreas = {{kLetterOZipX, kLetterOZipOpenY, 30, 80}};
  add("images/letters/p/background.jpg", arctic);
  add("images/letters/t/hut.png", stationHut);
  add("images/letters/t/track.png", railTrack);
  add("images/letters/x/full.png", petsRoom);
  add("images/letters/y/background.jpg", seaside);
}

}  // namespace assetgen
