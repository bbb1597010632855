// The picture room: a sunny meadow with a white fence whose top rail the
// balloon strings are tied to, and ten balloons in bright colours.
#include "layout/picture_layout.h"
#include "registry.h"

namespace assetgen {
namespace {

using namespace cb::layout;

void meadow(Pen& pen) {
  pen.gradientRect(0, 0, 480, 230, rgb(0x4dabf7), rgb(0xd0ebff));
  pen.outline = 2;
  pen.sun(420, 50, 26);
  pen.cloud(110, 48, 62);
  pen.cloud(290, 30, 48);
  pen.hills(215, rgb(0x8ce99a), rgb(0xb2f2bb));
  pen.fillRect(0, 240, 480, 80, rgb(0x51cf66));
  pen.tree(30, 250, 120);
  pen.tree(455, 252, 100, rgb(0x37b24d));
  // The fence: posts and two rails, the top rail where the strings end.
  const double rail = kBalloonStringBottom;
  pen.outline = 2;
  for (double x = 40; x <= 440; x += 40) pen.roundRect(x - 4, rail - 10, 8, 52, 2, kWhite);
  pen.rect(30, rail - 3, 420, 7, kWhite);
  pen.rect(30, rail + 20, 420, 7, kWhite);
  pen.outline = 1.2;
  for (double x = 60; x < 440; x += 90) pen.flower(x, 304, 6, rgb(x > 200 ? 0xf783ac : 0xffd43b));
  pen.grassTufts(0, 480, 318);
}

constexpr Rgb kBalloonColours[10] = {rgb(0xff6b6b), rgb(0xffd43b), rgb(0x4dabf7), rgb(0x69db7c), rgb(0xcc5de8),
                                     rgb(0xff922b), rgb(0xf783ac), rgb(0x22b8cf), rgb(0xe03131), rgb(0x9775fa)};

// Each balloon's middle is its frame's centre; its knot points down to where
// the scene's string hangs from.
void balloon(Pen& pen, int frame) {
  const auto& s = kBalloonSheet;
  pen.outline = 2;
  pen.balloon(s.frameWidth / 2.0, s.frameHeight / 2.0 - 4, 22, kBalloonColours[frame - 1], 0);
}

void addPicturePictures(Registry& r) {
  r.add(kPictureBackground.path, 480, 320, meadow);
  r.addSheet(kBalloonSheet, balloon);
}

}  // namespace

static const PictureSource kSource("rooms/picture", addPicturePictures);

}  // namespace assetgen
