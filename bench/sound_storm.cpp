// A child's storm of taps on every screen: per scene, 60 taps within 2 s at
// its touch targets and its caption, random touches and held fingers in
// between, then 8 s of quiet. Read off the headless mixer's record: the most
// sounds at once, the most narration lines at once, and the lines that found
// no channel. A target that leads to another screen is left out from then on.
//   sound_storm [--only TEXT] [--seed N]
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/script.h"
#include "platform/engine.h"
#include "platform/headless/headless_backend.h"

namespace {

constexpr int kStormTaps = 60;
constexpr double kQuietMs = 8000;

// Narration: the spoken files ("EN-..."), and letter q's spoken times.
bool isLine(const std::string& path) {
  std::size_t slash = path.find_last_of('/');
  std::string file = slash == std::string::npos ? path : path.substr(slash + 1);
  if (file.rfind("EN-", 0) == 0) return true;
  return path.find("letterQ/") != std::string::npos && !file.empty() && std::isdigit(static_cast<unsigned char>(file[0]));
}

struct Row {
  int plays = 0, mostSounds = 0, mostLines = 0, linesLost = 0;
};

// Replays the mixer's record from `from` on.
Row readLog(const std::vector<cb::MixerRecord>& log, std::size_t from) {
  Row r;
  std::map<int, std::string> playing;
  auto tally = [&] {
    int lines = 0;
    for (const auto& [c, p] : playing) lines += isLine(p);
    r.mostSounds = std::max(r.mostSounds, int(playing.size()));
    r.mostLines = std::max(r.mostLines, lines);
  };
  for (std::size_t i = from; i < log.size(); ++i) {
    const auto& e = log[i];
    if (e.op == "play") {
      ++r.plays;
      playing[e.channel] = e.path;
      tally();
    } else if (e.op == "stop" || e.op == "finished") {
      playing.erase(e.channel);
    } else if (e.op == "stopAll") {
      playing.clear();
    } else if (e.op == "nochannel") {
      if (isLine(e.path)) ++r.linesLost;
    }
  }
  return r;
}

cb::Ref<cb::DisplayObject> findNamed(cb::Stage& stage, const std::string& name) {
  std::function<cb::Ref<cb::DisplayObject>(const cb::Group&)> walk = [&](const cb::Group& g) {
    for (const auto& c : g.children()) {
      if (c->name == name && c->isVisible) return c->ref();
      if (c->kind() == cb::Kind::Group)
        if (auto r = walk(static_cast<const cb::Group&>(*c))) return r;
    }
    return cb::Ref<cb::DisplayObject>{};
  };
  return walk(*stage.root());
}

struct Storm {
  cb::Engine& engine;
  cb::RecordingMixer& mixer;
  std::mt19937 dice;
  std::string id;
  std::set<std::pair<int, int>> leadAway;  // target centres that left the scene

  void frame() { cb::stepFrame(engine); }
  bool left() const { return engine.scenes().currentId() != id; }
  void back() {
    engine.scenes().gotoScene(id);
    frame();
  }
  void wait(double ms) {
    double until = engine.backend().nowMs() + ms;
    while (engine.backend().nowMs() < until - 1e-6) {
      frame();
      if (left()) back();
    }
  }
  double uniform(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(dice); }

  std::vector<cb::Vec2> targets() {
    std::vector<cb::Vec2> out;
    for (const auto& a : engine.stage().hitAreaOutlines()) {
      cb::Vec2 c{(a[0].x + a[2].x) / 2, (a[0].y + a[2].y) / 2};
      if (!leadAway.count({int(c.x), int(c.y)})) out.push_back(c);
    }
    return out;
  }

  void tapAt(cb::Vec2 at, int id = 0) {
    engine.input().queueTouch(cb::TouchPhase::Began, at.x, at.y, id);
    engine.input().queueTouch(cb::TouchPhase::Ended, at.x, at.y, id);
    frame();
    if (left()) {
      leadAway.insert({int(at.x), int(at.y)});
      back();
    }
  }

