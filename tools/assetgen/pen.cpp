/*
 * Turns shape calls into cairo drawing on the pen's context. Simple shapes build a path and finish
 * it in fillAndOutline or with a plain fill or stroke; the compound pieces are stacked from those
 * shapes, with later calls covering earlier ones. The members alpha and outline are shared state
 * that the shapes read as they draw, so a piece that changes outline for a detail puts the old
 * value back. Text takes its faces from a cache per thread, which asks fontFile for a path on
 * first use, so the font directory must be set before that.
 */
#include "pen.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>

#include "fonts.h"

namespace assetgen {
namespace {

constexpr double kPi = 3.14159265358979323846;
double rad(double degrees) { return degrees * kPi / 180; }

// Cairo font faces made from the app's own font files, one set per drawing
// thread (FreeType faces must not be shared between threads).
struct ThreadFonts {
  FT_Library library = nullptr;
  std::map<Font, cairo_font_face_t*> faces;
  ~ThreadFonts() {
    for (auto& [font, face] : faces) cairo_font_face_destroy(face);
    // The FT faces are released by cairo with the font faces; the library
    // stays for the life of the thread's last cairo font.
  }
  // A path is looked up only the first time a thread asks for that font; later calls return the
  // cached face, even if the font directory has changed since. A failure throws before anything is
  // cached, so the next call tries again.
  cairo_font_face_t* get(Font font) {
    auto it = faces.find(font);
    if (it != faces.end()) return it->second;
    if (!library && FT_Init_FreeType(&library) != 0) throw std::runtime_error("FreeType failed to start");
    FT_Face ftFace = nullptr;
    const std::string& path = fontFile(font);
    if (FT_New_Face(library, path.c_str(), 0, &ftFace) != 0) throw std::runtime_error("cannot open font " + path);
    cairo_font_face_t* face = cairo_ft_font_face_create_for_ft_face(ftFace, 0);
    // Cairo recognises user data by the address of its key, so the key has to be static.
    static const cairo_user_data_key_t key{};
    // Cairo does not own an FT_Face passed in this way. Tying FT_Done_Face to the font face's user
    // data keeps the FT_Face alive until cairo drops its last reference, which can be later than
    // the destroy call in ~ThreadFonts.
    cairo_font_face_set_user_data(face, &key, ftFace, [](void* f) { FT_Done_Face(static_cast<FT_Face>(f)); });
    faces[font] = face;
    return face;
  }
};
thread_local ThreadFonts threadFonts;

}  // namespace

// Each channel moves from a to b by the share t and is rounded: 100 towards 200 at 0.25 gives 125.
// t is not clamped, so values outside 0 to 1 can leave the channel range.
Rgb mix(Rgb a, Rgb b, double t) {
  auto m = [t](int x, int y) { return int(std::lround(x + (y - x) * t)); };
  return {m(a.r, b.r), m(a.g, b.g), m(a.b, b.b)};
}

void Pen::setColour(Rgb c) { cairo_set_source_rgba(cr_, c.r / 255.0, c.g / 255.0, c.b / 255.0, alpha); }

// Consumes the current path. The outline is centred on the path and drawn over the fill, so an
// outline of 2 covers 1 inside the shape and adds 1 outside.
void Pen::fillAndOutline(Rgb fill) {
  setColour(fill);
  if (outline > 0) {
    // A plain cairo_fill would clear the path and leave nothing to stroke.
    cairo_fill_preserve(cr_);
    setColour(kInk);
    cairo_set_line_width(cr_, outline);
    cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr_);
  } else {
    cairo_fill(cr_);
  }
}

void Pen::rotate(double degrees) { cairo_rotate(cr_, rad(degrees)); }

// The rectangle is intersected with the clip already in force, so a clip can only shrink; a
// surrounding save and restore brings the larger one back.
void Pen::clip(double x, double y, double w, double h) {
  cairo_rectangle(cr_, x, y, w, h);
  cairo_clip(cr_);
}

void Pen::fillAll(Rgb c) {
  setColour(c);
  // The pen's alpha is already in the source colour, so the paint adds no fading of its own. It
  // covers whatever the current clip lets through.
  cairo_paint_with_alpha(cr_, 1);
}

