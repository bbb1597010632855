// Letter w: a wigwam with its door open and 19 laughing children.
#include "layout/letter_w_layout.h"
#include "registry.h"

namespace assetgen {
namespace {

using namespace cb::layout;

void wigwam(Pen& p) {
  // Local units: the picture's top-left is the wigwam's; the door lies
  // where the children come out.
  const double doorX = kWigwamDoorX - (kWigwam.cx - kWigwam.w / 2);
  const double doorY = kWigwamDoorY - (kWigwam.cy - kWigwam.h / 2);
  p.outline = 2.5;
  // Poles crossing at the top.
  p.line(70, 4, 92, 40, 4, rgb(0x8b5a2b));
  p.line(99, 4, 77, 40, 4, rgb(0x8b5a2b));
  p.polygon({{84.5, 26}, {165, 190}, {4, 190}}, rgb(0xf4a261));
  p.outline = 0;
  // Painted bands and zigzags.
  p.polygon({{57, 110}, {112, 110}, {122, 130}, {47, 130}}, rgb(0xe76f51));
  for (double x = 30; x < 140; x += 16) p.polygon({{x, 160}, {x + 8, 148}, {x + 16, 160}}, rgb(0x2a9d8f));
  p.circle(84.5, 78, 8, rgb(0xffd166));
  p.outline = 2.5;
  // The door flap, open, with the dark inside.
  p.polygon({{doorX, doorY - 44}, {doorX + 26, 190}, {doorX - 26, 190}}, rgb(0x3d2b1f));
  p.polygon({{doorX, doorY - 44}, {doorX + 36, 190}, {doorX + 22, 190}}, rgb(0xe9c46a));
}

struct Kid {
  unsigned shirt, hair;
  bool girl;
};
constexpr Kid kKids[kKidFrames] = {
    {0xff6b6b, 0x5c3d2e, false}, {0x4dabf7, 0xf4d35e, true},  {0x51cf66, 0x2b2118, false}, {0xcc5de8, 0x8d4925, true},
    {0xffa94d, 0x2b2118, true},  {0x339af0, 0xa0522d, false}, {0xf783ac, 0xf4d35e, true},  {0x20c997, 0x5c3d2e, false},
    {0xfcc419, 0x2b2118, false}, {0x845ef7, 0xc2692a, true},  {0xe03131, 0x8d4925, true},  {0x94d82d, 0xf4d35e, false},
    {0x22b8cf, 0x2b2118, true},  {0xff922b, 0x5c3d2e, false}, {0xbe4bdb, 0x2b2118, false}, {0x38d9a9, 0xc2692a, true},
    {0xfa5252, 0xf4d35e, false}, {0x5c7cfa, 0x8d4925, true},  {0xfab005, 0x5c3d2e, true},
};

void kid(Pen& p, int frame) {
  const Kid& k = kKids[frame - 1];
  p.outline = 2;
  p.child(kKidWidth / 2.0, kKidHeight - 3, 118, rgb(k.shirt), rgb(k.hair), k.girl);
}

void addWigwamPictures(Registry& r) {
  r.add(kWigwam.path, int(kWigwam.w), int(kWigwam.h), wigwam);
  r.add(kKidsSheet, kKidsSheetSize, kKidsSheetSize, [](Pen& p) {
    const int columns = kKidsSheetSize / kKidWidth;
    for (int f = 1; f <= kKidFrames; ++f) {
      p.save();
      p.translate((f - 1) % columns * kKidWidth, (f - 1) / columns * kKidHeight);
      p.clip(0, 0, kKidWidth, kKidHeight);
      kid(p, f);
      p.restore();
    }
  });
}

}  // namespace

static const PictureSource kSource("letters/w", addWigwamPictures);

}  // namespace assetgen
