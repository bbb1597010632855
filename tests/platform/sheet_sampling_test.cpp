// A frame of a sheet is drawn with texture coordinates half a file pixel
// inside its rectangle, so filtering never picks up the neighbouring frame;
// a frame reaching past the sheet's edge draws the part that is on it.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/engine_fixture.h"

namespace cb::test {
namespace {

class RecordingRenderer : public Renderer {
 public:
  void beginFrame() override {}
  void drawTriangles(int, const std::vector<Vertex>& v, BlendMode) override { drawn.insert(drawn.end(), v.begin(), v.end()); }
  void drawText(const std::string&, const TextStyle&, Color, const Vertex[4], BlendMode) override {}
  void beginMask(const Vertex[4]) override {}
  void endMask(const Texture&, const Vertex[4]) override {}
  void endFrame() override {}
  long trianglesDrawn() const override { return long(drawn.size() / 3); }
  std::vector<Vertex> drawn;
};

TEST(SheetSampling, AFrameIsSampledHalfAFilePixelInsideItsRectangle) {
  EngineFixture f;
  // The glyph sheet of A: 512 square, upper and lower case side by side.
  auto sheet = f.stage().newImageSheet("fonts/font_print_largeA.png", {{10, 20, 100, 200}, {110, 20, 90, 200}});
  auto img = f.stage().newImageFromSheet({}, sheet, 2, 45, 100);
  ASSERT_TRUE(img->texture() && img->texture()->ok());
  const Texture& tex = *img->texture();
  RecordingRenderer r;
  f.stage().render(r);
  ASSERT_FALSE(r.drawn.empty());
  float minU = 1, maxU = 0, minV = 1, maxV = 0;
  for (const Vertex& v : r.drawn) {
    minU = std::min(minU, v.u), maxU = std::max(maxU, v.u);
    minV = std::min(minV, v.v), maxV = std::max(maxV, v.v);
  }
  double texel = 1.0 / (tex.width * tex.fileScale);
  EXPECT_NEAR(minU, 110.0 / tex.width + texel / 2, 1e-6);
  EXPECT_NEAR(maxU, 200.0 / tex.width - texel / 2, 1e-6);
  EXPECT_NEAR(minV, 20.0 / tex.height + texel / 2, 1e-6);
  EXPECT_NEAR(maxV, 220.0 / tex.height - texel / 2, 1e-6);
}

struct Extent {
  float minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9, minU = 1, maxU = 0, minV = 1, maxV = 0;
};

Extent extentOf(const std::vector<Vertex>& drawn) {
  Extent e;
  for (const Vertex& v : drawn) {
    e.minX = std::min(e.minX, v.x), e.maxX = std::max(e.maxX, v.x);
    e.minY = std::min(e.minY, v.y), e.maxY = std::max(e.maxY, v.y);
    e.minU = std::min(e.minU, v.u), e.maxU = std::max(e.maxU, v.u);
    e.minV = std::min(e.minV, v.v), e.maxV = std::max(e.maxV, v.v);
  }
  return e;
}

// Renderers refuse texture coordinates outside 0..1 and would draw nothing.
TEST(SheetSampling, AFrameReachingPastTheSheetDrawsThePartOnItInPlace) {
  struct Case {
    FrameRect frame;
    double left, right, top, bottom;  // drawn box of a 2x-sized image centred at (200, 150)
  } cases[] = {
      {{425, 340, 92, 80}, 108, 282, 70, 230},     // 5 px past the right edge
      {{-10, 0, 40, 40}, 180, 240, 110, 190},      // 10 px past the left edge
      {{0, 492, 40, 40}, 160, 240, 110, 150},      // 20 px past the bottom
      {{600, 0, 40, 40}, 0, 0, 0, 0},              // wholly off the sheet: nothing
  };
  for (const auto& c : cases) {
    EngineFixture f;
    auto sheet = f.stage().newImageSheet("images/letters/o/bits.png", {c.frame});
    auto img = f.stage().newImageFromSheet({}, sheet, 1, c.frame.w * 2.0, c.frame.h * 2.0);
    img->setPosition(200, 150);
    ASSERT_TRUE(img->texture() && img->texture()->ok());
    ASSERT_EQ(img->texture()->width, 512);
    RecordingRenderer r;
    f.stage().render(r);
    if (c.right == 0) {
      EXPECT_TRUE(r.drawn.empty()) << c.frame.x;
      continue;
    }
    ASSERT_FALSE(r.drawn.empty());
    Extent e = extentOf(r.drawn);
    EXPECT_GE(e.minU, 0);
    EXPECT_LE(e.maxU, 1);
    EXPECT_GE(e.minV, 0);
    EXPECT_LE(e.maxV, 1);
    EXPECT_NEAR(e.minX, c.left, 1e-3) << c.frame.x << "," << c.frame.y;
    EXPECT_NEAR(e.maxX, c.right, 1e-3) << c.frame.x << "," << c.frame.y;
    EXPECT_NEAR(e.minY, c.top, 1e-3) << c.frame.x << "," << c.frame.y;
    EXPECT_NEAR(e.maxY, c.bottom, 1e-3) << c.frame.x << "," << c.frame.y;
  }
}

}  // namespace
}  // namespace cb::test

TEST(SheetSampling, FrameRectsTakeEachTableRowsRectangleInOrder) {
  // A layout row carries more than its rectangle; only the rectangle is kept.
  struct Row {
    int x, y, w, h;
    int offset;
  };
  constexpr Row kRows[] = {{0, 0, 10, 20, 5}, {10, 0, 30, 20, -3}, {0, 20, 40, 8, 0}};
  auto rects = cb::frameRects(kRows);
  ASSERT_EQ(rects.size(), 3u);
  EXPECT_EQ(rects[1].x, 10);
  EXPECT_EQ(rects[1].w, 30);
  EXPECT_EQ(rects[2].y, 20);
  EXPECT_EQ(rects[2].h, 8);
  EXPECT_TRUE(cb::frameRects(std::vector<Row>{}).empty());
}