void Pen::fillRect(double x, double y, double w, double h, Rgb c) {
  cairo_rectangle(cr_, x, y, w, h);
  setColour(c);
  cairo_fill(cr_);
}

void Pen::gradientRect(double x, double y, double w, double h, Rgb top, Rgb bottom) {
  // Only y differs between the two ends, so the colour changes from top to bottom and is the same
  // across the width.
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y, 0, y + h);
  cairo_pattern_add_color_stop_rgba(p, 0, top.r / 255.0, top.g / 255.0, top.b / 255.0, alpha);
  cairo_pattern_add_color_stop_rgba(p, 1, bottom.r / 255.0, bottom.g / 255.0, bottom.b / 255.0, alpha);
  cairo_rectangle(cr_, x, y, w, h);
  cairo_set_source(cr_, p);
  cairo_fill(cr_);
  // The context holds its own reference to the pattern, so this gives up only the local one.
  cairo_pattern_destroy(p);
}

void Pen::rect(double x, double y, double w, double h, Rgb fill) {
  cairo_rectangle(cr_, x, y, w, h);
  fillAndOutline(fill);
}

void Pen::roundRect(double x, double y, double w, double h, double r, Rgb fill) {
  // Keeps opposite corners from overlapping: a 40 by 10 box asked for radius 8 gets 5.
  r = std::min({r, w / 2, h / 2});
  // Without a new sub-path, cairo_arc would draw a line from any current point to the start of the
  // arc. The straight sides below come from that same joining, one arc to the next.
  cairo_new_sub_path(cr_);
  cairo_arc(cr_, x + w - r, y + r, r, rad(-90), 0);
  cairo_arc(cr_, x + w - r, y + h - r, r, 0, rad(90));
  cairo_arc(cr_, x + r, y + h - r, r, rad(90), rad(180));
  cairo_arc(cr_, x + r, y + r, r, rad(180), rad(270));
  cairo_close_path(cr_);
  fillAndOutline(fill);
}

void Pen::circle(double cx, double cy, double r, Rgb fill) {
  cairo_new_sub_path(cr_);
  cairo_arc(cr_, cx, cy, r, 0, 2 * kPi);
  fillAndOutline(fill);
}

void Pen::ellipse(double cx, double cy, double rx, double ry, Rgb fill) {
  // The unit circle is laid down under the scaled matrix, which is restored before stroking so the
  // outline keeps an even width. The path survives because cairo does not save it with the state.
  // Neither radius may be 0, as cairo rejects such a scale and the context stays in error.
  cairo_save(cr_);
  cairo_translate(cr_, cx, cy);
  cairo_scale(cr_, rx, ry);
  cairo_new_sub_path(cr_);
  cairo_arc(cr_, 0, 0, 1, 0, 2 * kPi);
  cairo_restore(cr_);
  fillAndOutline(fill);
}

void Pen::polygon(const std::vector<Pt>& pts, Rgb fill) {
  if (pts.empty()) return;
  cairo_move_to(cr_, pts[0].x, pts[0].y);
  for (size_t i = 1; i < pts.size(); ++i) cairo_line_to(cr_, pts[i].x, pts[i].y);
  cairo_close_path(cr_);
  fillAndOutline(fill);
}

// Draws a closed smooth curve through every point, as one Bezier piece per pair of neighbours.
// Each control point lies a sixth of the way along the line between the points on either side:
// with neighbours at x 0 and 12, a point at x 6 gets its outgoing control at 8. Indices wrap
// around, and fewer than three points draw nothing.
void Pen::blob(const std::vector<Pt>& p, Rgb fill) {
  size_t n = p.size();
  if (n < 3) return;
  cairo_move_to(cr_, p[0].x, p[0].y);
  for (size_t i = 0; i < n; ++i) {
    const Pt& p0 = p[(i + n - 1) % n];
    const Pt& p1 = p[i];
    const Pt& p2 = p[(i + 1) % n];
    const Pt& p3 = p[(i + 2) % n];
    cairo_curve_to(cr_, p1.x + (p2.x - p0.x) / 6, p1.y + (p2.y - p0.y) / 6, p2.x - (p3.x - p1.x) / 6,
                   p2.y - (p3.y - p1.y) / 6, p2.x, p2.y);
  }
  cairo_close_path(cr_);
  fillAndOutline(fill);
}

