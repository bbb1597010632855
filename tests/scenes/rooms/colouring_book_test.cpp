// The colouring book: regions coloured through their touch shapes (turned
// ellipses tested as ellipses), the crayons, next picture, clear and back.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "layout/colouring_book_layout.h"
#include "scenes/scene_test_util.h"

namespace cb::test {
namespace {

using layout::BookPicture;
using layout::kBookPictures;
using layout::Region;
using layout::TouchShape;

// Whether p lies in a shape grown (k > 1) or shrunk (k < 1) about its centre.
bool inside(const Region& r, const TouchShape& s, Vec2 p, double k) {
  double a = s.rotation * M_PI / 180;
  double x = p.x - (r.cx + s.dx), y = p.y - (r.cy + s.dy);
  double lx = x * std::cos(a) + y * std::sin(a), ly = -x * std::sin(a) + y * std::cos(a);
  if (s.ellipse) {
    double rx = s.a * k, ry = s.a * s.scale * k;
    return (lx * lx) / (rx * rx) + (ly * ly) / (ry * ry) <= 1;
  }
  return std::abs(lx) <= s.a / 2 * k && std::abs(ly) <= s.b / 2 * k;
}

// The region whose shape takes a touch at p (the highest-numbered one), or
// nothing; nullopt too when p lies too near an edge to be sure.
std::optional<int> owner(const BookPicture& pic, Vec2 p, bool& sure) {
  sure = true;
  for (int i = pic.regions; i >= 1; --i) {
    const Region& r = pic.region[i - 1];
    for (int s = 0; s < r.shapes; ++s) {
      bool in = inside(r, r.shape[s], p, 0.97), near = inside(r, r.shape[s], p, 1.03);
      if (in) return i;
      if (near) {
        sure = false;
        return std::nullopt;
      }
    }
  }
  return std::nullopt;
}

class ColouringBookTest : public ::testing::Test {
 protected:
  void SetUp() override { h.gotoScene("scenes.colouringbook"); }
  Ref<Image> region(int i) { return h.find("region " + std::to_string(i)).as<Image>(); }
  bool white(int i) {
    auto t = region(i)->tint;
    return t.r == 255 && t.g == 255 && t.b == 255;
  }
  void tapCentreOf(const std::string& name) {
    Vec2 c = centreOf(h.find(name));
    h.tap(c.x, c.y);
  }
  void showPicture(int n) {
    while (currentName() != kBookPictures[n - 1].name) tapCentreOf("next picture");
  }
  std::string currentName() {
    for (const auto& p : kBookPictures) {
      auto r1 = region(1);
      if (r1 && r1->width() == p.region[0].w && r1->height() == p.region[0].h && r1->x == p.region[0].cx) return p.name;
    }
    return "";
  }
  Harness h;
};

TEST_F(ColouringBookTest, AFreshVisitStartsWithAWhiteFrogAndCrayon11) {
  EXPECT_EQ(currentName(), "frog");
  for (int i = 1; i <= 8; ++i) EXPECT_TRUE(white(i)) << i;
  auto swatch = h.find("swatch").as<Rect>();
  EXPECT_EQ(swatch->fill.r, 55);
  EXPECT_EQ(swatch->fill.g, 191);
  EXPECT_EQ(swatch->fill.b, 239);
  auto b = h.find("region 1")->stageBounds();
  EXPECT_NEAR(b.xMin, 240 - 121, 1e-6);
  EXPECT_NEAR(b.yMax, 220 + 41, 1e-6);
  EXPECT_NE(h.find("next picture image").as<Image>()->texture(), h.find("preview").as<Image>()->texture());
  EXPECT_NEAR(centreOf(h.find("preview")).x, 60, 1e-6);
}

// Every colourable region of every picture takes a touch somewhere inside
// one of its shapes; the regions without shapes never change.
TEST_F(ColouringBookTest, EveryRegionOfEveryPictureCanBeColoured) {
  int crayon = 1;
  for (int n = 1; n <= 6; ++n) {
    showPicture(n);
    const BookPicture& pic = kBookPictures[n - 1];
    for (int i = 1; i <= pic.regions; ++i) {
      const Region& r = pic.region[i - 1];
      if (r.shapes == 0) continue;
      // Pick a crayon, then look for a point this region surely owns.
      crayon = crayon % 24 + 1;
      h.tap(167 + 13 * (crayon - 1) + 6.5, 300);
      Color want = h.find("swatch").as<Rect>()->fill;
      std::optional<Vec2> spot;
      for (int s = 0; s < r.shapes && !spot; ++s)
        for (double fy = -0.4; fy <= 0.41 && !spot; fy += 0.1)
          for (double fx = -0.4; fx <= 0.41 && !spot; fx += 0.1) {
            const TouchShape& sh = r.shape[s];
            double w = sh.ellipse ? 2 * sh.a : sh.a, hgt = sh.ellipse ? 2 * sh.a * sh.scale : sh.b;
            double a = sh.rotation * M_PI / 180, lx = fx * w, ly = fy * hgt;
            Vec2 p{r.cx + sh.dx + lx * std::cos(a) - ly * std::sin(a), r.cy + sh.dy + lx * std::sin(a) + ly * std::cos(a)};
            bool sure;
            if (owner(pic, p, sure) == i && sure) spot = p;
          }
      ASSERT_TRUE(spot) << pic.name << " region " << i << " has no point of its own";
      h.tap(spot->x, spot->y);
      auto t = region(i)->tint;
      EXPECT_TRUE(t.r == want.r && t.g == want.g && t.b == want.b) << pic.name << " region " << i;
    }
    // The regions without shapes stayed as drawn.
    for (int i = 1; i <= pic.regions; ++i)
      if (pic.region[i - 1].shapes == 0) {
        EXPECT_TRUE(white(i)) << pic.name << " region " << i;
      }
  }
}

// Points inside a turned ellipse's bounding box but outside the ellipse
// colour only what really lies there.
TEST_F(ColouringBookTest, TurnedEllipsesTakeTouchesOnlyInsideTheirOutline) {
  int checked = 0;
  for (int n = 1; n <= 6; ++n) {
    showPicture(n);
    const BookPicture& pic = kBookPictures[n - 1];
    for (int i = 1; i <= pic.regions; ++i) {
      const Region& r = pic.region[i - 1];
      for (int s = 0; s < r.shapes; ++s) {
        const TouchShape& sh = r.shape[s];
        if (!sh.ellipse) continue;
        double a = sh.rotation * M_PI / 180, rx = sh.a, ry = sh.a * sh.scale;
        double hw = std::sqrt(std::pow(rx * std::cos(a), 2) + std::pow(ry * std::sin(a), 2));
        double hh = std::sqrt(std::pow(rx * std::sin(a), 2) + std::pow(ry * std::cos(a), 2));
        for (Vec2 corner : {Vec2{-0.85, -0.85}, Vec2{0.85, -0.85}, Vec2{-0.85, 0.85}, Vec2{0.85, 0.85}}) {
          Vec2 p{r.cx + sh.dx + corner.x * hw, r.cy + sh.dy + corner.y * hh};
          bool sure;
          auto who = owner(pic, p, sure);
          if (!sure || who == i) continue;
          // Clear, then touch: the ellipse's region stays white.
          tapCentreOf("clear");
          h.tap(p.x, p.y);
          EXPECT_TRUE(white(i)) << pic.name << " region " << i << " at " << p.x << ", " << p.y;
          if (who) {
            EXPECT_FALSE(white(*who)) << pic.name << " region " << *who;
          }
          ++checked;
        }
      }
    }
  }
  EXPECT_GT(checked, 40);
}

TEST_F(ColouringBookTest, TheHigherRegionWinsWhereShapesOverlap) {
  // The middle of the frog's face (region 8, no shapes) colours its head.
  h.tap(240, 80);
  EXPECT_FALSE(white(7));
  EXPECT_TRUE(white(8));
  // The xylophone's beater, made last, lies over every bar it crosses.
  showPicture(6);
  h.tap(258, 131);  // the middle of bar 6, under the beater
  EXPECT_FALSE(white(11));
  EXPECT_TRUE(white(6));
  h.tap(258, 140);  // bar 6 below the beater
  EXPECT_FALSE(white(6));
}

TEST_F(ColouringBookTest, OnlyTheShapeWhereATouchEndsIsColoured) {
  // Begins on the head, ends on the empty page: nothing.
  h.touch(TouchPhase::Began, 240, 60);
  h.touch(TouchPhase::Moved, 420, 200);
  h.touch(TouchPhase::Ended, 420, 200);
  for (int i = 1; i <= 8; ++i) EXPECT_TRUE(white(i)) << i;
  // Begins on the page, ends on the tummy: the tummy.
  h.touch(TouchPhase::Began, 420, 200);
  h.touch(TouchPhase::Moved, 240, 170);
  h.touch(TouchPhase::Ended, 240, 170);
  EXPECT_FALSE(white(4));
  EXPECT_TRUE(white(7));
}

// Quiet answers: a crayon picked up ticks, a region coloured swishes; a
// touch that colours nothing stays silent.
TEST_F(ColouringBookTest, ACrayonTicksAndAColouredRegionSwishes) {
  h.advance(400);
  tapCentreOf("strip 3");
  EXPECT_EQ(playsOf(h, "generic/crayon_tick.mp3"), 1);
  h.touch(TouchPhase::Began, 420, 200);
  h.touch(TouchPhase::Ended, 420, 200);
  EXPECT_EQ(playsOf(h, "colouringbook/fill.mp3"), 0);
  h.touch(TouchPhase::Began, 240, 170);
  h.touch(TouchPhase::Ended, 240, 170);
  EXPECT_FALSE(white(4));
  EXPECT_EQ(playsOf(h, "colouringbook/fill.mp3"), 1);
  EXPECT_EQ(h.backend().missingFiles(), std::vector<std::string>{});
}

TEST_F(ColouringBookTest, NextPictureClearAndBack) {
  h.tap(167 + 13 * 23 + 6, 300);  // crayon 24
  h.tap(240, 60);
  EXPECT_EQ(region(7)->tint.r, 227);
  tapCentreOf("clear");
  for (int i = 1; i <= 8; ++i) EXPECT_TRUE(white(i)) << i;
  EXPECT_EQ(h.find("swatch").as<Rect>()->fill.r, 227);
  EXPECT_EQ(currentName(), "frog");

  const char* order[] = {"butterfly", "giraffe", "bee", "umbrella", "xylo", "frog"};
  auto frogPreview = h.find("preview").as<Image>()->texture();
  for (const char* name : order) {
    auto onButton = h.find("next picture image").as<Image>()->texture();
    tapCentreOf("next picture");
    EXPECT_EQ(currentName(), name);
    EXPECT_EQ(h.find("preview").as<Image>()->texture(), onButton) << name;
    if (std::string(name) == "xylo") {
      EXPECT_EQ(h.find("next picture image").as<Image>()->texture(), frogPreview);
    }
  }
  // Back at the frog, uncoloured, the crayon kept.
  for (int i = 1; i <= 8; ++i) EXPECT_TRUE(white(i)) << i;
  EXPECT_EQ(h.find("swatch").as<Rect>()->fill.r, 227);

  tapCentreOf("back");
  EXPECT_TRUE(h.waitForScene("classroom"));
  EXPECT_EQ(h.engine().stage().staleRefUses(), 0);
  // A new visit starts afresh.
  h.gotoScene("scenes.colouringbook");
  EXPECT_EQ(currentName(), "frog");
  EXPECT_EQ(h.find("swatch").as<Rect>()->fill.r, 55);
}

}  // namespace
}  // namespace cb::test
