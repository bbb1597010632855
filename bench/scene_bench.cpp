// Frame cost of every registered scene, played by the soak's random walker
// (without jumps) for a fixed number of frames: headless (the engine's own
// cost, nothing drawn) and in an SDL window. Per scene: the median and the
// worst frame, update and draw apart, and the frame that carries a switch
// into the scene, the first time and again once its files were read.
//   scene_bench [--frames N] [--size WxH] [--headless] [--sdl] [--only TEXT] [--pieces N]
// --pieces: the window's frame handed to the GL driver every N triangles
// (0: once; without it, as the app chooses).
#include <algorithm>
#include <chrono>
#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/app.h"
#include "app/script.h"
#include "platform/engine.h"
#include "platform/headless/headless_backend.h"
#include "bench_window.h"
#include "platform/sdl/sdl_backend.h"
#include "soak/walker.h"

namespace {

// Headless frames are timed in the thread's own processor time, so other
// work on the machine does not count; windowed ones by the wall clock, as
// the renderer works in threads of its own.
bool gThreadTime = false;
// A reading means something only against another from the same clock, so gThreadTime must not
// change between a reading and its msSince. It is switched only around a whole measure call.
double timerMs() {
  if (gThreadTime) {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
  }
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}
double msSince(double t) { return timerMs() - t; }

constexpr double kBudgetMs = 1000.0 / 30;

// Times what the engine hands the renderer, and the present.
class TimedRenderer : public cb::Renderer {
 public:
  TimedRenderer(cb::Renderer& inner, double& drawMs) : in_(inner), drawMs_(drawMs) {}
  void beginFrame() override {
    start_ = timerMs();
    in_.beginFrame();
  }
  void drawTriangles(int id, const std::vector<cb::Vertex>& v, cb::BlendMode b) override { in_.drawTriangles(id, v, b); }
  void drawText(const std::string& t, const cb::TextStyle& s, cb::Color c, const cb::Vertex q[4],
                cb::BlendMode b) override {
    in_.drawText(t, s, c, q, b);
  }
  void beginMask(const cb::Vertex q[4]) override { in_.beginMask(q); }
  void endMask(const cb::Texture& m, const cb::Vertex q[4]) override { in_.endMask(m, q); }
  void endFrame() override {
    in_.endFrame();
    drawMs_ += msSince(start_);
  }
  long trianglesDrawn() const override { return in_.trianglesDrawn(); }

 private:
  cb::Renderer& in_;
  double& drawMs_;
  double start_ = 0;
};

class TimedBackend : public cb::Backend {
 public:
  explicit TimedBackend(cb::Backend& inner) : in_(inner) {
    if (cb::Renderer* r = inner.renderer()) renderer_ = std::make_unique<TimedRenderer>(*r, drawMs);
  }
  cb::Resources& resources() override { return in_.resources(); }
  cb::Renderer* renderer() override { return renderer_.get(); }
  std::unique_ptr<cb::Mixer> createMixer(cb::Console& c) override { return in_.createMixer(c); }
  cb::Device& device() override { return in_.device(); }
  int screenWidth() const override { return in_.screenWidth(); }
  int screenHeight() const override { return in_.screenHeight(); }
  bool pollEvents(cb::Engine& e) override { return in_.pollEvents(e); }
  double nowMs() override { return in_.nowMs(); }
  void present() override {
    double t = timerMs();
    in_.present();
    drawMs += msSince(t);
  }
  void waitForNextFrame() override { in_.waitForNextFrame(); }
  bool readyToDraw() override {
    ready = in_.readyToDraw();
    return ready;
  }
  long triangles() const { return renderer_ ? renderer_->trianglesDrawn() : 0; }  // in the last frame drawn
  double drawMs = 0;
  bool ready = true;  // whether the frame being run was drawn  // of the frame being run

