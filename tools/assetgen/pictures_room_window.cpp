// The farm window: the farm with its eight animals, each standing inside
// the ellipse that covers it, the animal's silhouette shown on its ellipse,
// and per animal a five-piece jigsaw cut from one drawing: the loose
// pieces, each piece in its place on the board, the empty board and the
// whole picture.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "layout/window_layout.h"
#include "registry.h"

namespace assetgen {
namespace {

using namespace cb::layout;

// ---- The animals, each drawn facing right in a box of its own size.

struct Look {
  double w, h;  // the box the drawing below fills
};
constexpr Look kLooks[8] = {{70, 100}, {150, 100}, {90, 100}, {150, 100}, {130, 100}, {130, 100}, {100, 100}, {120, 100}};

void legs(Pen& p, std::initializer_list<double> xs, double top, double bottom, double w, Rgb c, Rgb hoof) {
  for (double x : xs) {
    p.rect(x - w / 2, top, w, bottom - top, c);
    p.rect(x - w / 2, bottom - 6, w, 6, hoof);
  }
}

void rabbit(Pen& p) {
  const Rgb fur = rgb(0xced4da), inner = rgb(0xffc9de);
  p.ellipse(28, 22, 8, 22, fur);
  p.ellipse(44, 20, 8, 22, fur);
  p.outline = 0;
  p.ellipse(28, 22, 4, 16, inner);
  p.ellipse(44, 20, 4, 16, inner);
  p.outline = 2;
  p.circle(12, 80, 8, kWhite);       // tail
  p.ellipse(34, 74, 24, 24, fur);    // body
  p.ellipse(46, 94, 14, 6, fur);     // foot
  p.circle(38, 48, 17, fur);         // head
  p.ellipse(38, 82, 12, 14, rgb(0xf1f3f5));
  p.eyes(38, 44, 14, 3.2);
  p.outline = 0;
  p.circle(38, 53, 2.6, rgb(0xff8fab));
  p.outline = 2;
}

void cow(Pen& p, bool bull) {
  const Rgb body = bull ? rgb(0x8d5524) : kWhite, spot = rgb(0x2b2118);
  const Rgb hoof = rgb(0x343a40);
  p.polyline({{14, 36}, {6, 58}, {8, 70}}, 3.5, body);  // tail
  legs(p, {30, 46, 104, 118}, 52, 98, 12, body, hoof);
  p.roundRect(14, 24, 112, 50, 20, body);
  if (!bull) {
    p.outline = 0;
    p.blob({{40, 30}, {64, 28}, {66, 48}, {46, 54}}, spot);
    p.blob({{86, 46}, {104, 40}, {108, 60}, {90, 66}}, spot);
    p.outline = 2;
    p.ellipse(70, 76, 10, 6, rgb(0xffa8c5));  // udder
  }
  // Head with horns, ears and muzzle.
  p.polygon({{118, 16}, {112, 2}, {124, 12}}, bull ? kWhite : rgb(0xfff3bf));
  p.polygon({{140, 16}, {148, 2}, {136, 12}}, bull ? kWhite : rgb(0xfff3bf));
  if (bull) {
    p.outline = 2;
    p.arcStroke(112, 12, 10, 160, 300, 5, kWhite);
    p.arcStroke(146, 12, 10, 240, 380, 5, kWhite);
  }
  p.ellipse(112, 26, 8, 5, body);
  p.ellipse(148, 26, 8, 5, body);
  p.roundRect(114, 14, 32, 40, 12, body);
  p.roundRect(112, 40, 36, 22, 10, bull ? rgb(0xd9a066) : rgb(0xffc9de));
  p.outline = 0;
  p.dot(122, 50, 2.5, kInk);
  p.dot(138, 50, 2.5, kInk);
  p.outline = 2;
  p.eyes(130, 28, 14, 3.5);
  if (bull) p.arcStroke(130, 58, 6, 20, 160, 2.2, rgb(0xfab005));  // nose ring
}

void chicken(Pen& p) {
  const Rgb feathers = rgb(0xf08c00), comb = rgb(0xe03131);
  p.line(40, 74, 36, 96, 3, rgb(0xfab005));
  p.line(54, 74, 58, 96, 3, rgb(0xfab005));
  p.polygon({{8, 30}, {22, 48}, {14, 60}}, rgb(0x7d3c00));  // tail feathers
  p.ellipse(44, 58, 34, 24, feathers);
  p.blob({{30, 52}, {52, 48}, {48, 66}, {32, 66}}, darker(feathers, 0.2));  // wing
  p.circle(68, 30, 16, feathers);
  p.blob({{60, 14}, {64, 6}, {70, 12}, {74, 4}, {78, 14}, {72, 18}}, comb);
  p.polygon({{82, 28}, {92, 33}, {82, 38}}, rgb(0xfab005));
  p.ellipse(80, 44, 3.5, 6, comb);
  p.eyes(72, 26, 0, 3.5);
}

void donkey(Pen& p) {
  const Rgb coat = rgb(0x868e96), light = rgb(0xdee2e6), hoof = rgb(0x343a40);
  p.polyline({{14, 40}, {8, 62}, {10, 74}}, 3.5, coat);
  legs(p, {28, 42, 84, 98}, 56, 98, 11, coat, hoof);
  p.roundRect(14, 30, 92, 42, 18, coat);
  p.polygon({{84, 38}, {100, 8}, {118, 20}, {104, 48}}, coat);  // neck
  p.ellipse(100, 4, 5, 16, coat);
  p.ellipse(112, 6, 5, 16, coat);
  p.roundRect(98, 10, 30, 30, 10, coat);
  p.roundRect(108, 28, 22, 18, 8, light);
  p.outline = 0;
  p.dot(124, 36, 2, kInk);
  p.roundRect(86, 8, 8, 30, 4, rgb(0x343a40));  // mane
  p.outline = 2;
  p.eyes(112, 20, 0, 3.5);
}

void sheep(Pen& p) {
  const Rgb wool = rgb(0xf8f9fa), skin = rgb(0x343a40);
  legs(p, {34, 48, 88, 100}, 60, 98, 8, skin, skin);
  for (auto [x, y] : {std::pair{30.0, 50.0}, {50.0, 38.0}, {72.0, 36.0}, {92.0, 42.0}, {100.0, 60.0}, {80.0, 66.0},
                      {54.0, 68.0}, {30.0, 66.0}, {64.0, 52.0}})
    p.circle(x, y, 18, wool);
  p.ellipse(106, 38, 7, 4, skin);
  p.ellipse(112, 44, 14, 18, skin);
  p.circle(110, 28, 9, wool);
  p.eyes(114, 40, 10, 3);
}

void duck(Pen& p) {
  const Rgb body = kWhite, bill = rgb(0xfd7e14);
  p.line(42, 80, 40, 96, 3, bill);
  p.line(56, 80, 58, 96, 3, bill);
  p.polygon({{34, 96}, {46, 96}, {40, 92}}, bill);
  p.polygon({{52, 96}, {64, 96}, {58, 92}}, bill);
  p.blob({{6, 48}, {30, 56}, {80, 54}, {90, 70}, {66, 86}, {26, 84}, {10, 66}}, body);
  p.blob({{28, 60}, {56, 58}, {60, 72}, {36, 76}}, rgb(0xe9ecef));  // wing
  p.ellipse(74, 40, 10, 18, body);
  p.circle(76, 24, 15, body);
  p.roundRect(84, 24, 16, 9, 4, bill);
  p.eyes(80, 20, 0, 3.5);
}

void horse(Pen& p) {
  const Rgb coat = rgb(0xa0522d), mane = rgb(0x3b2314), hoof = rgb(0x343a40);
  p.blob({{10, 34}, {4, 56}, {8, 80}, {16, 60}}, mane);  // tail
  legs(p, {24, 38, 80, 94}, 52, 98, 10, coat, hoof);
  p.roundRect(12, 30, 90, 36, 16, coat);
  p.polygon({{76, 38}, {92, 6}, {110, 14}, {98, 46}}, coat);  // neck
  p.roundRect(92, 4, 22, 34, 10, coat);
  p.polygon({{96, 6}, {98, -4}, {104, 4}}, coat);
  p.roundRect(100, 22, 20, 20, 8, lighter(coat, 0.25));
  p.outline = 0;
  p.dot(114, 34, 2, kInk);
  p.blob({{80, 34}, {88, 6}, {96, 2}, {90, 30}}, mane);
  p.outline = 2;
  p.eyes(104, 16, 0, 3.5);
}

// Animal k fitted into the box (x, y, w, h), which has its look's proportions.
void drawAnimal(Pen& p, int k, double x, double y, double w, double h) {
  const Look& look = kLooks[k];
  p.save();
  p.translate(x, y);
  p.scale(w / look.w, h / look.h);
  p.outline = 2 * look.w / w;  // the same line weight whatever the size
  switch (k) {
    case 0: rabbit(p); break;
    case 1: cow(p, false); break;
    case 2: chicken(p); break;
    case 3: cow(p, true); break;
    case 4: donkey(p); break;
    case 5: sheep(p); break;
    case 6: duck(p); break;
    default: horse(p); break;
  }
  p.restore();
}

// ---- The farm: every animal inside its ellipse, as large as fits.

struct Box2 {
  double x, y, w, h;
};

bool insideEllipse(const FarmAnimal& a, double x, double y) {
  double t = -a.rotation * M_PI / 180, dx = x - a.ellipseX, dy = y - a.ellipseY;
  double qx = dx * std::cos(t) - dy * std::sin(t), qy = dx * std::sin(t) + dy * std::cos(t);
  double rx = a.radius * a.xScale * 0.94, ry = a.radius * 0.94;
  return (qx * qx) / (rx * rx) + (qy * qy) / (ry * ry) <= 1;
}

// Where animal k stands on the farm: the largest box of its proportions
// inside its ellipse, centred on it.
Box2 farmAnimalBox(int k) {
  const FarmAnimal& a = kFarmAnimals[k];
  const Look& look = kLooks[k];
  double lo = 0, hi = 4;
  for (int i = 0; i < 30; ++i) {
    double s = (lo + hi) / 2, hw = look.w * s / 2, hh = look.h * s / 2;
    bool fits = insideEllipse(a, a.ellipseX - hw, a.ellipseY - hh) && insideEllipse(a, a.ellipseX + hw, a.ellipseY - hh) &&
                insideEllipse(a, a.ellipseX - hw, a.ellipseY + hh) && insideEllipse(a, a.ellipseX + hw, a.ellipseY + hh);
    (fits ? lo : hi) = s;
  }
  double w = look.w * lo, h = look.h * lo;
  return {a.ellipseX - w / 2, a.ellipseY - h / 2, w, h};
}

void farmAnimal(Pen& p, int k) {
  Box2 b = farmAnimalBox(k);
  drawAnimal(p, k, b.x, b.y, b.w, b.h);
}

// What the white ellipse of an animal not found yet shows: the animal's
// shape in one soft colour, where it stands on the farm. The picture is the
// ellipse's bounding square (2 radii), centred on the ellipse.
void farmSilhouette(Pen& p, int k) {
  const FarmAnimal& a = kFarmAnimals[k];
  Box2 b = farmAnimalBox(k);
  cairo_t* cr = p.cr();
  cairo_push_group(cr);
  drawAnimal(p, k, b.x - (a.ellipseX - a.radius), b.y - (a.ellipseY - a.radius), b.w, b.h);
  cairo_pattern_t* shape = cairo_pop_group(cr);
  cairo_set_source_rgba(cr, 0x84 / 255.0, 0x94 / 255.0, 0xb0 / 255.0, 0.7);
  cairo_mask(cr, shape);
  cairo_pattern_destroy(shape);
}

void farm(Pen& p) {
  p.gradientRect(0, 0, 480, 150, rgb(0x74c0fc), rgb(0xe7f5ff));
  p.outline = 2;
  p.sun(60, 44, 20);
  p.cloud(190, 40, 50);
  p.cloud(330, 28, 40);
  p.hills(150, rgb(0x8ce99a), rgb(0xb2f2bb));
  p.fillRect(0, 150, 480, 170, rgb(0x69db7c));
  // The barn, behind the horse.
  p.outline = 2.5;
  p.rect(400, 70, 74, 80, rgb(0xe03131));
  p.polygon({{394, 72}, {437, 36}, {480, 72}}, rgb(0xa61e4d));
  p.rect(420, 104, 34, 46, rgb(0xffffff));
  p.line(420, 104, 454, 150, 2, rgb(0xe03131));
  p.line(454, 104, 420, 150, 2, rgb(0xe03131));
  p.tree(150, 150, 80);
  p.tree(360, 152, 64, rgb(0x37b24d));
  // The fence along the field.
  p.outline = 2;
  for (double x = 8; x < 400; x += 34) p.rect(x, 124, 8, 34, rgb(0xd9a066));
  p.rect(0, 132, 400, 6, rgb(0xd9a066));
  p.rect(0, 146, 400, 6, rgb(0xd9a066));
  // The duck's pond.
  p.ellipse(312, 282, 42, 16, rgb(0x4dabf7));
  p.outline = 0;
  p.grassTufts(0, 480, 312);
  for (int k = 0; k < 8; ++k) farmAnimal(p, k);
}

// ---- The jigsaw of animal k, in board coordinates (0..200 both ways).

struct Box {
  double x, y, w, h;
  bool contains(double px, double py) const { return px >= x && px <= x + w && py >= y && py <= y + h; }
};

Box pieceBox(const FarmAnimal& a, int n) {
  double left = kBoardX - kBoardSize / 2, top = kBoardY - kBoardSize / 2;
  double cx = a.targets[n][0] - left, cy = a.targets[n][1] - top;
  return {cx - a.pieceWidth / 2, cy - kPieceHeight / 2, a.pieceWidth, kPieceHeight};
}

// The board's part that some piece covers: only there is the picture drawn.
bool covered(const FarmAnimal& a, double x, double y) {
  if (x < 0 || y < 0 || x > kBoardSize || y > kBoardSize) return false;
  for (int n = 0; n < 5; ++n)
    if (pieceBox(a, n).contains(x, y)) return true;
  return false;
}

// The largest box of the animal's proportions that lies wholly on the covered part.
Box animalBox(int k) {
  const FarmAnimal& a = kFarmAnimals[k];
  const Look& look = kLooks[k];
  Box best{0, 0, 0, 0};
  for (double cx = 40; cx <= 160; cx += 4)
    for (double cy = 40; cy <= 160; cy += 4) {
      double lo = best.w / look.w, hi = 2.2;
      auto fits = [&](double s) {
        double w = look.w * s, h = look.h * s;
        for (int i = 0; i <= 10; ++i)
          for (int j = 0; j <= 10; ++j)
            if (!covered(a, cx - w / 2 + w * i / 10, cy - h / 2 + h * j / 10)) return false;
        return true;
      };
      if (!fits(lo + 0.01)) continue;
      for (int i = 0; i < 16; ++i) {
        double s = (lo + hi) / 2;
        (fits(s) ? lo : hi) = s;
      }
      if (look.w * lo > best.w) best = {cx - look.w * lo / 2, cy - look.h * lo / 2, look.w * lo, look.h * lo};
    }
  // A little room between the animal and the picture's edge.
  const double m = 0.9;
  return {best.x + best.w * (1 - m) / 2, best.y + best.h * (1 - m) / 2, best.w * m, best.h * m};
}

// The whole picture: a bit of sky and meadow behind the animal.
void puzzlePicture(Pen& p, int k) {
  Box b = animalBox(k);
  double ground = b.y + b.h * 0.82;
  p.gradientRect(0, 0, kBoardSize, ground, rgb(0x74c0fc), rgb(0xe7f5ff));
  p.fillRect(0, ground, kBoardSize, kBoardSize - ground, rgb(0x69db7c));
  p.outline = 0;
  p.grassTufts(0, kBoardSize, kBoardSize - 8);
  drawAnimal(p, k, b.x, b.y, b.w, b.h);
}

void clipToCovered(cairo_t* cr, const FarmAnimal& a) {
  cairo_rectangle(cr, 0, 0, kBoardSize, kBoardSize);
  cairo_clip(cr);
  cairo_new_path(cr);
  for (int n = 0; n < 5; ++n) {
    Box b = pieceBox(a, n);
    cairo_rectangle(cr, b.x, b.y, b.w, b.h);
  }
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  cairo_clip(cr);
}

// Piece n's part of the board: its own box, less the parts of other boxes
// that lie nearer to their own piece's centre. The five parts tile the
// covered board; each reaches `overlap` units past the lines it shares with
// a neighbour, so snapped pieces (the same picture under both) leave no
// seam where their smoothed edges meet.
constexpr double kSeamOverlap = 1.5;

void clipToPiece(cairo_t* cr, const FarmAnimal& a, int n, double overlap = 0) {
  clipToCovered(cr, a);
  Box own = pieceBox(a, n);
  cairo_new_path(cr);
  cairo_rectangle(cr, own.x - overlap, own.y - overlap, own.w + 2 * overlap, own.h + 2 * overlap);
  cairo_clip(cr);
  double cx = own.x + own.w / 2, cy = own.y + own.h / 2;
  for (int j = 0; j < 5; ++j) {
    if (j == n) continue;
    Box other = pieceBox(a, j);
    double ox = other.x + other.w / 2, oy = other.y + other.h / 2;
    double dx = ox - cx, dy = oy - cy, len = std::hypot(dx, dy);
    double mx = (cx + ox) / 2, my = (cy + oy) / 2;
    if (len > 0) mx += dx / len * overlap, my += dy / len * overlap;
    // The other box, cut down to its side of the line between the two centres.
    std::vector<Pt> poly = {{other.x, other.y}, {other.x + other.w, other.y}, {other.x + other.w, other.y + other.h},
                            {other.x, other.y + other.h}};
    std::vector<Pt> cut;
    auto side = [&](Pt q) { return (q.x - mx) * dx + (q.y - my) * dy; };
    for (std::size_t i = 0; i < poly.size(); ++i) {
      Pt a0 = poly[i], a1 = poly[(i + 1) % poly.size()];
      double s0 = side(a0), s1 = side(a1);
      if (s0 > 0) cut.push_back(a0);
      if ((s0 > 0) != (s1 > 0)) {
        double t = s0 / (s0 - s1);
        cut.push_back({a0.x + (a1.x - a0.x) * t, a0.y + (a1.y - a0.y) * t});
      }
    }
    if (cut.size() < 3) continue;
    cairo_new_path(cr);
    cairo_rectangle(cr, -1000, -1000, 3000, 3000);
    cairo_move_to(cr, cut[0].x, cut[0].y);
    for (std::size_t i = 1; i < cut.size(); ++i) cairo_line_to(cr, cut[i].x, cut[i].y);
    cairo_close_path(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_clip(cr);
  }
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  cairo_new_path(cr);
}

// The finished picture: the whole drawing in a rounded box round every
// piece, one smooth outline (the pieces' own union has steps).
void fullPicture(Pen& p, int k) {
  const FarmAnimal& a = kFarmAnimals[k];
  double x0 = kBoardSize, y0 = kBoardSize, x1 = 0, y1 = 0;
  for (int n = 0; n < 5; ++n) {
    Box b = pieceBox(a, n);
    x0 = std::min(x0, b.x), y0 = std::min(y0, b.y);
    x1 = std::max(x1, b.x + b.w), y1 = std::max(y1, b.y + b.h);
  }
  x0 = std::max(x0, 0.0), y0 = std::max(y0, 0.0), x1 = std::min(x1, kBoardSize), y1 = std::min(y1, kBoardSize);
  cairo_t* cr = p.cr();
  const double r = 14;
  p.save();
  cairo_new_sub_path(cr);
  cairo_arc(cr, x1 - r, y0 + r, r, -M_PI / 2, 0);
  cairo_arc(cr, x1 - r, y1 - r, r, 0, M_PI / 2);
  cairo_arc(cr, x0 + r, y1 - r, r, M_PI / 2, M_PI);
  cairo_arc(cr, x0 + r, y0 + r, r, M_PI, 3 * M_PI / 2);
  cairo_close_path(cr);
  cairo_clip(cr);
  puzzlePicture(p, k);
  p.restore();
}

// The ghost on the empty board shows exactly where the pieces go.
void coveredPicture(Pen& p, int k) {
  p.save();
  clipToCovered(p.cr(), kFarmAnimals[k]);
  puzzlePicture(p, k);
  p.restore();
}

void placedPiece(Pen& p, int k, int n) {
  p.save();
  clipToPiece(p.cr(), kFarmAnimals[k], n, kSeamOverlap);
  puzzlePicture(p, k);
  p.restore();
}

// A loose piece: its part of the picture in a box of the piece's size.
void loosePiece(Pen& p, int k, int n) {
  Box b = pieceBox(kFarmAnimals[k], n);
  p.save();
  p.translate(-b.x, -b.y);
  clipToPiece(p.cr(), kFarmAnimals[k], n);
  puzzlePicture(p, k);
  p.restore();
}

// The empty board: a pale ghost of the picture shows where the pieces go.
void emptyBoard(Pen& p, int k) {
  cairo_t* cr = p.cr();
  cairo_push_group(cr);
  coveredPicture(p, k);
  cairo_pop_group_to_source(cr);
  cairo_paint_with_alpha(cr, 0.3);
}

void addFarmPictures(Registry& r) {
  r.add(kFarmPicture, 480, 320, farm);
  const int board = int(kBoardSize);
  for (int k = 0; k < 8; ++k) {
    const FarmAnimal& a = kFarmAnimals[k];
    std::string base = std::string("images/window/") + a.name;
    for (int n = 1; n <= 5; ++n) {
      r.add(base + std::to_string(n) + ".png", int(a.pieceWidth), int(kPieceHeight),
            [k, n](Pen& p) { loosePiece(p, k, n - 1); });
      r.add(base + "_p" + std::to_string(n) + ".png", board, board, [k, n](Pen& p) { placedPiece(p, k, n - 1); });
    }
    r.add(base + "_empty.png", board, board, [k](Pen& p) { emptyBoard(p, k); });
    r.add(base + "_full.png", board, board, [k](Pen& p) { fullPicture(p, k); });
    const int square = int(2 * a.radius);
    r.add(base + "_hidden.png", square, square, [k](Pen& p) { farmSilhouette(p, k); });
  }
}

}  // namespace

static const PictureSource kSource("rooms/window", addFarmPictures);

}  // namespace assetgen
