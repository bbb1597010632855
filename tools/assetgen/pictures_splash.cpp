// The splash picture (school, children, the app's name) and the company line.
#include "layout/splash_layout.h"
#include "registry.h"

namespace assetgen {
namespace {

using namespace cb::layout;

void school(Pen& pen, double x, double groundY) {
  pen.outline = 2.5;
  pen.rect(x, groundY - 92, 130, 92, rgb(0xff8787));
  pen.polygon({{x - 10, groundY - 90}, {x + 65, groundY - 140}, {x + 140, groundY - 90}}, rgb(0xc92a2a));
  // Bell tower.
  pen.rect(x + 50, groundY - 160, 30, 30, rgb(0xffe066));
  pen.polygon({{x + 44, groundY - 158}, {x + 65, groundY - 180}, {x + 86, groundY - 158}}, rgb(0xc92a2a));
  pen.circle(x + 65, groundY - 144, 6, rgb(0xfab005));
  for (int i = 0; i < 3; ++i) pen.rect(x + 12 + i * 40, groundY - 78, 26, 22, rgb(0xa5d8ff));
  pen.rect(x + 50, groundY - 44, 30, 44, rgb(0x1c7ed6));
  pen.rect(x + 12, groundY - 44, 26, 22, rgb(0xa5d8ff));
  pen.rect(x + 92, groundY - 44, 26, 22, rgb(0xa5d8ff));
}

void splash(Pen& pen) {
  pen.gradientRect(0, 0, 480, 230, rgb(0x4dabf7), rgb(0xc5f0ff));
  pen.outline = 2;
  pen.sun(420, 48, 20);
  pen.cloud(70, 40, 60);
  pen.cloud(330, 30, 44);
  pen.hills(226, rgb(0x69db7c), rgb(0x8ce99a));
  pen.fillRect(0, 250, 480, 70, rgb(0x51cf66));
  school(pen, 320, 250);
  pen.tree(40, 250, 110);
  pen.tree(92, 252, 80, rgb(0x37b24d));
  // A path from the school door to the front, under the play button.
  pen.outline = 0;
  pen.polygon({{370, 250}, {400, 250}, {300, 320}, {200, 320}}, rgb(0xffe8cc));
  pen.grassTufts(10, 180, 300);
  // The name board: a blackboard on two posts.
  pen.outline = 2.5;
  pen.rect(124, 118, 8, 50, rgb(0x8b4513));
  pen.rect(328, 118, 8, 50, rgb(0x8b4513));
  pen.rect(100, 34, 260, 96, rgb(0xb5651d));
  pen.rect(110, 44, 240, 76, rgb(0x2b8a3e));
  pen.text("Chalkboard", Font::PrintBold, 42, 230, 80, kWhite, 0);
  pen.outline = 0;
  pen.stroke({{138, 108}, {322, 108}}, 2, rgb(0xfff3bf));
  // Children waving on the grass, clear of the play button and the company line.
  pen.outline = 1.8;
  pen.child(120, 296, 70, rgb(0xfab005), rgb(0x5c3d2e), true);
  pen.child(168, 300, 64, rgb(0x4c6ef5), rgb(0x212529), false);
  pen.child(290, 290, 62, rgb(0xe64980), rgb(0xf08c00), true);
  pen.outline = 1.5;
  pen.balloon(60, 180, 12, rgb(0xff6b6b), 40);
  pen.balloon(444, 150, 11, rgb(0x845ef7), 36);
}

}  // namespace

void addSplashPictures(Registry& r) {
  auto& pic = r.add(kSplashPicture.path, 480, 320, splash);
  pic.debugAreas = {kSplashPlayButton.area(), kCompanyInfo.area()};
  r.add(kCompanyInfo.path, int(kCompanyInfo.w), int(kCompanyInfo.h), [](Pen& pen) {
    pen.text("Chalkboard Studio - made for little learners", Font::Arial, 9, 90, 6, kWhite, 1.2, rgb(0x2b5f2b));
  });
}

}  // namespace assetgen