 private:
  cb::Backend& in_;
  std::unique_ptr<TimedRenderer> renderer_;
};

struct Options {
  int frames = 300;
  int width = 960, height = 640;
  bool headless = true, sdl = true;
  std::string only;
  int pieces = -1;
};

struct Row {
  std::vector<double> update, draw;
  long trianglesMax = 0;  // the most triangles one frame drew
  double leftMax = 0;     // the longest frame that left the scene by a button
  int walked = 0;         // frames walked in the scene, the leaving ones too
  double switchFirst = 0, switchAgain = 0;
  double shownFirst = 0, shownAgain = 0;  // time until the scene was first drawn
};

// Takes a copy, since sorting the caller's list would break the pairing in Row. An even count
// gives the upper middle value: 1, 2, 3, 4 yields 3.
double median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}
double worst(const std::vector<double>& v) { return v.empty() ? 0 : *std::max_element(v.begin(), v.end()); }

// One frame; returns its whole time, with the draw part in `draw`.
double timedFrame(cb::Engine& engine, TimedBackend& backend, double& draw) {
  backend.drawMs = 0;
  double t = timerMs();
  cb::stepFrame(engine);
  draw = backend.drawMs;
  return msSince(t);
}

// The longest the window stood still over a switch: the frame that carries
// it and, while the new scene's pictures decode and the last frame stays on
// the screen, each frame until the new scene is drawn.
// Those frames come at the real frame rate, so the decoding has the time it
// would have; `shownMs` is the time until the new scene is first drawn.
double switchTo(cb::Engine& engine, TimedBackend& backend, const std::string& id, double* shownMs = nullptr) {
  double start = timerMs();
  engine.scenes().gotoScene(id);
  double draw = 0;
  double frame = timedFrame(engine, backend, draw);
  double longest = frame;
  for (int i = 0; i < 60 && !backend.ready; ++i) {
    if (frame < kBudgetMs) std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(kBudgetMs - frame));
    frame = timedFrame(engine, backend, draw);
    longest = std::max(longest, frame);
  }
  if (shownMs) *shownMs = timerMs() - start;
  return longest;
}

std::map<std::string, Row> measure(cb::Backend& inner, const Options& opt) {
  TimedBackend backend(inner);
  std::ostringstream sink;
  cb::Console console(&sink);
  std::map<std::string, Row> rows;
  cb::Engine engine(backend, console);
  cb::App app(engine);
  app.start();
  for (int i = 0; i < 10; ++i) cb::stepFrame(engine);
  Row* row = nullptr;
  const std::string* rowId = nullptr;
  double update = 0, draw = 0;
  // The walker's frames count for the scene under test only; the frame that
  // carries a switch away from it counts apart.
  auto frame = [&] {
    bool wasIn = row && engine.scenes().currentId() == *rowId;
    double total = timedFrame(engine, backend, draw);
    update = total - draw;
    if (!wasIn) return;
    ++row->walked;
    if (engine.scenes().currentId() != *rowId) {
      row->leftMax = std::max(row->leftMax, total);
      return;
    }
    row->update.push_back(update);
    row->draw.push_back(draw);
    row->trianglesMax = std::max(row->trianglesMax, backend.triangles());
  };
  cb::test::Walker walker(engine, 20240611, frame);
  walker.allowJumps(false);
  for (const auto& id : engine.scenes().sceneIds()) {
    if (!opt.only.empty() && id.find(opt.only) == std::string::npos) continue;
    Row& r = rows[id];
    row = nullptr;
    rowId = &id;
    switchTo(engine, backend, "classroom");
    r.switchFirst = switchTo(engine, backend, id, &r.shownFirst);
    // Walk there; when a button leads elsewhere, come back.
    while (r.walked < opt.frames) {
      row = engine.scenes().currentId() == id ? &r : nullptr;
      walker.step();
      if (engine.scenes().currentId() != id && !engine.scenes().switchPending()) {
        row = nullptr;
        switchTo(engine, backend, id);
      }
    }
    row = nullptr;
    switchTo(engine, backend, "classroom");
    for (int i = 0; i < 3; ++i) cb::stepFrame(engine);
    r.switchAgain = switchTo(engine, backend, id, &r.shownAgain);
  }
  return rows;
}