void Pen::star(double cx, double cy, double outer, double inner, int points, Rgb fill, double turnDegrees) {
  std::vector<Pt> pts;
  for (int i = 0; i < points * 2; ++i) {
    // Starts at -90 degrees, which is straight up since y grows downwards. Five points give ten
    // corners 36 degrees apart, outer and inner in turn.
    double a = rad(turnDegrees - 90 + 180.0 * i / points);
    double r = i % 2 ? inner : outer;
    pts.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
  }
  polygon(pts, fill);
}

// Angles are in degrees and run clockwise on screen from the right, so 180 to 360 is the upper
// half. The arc joins itself to the centre with a line, and closing the path adds the other side.
void Pen::wedge(double cx, double cy, double r, double a0, double a1, Rgb fill) {
  cairo_move_to(cr_, cx, cy);
  cairo_arc(cr_, cx, cy, r, rad(a0), rad(a1));
  cairo_close_path(cr_);
  fillAndOutline(fill);
}

void Pen::polyline(const std::vector<Pt>& pts, double width, Rgb c) {
  // The ink goes underneath and is wider by one outline on each side: width 4 with outline 2 gives
  // an ink line of 8 below a coloured one of 4.
  if (outline > 0) stroke(pts, width + 2 * outline, kInk);
  stroke(pts, width, c);
}

void Pen::line(double x1, double y1, double x2, double y2, double width, Rgb c) {
  polyline({{x1, y1}, {x2, y2}}, width, c);
}

void Pen::stroke(const std::vector<Pt>& pts, double width, Rgb c, bool closed) {
  if (pts.empty()) return;
  cairo_move_to(cr_, pts[0].x, pts[0].y);
  for (size_t i = 1; i < pts.size(); ++i) cairo_line_to(cr_, pts[i].x, pts[i].y);
  // A line back to the same point gives the round cap something to draw, so a single point appears
  // as a dot.
  if (pts.size() == 1) cairo_line_to(cr_, pts[0].x, pts[0].y);
  if (closed) cairo_close_path(cr_);
  setColour(c);
  cairo_set_line_width(cr_, width);
  cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr_);
}

void Pen::arcStroke(double cx, double cy, double r, double a0, double a1, double width, Rgb c) {
  cairo_new_sub_path(cr_);
  cairo_arc(cr_, cx, cy, r, rad(a0), rad(a1));
  setColour(c);
  cairo_set_line_width(cr_, width);
  cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr_);
}

void Pen::dot(double cx, double cy, double r, Rgb c) {
  cairo_new_sub_path(cr_);
  cairo_arc(cr_, cx, cy, r, 0, 2 * kPi);
  setColour(c);
  cairo_fill(cr_);
}

// Measures the inked box rather than the advance, so it matches the box that text() centres.
Pt Pen::textSize(const std::string& s, Font font, double size) {
  cairo_set_font_face(cr_, threadFonts.get(font));
  cairo_set_font_size(cr_, size);
  cairo_text_extents_t e;
  cairo_text_extents(cr_, s.c_str(), &e);
  return {e.width, e.height};
}

void Pen::text(const std::string& s, Font font, double size, double cx, double cy, Rgb fill, double outlineWidth,
               Rgb outlineColour) {
  cairo_set_font_face(cr_, threadFonts.get(font));
  cairo_set_font_size(cr_, size);
  cairo_text_extents_t e;
  cairo_text_extents(cr_, s.c_str(), &e);
  // Centres the inked box, not the baseline, on (cx, cy). With width 40, x bearing 2 and cx 100
  // the origin is 78 and the ink runs from 80 to 120.
  cairo_move_to(cr_, cx - e.width / 2 - e.x_bearing, cy - e.height / 2 - e.y_bearing);
  cairo_text_path(cr_, s.c_str());
  if (outlineWidth > 0) {
    setColour(outlineColour);
    // Doubled because the fill drawn afterwards covers the inner half of the line, leaving
    // outlineWidth visible outside the letters.
    cairo_set_line_width(cr_, outlineWidth * 2);
    cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr_);
  }
  setColour(fill);
  cairo_fill(cr_);
}

