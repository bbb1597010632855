// Letter n: the moon and the sun that circle the sky.
#include <cmath>

#include "registry.h"

namespace assetgen {
namespace {

void addNightPictures(Registry& r) {
  // A crescent moon, 28 by 40, with a sleepy eye.
  r.add("images/letters/n/moon.png", 28, 40, [](Pen& pen) {
    pen.outline = 2;
    pen.save();
    cairo_t* cr = pen.cr();
    cairo_new_path(cr);
    cairo_arc(cr, 14, 20, 17.5, 0, 2 * M_PI);
    // Without a new sub-path, cairo would join the end of the first arc to the start of the second
    // with a straight line.
    cairo_new_sub_path(cr);
    cairo_arc(cr, 22, 16, 15, 0, 2 * M_PI);
    // Even-odd keeps what lies inside exactly one circle: the crescent, and a sliver of the second
    // circle that the moon's disc never reaches.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_clip(cr);
    pen.circle(14, 20, 17.5, rgb(0xfff3bf));
    pen.restore();
    pen.outline = 0;
    pen.stroke({{5, 17}, {8, 19}, {11, 17}}, 1.4, kInk);
    pen.dot(8, 26, 2.2, rgb(0xffc9c9));
  });
  r.add("images/letters/n/sun.png", 40, 40, [](Pen& pen) {
    pen.outline = 1.5;
    // Twelve rays, 30 degrees apart, reach radius 19 in a picture whose half-width is 20.
    for (int i = 0; i < 12; ++i) {
      double a = i * 30 * M_PI / 180;
      pen.polygon({{20 + std::cos(a - 0.18) * 12, 20 + std::sin(a - 0.18) * 12}, {20 + std::cos(a) * 19, 20 + std::sin(a) * 19},
                   {20 + std::cos(a + 0.18) * 12, 20 + std::sin(a + 0.18) * 12}},
                  rgb(0xff922b));
    }
    pen.outline = 2;
    // Drawn after the rays to cover their inner edges, whose corners lie on this same radius of
    // 12.
    pen.circle(20, 20, 12, rgb(0xffd43b));
    pen.face(20, 20.5, 10, 1);
  });
}

static const PictureSource kSource("letters/n", addNightPictures);

}  // namespace
}  // namespace assetgen
