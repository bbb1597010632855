// Letter i: the island map seen from above (sea, a harbour beach in the
// bottom-left corner, islands clear of the routes, a ring at each route's
// start), the little sailing boat and the open treasure chest.
#include <cmath>
#include <utility>

#include "layout/letter_i_layout.h"
#include "registry.h"

namespace assetgen {
namespace {

using namespace cb::layout;

constexpr double kPi = 3.14159265358979;
constexpr Rgb kSand = rgb(0xffe8a1);
constexpr Rgb kGrass = rgb(0x69db7c);
constexpr Rgb kRingColours[4] = {rgb(0xff6b6b), rgb(0xffd43b), rgb(0x51cf66), rgb(0xcc5de8)};

void palm(Pen& pen, double x, double y, double s) {
  pen.outline = 1.6;
  pen.polyline({{x, y}, {x - s * 0.1, y - s * 0.5}, {x + s * 0.05, y - s}}, s * 0.14, rgb(0x9a5b2e));
  double tx = x + s * 0.05, ty = y - s;
  for (double a : {-160.0, -120.0, -60.0, -20.0, 30.0, 150.0}) {
    double r = a * kPi / 180;
    pen.blob({{tx, ty},
              {tx + std::cos(r) * s * 0.5 - std::sin(r) * s * 0.12, ty + std::sin(r) * s * 0.5 + std::cos(r) * s * 0.12},
              {tx + std::cos(r) * s, ty + std::sin(r) * s + s * 0.16},
              {tx + std::cos(r) * s * 0.5, ty + std::sin(r) * s * 0.5}},
             rgb(0x40c057));
  }
  pen.circle(tx - s * 0.1, ty + s * 0.1, s * 0.1, rgb(0x8b5a2b));
  pen.circle(tx + s * 0.1, ty + s * 0.12, s * 0.1, rgb(0x8b5a2b));
}

// Sand all round, grass in the middle.
void island(Pen& pen, const Area& a) {
  pen.outline = 2.5;
  pen.ellipse(a.cx, a.cy, a.w / 2, a.h / 2, kSand);
  pen.outline = 0;
  pen.ellipse(a.cx, a.cy - a.h * 0.05, a.w * 0.36, a.h * 0.32, kGrass);
}

void map(Pen& pen) {
  pen.gradientRect(0, 0, 480, 320, rgb(0x4dabf7), rgb(0x1c7ed6));
  pen.outline = 0;
  for (double y = 14; y < 320; y += 26)
    for (double x = std::fmod(y * 3.7, 70); x < 480; x += 70) pen.arcStroke(x, y, 7, 200, 340, 1.4, rgb(0xa5d8ff));

  // The treasure island: the chest stands on it once route 4 gets there.
  island(pen, kTreasureIsland);
  palm(pen, kTreasureIsland.left() + 22, kTreasureIsland.cy + 8, 30);
  palm(pen, kTreasureIsland.right() - 18, kTreasureIsland.cy + 14, 26);
  pen.outline = 0;
  pen.stroke({{365, 70}, {385, 90}}, 4, rgb(0xe03131));
  pen.stroke({{385, 70}, {365, 90}}, 4, rgb(0xe03131));

  island(pen, kWoodedIsland);
  pen.outline = 2;
  pen.tree(kWoodedIsland.cx - 14, kWoodedIsland.cy + 4, 30);
  pen.tree(kWoodedIsland.cx + 16, kWoodedIsland.cy + 6, 24, rgb(0x37b24d));

  // The rock route 4 sails round.
  pen.outline = 2.5;
  pen.blob({{kRock.left(), kRock.cy + 4}, {kRock.cx - 4, kRock.top()}, {kRock.right() - 2, kRock.cy - 4},
            {kRock.right(), kRock.bottom() - 2}, {kRock.cx, kRock.bottom()}},
           rgb(0x868e96));

  // The harbour beach with its jetty, where the boat waits.
  pen.outline = 2.5;
  pen.blob({{-10, 228}, {12, 236}, {20, 262}, {26, 292}, {44, 330}, {-10, 330}}, kSand);
  pen.rect(-4, 268, 30, 8, rgb(0xc0894f));
  pen.outline = 0;
  for (double x : {4.0, 12.0, 20.0}) pen.fillRect(x, 268, 1.2, 8, rgb(0x8b5a2b));

  // A ring round each route's first point, where a finger sets the boat off.
  pen.outline = 2;
  for (int r = 0; r < 4; ++r) {
    const auto& s = kRouteStarts[r];
    pen.circle(s.ringX, s.ringY, 9, kRingColours[r]);
    pen.outline = 0;
    pen.circle(s.ringX, s.ringY, 5, rgb(0x4dabf7));
    pen.outline = 2;
  }

  // A compass rose in the free corner.
  const double cx = 448, cy = 288;
  pen.outline = 1.5;
  pen.circle(cx, cy, 20, rgb(0xfff3bf));
  pen.star(cx, cy, 18, 5, 4, rgb(0xe03131));
  pen.star(cx, cy, 11, 4, 4, rgb(0x495057), 45);
  pen.text("N", Font::PrintBold, 11, cx, cy - 26, kWhite, 2);
}

// Side on, so it reads as a boat: hull, mast, a white sail and a pennant.
// Its bottom-centre is the point the scene moves along the route.
void boat(Pen& pen) {
  pen.outline = 2;
  pen.polygon({{20, 6}, {20, 27}, {34, 27}}, kWhite);
  pen.polygon({{18, 10}, {18, 27}, {8, 27}}, rgb(0xffd43b));
  pen.line(19, 4, 19, 30, 2, rgb(0x8b5a2b));
  pen.polygon({{19, 3}, {28, 6}, {19, 9}}, rgb(0xe03131));
  pen.polygon({{2, 29}, {38, 29}, {32, 39}, {8, 39}}, rgb(0xe8590c));
  pen.outline = 0;
  pen.fillRect(7, 32, 26, 2.5, kWhite);
}

void chest(Pen& pen) {
  const Rgb wood = rgb(0xa0522d), band = rgb(0xfab005);
  pen.outline = 2.5;
  // The lid stands open behind the heap of gold.
  pen.roundRect(22, 4, 100, 34, 10, darker(wood, 0.15));
  pen.outline = 0;
  pen.fillRect(30, 12, 84, 22, rgb(0x5c2e0e));
  pen.outline = 1.5;
  for (auto [x, y] : {std::pair{40.0, 38.0}, {58.0, 30.0}, {76.0, 26.0}, {94.0, 31.0}, {108.0, 38.0}, {50.0, 40.0},
                      {68.0, 36.0}, {86.0, 36.0}, {100.0, 42.0}})
    pen.circle(x, y, 8, rgb(0xffd43b));
  pen.star(62, 40, 8, 4, 5, rgb(0xff6b6b));
  pen.star(92, 42, 7, 3.5, 6, rgb(0x4dabf7));
  pen.outline = 2.5;
  pen.rect(18, 42, 108, 40, wood);
  pen.rect(18, 42, 108, 8, band);
  pen.rect(36, 42, 8, 40, band);
  pen.rect(100, 42, 8, 40, band);
  pen.roundRect(64, 52, 16, 18, 3, band);
  pen.outline = 0;
  pen.circle(72, 59, 2.5, kInk);
  pen.fillRect(71, 59, 2, 6, kInk);
  for (auto [x, y] : {std::pair{10.0, 20.0}, {134.0, 24.0}, {128.0, 8.0}})
    pen.star(x, y, 6, 2, 4, rgb(0xfff3bf));
}

void addIslandPictures(Registry& r) {
  auto& background = r.addStage("images/letters/i/background.jpg", map);
  for (const auto& s : kRouteStarts) background.debugAreas.push_back(s.area.area());
  r.add(kBoat.path, int(kBoat.w), int(kBoat.h), boat);
  r.add(kChest.path, int(kChest.w), int(kChest.h), chest);
}

}  // namespace

static const PictureSource kSource("letters/i", addIslandPictures);

}  // namespace assetgen
