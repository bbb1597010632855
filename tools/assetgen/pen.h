#pragma once
// The drawing vocabulary of every picture: flat bright fills inside thick
// dark outlines, in stage units whatever the resolution of the file.
#include <cairo.h>

#include <string>
#include <vector>

#include "layout/layout_types.h"

namespace assetgen {

using cb::layout::Rgb;

constexpr Rgb rgb(unsigned hex) { return {int(hex >> 16 & 255), int(hex >> 8 & 255), int(hex & 255)}; }
Rgb mix(Rgb a, Rgb b, double t);
inline Rgb darker(Rgb c, double t = 0.25) { return mix(c, {0, 0, 0}, t); }
inline Rgb lighter(Rgb c, double t = 0.35) { return mix(c, {255, 255, 255}, t); }

// The house outline colour and a few fills the pictures share.
inline constexpr Rgb kInk = rgb(0x2a2233);
inline constexpr Rgb kWhite = rgb(0xffffff);
inline constexpr Rgb kSkin = rgb(0xf6c7a0);

enum class Font { PrintBold, Arial, System };

struct Pt {
  double x, y;
};

class Pen {
 public:
  explicit Pen(cairo_t* cr) : cr_(cr) {}
  cairo_t* cr() const { return cr_; }

  // Width of the dark outline in stage units; 0 draws fills only.
  double outline = 2;
  double alpha = 1;

  // Transforms, kept on a stack like cairo's.
  void save() { cairo_save(cr_); }
  void restore() { cairo_restore(cr_); }
  void translate(double x, double y) { cairo_translate(cr_, x, y); }
  void rotate(double degrees);
  void scale(double sx, double sy) { cairo_scale(cr_, sx, sy); }
  void clip(double x, double y, double w, double h);

  // Whole-area fills without outline.
  void fillAll(Rgb c);
  void fillRect(double x, double y, double w, double h, Rgb c);
  // Vertical gradient over a rectangle: the one place a soft fill is used (skies, water).
  void gradientRect(double x, double y, double w, double h, Rgb top, Rgb bottom);

  // Outlined flat shapes.
  void rect(double x, double y, double w, double h, Rgb fill);
  void roundRect(double x, double y, double w, double h, double r, Rgb fill);
  void circle(double cx, double cy, double r, Rgb fill);
  void ellipse(double cx, double cy, double rx, double ry, Rgb fill);
  void polygon(const std::vector<Pt>& pts, Rgb fill);
  // A closed smooth blob through the points (Catmull-Rom).
  void blob(const std::vector<Pt>& pts, Rgb fill);
  void star(double cx, double cy, double outer, double inner, int points, Rgb fill, double turnDegrees = 0);
  // Pie slice from a0 to a1 degrees (0 = right, clockwise).
  void wedge(double cx, double cy, double r, double a0, double a1, Rgb fill);

  // Lines: a coloured stroke with the outline around it.
  void line(double x1, double y1, double x2, double y2, double width, Rgb c);
  void polyline(const std::vector<Pt>& pts, double width, Rgb c);
  // A plain stroke with no outline (thin details, eyelashes, seams).
  void stroke(const std::vector<Pt>& pts, double width, Rgb c, bool closed = false);
  void arcStroke(double cx, double cy, double r, double a0, double a1, double width, Rgb c);
  void dot(double cx, double cy, double r, Rgb c);

  // Text centred at (cx, cy) on its ink box; with an outline when outline > 0.
  void text(const std::string& s, Font font, double size, double cx, double cy, Rgb fill, double outlineWidth = 0,
            Rgb outlineColour = kInk);
  // Ink box of a text (width, height) at that size.
  Pt textSize(const std::string& s, Font font, double size);

  // Compound pieces.
  void cloud(double cx, double cy, double w, Rgb fill = kWhite);
  void sun(double cx, double cy, double r, bool rays = true);
  void tree(double x, double groundY, double h, Rgb leaves = rgb(0x4cc34a));
  void fruitTree(double x, double groundY, double h, Rgb fruit);
  void wheel(double cx, double cy, double r, double spokeDegrees = 0, Rgb tyre = rgb(0x34343c));
  // A face on a round head: mood 1 smiles, 0 neutral; looks along (lookX, lookY) in -1..1.
  void face(double cx, double cy, double r, double mood = 1, double lookX = 0, double lookY = 0);
  void eyes(double cx, double cy, double spacing, double r, double lookX = 0, double lookY = 0);
  void smile(double cx, double cy, double w, double mood = 1);
  void flower(double cx, double cy, double r, Rgb petals, Rgb middle = rgb(0xffd23f));
  void grassTufts(double x0, double x1, double y, Rgb c = rgb(0x3aa845));
  void hills(double baseY, Rgb near, Rgb far);
  void house(double x, double groundY, double w, double h, Rgb wall, Rgb roof);
  void cat(double cx, double cy, double s, Rgb fur);
  void dog(double cx, double cy, double s, Rgb fur);
  void bird(double cx, double cy, double s, Rgb body, double wingUp = 0);
  void fish(double cx, double cy, double s, Rgb body, bool facingRight = true);
  void butterfly(double cx, double cy, double s, Rgb wings, double open = 1);
  void balloon(double cx, double cy, double r, Rgb c, double stringLength = 30);
  void child(double cx, double groundY, double s, Rgb shirt, Rgb hair, bool girl);

 // Fills the current cairo path (built through cr()) and outlines it in ink.
  void fillAndOutline(Rgb fill);

 private:
  void setColour(Rgb c);
  cairo_t* cr_;
};

}  // namespace assetgen
