// Frame cost of the scene graph: 2,000 moving pictures updated and drawn
// by the engine, beside a plain SDL loop drawing the same 2,000 textured
// quads, so the ratio shows what the scene graph costs.
#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <iostream>
#include <memory>
#include <sstream>

#include "platform/engine.h"
#include "platform/headless/headless_backend.h"
#include "platform/sdl/sdl_backend.h"

namespace {

// Both SDL loops and the headless one draw this many pictures, and it is reported as the "objects"
// counter, so the timings are comparable only while all three use it.
constexpr int kObjects = 2000;
const char* kPicture = "images/generic/moveDot.png";

// Fills the stage with pictures that a frame listener moves every frame.
void populate(cb::Engine& engine, cb::TokenPtr token) {
  auto& stage = engine.stage();
  auto group = stage.newGroup();
  std::vector<cb::Ref<cb::Image>> items;
  for (int i = 0; i < kObjects; ++i) {
    // The strides share no factor with 480 or 320, which spreads the pictures evenly. Picture 13
    // lands at x = 481 % 480 = 1, y = 689 % 320 = 49. Positions repeat after 960 pictures, so with
    // 2,000 some lie on top of one another.
    auto img = stage.newImage(group, kPicture, 12, 12, (i * 37) % 480, (i * 53) % 320);
    img->rotation = i % 360;
    items.push_back(img);
  }
  // The list of references is captured by value because the local vector ends with this function,
  // while the listener runs on later frames. The lambda is mutable so that t can count those
  // frames.
  engine.clock().addFrameListener(token, [items, t = 0]() mutable {
    ++t;
    for (std::size_t i = 0; i < items.size(); ++i) {
      // Wraps at the right edge: 479 + 1.5 = 480.5 becomes 0.5.
      items[i]->x = std::fmod(items[i]->x + 1.5, 480.0);
      items[i]->rotation = (t + static_cast<int>(i)) % 360;
    }
  });
}

void BM_SceneGraphHeadless(benchmark::State& state) {
  std::ostringstream sink;
  cb::Console console(&sink);
  cb::HeadlessOptions o;
  o.assetDir = CB_DEFAULT_ASSET_DIR;
  cb::HeadlessBackend backend(o, console);
  cb::Engine engine(backend, console);
  auto token = std::make_shared<cb::LifetimeToken>();
  populate(engine, token);
  // Loading and placing the pictures stays outside this loop, since the library times only what
  // runs inside it.
  for (auto _ : state) {
    engine.runFrame(backend.nowMs());
    backend.nextFrame();
  }
  state.counters["objects"] = kObjects;
}
BENCHMARK(BM_SceneGraphHeadless)->Unit(benchmark::kMicrosecond);

// The argument is SdlOptions::trianglesPerFlush: -1 is the app's default
// (on llvmpipe the frame goes to the driver every 1,500 triangles), 0 hands it
// the frame once, at its end.
void BM_SceneGraphSdl(benchmark::State& state) {
  std::ostringstream sink;
  cb::Console console(&sink);
  cb::SdlOptions o;
  o.assetDir = CB_DEFAULT_ASSET_DIR;
  o.virtualClock = true;
  o.hidden = true;
  o.trianglesPerFlush = static_cast<int>(state.range(0));
  std::string error;
  auto backend = cb::SdlBackend::create(o, console, error);
  if (!backend) {
    state.SkipWithError(error.c_str());
    return;
  }
  {
    cb::Engine engine(*backend, console);
    auto token = std::make_shared<cb::LifetimeToken>();
    populate(engine, token);
    for (auto _ : state) {
      backend->pollEvents(engine);
      engine.runFrame(backend->nowMs());
      backend->waitForNextFrame();
    }
  }
  state.counters["objects"] = kObjects;
}
BENCHMARK(BM_SceneGraphSdl)->Arg(-1)->Arg(0)->Unit(benchmark::kMicrosecond);

// The same quads drawn by a plain SDL loop: no tree, no handles. With
// argument 1 the picture is filtered as the app filters its pictures
// (linear), so both sides put the same pixels on the screen; argument 0
// keeps SDL's default of the nearest texel.
void BM_PlainSdlQuads(benchmark::State& state) {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    state.SkipWithError(SDL_GetError());
    return;
  }
  SDL_Window* w = SDL_CreateWindow("bench", 0, 0, 960, 640, SDL_WINDOW_HIDDEN);
  SDL_Renderer* r = w ? SDL_CreateRenderer(w, -1, SDL_RENDERER_ACCELERATED) : nullptr;
  std::string file = std::string(CB_DEFAULT_ASSET_DIR) + "/images/generic/moveDot@2x.png";
  SDL_Texture* tex = r ? IMG_LoadTexture(r, file.c_str()) : nullptr;
  if (tex && state.range(0) == 1) SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
  if (!tex) {
    state.SkipWithError("no window or picture");
  } else {
    std::vector<SDL_FRect> rects(kObjects);
    std::vector<double> angles(kObjects);
    for (int i = 0; i < kObjects; ++i) {
      rects[i] = {float((i * 37) % 480 * 2), float((i * 53) % 320 * 2), 24, 24};
      angles[i] = i % 360;
    }
    int t = 0;
    for (auto _ : state) {
      ++t;
      SDL_RenderClear(r);
      for (int i = 0; i < kObjects; ++i) {
        rects[i].x = std::fmod(rects[i].x + 3.0f, 960.0f);
        angles[i] = (t + i) % 360;
        SDL_RenderCopyExF(r, tex, nullptr, &rects[i], angles[i], nullptr, SDL_FLIP_NONE);
      }
      SDL_RenderPresent(r);
    }
  }
  if (tex) SDL_DestroyTexture(tex);
  if (r) SDL_DestroyRenderer(r);
  if (w) SDL_DestroyWindow(w);
  SDL_Quit();
}
BENCHMARK(BM_PlainSdlQuads)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
