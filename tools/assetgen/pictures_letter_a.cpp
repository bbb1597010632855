// Letter a: one airliner seen from the side and from the front, drawn once
// in panorama units and rendered twice: large over three panels each, and
// at one eighth on the small strip the viewfinders slide over.
#include "layout/letter_a_layout.h"
#include "registry.h"

namespace assetgen {
namespace {

using namespace cb::layout;

constexpr Rgb kBody = rgb(0xf8f9fa);
constexpr Rgb kTail = rgb(0xe03131);
constexpr Rgb kStripe = rgb(0x1c7ed6);
constexpr Rgb kGlass = rgb(0x74c0fc);
constexpr Rgb kMetal = rgb(0xadb5bd);
constexpr Rgb kDark = rgb(0x495057);

// One sky over the whole panorama, from the top of the backdrop to its
// bottom, so the panels and the backdrop behind them meet without a seam.
void sky(Pen& p, double x0, double x1) {
  const auto& s = kAircraftSky;
  p.gradientRect(x0, s.y, x1 - x0, s.h, rgb(0x4dabf7), rgb(0xe7f5ff));
}

// The backdrop: the sky alone, drawn small and stretched over the panorama.
void backdrop(Pen& p) {
  const auto& s = kAircraftSky;
  p.scale(kAircraftSkyFileWidth / s.w, kAircraftSkyFileHeight / s.h);
  p.translate(-s.x, -s.y);
  sky(p, s.x, s.x + s.w);
}

// Every cloud lies wholly on the panels (y -104 to 296), never cut by
// their edge against the bare sky behind.
void clouds(Pen& p) {
  p.cloud(240, -34, 150);
  p.cloud(780, -40, 120);
  p.cloud(1180, 250, 140);
  p.cloud(560, 262, 110);
}

void wheel(Pen& p, double x, double top, double r) {
  p.line(x, top, x, top + 50, 10, kMetal);
  p.circle(x, top + 52, r, rgb(0x343a40));
  p.circle(x, top + 52, r * 0.4, kMetal);
}

// Side view, nose to the right, spanning x 170 to 1240.
void profile(Pen& p, double ink) {
  p.outline = ink;
  wheel(p, 460, 160, 22);
  wheel(p, 1060, 160, 22);
  p.polygon({{190, 100}, {250, -70}, {330, -70}, {380, 80}}, kTail);
  p.blob({{172, 96}, {320, 62}, {1100, 60}, {1195, 76}, {1242, 120}, {1212, 160}, {1100, 174}, {320, 174}, {205, 150}},
         kBody);
  p.ellipse(270, 128, 95, 16, rgb(0xdee2e6));
  p.outline = 0;
  p.fillRect(330, 134, 840, 12, kStripe);
  for (double x = 400; x <= 1040; x += 40) p.dot(x, 100, 10, kGlass);
  p.outline = ink;
  p.polygon({{1150, 84}, {1196, 86}, {1220, 108}, {1160, 108}}, kGlass);
  p.roundRect(1086, 82, 32, 70, 8, rgb(0xe9ecef));
  p.blob({{500, 148}, {780, 144}, {860, 170}, {540, 178}}, kMetal);
  p.roundRect(600, 172, 170, 56, 28, rgb(0xced4da));
  p.ellipse(762, 200, 12, 26, kDark);
}

// Front view, centred on x 660, wings from 130 to 1190.
void front(Pen& p, double ink) {
  p.outline = ink;
  for (double x : {560.0, 640.0, 680.0, 760.0}) wheel(p, x, 160, 15);
  p.polygon({{646, 20}, {654, -90}, {666, -90}, {674, 20}}, kTail);
  p.roundRect(500, -8, 320, 16, 8, rgb(0xdee2e6));
  p.polygon({{130, 140}, {600, 100}, {720, 100}, {1190, 140}, {1190, 158}, {720, 150}, {600, 150}, {130, 158}}, kMetal);
  for (double x : {420.0, 900.0}) {
    p.circle(x, 170, 46, rgb(0xced4da));
    p.circle(x, 170, 33, kDark);
    p.circle(x, 170, 8, kMetal);
  }
  p.circle(660, 100, 104, kBody);
  p.outline = 0;
  p.fillRect(566, 120, 188, 12, kStripe);
  p.outline = ink;
  p.polygon({{590, 62}, {650, 54}, {650, 84}, {596, 90}}, kGlass);
  p.polygon({{730, 62}, {670, 54}, {670, 84}, {724, 90}}, kGlass);
  p.circle(660, 150, 24, rgb(0xe9ecef));
}

// Panel n (0 to 2) of a view: its 400 by 400 slice of the panorama.
void panel(Pen& p, int n, void (*plane)(Pen&, double)) {
  p.translate(-(kAircraftPanelX[n] - kAircraftPanelSize / 2), -(kAircraftPanelY - kAircraftPanelSize / 2));
  sky(p, 0, 1400);
  p.outline = 3;
  clouds(p);
  plane(p, 4);
}

// Each view at one eighth, placed where its finder frames it.
void strip(Pen& p) {
  const auto& s = kAircraftStrip;
  double left = s.cx - s.w / 2, top = s.cy - s.h / 2;
  p.outline = 1.5;
  p.roundRect(1, 1, s.w - 2, s.h - 2, 6, rgb(0xd0ebff));
  for (int v = 0; v < 2; ++v) {
    p.save();
    p.translate(kFinders[v].startX - left, kStripOriginY - top);
    p.scale(kStripScale, kStripScale);
    (v == 0 ? profile : front)(p, 10);
    p.restore();
  }
}

void addAircraftPictures(Registry& r) {
  const auto& s = kAircraftStrip;
  r.add(s.path, int(s.w), int(s.h), strip);
  r.add(kAircraftSky.path, kAircraftSkyFileWidth, kAircraftSkyFileHeight, backdrop);
  const int size = int(kAircraftPanelSize);
  for (int n = 0; n < 3; ++n) {
    r.add(kAircraftViews[0][n], size, size, [n](Pen& p) { panel(p, n, profile); });
    r.add(kAircraftViews[1][n], size, size, [n](Pen& p) { panel(p, n, front); });
  }
}

static const PictureSource kSource("letters/a", addAircraftPictures);

}  // namespace
}  // namespace assetgen
