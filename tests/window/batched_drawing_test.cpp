// In a real window: a frame drawn with runs of triangles batched per texture,
// handed to the GL driver in pieces, and masks drawn only within their own
// rectangles, shows exactly what drawing each object on its own over the
// whole window shows.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "assets/png_pixels.h"
#include "platform/device/console.h"
#include "platform/engine.h"
#include "platform/sdl/sdl_backend.h"

namespace {

namespace fs = std::filesystem;

// Overlapping pictures from two sheets, rotated, scaled, tinted, half
// transparent and added, with plain shapes, text and masks between them, so
// runs of one texture are broken and resumed in the draw order.
void buildScene(cb::Engine& engine) {
  auto& stage = engine.stage();
  auto group = stage.newGroup();
  auto crayons = stage.newImageSheet("images/generic/crayons.png", 13, 71, 24);
  auto digits = stage.newImageSheet("fonts/font_print_large012.png", 100, 100, 3);
  for (int i = 0; i < 40; ++i) {
    auto img = i % 3 == 2 ? stage.newImageFromSheet(group, digits, 1 + i % 3, 60, 60)
                          : stage.newImageFromSheet(group, crayons, 1 + i % 24, 26, 142);
    img->setPosition(30 + (i * 37) % 420, 40 + (i * 53) % 240);
    img->rotation = (i * 29) % 360;
    img->setScale(0.6 + (i % 5) * 0.2, 1.0 - (i % 4) * 0.15);
    img->alpha = i % 4 == 0 ? 0.5 : 1.0;
    if (i % 5 == 1) img->setFillColor({250, 120, 40, 255});
    if (i % 7 == 3) img->blendMode = cb::BlendMode::Add;
    if (i % 9 == 4) {
      auto r = stage.newRect(group, 60 + i * 9, 160, 50, 30);
      r->alpha = 0.7;
      r->rotation = i * 11;
    }
  }
  stage.newText(group, "Batch", 240, 160, "Print Bold", 40);
  stage.newImageFromSheet(group, crayons, 5, 26, 142)->setPosition(250, 160);
  // Masked groups whose pictures reach well past their masks: one rotated
  // and scaled with another inside it, one partly off the window, and one
  // after them in the same place, so a layer drawn before must not show.
  auto masked = [&](double x, double y, double rotation) {
    auto g = stage.newGroup(group);
    g->setPosition(x, y);
    g->rotation = rotation;
    for (int i = 0; i < 6; ++i) {
      auto img = stage.newImageFromSheet(g, crayons, 1 + (i * 5) % 24, 26, 142);
      img->setPosition(-90 + i * 36, (i % 2) * 30);
      img->rotation = i * 40;
    }
    cb::Mask m = stage.newMask("images/letters/x/mask.png", 120, 80);
    m.xScale = 1.3;
    m.yScale = 0.9;
    g->setMask(std::move(m));
    return g;
  };
  auto outer = masked(150, 210, 25);
  auto inner = stage.newGroup(outer);
  auto innerPicture = stage.newImageFromSheet(inner, digits, 2, 90, 90);
  innerPicture->rotation = 15;
  cb::Mask m = stage.newMask("images/letters/h/ghostMask.png", 60, 60);
  m.x = 10;
  inner->setMask(std::move(m));
  masked(470, 30, -10);
  masked(330, 200, 0)->alpha = 0.8;
  masked(335, 205, 70);
}

bool render(bool batched, int trianglesPerFlush, const std::string& file) {
  std::ostringstream sink;
  cb::Console console(&sink);
  cb::SdlOptions o;
  o.assetDir = CB_TEST_ASSET_DIR;
  o.virtualClock = true;
  o.hidden = true;
  o.batchDrawing = batched;
  o.trianglesPerFlush = trianglesPerFlush;
  std::string error;
  auto backend = cb::SdlBackend::create(o, console, error);
  if (!backend) return false;
  cb::Engine engine(*backend, console);
  buildScene(engine);
  for (int i = 0; i < 2; ++i) {
    backend->pollEvents(engine);
    engine.runFrame(backend->nowMs());
    backend->waitForNextFrame();
    // As at a scene switch: what is unused goes, and a driver that was
    // handed pieces is made to let go of the textures it drew.
    if (i == 0) {
      backend->resources().releaseBeforeScene(0);
      backend->resources().releaseAfterScene();
    }
  }
  return backend->saveScreenshot(file);
}

TEST(BatchedDrawing, SameFrameAsDrawingEachObjectAlone) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs a display (run under xvfb-run)";
  fs::path dir = fs::temp_directory_path() / ("cb-batch-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  ASSERT_TRUE(render(false, 0, (dir / "single.png").string()));
  cb::test::Rgba a;
  ASSERT_TRUE(cb::test::readPng((dir / "single.png").string(), a));
  // Batched with the driver handed the frame as the driver suits, once,
  // and every 7 triangles (which splits runs of one texture in the middle).
  for (int perFlush : {-1, 0, 7}) {
    SCOPED_TRACE("triangles per flush " + std::to_string(perFlush));
    ASSERT_TRUE(render(true, perFlush, (dir / "batched.png").string()));
    cb::test::Rgba b;
    ASSERT_TRUE(cb::test::readPng((dir / "batched.png").string(), b));
    ASSERT_EQ(a.width, b.width);
    ASSERT_EQ(a.height, b.height);
    long differing = 0, drawn = 0;
    int worst = 0;
    for (int y = 0; y < a.height; ++y)
      for (int x = 0; x < a.width; ++x) {
        int d = 0;
        for (int c = 0; c < 3; ++c) d = std::max(d, std::abs(a.at(x, y, c) - b.at(x, y, c)));
        if (d > 0) ++differing;
        if (a.at(x, y, 0) + a.at(x, y, 1) + a.at(x, y, 2) > 0) ++drawn;
        worst = std::max(worst, d);
      }
    EXPECT_GT(drawn, a.width * a.height / 10) << "the scene drew almost nothing";
    EXPECT_EQ(differing, 0) << "worst channel difference " << worst;
  }
  fs::remove_all(dir);
}

}  // namespace