// ---- compound pieces ----

void Pen::cloud(double cx, double cy, double w, Rgb fill) {
  // Bump centres and radii are in units of r. The outer bumps reach 2.3 r from cx, so w = 100
  // gives r = 25 and a cloud about 115 wide.
  double r = w / 4;
  std::vector<Pt> pts;
  // Bumps along the top, a flat-ish bottom.
  const double bumps[][3] = {{-1.5, 0.3, 0.8}, {-0.8, -0.35, 1.0}, {0.2, -0.6, 1.2}, {1.1, -0.2, 0.95}, {1.6, 0.35, 0.7}};
  save();
  cairo_new_path(cr_);
  for (auto& b : bumps) {
    cairo_new_sub_path(cr_);
    cairo_arc(cr_, cx + b[0] * r, cy + b[1] * r, b[2] * r, 0, 2 * kPi);
  }
  cairo_new_sub_path(cr_);
  cairo_rectangle(cr_, cx - 1.5 * r, cy - 0.1 * r, 3.1 * r, 0.95 * r);
  // Outline the union: stroke everything thick, then fill on top.
  if (outline > 0) {
    setColour(kInk);
    cairo_set_line_width(cr_, outline * 2);
    cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr_);
  }
  // The circles and the rectangle all run the same way round, so the winding rule fills their
  // overlaps. An even-odd rule would leave holes there.
  cairo_set_fill_rule(cr_, CAIRO_FILL_RULE_WINDING);
  setColour(fill);
  cairo_fill(cr_);
  restore();
}

void Pen::sun(double cx, double cy, double r, bool rays) {
  if (rays) {
    for (int i = 0; i < 12; ++i) {
      double a = rad(i * 30);
      line(cx + std::cos(a) * r * 1.25, cy + std::sin(a) * r * 1.25, cx + std::cos(a) * r * 1.6,
           cy + std::sin(a) * r * 1.6, r * 0.14, rgb(0xffb300));
    }
  }
  circle(cx, cy, r, rgb(0xffd60a));
}

void Pen::tree(double x, double groundY, double h, Rgb leaves) {
  // The crown's top point is 1.05 r above its centre, so the tree stands about h tall. Its lower
  // edge dips below the top of the trunk and must be drawn second to hide it.
  double w = h * 0.16;
  rect(x - w / 2, groundY - h * 0.45, w, h * 0.45, rgb(0x9a5b2e));
  double cy = groundY - h * 0.68;
  double r = h * 0.3;
  blob({{x - r, cy + r * 0.3}, {x - r * 0.9, cy - r * 0.5}, {x - r * 0.2, cy - r * 1.05}, {x + r * 0.7, cy - r * 0.8},
        {x + r * 1.05, cy + r * 0.1}, {x + r * 0.6, cy + r * 0.8}, {x - r * 0.4, cy + r * 0.85}},
       leaves);
}

void Pen::fruitTree(double x, double groundY, double h, Rgb fruit) {
  tree(x, groundY, h, rgb(0x43b649));
  // Repeats the crown centre and radius of tree(); change both together or the fruit drifts off
  // the leaves.
  double cy = groundY - h * 0.68, r = h * 0.3;
  const double spots[][2] = {{-0.5, -0.2}, {0.3, -0.5}, {0.55, 0.25}, {-0.1, 0.35}, {-0.2, -0.7}};
  double o = outline;
  outline = std::max(1.0, o * 0.7);
  for (auto& s : spots) circle(x + s[0] * r, cy + s[1] * r, r * 0.13, fruit);
  outline = o;
}