  // 60 taps in 2 s: one a frame, every third on the caption, the rest on
  // targets drawn at random; two fingers held over a few frames every tenth.
  void run() {
    for (int i = 0; i < kStormTaps; ++i) {
      auto caption = findNamed(engine.stage(), "caption");
      if (caption && i % 3 == 0) {
        auto b = caption->stageBounds();
        tapAt({(b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2});
      } else if (i % 10 == 5) {
        // A finger down, dragged a little, then lifted, with a second one
        // beside it for the screens that take several.
        cb::Vec2 at{uniform(20, 460), uniform(20, 300)};
        engine.input().queueTouch(cb::TouchPhase::Began, at.x, at.y, 0);
        engine.input().queueTouch(cb::TouchPhase::Began, at.x + 30, at.y, 1);
        frame();
        for (int k = 1; k <= 3; ++k) {
          engine.input().queueTouch(cb::TouchPhase::Moved, at.x + 5 * k, at.y + 3 * k, 0);
          engine.input().queueTouch(cb::TouchPhase::Moved, at.x + 30 - 5 * k, at.y, 1);
          frame();
        }
        engine.input().queueTouch(cb::TouchPhase::Ended, at.x + 15, at.y + 9, 0);
        engine.input().queueTouch(cb::TouchPhase::Ended, at.x + 15, at.y, 1);
        frame();
        if (left()) back();
        i += 4;  // those frames count as taps' time
      } else {
        auto t = targets();
        if (t.empty()) tapAt({uniform(0, 480), uniform(0, 320)});
        else tapAt(t[std::size_t(std::uniform_int_distribution<int>(0, int(t.size()) - 1)(dice))]);
      }
    }
  }
};

}  // namespace

int main(int argc, char** argv) {
  std::string only;
  unsigned seed = 20261231;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--only" && i + 1 < argc) only = argv[++i];
    else if (a == "--seed" && i + 1 < argc) seed = unsigned(std::atoi(argv[++i]));
  }
  std::ostringstream sink;
  cb::Console console(&sink);
  cb::HeadlessOptions o;
  o.assetDir = CB_DEFAULT_ASSET_DIR;
  cb::HeadlessBackend backend(o, console);
  cb::Engine engine(backend, console);
  engine.dice().seed(seed);
  cb::App app(engine);
  app.start();
  for (int i = 0; i < 10; ++i) cb::stepFrame(engine);
  cb::RecordingMixer& mixer = *backend.recorder();

  std::printf("%-22s %6s %12s %12s %11s\n", "scene", "plays", "most sounds", "most lines", "lines lost");
  Row worst;
  int scenes = 0;
  for (const auto& id : engine.scenes().sceneIds()) {
    if (id.rfind("dev.", 0) == 0) continue;  // the development pages
    if (!only.empty() && id.find(only) == std::string::npos) continue;
    Storm s{engine, mixer, std::mt19937(seed), id, {}};
    std::size_t from = mixer.log().size();
    engine.scenes().gotoScene(id);
    s.frame();
    s.wait(1500);  // past the introduction
    s.run();
    s.wait(kQuietMs);
    Row r = readLog(mixer.log(), from);
    std::printf("%-22s %6d %12d %12d %11d\n", id.c_str(), r.plays, r.mostSounds, r.mostLines, r.linesLost);
    worst.mostSounds = std::max(worst.mostSounds, r.mostSounds);
    worst.mostLines = std::max(worst.mostLines, r.mostLines);
    worst.linesLost += r.linesLost;
    ++scenes;
    engine.scenes().gotoScene("classroom");
    s.frame();
  }
  std::printf("%d scenes: at most %d sounds and %d lines at once, %d lines lost\n", scenes, worst.mostSounds,
              worst.mostLines, worst.linesLost);
  return 0;
}
