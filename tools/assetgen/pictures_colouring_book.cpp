// The colouring book: six line pictures, each cut into region images. Every
// region is drawn in stage units where it stands in the whole picture, white
// inside dark outlines, so the scene's tint colours it by multiplication and
// the stacked regions read as the picture. The previews show each picture
// coloured in.
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "layout/colouring_book_layout.h"
#include "registry.h"

namespace assetgen {
namespace {

using namespace cb::layout;

using RegionFn = std::function<void(Pen&, Rgb)>;

constexpr double kLine = 2.5;

// Shapes turned about their centre.
void turnedEllipse(Pen& p, double cx, double cy, double rx, double ry, double deg, Rgb c) {
  p.save();
  p.translate(cx, cy);
  p.rotate(deg);
  p.ellipse(0, 0, rx, ry, c);
  p.restore();
}

void turnedBar(Pen& p, double cx, double cy, double w, double h, double r, double deg, Rgb c) {
  p.save();
  p.translate(cx, cy);
  p.rotate(deg);
  p.roundRect(-w / 2, -h / 2, w, h, r, c);
  p.restore();
}

// Frog on a lily pad.
std::vector<RegionFn> frog() {
  return {
      [](Pen& p, Rgb c) {  // lily pad
        p.polygon({{240, 222}, {356, 214}, {352, 236}, {320, 254}, {240, 260}, {160, 254}, {126, 236}, {124, 210},
                   {160, 190}, {240, 184}, {300, 188}, {346, 200}},
                  c);
      },
      [](Pen& p, Rgb c) {  // back legs
        turnedEllipse(p, 175, 172, 54, 27, 70, c);
        turnedEllipse(p, 305, 172, 54, 27, -70, c);
      },
      [](Pen& p, Rgb c) { p.ellipse(240, 220, 76, 17, c); },  // feet and bottom
      [](Pen& p, Rgb c) { p.circle(240, 170, 37, c); },      // tummy
      [](Pen& p, Rgb c) {                                    // left arm
        turnedEllipse(p, 215, 170, 36, 15, 82, c);
        for (double dx : {-9.0, 0.0, 9.0}) p.circle(212 + dx, 205, 4, c);
      },
      [](Pen& p, Rgb c) {  // right arm
        turnedEllipse(p, 265, 170, 36, 15, -82, c);
        for (double dx : {-9.0, 0.0, 9.0}) p.circle(268 + dx, 205, 4, c);
      },
      [](Pen& p, Rgb c) { p.ellipse(240, 82, 70, 60, c); },  // head
      [](Pen& p, Rgb) {                                      // eyes and smile: never coloured
        for (double x : {212.0, 268.0}) {
          p.circle(x, 50, 20, kWhite);
          p.circle(x + 3, 52, 9, kInk);
          p.dot(x + 6, 48, 3, kWhite);
        }
        p.outline = 0;
        p.arcStroke(240, 82, 38, 30, 150, 4, kInk);
        p.dot(230, 80, 2.5, kInk);
        p.dot(250, 80, 2.5, kInk);
        p.outline = kLine;
      },
  };
}

// A butterfly turned a little, its wings open.
std::vector<RegionFn> butterfly() {
  return {
      [](Pen& p, Rgb c) {  // hind wings
        p.blob({{246, 150}, {222, 208}, {182, 226}, {140, 220}, {126, 196}, {148, 156}, {200, 130}}, c);
        p.blob({{252, 140}, {296, 190}, {336, 172}, {358, 124}, {330, 92}, {280, 110}}, c);
      },
      [](Pen& p, Rgb c) {  // fore wings
        p.blob({{250, 140}, {196, 150}, {130, 124}, {124, 90}, {160, 72}, {214, 96}}, c);
        p.blob({{252, 134}, {298, 126}, {336, 70}, {330, 24}, {290, 28}, {256, 86}}, c);
      },
      [](Pen& p, Rgb c) {  // spots
        p.ellipse(193, 163, 27, 19, c);
        p.ellipse(309, 129, 27, 19, c);
      },
      [](Pen& p, Rgb c) {  // tails, body and feelers
        turnedBar(p, 220, 228, 16, 56, 8, -50, c);
        turnedBar(p, 314, 206, 16, 56, 8, 30, c);
        turnedEllipse(p, 251, 132, 46, 11, -80, c);
        p.circle(259, 82, 12, c);
        p.outline = 0;
        p.stroke({{254, 72}, {238, 40}, {226, 26}}, 3, kInk);
        p.stroke({{264, 72}, {284, 42}, {300, 30}}, 3, kInk);
        p.outline = kLine;
        p.circle(226, 26, 5, c);
        p.circle(300, 30, 5, c);
      },
  };
}

void spot(Pen& p, double x, double y, double r, Rgb c) { p.circle(x, y, r + 1, c); }

// A giraffe with its head up to the left.
std::vector<RegionFn> giraffe() {
  return {
      [](Pen& p, Rgb c) {  // legs
        for (double x : {250.0, 266.0, 294.0, 310.0}) p.rect(x - 6, 196, 12, 54, c);
      },
      [](Pen& p, Rgb c) {  // neck, body, head and tail
        p.outline = kLine;
        p.stroke({{308, 196}, {322, 226}}, 3, kInk);
        p.polygon({{204, 58}, {226, 50}, {262, 176}, {236, 184}}, c);
        p.ellipse(268, 202, 42, 36, c);
        turnedEllipse(p, 204, 52, 30, 20, -45, c);
      },
      [](Pen& p, Rgb c) {
        spot(p, 236, 111, 6, c);
        spot(p, 246, 153, 12, c);
        spot(p, 265, 207, 9, c);
        spot(p, 299, 228, 9, c);
      },
      [](Pen& p, Rgb c) {  // snout, horns and ear
        turnedBar(p, 188, 74, 34, 16, 8, 35, c);
        turnedBar(p, 214, 30, 6, 26, 3, 20, c);
        turnedBar(p, 226, 34, 6, 24, 3, 30, c);
        p.circle(210, 19, 5, c);
        p.circle(230, 23, 5, c);
        turnedEllipse(p, 236, 46, 12, 6, 20, c);
      },
      [](Pen& p, Rgb c) {  // hooves
        for (double x : {250.0, 266.0, 294.0, 310.0}) p.rect(x - 7, 248, 14, 8, c);
      },
      [](Pen& p, Rgb c) {
        spot(p, 260, 225, 8, c);
        spot(p, 275, 191, 5, c);
        spot(p, 225, 99, 6, c);
        spot(p, 242, 173, 6, c);
      },
      [](Pen& p, Rgb c) {
        spot(p, 227, 80, 6, c);
        spot(p, 247, 196, 7, c);
        spot(p, 279, 222, 6, c);
        spot(p, 284, 179, 9, c);
      },
      [](Pen& p, Rgb c) {
        spot(p, 230, 131, 6, c);
        spot(p, 237, 215, 9, c);
        spot(p, 258, 181, 6, c);
        turnedEllipse(p, 292, 206, 10, 7, 40, c);
      },
      [](Pen& p, Rgb) {  // eye and smile: never coloured
        p.circle(208, 44, 5, kWhite);
        p.dot(209, 45, 2.5, kInk);
        p.outline = 0;
        p.arcStroke(196, 64, 8, 20, 110, 2.5, kInk);
        p.dot(184, 70, 2, kInk);
        p.outline = kLine;
      },
  };
}

// A flower on its stem, and a bee flying to it.
std::vector<RegionFn> bee() {
  return {
      [](Pen& p, Rgb c) {  // stem and leaves
        p.rect(205, 140, 10, 118, c);
        turnedEllipse(p, 180, 226, 34, 13, -25, c);
        turnedEllipse(p, 242, 222, 34, 13, 25, c);
      },
      [](Pen& p, Rgb c) {  // petals
        for (int i = 0; i < 8; ++i) {
          double a = i * M_PI / 4;
          p.circle(200 + std::cos(a) * 42, 100 + std::sin(a) * 42, 19, c);
        }
      },
      [](Pen& p, Rgb c) { p.circle(200, 100, 40, c); },
      [](Pen& p, Rgb c) { p.circle(200, 100, 16, c); },
      [](Pen& p, Rgb c) {  // four wings
        turnedEllipse(p, 246, 158, 28, 19, -30, c);
        turnedEllipse(p, 284, 182, 23, 16, -80, c);
        turnedEllipse(p, 336, 72, 28, 19, -70, c);
        turnedEllipse(p, 362, 112, 23, 16, -10, c);
      },
      [](Pen& p, Rgb c) { turnedEllipse(p, 300, 122, 48, 40, 45, c); },  // body
      [](Pen& p, Rgb c) {                                                  // head, stripe, sting
        turnedBar(p, 300, 126, 86, 16, 8, -42, c);
        p.polygon({{322, 150}, {342, 168}, {338, 146}}, c);
        p.circle(263, 86, 34, c);
        p.circle(252, 78, 6, kWhite);
        p.circle(276, 78, 6, kWhite);
        p.dot(253, 79, 3, kInk);
        p.dot(277, 79, 3, kInk);
        p.outline = 0;
        p.arcStroke(264, 92, 12, 20, 160, 2.5, kInk);
        p.stroke({{250, 56}, {240, 26}}, 2.5, kInk);
        p.stroke({{274, 56}, {286, 28}}, 2.5, kInk);
        p.outline = kLine;
      },
  };
}

// An open umbrella in the rain over a puddle, tilted to the left: six
// panels curve from the tip down to the scalloped rim, the handle hooks
// below it, and a rain cloud pours drops on both sides.
constexpr Pt kUmbrellaTip{291.2, 97};
// The rim's points from left to right; panel k lies between points k and k+1.
constexpr Pt kUmbrellaRim[7] = {{180, 150}, {197, 157}, {229, 159}, {262, 176}, {297, 184}, {322, 188}, {339, 198}};
// How far each rib bows out from a straight line: the outer ones most, so
// the canopy reads as a dome.
constexpr double kRibBow[7] = {14, 10, 5, 0, -5, -12, -20};
constexpr double kScallop = 4;

// A quadratic curve from the current point to b, bowed by `bow` across it.
void bowTo(cairo_t* cr, Pt a, Pt b, double bow) {
  double dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
  Pt q{(a.x + b.x) / 2 - dy / len * bow * 2, (a.y + b.y) / 2 + dx / len * bow * 2};
  cairo_curve_to(cr, a.x + 2.0 / 3 * (q.x - a.x), a.y + 2.0 / 3 * (q.y - a.y), b.x + 2.0 / 3 * (q.x - b.x),
                 b.y + 2.0 / 3 * (q.y - b.y), b.x, b.y);
}

void umbrellaPanel(Pen& p, int k, Rgb c) {
  cairo_t* cr = p.cr();
  Pt tip = kUmbrellaTip, left = kUmbrellaRim[k], right = kUmbrellaRim[k + 1];
  cairo_new_path(cr);
  cairo_move_to(cr, tip.x, tip.y);
  bowTo(cr, tip, left, kRibBow[k]);
  // The scallop dips away from the tip.
  double mx = (left.x + right.x) / 2 - tip.x, my = (left.y + right.y) / 2 - tip.y, ml = std::hypot(mx, my);
  Pt dip{(left.x + right.x) / 2 + mx / ml * kScallop * 2, (left.y + right.y) / 2 + my / ml * kScallop * 2};
  cairo_curve_to(cr, left.x + 2.0 / 3 * (dip.x - left.x), left.y + 2.0 / 3 * (dip.y - left.y),
                 right.x + 2.0 / 3 * (dip.x - right.x), right.y + 2.0 / 3 * (dip.y - right.y), right.x, right.y);
  bowTo(cr, right, tip, -kRibBow[k + 1]);
  cairo_close_path(cr);
  p.fillAndOutline(c);
}

void raindrop(Pen& p, double x, double y, Rgb c) {
  p.blob({{x, y - 9}, {x + 5, y + 1}, {x + 4, y + 5}, {x, y + 7}, {x - 4, y + 5}, {x - 5, y + 1}}, c);
}

std::vector<RegionFn> umbrella() {
  // Regions 4 to 9 are the panels in this order from the left.
  auto panel = [](int k) { return [k](Pen& p, Rgb c) { umbrellaPanel(p, k, c); }; };
  return {
      [](Pen& p, Rgb c) { p.blob({{160, 240}, {200, 218}, {270, 216}, {320, 230}, {310, 260}, {230, 264}, {170, 258}}, c); },
      [](Pen& p, Rgb c) {  // the rain: a cloud, drops on both sides, and the umbrella's tip
        p.save();  // a wide, low cloud, to keep clear of the tip
        p.translate(252, 61);
        p.scale(1, 0.72);
        p.cloud(0, 0, 132, c);
        p.restore();
        for (Pt d : {Pt{152, 104}, Pt{172, 134}, Pt{150, 164}, Pt{170, 196}, Pt{152, 222}}) raindrop(p, d.x, d.y, c);
        for (Pt d : {Pt{352, 96}, Pt{356, 130}, Pt{348, 164}, Pt{356, 198}, Pt{350, 228}}) raindrop(p, d.x, d.y, c);
        turnedBar(p, 293, 90, 5, 16, 2.5, 15, c);
      },
      [](Pen& p, Rgb c) {  // the handle: a shaft from under the canopy and its hook
        turnedBar(p, 249.5, 195, 8, 86, 4, 23, c);
        p.outline = 0;
        p.arcStroke(226.6, 231.3, 7, 23, 200, 10, kInk);
        p.arcStroke(226.6, 231.3, 7, 23, 200, 5.5, c);
        p.outline = kLine;
      },
      panel(2), panel(0), panel(1), panel(3), panel(4), panel(5),
  };
}

// A xylophone of eight bars on its frame, a stick beater across it, on a rug.
std::vector<RegionFn> xylo() {
  std::vector<RegionFn> regions;
  regions.push_back([](Pen& p, Rgb c) { p.ellipse(250, 226, 86, 33, c); });
  regions.push_back([](Pen& p, Rgb c) {  // the frame's two rails
    turnedBar(p, 208, 101, 12, 176, 6, 36, c);
    turnedBar(p, 320, 142, 12, 186, 6, 5, c);
  });
  for (int i = 3; i <= 10; ++i) {
    regions.push_back([i](Pen& p, Rgb c) {
      const Region& r = kBookPictures[5].region[i - 1];
      double len = (r.w - 20 * std::sin(20 * M_PI / 180)) / std::cos(20 * M_PI / 180) - 4;
      turnedBar(p, r.cx, r.cy, len, 18, 6, 20, c);
      double ca = std::cos(20 * M_PI / 180), sa = std::sin(20 * M_PI / 180);
      for (double side : {-1.0, 1.0})
        p.dot(r.cx + side * (len / 2 - 10) * ca, r.cy + side * (len / 2 - 10) * sa, 2.5, kInk);
    });
  }
  regions.push_back([](Pen& p, Rgb c) {  // the beater
    p.roundRect(140, 127, 188, 8, 4, c);
    p.circle(335, 131, 9, c);
  });
  return regions;
}

struct Book {
  int index;
  std::vector<RegionFn> (*regions)();
  std::vector<unsigned> colours;  // the preview's
};

const Book kBooks[6] = {
    {0, frog, {0x74c0fc, 0x40c057, 0x2f9e44, 0xd8f5a2, 0x51cf66, 0x51cf66, 0x69db7c, 0xffffff}},
    {1, butterfly, {0xfcc419, 0xff6b6b, 0x4dabf7, 0x845ef7}},
    {2, giraffe, {0xe9c46a, 0xffd43b, 0xb5651d, 0xc98a4b, 0x5c3d2e, 0xb5651d, 0xb5651d, 0xb5651d, 0xffffff}},
    {3, bee, {0x40c057, 0xf783ac, 0xffa8c5, 0xffd43b, 0xd0ebff, 0xffd43b, 0x343a40}},
    {4, umbrella, {0x74c0fc, 0xa5d8ff, 0x8b5a2b, 0xff6b6b, 0xff6b6b, 0xffd43b, 0xffd43b, 0xff6b6b, 0xffd43b}},
    {5, xylo, {0xe9c46a, 0x8b5a2b, 0xe03131, 0xff922b, 0xffd43b, 0x51cf66, 0x22b8cf, 0x4dabf7, 0x845ef7, 0xf06595,
               0xadb5bd}},
};

void addColouringBookPictures(Registry& r) {
  for (const Book& book : kBooks) {
    const BookPicture& pic = kBookPictures[book.index];
    auto regions = book.regions();
    for (int i = 1; i <= pic.regions; ++i) {
      const Region& reg = pic.region[i - 1];
      std::string path = std::string(kBookFolder) + pic.name + std::to_string(i) + ".png";
      RegionFn draw = regions[std::size_t(i - 1)];
      auto& added = r.add(path, int(std::lround(reg.w)), int(std::lround(reg.h)), [reg, draw](Pen& p) {
        p.translate(-(reg.cx - reg.w / 2), -(reg.cy - reg.h / 2));
        p.outline = kLine;
        draw(p, kWhite);
      });
      added.debugAreas.clear();
    }
    // The preview: the whole picture coloured in, fitted to 88 by 90.
    std::string preview = std::string(kBookFolder) + pic.name + ".png";
    r.add(preview, int(kBookPreview.w), int(kBookPreview.h), [pic, regions, colours = book.colours](Pen& p) {
      double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
      for (int i = 0; i < pic.regions; ++i) {
        const Region& g = pic.region[i];
        x0 = std::min(x0, g.cx - g.w / 2), x1 = std::max(x1, g.cx + g.w / 2);
        y0 = std::min(y0, g.cy - g.h / 2), y1 = std::max(y1, g.cy + g.h / 2);
      }
      double s = std::min((kBookPreview.w - 6) / (x1 - x0), (kBookPreview.h - 6) / (y1 - y0));
      p.translate(kBookPreview.w / 2, kBookPreview.h / 2);
      p.scale(s, s);
      p.translate(-(x0 + x1) / 2, -(y0 + y1) / 2);
      for (int i = 0; i < pic.regions; ++i) {
        p.outline = kLine * 1.3;
        regions[std::size_t(i)](p, rgb(colours[std::size_t(i)]));
      }
    });
  }
}

static const PictureSource kSource("colouringbook", addColouringBookPictures);

}  // namespace
}  // namespace assetgen