void Pen::wheel(double cx, double cy, double r, double spokeDegrees, Rgb tyre) {
  circle(cx, cy, r, tyre);
  circle(cx, cy, r * 0.68, rgb(0xd9dde3));
  // Each stroke spans the full diameter, so three make six spokes and the wheel looks the same
  // after every 60 degrees of turn.
  for (int i = 0; i < 3; ++i) {
    double a = rad(spokeDegrees + i * 60);
    stroke({{cx - std::cos(a) * r * 0.62, cy - std::sin(a) * r * 0.62}, {cx + std::cos(a) * r * 0.62, cy + std::sin(a) * r * 0.62}},
           std::max(0.8, r * 0.1), rgb(0x7d8591));
  }
  circle(cx, cy, r * 0.2, rgb(0xffc83d));
}

void Pen::eyes(double cx, double cy, double spacing, double r, double lookX, double lookY) {
  double o = outline;
  outline = std::max(0.6, o * 0.6);
  for (int side : {-1, 1}) {
    circle(cx + side * spacing / 2, cy, r, kWhite);
    // The pupil shifts by 0.35 r and has radius 0.55 r, so a look of 1 along one axis still leaves
    // it inside the white.
    dot(cx + side * spacing / 2 + lookX * r * 0.35, cy + lookY * r * 0.35, r * 0.55, kInk);
    dot(cx + side * spacing / 2 + lookX * r * 0.35 - r * 0.2, cy + lookY * r * 0.35 - r * 0.2, r * 0.18, kWhite);
  }
  outline = o;
}

void Pen::smile(double cx, double cy, double w, double mood) {
  double width = std::max(0.8, w * 0.12);
  // There are only two mouths: above 0.5 a curve, otherwise a flat line. Angles 30 to 150 are the
  // lower part of the circle, hence the centre raised above cy.
  if (mood > 0.5) {
    cairo_new_sub_path(cr_);
    cairo_arc(cr_, cx, cy - w * 0.35, w * 0.55, rad(30), rad(150));
    setColour(kInk);
    cairo_set_line_width(cr_, width);
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr_);
  } else {
    stroke({{cx - w * 0.35, cy}, {cx + w * 0.35, cy}}, width, kInk);
  }
}

void Pen::face(double cx, double cy, double r, double mood, double lookX, double lookY) {
  eyes(cx, cy - r * 0.15, r * 0.7, r * 0.2, lookX, lookY);
  double o = outline;
  // circle() would ink the cheeks; eyes() above has already put outline back, so it is saved here
  // afresh.
  outline = 0;
  circle(cx - r * 0.55, cy + r * 0.25, r * 0.14, rgb(0xff8fa3));
  circle(cx + r * 0.55, cy + r * 0.25, r * 0.14, rgb(0xff8fa3));
  outline = o;
  smile(cx, cy + r * 0.3, r * 0.7, mood);
}

void Pen::flower(double cx, double cy, double r, Rgb petals, Rgb middle) {
  for (int i = 0; i < 5; ++i) {
    double a = rad(i * 72 - 90);
    circle(cx + std::cos(a) * r * 0.6, cy + std::sin(a) * r * 0.6, r * 0.45, petals);
  }
  circle(cx, cy, r * 0.38, middle);
}

void Pen::grassTufts(double x0, double x1, double y, Rgb c) {
  // A tuft only has to start before x1: from 0 to 30 they start at 0, 14 and 28, and the last
  // reaches 36.
  for (double x = x0; x < x1; x += 14) {
    stroke({{x, y}, {x + 2, y - 6}}, 1.6, c);
    stroke({{x + 4, y}, {x + 4, y - 8}}, 1.6, c);
    stroke({{x + 8, y}, {x + 6, y - 6}}, 1.6, c);
  }
}

void Pen::hills(double baseY, Rgb near, Rgb far) {
  // The x positions are fixed at -60 to 560 and only the height follows baseY, so the scene's
  // width has no effect. The far hills come first so the near ones overlap them.
  blob({{-60, baseY + 40}, {-40, baseY - 30}, {90, baseY - 70}, {220, baseY - 30}, {330, baseY - 80}, {470, baseY - 40},
        {560, baseY - 10}, {560, baseY + 60}, {240, baseY + 80}},
       far);
  blob({{-60, baseY + 60}, {-30, baseY}, {120, baseY - 25}, {260, baseY + 5}, {400, baseY - 30}, {540, baseY},
        {560, baseY + 80}, {240, baseY + 120}},
       near);
}

