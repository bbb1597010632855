// Memory over a walk of every registered scene in a real window: after each
// scene, the resident set, its peak while the scene ran, and the bytes of
// pictures (with hit-test copies and text) and decoded sounds held.
//   memory_bench [--size WxH] [--ms MS] [--passes N] [--scene ID] [--pieces N]
// --pieces: the frame handed to the GL driver every N triangles (0: once;
// without it, as the app chooses).
// With --scene ID[,ID...] only those scenes are shown (one: its peak on its
// own); otherwise every registered scene in turn, N times over (a second
// pass shows whether entering a scene again costs more than the first time).
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/script.h"
#include "platform/engine.h"
#include "bench_window.h"
#include "platform/sdl/sdl_backend.h"

namespace {

struct Options {
  int width = 960, height = 640;
  double ms = 300;
  int passes = 1;
  std::string scene;
  int pieces = -1;
};

// A field of /proc/self/status in MB ("VmRSS", "VmHWM").
double statusMb(const char* field) {
  std::ifstream in("/proc/self/status");
  std::string line;
  while (std::getline(in, line))
    if (line.rfind(field, 0) == 0 && line[std::strlen(field)] == ':')
      return std::atof(line.c_str() + std::strlen(field) + 1) / 1024.0;
  return 0;
}

// Starts a new peak from the present resident set.
void resetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

double mb(std::size_t bytes) { return static_cast<double>(bytes) / (1024.0 * 1024.0); }

bool parse(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (i + 1 >= argc) return false;
    std::string v = argv[++i];
    if (a == "--size") {
      if (std::sscanf(v.c_str(), "%dx%d", &o.width, &o.height) != 2) return false;
    } else if (a == "--ms") o.ms = std::atof(v.c_str());
    else if (a == "--passes") o.passes = std::atoi(v.c_str());
    else if (a == "--scene") o.scene = v;
    else if (a == "--pieces") o.pieces = std::atoi(v.c_str());
    else return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  Options opt;
  if (!parse(argc, argv, opt)) {
    std::cerr << "usage: memory_bench [--size WxH] [--ms MS] [--passes N] [--scene ID] [--pieces N]\n";
    return 2;
  }
  namespace fs = std::filesystem;
  fs::path docs = fs::temp_directory_path() / ("chalkboard-memory-" + std::to_string(getpid()));
  std::ostringstream sink;
  cb::Console console(&sink);
  std::string error;
  auto backend = cb::bench::openBenchWindow(console, docs, opt.width, opt.height, error, false, opt.pieces);
  if (!backend) {
    std::cerr << "memory_bench: " << error << "\n";
    return 1;
  }
  double walkPeak = 0;
  {
    cb::Engine engine(*backend, console);
    cb::AppOptions appOptions;
    std::vector<std::string> ids;
    for (std::size_t at = 0; at < opt.scene.size();) {
      std::size_t comma = std::min(opt.scene.find(',', at), opt.scene.size());
      ids.push_back(opt.scene.substr(at, comma - at));
      at = comma + 1;
    }
    appOptions.firstScene = ids.empty() ? "splash" : ids.front();
    cb::App app(engine, appOptions);
    app.start();
    if (ids.empty()) ids = engine.scenes().sceneIds();
    std::printf("%-22s %5s %8s %8s %10s %9s\n", "scene", "pass", "rss MB", "peak MB", "pictures", "sounds");
    for (int pass = 1; pass <= opt.passes; ++pass) {
      for (std::size_t i = 0; i < ids.size(); ++i) {
        const std::string& id = ids[i];
        // A scene on its own is the first one the app shows.
        if (opt.scene.empty() || pass > 1 || i > 0) {
          resetPeak();
          engine.scenes().gotoScene(id);
        }
        double until = backend->nowMs() + opt.ms;
        while (backend->nowMs() < until) cb::stepFrame(engine);
        double peak = statusMb("VmHWM");
        walkPeak = std::max(walkPeak, peak);
        std::printf("%-22s %5d %8.1f %8.1f %10.1f %9.1f\n", id.c_str(), pass, statusMb("VmRSS"), peak,
                    mb(engine.backend().resources().pictureBytes()), mb(engine.mixer().soundBytes()));
        std::fflush(stdout);
      }
    }
  }
  std::printf("peak %.1f MB at %dx%d\n", walkPeak, opt.width, opt.height);
  std::error_code ec;
  fs::remove_all(docs, ec);
  return 0;
}
