// Letter h: a friendly white ghost and the two masks it slides through,
// soft-edged so the ghost seems to come out of the dark and melt back in.
#include <cairo.h>

#include "layout/letter_h_layout.h"
#include "registry.h"

namespace assetgen {
namespace {

using namespace cb::layout;

void ghost(Pen& pen) {
  const Rgb sheet = rgb(0xf8f9fa);
  pen.outline = 2.5;
  // Round head, body widening to a wavy hem, little arms out.
  pen.blob({{20, 30}, {34, 8}, {50, 4}, {66, 8}, {80, 30}, {84, 60}, {92, 84}, {80, 92}, {68, 84}, {56, 94},
            {44, 84}, {32, 94}, {20, 84}, {8, 86}, {16, 60}},
           sheet);
  pen.outline = 2;
  pen.ellipse(14, 52, 8, 5, sheet);
  pen.ellipse(86, 48, 8, 5, sheet);
  pen.outline = 0;
  pen.ellipse(38, 36, 6, 8, kInk);
  pen.ellipse(62, 36, 6, 8, kInk);
  pen.dot(40, 33, 2, kWhite);
  pen.dot(64, 33, 2, kWhite);
  pen.ellipse(50, 58, 7, 9, kInk);
  pen.ellipse(28, 50, 5, 3, rgb(0xffc9c9));
  pen.ellipse(72, 50, 5, 3, rgb(0xffc9c9));
}

// White whose alpha ramps along x from `clearX` (0) to `opaqueX` (1), in the
// picture's units; reversed when clearX > opaqueX.
void alphaRamp(Pen& pen, double w, double h, double clearX, double opaqueX) {
  cairo_t* cr = pen.cr();
  cairo_pattern_t* ramp = cairo_pattern_create_linear(clearX, 0, opaqueX, 0);
  cairo_pattern_add_color_stop_rgba(ramp, 0, 1, 1, 1, 0);
  cairo_pattern_add_color_stop_rgba(ramp, 1, 1, 1, 1, 1);
  cairo_rectangle(cr, 0, 0, w, h);
  cairo_set_source(cr, ramp);
  cairo_fill(cr);
  cairo_pattern_destroy(ramp);
}

void addHalloweenPictures(Registry& r) {
  r.add(kGhostPicture, int(kGhostSize), int(kGhostSize), ghost);
  r.add(kGhostMaskAppear, int(kGhostMaskAppearW), int(kGhostMaskAppearH), [](Pen& pen) {
    double mid = kGhostMaskAppearW / 2;
    alphaRamp(pen, kGhostMaskAppearW, kGhostMaskAppearH, mid + kGhostAppearClear, mid + kGhostAppearOpaque);
  });
  r.add(kGhostMaskVanish, int(kGhostMaskVanishW), int(kGhostMaskVanishH), [](Pen& pen) {
    double mid = kGhostMaskVanishW / 2;
    alphaRamp(pen, kGhostMaskVanishW, kGhostMaskVanishH, kGhostMaskVanishW, mid + kGhostVanishOpaque);
  });
}

}  // namespace

static const PictureSource kSource("letters/h", addHalloweenPictures);

}  // namespace assetgen