void Pen::house(double x, double groundY, double w, double h, Rgb wall, Rgb roof) {
  rect(x, groundY - h, w, h, wall);
  // The roof rises by 0.55 of the width, not the height: w = 100 and h = 80 put its tip 135 above
  // the ground.
  polygon({{x - w * 0.1, groundY - h}, {x + w / 2, groundY - h - w * 0.55}, {x + w * 1.1, groundY - h}}, roof);
  rect(x + w * 0.38, groundY - h * 0.5, w * 0.24, h * 0.5, rgb(0xb5651d));
  rect(x + w * 0.1, groundY - h * 0.82, w * 0.2, h * 0.22, rgb(0x9ee7ff));
  rect(x + w * 0.7, groundY - h * 0.82, w * 0.2, h * 0.22, rgb(0x9ee7ff));
}

void Pen::cat(double cx, double cy, double s, Rgb fur) {
  ellipse(cx, cy + s * 0.55, s * 0.55, s * 0.45, fur);
  polygon({{cx - s * 0.45, cy - s * 0.1}, {cx - s * 0.4, cy - s * 0.65}, {cx - s * 0.1, cy - s * 0.35}}, fur);
  polygon({{cx + s * 0.45, cy - s * 0.1}, {cx + s * 0.4, cy - s * 0.65}, {cx + s * 0.1, cy - s * 0.35}}, fur);
  // Drawn after the ears so the head hides their bases.
  circle(cx, cy, s * 0.45, fur);
  face(cx, cy + s * 0.02, s * 0.42, 1);
  stroke({{cx - s * 0.2, cy + s * 0.12}, {cx - s * 0.6, cy + s * 0.05}}, 0.8, kInk);
  stroke({{cx + s * 0.2, cy + s * 0.12}, {cx + s * 0.6, cy + s * 0.05}}, 0.8, kInk);
}

void Pen::dog(double cx, double cy, double s, Rgb fur) {
  ellipse(cx, cy + s * 0.6, s * 0.6, s * 0.42, fur);
  circle(cx, cy, s * 0.45, fur);
  // The ears follow the head here, so they hang over its sides.
  ellipse(cx - s * 0.45, cy + s * 0.05, s * 0.16, s * 0.32, darker(fur, 0.3));
  ellipse(cx + s * 0.45, cy + s * 0.05, s * 0.16, s * 0.32, darker(fur, 0.3));
  ellipse(cx, cy + s * 0.2, s * 0.22, s * 0.16, lighter(fur, 0.5));
  eyes(cx, cy - s * 0.1, s * 0.34, s * 0.1);
  dot(cx, cy + s * 0.12, s * 0.08, kInk);
  smile(cx, cy + s * 0.25, s * 0.2, 1);
}

void Pen::bird(double cx, double cy, double s, Rgb body, double wingUp) {
  polygon({{cx + s * 0.45, cy - s * 0.05}, {cx + s * 0.75, cy + s * 0.05}, {cx + s * 0.45, cy + s * 0.15}}, rgb(0xffa62b));
  ellipse(cx, cy, s * 0.5, s * 0.38, body);
  // The wing tip lies 0.2 s above cy at wingUp 0 and 0.7 s at 1; below -0.4 it drops under cy.
  polygon({{cx - s * 0.1, cy}, {cx - s * 0.45, cy - s * (0.2 + 0.5 * wingUp)}, {cx + s * 0.2, cy - s * 0.05}},
          darker(body, 0.2));
  dot(cx + s * 0.28, cy - s * 0.1, s * 0.07, kInk);
}