void print(const char* title, const std::map<std::string, Row>& rows, bool checkBudget) {
  std::printf("\n%s\n%-22s %8s %8s %8s %8s %9s %9s %9s %9s %9s %9s\n", title, "scene", "upd med", "upd max", "draw med",
              "draw max", "switch 1", "switch 2", "shown 1", "shown 2", "tris max", "left max");
  double worstFrame = 0, worstSwitch = 0, worstShown = 0;
  std::string worstFrameId, worstSwitchId;
  for (const auto& [id, r] : rows) {
    double frameMax = 0;
    for (std::size_t i = 0; i < r.update.size(); ++i) frameMax = std::max(frameMax, r.update[i] + r.draw[i]);
    bool over = checkBudget && (frameMax >= kBudgetMs / 10 || r.switchAgain >= kBudgetMs);
    std::printf("%-22s %8.3f %8.3f %8.3f %8.3f %9.2f %9.2f %9.2f %9.2f %9ld %9.2f%s\n", id.c_str(), median(r.update),
                worst(r.update), median(r.draw), worst(r.draw), r.switchFirst, r.switchAgain, r.shownFirst,
                r.shownAgain, r.trianglesMax, r.leftMax, over ? "  OVER" : "");
    worstShown = std::max({worstShown, r.shownFirst, r.shownAgain});
    if (frameMax > worstFrame) worstFrame = frameMax, worstFrameId = id;
    if (r.switchAgain > worstSwitch) worstSwitch = r.switchAgain, worstSwitchId = id;
  }
  std::printf("worst frame %.3f ms (%s, %.1f %% of the budget); worst switch once read %.2f ms (%s)\n", worstFrame,
              worstFrameId.c_str(), 100 * worstFrame / kBudgetMs, worstSwitch, worstSwitchId.c_str());
  std::printf("longest single frame over a switch: see the switch columns; longest until a scene was shown %.2f ms\n",
              worstShown);
}

bool parse(int argc, char** argv, Options& o) {
  bool onlyHeadless = false, onlySdl = false;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    auto value = [&]() -> std::string { return i + 1 < argc ? argv[++i] : ""; };
    if (a == "--frames") o.frames = std::atoi(value().c_str());
    else if (a == "--size") {
      if (std::sscanf(value().c_str(), "%dx%d", &o.width, &o.height) != 2) return false;
    } else if (a == "--headless") onlyHeadless = true;
    else if (a == "--sdl") onlySdl = true;
    else if (a == "--only") o.only = value();
    else if (a == "--pieces") o.pieces = std::atoi(value().c_str());
    else return false;
  }
  if (onlyHeadless || onlySdl) o.headless = onlyHeadless, o.sdl = onlySdl;
  return o.frames > 0;
}

}  // namespace

int main(int argc, char** argv) {
  Options opt;
  if (!parse(argc, argv, opt)) {
    std::cerr << "usage: scene_bench [--frames N] [--size WxH] [--headless] [--sdl] [--only TEXT] [--pieces N]\n";
    return 2;
  }
  namespace fs = std::filesystem;
  fs::path docs = fs::temp_directory_path() / ("chalkboard-scene-bench-" + std::to_string(getpid()));
  std::printf("%d walked frames per scene at %dx%d; times in ms; switch: the longest frame over the switch into the scene (1: first entry, 2: again); shown: time until it was first drawn; tris max: the most triangles a frame drew; left max: the longest frame that left the scene by a button\n",
              opt.frames, opt.width, opt.height);
  if (opt.headless) {
    std::ostringstream sink;
    cb::Console console(&sink);
    cb::HeadlessOptions h;
    h.assetDir = CB_DEFAULT_ASSET_DIR;
    h.documentsDir = docs;
    h.screenWidth = opt.width;
    h.screenHeight = opt.height;
    cb::HeadlessBackend backend(h, console);
    gThreadTime = true;
    auto rows = measure(backend, opt);
    gThreadTime = false;
    print("headless (the engine's own cost; OVER: worst frame >= 3.33 ms or switch >= 33.3 ms)",
          rows, true);
  }
  if (opt.sdl) {
    std::ostringstream sink;
    cb::Console console(&sink);
    std::string error;
    auto backend = cb::bench::openBenchWindow(console, docs, opt.width, opt.height, error, true, opt.pieces);
    if (!backend) {
      std::cerr << "scene_bench: " << error << " (run under xvfb-run -a)\n";
    } else {
      print("SDL window", measure(*backend, opt), false);
    }
  }
  std::error_code ec;
  fs::remove_all(docs, ec);
  return 0;
}
