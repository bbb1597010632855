// Every letter and number scene as a child first sees it, in a real window
// under Xvfb: at 500 ms the glyph and the caption stand out at least 3:1
// from what lies around them, and no caption ink touches the stage's edge.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>

#include "assets/png_pixels.h"
#include "scenes/common/legibility.h"
#include "scenes/scene_test_util.h"

namespace cb::test {
namespace {

namespace fs = std::filesystem;

constexpr int kWidth = 960, kHeight = 640;  // 2 pixels a unit
constexpr double kPx = 2;
constexpr double kLeast = 3;

struct Box {
  double x0, y0, x1, y1;
};

struct Expect {
  std::vector<Box> glyphs;
  Box caption{0, 0, -1, -1};
  Color captionColor{};
};

Color pixel(const Rgba& img, int x, int y) {
  return {std::uint8_t(img.at(x, y, 0)), std::uint8_t(img.at(x, y, 1)), std::uint8_t(img.at(x, y, 2)), 255};
}

int distance(Color a, Color b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); }

// The ink's contrast with what lies 2 to 4 pixels off it: the median of
// those pixels' ratios. 0 when no ink of that colour is in the box.
double contrastAround(const Rgba& img, Box box, Color ink, int tolerance) {
  int x0 = std::max(0, int(box.x0 * kPx) - 8), x1 = std::min(img.width - 1, int(box.x1 * kPx) + 8);
  int y0 = std::max(0, int(box.y0 * kPx) - 8), y1 = std::min(img.height - 1, int(box.y1 * kPx) + 8);
  auto isInk = [&](int x, int y) { return distance(pixel(img, x, y), ink) <= tolerance; };
  std::vector<double> ratios;
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      if (!isInk(x, y)) continue;
      for (auto [dx, dy] : {std::pair{4, 0}, {-4, 0}, {0, 4}, {0, -4}}) {
        int nx = x + dx, ny = y + dy;
        if (nx < 0 || ny < 0 || nx >= img.width || ny >= img.height || isInk(nx, ny)) continue;
        // Only where the ink ends: the pixel between is not ink either.
        if (isInk(x + dx / 2, y + dy / 2)) continue;
        ratios.push_back(scenes::contrastRatio(ink, pixel(img, nx, ny)));
      }
    }
  if (ratios.empty()) return 0;
  std::nth_element(ratios.begin(), ratios.begin() + ratios.size() / 2, ratios.end());
  return ratios[ratios.size() / 2];
}

Box boundsOf(const Ref<DisplayObject>& o) {
  auto b = o->stageBounds();
  return {b.xMin, b.yMin, b.xMax, b.yMax};
}

std::vector<std::string> sceneIds() {
  std::vector<std::string> ids;
  for (char c = 'a'; c <= 'z'; ++c) ids.push_back(std::string("scenes.letters.") + c);
  for (char d = '0'; d <= '9'; ++d) ids.push_back(std::string("scenes.numbers.") + d);
  return ids;
}

TEST(Legibility, GlyphsAndCaptionsStandOutAndCaptionsStayOnTheStage) {
  if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
  fs::path dir = freshDir("legibility");
  fs::path script = dir / "shots.txt";
  {
    std::ofstream s(script);
    s << "seed 7\n";
    for (const auto& id : sceneIds()) s << "scene " << id << "\nwait 500\nshot " << (dir / (id + ".png")).string() << "\n";
    s << "quit\n";
  }
  // The GL driver keeps allocations to the end, which a leak check would call leaks.
  std::string cmd = "ASAN_OPTIONS=detect_leaks=0 xvfb-run -a -s '-screen 0 1024x704x24' '" + std::string(CB_APP_BINARY) + "' --size " +
                    std::to_string(kWidth) + "x" + std::to_string(kHeight) + " --script '" + script.string() +
                    "' --documents '" + (dir / "docs").string() + "' >/dev/null 2>&1";
  ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;

  // Where each scene's glyphs and caption stand, from the same scenes headless.
  HarnessOptions o;
  o.screenWidth = kWidth;
  o.screenHeight = kHeight;
  Harness h(o);
  Color ink{glyphs::kGlyphInk.r, glyphs::kGlyphInk.g, glyphs::kGlyphInk.b, 255};
  for (const auto& id : sceneIds()) {
    h.engine().dice().seed(7);
    h.gotoScene(id);
    h.advance(500);
    Rgba img;
    ASSERT_TRUE(readPng((dir / (id + ".png")).string(), img)) << id;
    for (const char* name : {"upper glyph", "lower glyph", "glyph"}) {
      auto g = h.find(name);
      if (!g) continue;
      double r = contrastAround(img, boundsOf(g), ink, 60);
      if (std::getenv("CB_SHOW_CONTRAST")) std::printf("%s %s %.2f\n", id.c_str(), name, r);
      EXPECT_GE(r, kLeast) << id << " " << name;
    }
    auto caption = h.find("caption").as<Text>();
    if (!caption) continue;
    auto inkBox = caption->ink();
    double left = caption->x - caption->width() / 2, top = caption->y - caption->height() / 2;
    Box box{left + inkBox.left, top + inkBox.top, left + inkBox.right, top + inkBox.bottom};
    double r = contrastAround(img, box, caption->color, 40);
    if (std::getenv("CB_SHOW_CONTRAST")) std::printf("%s caption %.2f\n", id.c_str(), r);
    EXPECT_GE(r, kLeast) << id << " caption";
    // No caption ink on the outermost pixels next to the caption.
    int edgeInk = 0;
    auto near = [&](int x, int y) {
      return x >= box.x0 * kPx - 6 && x <= box.x1 * kPx + 6 && y >= box.y0 * kPx - 6 && y <= box.y1 * kPx + 6;
    };
    for (int x = 0; x < img.width; ++x)
      for (int y : {0, img.height - 1})
        if (near(x, y) && distance(pixel(img, x, y), caption->color) <= 40) ++edgeInk;
    for (int y = 0; y < img.height; ++y)
      for (int x : {0, img.width - 1})
        if (near(x, y) && distance(pixel(img, x, y), caption->color) <= 40) ++edgeInk;
    EXPECT_EQ(edgeInk, 0) << id << " caption ink on the stage's edge";
  }
  fs::remove_all(dir);
}

}  // namespace
}  // namespace cb::test