void Pen::fish(double cx, double cy, double s, Rgb body, bool facingRight) {
  save();
  translate(cx, cy);
  // Mirrors about the fish's own centre, since the origin was moved there first.
  if (!facingRight) scale(-1, 1);
  polygon({{-s * 0.4, 0}, {-s * 0.8, -s * 0.3}, {-s * 0.8, s * 0.3}}, darker(body, 0.15));
  ellipse(0, 0, s * 0.5, s * 0.32, body);
  stroke({{-s * 0.05, -s * 0.28}, {-s * 0.05, s * 0.28}}, std::max(0.8, s * 0.05), darker(body, 0.25));
  // Spacing 0 puts both eyes on one spot, giving a single eye from the side.
  eyes(s * 0.25, -s * 0.06, 0, s * 0.1);
  restore();
}

void Pen::butterfly(double cx, double cy, double s, Rgb wings, double open) {
  for (int side : {-1, 1}) {
    // open narrows the wings and draws them towards the body. The added 0.5 keeps the radius above
    // zero when open is 0, which ellipse() needs.
    ellipse(cx + side * s * 0.3 * open, cy - s * 0.2, s * 0.32 * open + 0.5, s * 0.35, wings);
    ellipse(cx + side * s * 0.25 * open, cy + s * 0.25, s * 0.22 * open + 0.5, s * 0.25, lighter(wings, 0.3));
  }
  ellipse(cx, cy, s * 0.08, s * 0.45, kInk);
  stroke({{cx, cy - s * 0.4}, {cx - s * 0.15, cy - s * 0.65}}, 0.8, kInk);
  stroke({{cx, cy - s * 0.4}, {cx + s * 0.15, cy - s * 0.65}}, 0.8, kInk);
}

void Pen::balloon(double cx, double cy, double r, Rgb c, double stringLength) {
  // The string goes first, then the knot, so the balloon covers where they meet.
  stroke({{cx, cy + r * 1.15}, {cx - r * 0.2, cy + r * 1.15 + stringLength * 0.5}, {cx + r * 0.1, cy + r * 1.15 + stringLength}},
         0.8, kInk);
  polygon({{cx - r * 0.15, cy + r * 1.2}, {cx + r * 0.15, cy + r * 1.2}, {cx, cy + r * 1.0}}, c);
  ellipse(cx, cy, r, r * 1.15, c);
  double o = outline;
  outline = 0;
  ellipse(cx - r * 0.35, cy - r * 0.4, r * 0.18, r * 0.3, lighter(c, 0.5));
  outline = o;
}

void Pen::child(double cx, double groundY, double s, Rgb shirt, Rgb hair, bool girl) {
  // s is the child's height.
  double headR = s * 0.14;
  // Puts the top of the head s above the ground: at s = 100 the radius is 14 and the centre is 86
  // up.
  double headY = groundY - s + headR;
  line(cx - s * 0.07, groundY - s * 0.35, cx - s * 0.08, groundY - s * 0.02, s * 0.07, rgb(0x3b5bdb));
  line(cx + s * 0.07, groundY - s * 0.35, cx + s * 0.08, groundY - s * 0.02, s * 0.07, rgb(0x3b5bdb));
  line(cx - s * 0.15, groundY - s * 0.62, cx - s * 0.28, groundY - s * 0.42, s * 0.06, kSkin);
  line(cx + s * 0.15, groundY - s * 0.62, cx + s * 0.28, groundY - s * 0.42, s * 0.06, kSkin);
  if (girl)
    polygon({{cx - s * 0.13, groundY - s * 0.7}, {cx + s * 0.13, groundY - s * 0.7}, {cx + s * 0.22, groundY - s * 0.3},
             {cx - s * 0.22, groundY - s * 0.3}},
            shirt);
  else
    roundRect(cx - s * 0.16, groundY - s * 0.72, s * 0.32, s * 0.4, s * 0.06, shirt);
  if (girl) {
    circle(cx - headR * 1.05, headY + headR * 0.2, headR * 0.45, hair);
    circle(cx + headR * 1.05, headY + headR * 0.2, headR * 0.45, hair);
  }
  circle(cx, headY, headR, kSkin);
  double o = outline;
  outline = 0;
  wedge(cx, headY - headR * 0.05, headR * 1.05, 180, 360, hair);
  outline = o;
  // Comes after the hair, whose lower edge would otherwise cover the tops of the eyes.
  face(cx, headY + headR * 0.15, headR * 0.8, 1);
}

}  // namespace assetgen
