// A frame of a sheet is drawn with texture coordinates half a file pixel
// inside its rectangle, so filtering never picks up the neighbouring frame.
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
  void beginMask() override {}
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
