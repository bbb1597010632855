// Frame cost (update and drawing with the headless null renderer) of the
// notebook and of letter c with a drawing of many stroke pieces against an
// empty page. The cost of a page full of strokes must stay within a small
// factor of an empty one.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "app/app.h"
#include "app/script.h"
#include "platform/engine.h"
#include "platform/headless/headless_backend.h"

namespace {

using namespace cb;

class NotebookRig {
 public:
  // Letter c's strokes begin on its page below the glyphs and caption.
  explicit NotebookRig(int segments, bool letterC = false) : console_(nullptr), top_(letterC ? 110 : 20), rows_(letterC ? 14 : 28) {
    HeadlessOptions o;
    o.assetDir = CB_DEFAULT_ASSET_DIR;
    o.documentsDir = std::filesystem::temp_directory_path() / "chalkboard-bench";
    std::filesystem::create_directories(o.documentsDir);
    backend_ = std::make_unique<HeadlessBackend>(o, console_);
    engine_ = std::make_unique<Engine>(*backend_, console_);
    AppOptions a;
    a.firstScene = letterC ? "scenes.letters.c" : "scenes.notebook";
    app_ = std::make_unique<App>(*engine_, a);
    app_->start();
    app_->state().chosenNumLetter = "a";
    frames(300);  // the start timer and the whole walk
    draw(segments);
  }

  void frames(int n) {
    for (int i = 0; i < n; ++i) stepFrame(*engine_);
  }

  long objects() const { return long(engine_->stage().liveObjects()); }

 private:
  // Zig-zag strokes over the page, 100 pieces a stroke, a few pieces a frame.
  void draw(int segments) {
    Input& in = engine_->input();
    for (int done = 0; done < segments;) {
      double y = top_ + (done / 100 % rows_) * 10;
      in.queueTouch(TouchPhase::Began, 110, y);
      for (int i = 1; i <= 100 && done < segments; ++i, ++done) {
        in.queueTouch(TouchPhase::Moved, 110 + i * 3, y + (i % 2) * 6);
        if (i % 10 == 0) frames(1);
      }
      in.queueTouch(TouchPhase::Ended, 410, y);
      frames(1);
    }
  }

  Console console_;
  double top_;
  int rows_;
  std::unique_ptr<HeadlessBackend> backend_;
  std::unique_ptr<Engine> engine_;
  std::unique_ptr<App> app_;
};

void BM_NotebookFrame(benchmark::State& state) {
  NotebookRig rig(int(state.range(0)));
  for (auto _ : state) rig.frames(1);
  state.counters["objects"] = double(rig.objects());
}
BENCHMARK(BM_NotebookFrame)->Arg(0)->Arg(5000)->Unit(benchmark::kMicrosecond);

void BM_LetterCFrame(benchmark::State& state) {
  NotebookRig rig(int(state.range(0)), true);
  for (auto _ : state) rig.frames(1);
  state.counters["objects"] = double(rig.objects());
}
BENCHMARK(BM_LetterCFrame)->Arg(0)->Arg(5000)->Unit(benchmark::kMicrosecond);

double microsPerFrame(NotebookRig& rig, int n) {
  auto t0 = std::chrono::steady_clock::now();
  rig.frames(n);
  return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count() / n;
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  NotebookRig empty(0), full(5000);
  double e = microsPerFrame(empty, 500), f = microsPerFrame(full, 500);
  std::printf("notebook frame: empty page %.1f us, 5000 stroke pieces %.1f us, ratio %.2f\n", e, f, f / e);
  NotebookRig emptyC(0, true), fullC(5000, true);
  double ec = microsPerFrame(emptyC, 500), fc = microsPerFrame(fullC, 500);
  std::printf("letter c frame: empty page %.1f us, 5000 stroke pieces %.1f us, ratio %.2f\n", ec, fc, fc / ec);
  return 0;
}
