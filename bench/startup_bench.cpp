// Time from start to the first presented splash frame (backend, engine,
// app, first frame), beside the start of an empty SDL window.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>

#include <sstream>

#include "app/app.h"
#include "platform/engine.h"
#include "platform/sdl/sdl_backend.h"

namespace {

// The window as the app opens it, with the benchmark's own documents folder.
cb::SdlOptions appOptions(const std::filesystem::path& docs) {
  cb::SdlOptions o;
  o.assetDir = CB_DEFAULT_ASSET_DIR;
  o.documentsDir = docs;
  o.virtualClock = true;
  o.earlyPictures = cb::App::firstPictures();
  return o;
}

void BM_FirstSplashFrame(benchmark::State& state) {
  auto docs = std::filesystem::temp_directory_path() / "chalkboard-bench-docs";
  for (auto _ : state) {
    std::ostringstream sink;
    cb::Console console(&sink);
    cb::SdlOptions o = appOptions(docs);
    std::string error;
    auto start = std::chrono::steady_clock::now();
    auto backend = cb::SdlBackend::create(o, console, error);
    if (!backend) {
      state.SkipWithError(error.c_str());
      return;
    }
    cb::Engine engine(*backend, console);
    cb::App app(engine);
    app.start();
    backend->pollEvents(engine);
    engine.runFrame(backend->nowMs());  // builds the splash and presents it
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  std::filesystem::remove_all(docs);
}
// Both are timed up to the first present; shutting down is not start-up.
BENCHMARK(BM_FirstSplashFrame)->Unit(benchmark::kMillisecond)->Iterations(5)->UseManualTime();

// Where the time to the first frame goes: backend (SDL, window, renderer),
// engine (mixer and audio device), app start (state, registry), first frame
// (splash scene, its database set-up, its pictures), in ms counters.
void BM_StartupSteps(benchmark::State& state) {
  auto docs = std::filesystem::temp_directory_path() / "chalkboard-bench-docs";
  using Clock = std::chrono::steady_clock;
  auto ms = [](Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double, std::milli>(b - a).count();
  };
  double backendMs = 0, engineMs = 0, appMs = 0, frameMs = 0;
  for (auto _ : state) {
    std::ostringstream sink;
    cb::Console console(&sink);
    cb::SdlOptions o = appOptions(docs);
    std::string error;
    auto t0 = Clock::now();
    auto backend = cb::SdlBackend::create(o, console, error);
    if (!backend) {
      state.SkipWithError(error.c_str());
      return;
    }
    auto t1 = Clock::now();
    cb::Engine engine(*backend, console);
    auto t2 = Clock::now();
    cb::App app(engine);
    app.start();
    auto t3 = Clock::now();
    backend->pollEvents(engine);
    engine.runFrame(backend->nowMs());
    auto t4 = Clock::now();
    backendMs += ms(t0, t1), engineMs += ms(t1, t2), appMs += ms(t2, t3), frameMs += ms(t3, t4);
  }
  double n = double(state.iterations());
  state.counters["backend_ms"] = backendMs / n;
  state.counters["engine_ms"] = engineMs / n;
  state.counters["app_ms"] = appMs / n;
  state.counters["frame_ms"] = frameMs / n;
  std::filesystem::remove_all(docs);
}
BENCHMARK(BM_StartupSteps)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_EmptySdlWindow(benchmark::State& state) {
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
      state.SkipWithError(SDL_GetError());
      return;
    }
    SDL_Window* w = SDL_CreateWindow("empty", 0, 0, 960, 640, 0);
    SDL_Renderer* r = SDL_CreateRenderer(w, -1, SDL_RENDERER_ACCELERATED);
    SDL_RenderClear(r);
    SDL_RenderPresent(r);
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    SDL_DestroyRenderer(r);
    SDL_DestroyWindow(w);
    SDL_Quit();
  }
}
BENCHMARK(BM_EmptySdlWindow)->Unit(benchmark::kMillisecond)->Iterations(5)->UseManualTime();

}  // namespace

BENCHMARK_MAIN();
