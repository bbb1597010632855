// Buttons, markers, crayons and the notebook page that many screens share.
#include <cmath>

#include "layout/buttons_layout.h"
#include "layout/crayon_bar_layout.h"
#include "layout/notebook_layout.h"
#include "layout/stars_layout.h"
#include "registry.h"

namespace assetgen {
namespace {

using namespace cb::layout;

int w(const Placed& p) { return int(p.w); }
int h(const Placed& p) { return int(p.h); }

// A round button filling its square: coloured disc, a light sheen, a dark rim.
void roundButton(Pen& pen, double size, Rgb fill) {
  double c = size / 2;
  pen.outline = size / 16;
  pen.circle(c, c, c - pen.outline, fill);
  pen.outline = 0;
  // A small gleam near the rim, clear of the label laid on the middle.
  pen.ellipse(c - size * 0.14, c - size * 0.3, size * 0.16, size * 0.07, lighter(fill, 0.45));
  pen.outline = size / 16;
}

void capsButton(Pen& pen, const char* label) {
  pen.outline = 2;
  pen.roundRect(2, 2, 28, 28, 6, rgb(0xfff7e0));
  pen.text(label, Font::PrintBold, 17, 16, 16.5, rgb(0x3a4bd8), 0);
}

// One crayon standing upright in a box of width w and height h, tip at the top.
std::vector<Pt> crayonShape(double x, double w, double h) {
  double tip = h * 0.2;
  return {{x + w * 0.5, 1},          {x + w * 0.72, tip * 0.45}, {x + w - 0.5, tip},   {x + w - 0.5, h - 1},
          {x + 0.5, h - 1},          {x + 0.5, tip},             {x + w * 0.28, tip * 0.45}};
}

void crayon(Pen& pen, double x, double w, double h, Rgb c) {
  pen.outline = 1.2;
  pen.polygon(crayonShape(x, w, h), c);
  double tip = h * 0.2;
  // Wrapper bands and the bare wood under the tip.
  pen.outline = 0;
  pen.fillRect(x + 1, tip + h * 0.08, w - 2, h * 0.05, darker(c, 0.35));
  pen.fillRect(x + 1, h * 0.7, w - 2, h * 0.05, darker(c, 0.35));
  pen.fillRect(x + w * 0.28, tip + 3, w * 0.18, h * 0.45, lighter(c, 0.4));
}

void addButtons(Registry& r) {
  r.add(kBackButton.path, w(kBackButton), h(kBackButton), [](Pen& pen) {
    roundButton(pen, 32, rgb(0xff9f1c));
    pen.outline = 1.5;
    pen.polygon({{7, 16}, {16, 8}, {16, 12.5}, {25, 12.5}, {25, 19.5}, {16, 19.5}, {16, 24}}, kWhite);
  });
  r.add(kPlayButton.path, w(kPlayButton), h(kPlayButton), [](Pen& pen) {
    roundButton(pen, 34, rgb(0x2fbf4a));
    pen.outline = 1.6;
    pen.polygon({{13, 9}, {26, 17}, {13, 25}}, kWhite);
  });
  r.add(kCloseButton.path, w(kCloseButton), h(kCloseButton), [](Pen& pen) {
    roundButton(pen, 32, rgb(0xef3b3b));
    pen.outline = 1.5;
    pen.line(10.5, 10.5, 21.5, 21.5, 3.6, kWhite);
    pen.line(21.5, 10.5, 10.5, 21.5, 3.6, kWhite);
  });
  r.add(kDrawButton.path, w(kDrawButton), h(kDrawButton), [](Pen& pen) {
    roundButton(pen, 32, rgb(0x4dabf7));
    // A crayon lying on the slant, tip down-left, with its scribble.
    pen.save();
    pen.translate(17, 15);
    pen.rotate(45);
    pen.outline = 1.2;
    pen.polygon({{-3.5, -10}, {3.5, -10}, {3.5, 5}, {0, 11}, {-3.5, 5}}, rgb(0xffd43b));
    pen.polygon({{-3.5, 5}, {3.5, 5}, {0, 11}}, rgb(0xf08c00));
    pen.restore();
    pen.stroke({{6, 25}, {9, 22}, {11, 25}, {14, 23}}, 1.4, kWhite);
  });
  r.add(kFaceButton.path, w(kFaceButton), h(kFaceButton), [](Pen& pen) {
    roundButton(pen, 32, rgb(0xae63e4));
    pen.outline = 1.3;
    pen.circle(16, 16, 9.5, rgb(0xffd43b));
    pen.face(16, 16.5, 8.5, 1);
  });
  r.add(kRedButton.path, w(kRedButton), h(kRedButton), [](Pen& pen) { roundButton(pen, 32, rgb(0xb3172b)); });
  r.add(kBlueButton.path, w(kBlueButton), h(kBlueButton), [](Pen& pen) { roundButton(pen, 32, rgb(0x1c7ed6)); });
  r.add(kAllCapitalsButton.path, 32, 32, [](Pen& pen) { capsButton(pen, "AB"); });
  r.add(kFirstCapitalButton.path, 32, 32, [](Pen& pen) { capsButton(pen, "Ab"); });
  r.add(kAllSmallButton.path, 32, 32, [](Pen& pen) { capsButton(pen, "ab"); });
  r.add(kMoveDot.path, w(kMoveDot), h(kMoveDot), [](Pen& pen) {
    pen.outline = 1.4;
    pen.circle(6, 6, 5, rgb(0xff4fa3));
    pen.outline = 0;
    pen.circle(4.6, 4.6, 1.4, kWhite);
  });
  r.add(kRedDot.path, w(kRedDot), h(kRedDot), [](Pen& pen) {
    pen.outline = 1.8;
    pen.circle(9, 9, 7.5, rgb(0xe03131));
    pen.outline = 0;
    pen.circle(6.5, 6.5, 2, lighter(rgb(0xe03131), 0.6));
  });
}

void addCrayons(Registry& r) {
  const Anchored& bar = kCrayonBarPicture;
  r.add(bar.path, int(bar.w), int(bar.h), [](Pen& pen) {
    // Crayon i spans x 13 (i - 1) to 13 i, the width of its tap area.
    for (int i = 1; i <= 24; ++i) crayon(pen, kCrayonPitch * (i - 1) + 1, kCrayonPitch - 2, 71, kCrayonPalette[i - 1]);
  });
  // The white crayon is tinted by the app; its outline and wrapper lie over it in a second picture.
  const Placed& white = kNotebookIndicator;
  r.add(white.path, w(white), h(white), [](Pen& pen) {
    pen.outline = 0;
    pen.polygon(crayonShape(0.5, 13, 79), kWhite);
  });
  r.add(kNotebookIndicatorOver.path, w(white), h(white), [](Pen& pen) {
    pen.outline = 0;
    double tip = 79 * 0.2;
    pen.alpha = 0.35;
    pen.fillRect(1.5, tip + 6, 11, 4, kInk);
    pen.fillRect(1.5, 79 * 0.7, 11, 4, kInk);
    pen.alpha = 0.5;
    pen.fillRect(4, tip + 3, 2.4, 36, kWhite);
    pen.alpha = 1;
    pen.stroke({{7, 1}, {10.2, 7}, {13, tip}, {13, 78}, {1, 78}, {1, tip}, {3.8, 7}}, 1.3, kInk, true);
  });
}

void addNotebookPage(Registry& r) {
  const Placed& page = kNotebookPage;
  r.add(page.path, w(page), h(page), [](Pen& pen) {
    pen.outline = 2.5;
    pen.roundRect(2, 2, 372, 312, 10, rgb(0xfffdf4));
    pen.outline = 0;
    // Writing lines and the margin.
    for (double y = 44; y < 306; y += 26) pen.stroke({{14, y}, {362, y}}, 1, rgb(0xbfd7f2));
    pen.stroke({{46, 6}, {46, 310}}, 1.2, rgb(0xf4a3a8));
    // Binding rings down the left edge.
    for (double y = 22; y < 310; y += 30) {
      pen.outline = 1.2;
      pen.circle(20, y, 4, rgb(0xdee2e6));
      pen.outline = 0;
      pen.arcStroke(14, y, 6, 120, 240, 2.2, rgb(0x868e96));
    }
  });
}

// The star a traced glyph earns: gold, with a dark rim and a light face.
void addStar(Registry& r) {
  int size = kStarPictureSize;
  r.add(kStarPicture, size, size, [size](Pen& pen) {
    double c = size / 2.0;
    pen.outline = size / 24.0;
    pen.star(c, c + size * 0.03, c - pen.outline, c * 0.45, 5, rgb(0xffc61a));
    pen.outline = 0;
    pen.star(c - size * 0.02, c, c * 0.55, c * 0.25, 5, rgb(0xffe680));
  });
}

}  // namespace

void addGenericPictures(Registry& r) {
  addButtons(r);
  addStar(r);
  addCrayons(r);
  addNotebookPage(r);
  // The notebook as laid out, with the upright crayons under their tap strips.
  const auto& pics = r.pictures();
  auto find = [&pics](const char* path) {
    for (const auto& p : pics)
      if (p.path == path) return p.draw;
    return DrawFn{};
  };
  DrawFn page = find(kNotebookPage.path), crayons = find(kNotebookCrayons.path), white = find(kNotebookIndicator.path),
         over = find(kNotebookIndicatorOver.path);
  auto& preview = r.add("preview/notebook.png", 480, 320, [=](Pen& pen) {
    pen.fillAll(kWhite);
    auto at = [&](const Area& a, const DrawFn& draw) {
      pen.save();
      pen.translate(a.left(), a.top());
      draw(pen);
      pen.restore();
    };
    at(kNotebookPage.area(), page);
    const Anchored& c = kNotebookCrayons;
    pen.save();
    pen.translate(c.x, c.y);
    pen.rotate(kNotebookCrayonsRotation);
    pen.translate(-c.pivot.x * c.w, -c.pivot.y * c.h);
    crayons(pen);
    pen.restore();
    at(kNotebookIndicator.area(), white);
    at(kNotebookIndicatorOver.area(), over);
  });
  preview.debugOnly = true;
  for (const auto& strip : kNotebookCrayonStrips) preview.debugAreas.push_back(strip.area());
}

}  // namespace assetgen
