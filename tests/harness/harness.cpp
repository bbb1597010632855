/*
 * Builds the app on a headless backend and drives it frame by frame from test code. Construction
 * goes backend, engine, app, each built on the one before, and teardown runs the other way. Input
 * helpers queue events on the engine and then step frames, so their effects are there to check on
 * return.
 */
#include "harness/harness.h"

#include <cstdint>
#include <cstdlib>
#include <functional>

#include "app/script.h"

namespace cb::test {

namespace fs = std::filesystem;

constexpr std::uint32_t kHarnessSeed = 20261223;

fs::path assetDir() { return CB_TEST_ASSET_DIR; }

fs::path freshDir(const std::string& tag) {
  std::string tmpl = (fs::temp_directory_path() / ("chalkboard-test-" + tag + "-XXXXXX")).string();
  // mkdtemp replaces the six X's inside the buffer, so tmpl then holds the created folder's path.
  if (!mkdtemp(tmpl.data())) return fs::temp_directory_path();
  return tmpl;
}

Harness::Harness(HarnessOptions options) : console_(&sink_) {
  HeadlessOptions h;
  h.assetDir = options.assets.empty() ? assetDir() : options.assets;
  h.documentsDir = options.documentsDir;
  h.screenWidth = options.screenWidth;
  h.screenHeight = options.screenHeight;
  h.language = options.language;
  backend_ = std::make_unique<HeadlessBackend>(h, console_);
  // Hooked up before the engine exists, so lines traced while the engine and app start are kept
  // too.
  console_.setTraceHook([this](const std::string& line) { trace_ += line + "\n"; });
  engine_ = std::make_unique<Engine>(*backend_, console_);
  // Every run draws the same: a test that wants other draws seeds again.
  engine_->dice().seed(kHarnessSeed);
  engine_->grownupsCheck().seed(kHarnessSeed);
  AppOptions a;
  a.firstScene = options.firstScene;
  a.store = options.store;
  app_ = std::make_unique<App>(*engine_, a);
  app_->start();
  frames(1);
  engine_->input().endSwitchGuard();  // the first scene takes touches at once
}

// trace_ is declared last and would be destroyed first; resetting here lets the app and engine go
// while the trace hook can still append to it.
Harness::~Harness() {
  app_.reset();
  engine_.reset();
}

void Harness::frames(int n) {
  for (int i = 0; i < n; ++i) stepFrame(*engine_);
}

void Harness::advance(double ms) {
  // Whole frames only, so time may overshoot: with 33.3 ms frames, advance(50) runs two. The small
  // tolerance below stops rounding from adding an extra frame.
  double until = now() + ms;
  while (now() < until - 1e-6) stepFrame(*engine_);
}

void Harness::touch(TouchPhase phase, double x, double y, int id) {
  engine_->input().queueTouch(phase, x, y, id);
  frames(1);
}

// Both phases are queued before the one frame, unlike two touch() calls, which would take two.
void Harness::tap(double x, double y) {
  engine_->input().queueTouch(TouchPhase::Began, x, y, 0);
  engine_->input().queueTouch(TouchPhase::Ended, x, y, 0);
  frames(1);
}

// Each phase gets its own frame: the default 5 steps make 7 frames, and x from 0 to 100 moves
// through 20, 40, 60, 80 and 100.
void Harness::drag(double x0, double y0, double x1, double y1, int steps) {
  touch(TouchPhase::Began, x0, y0);
  for (int i = 1; i <= steps; ++i)
    touch(TouchPhase::Moved, x0 + (x1 - x0) * i / steps, y0 + (y1 - y0) * i / steps);
  touch(TouchPhase::Ended, x1, y1);
}

void Harness::key(const std::string& k) {
  engine_->input().queueKey(k);
  frames(1);
}

bool Harness::waitForScene(const std::string& id, double ms) {
  double until = now() + ms;
  while (now() < until && scene() != id) frames(1);
  // Asked again because the last frame may have brought the scene in just as time ran out.
  return scene() == id;
}

void Harness::gotoScene(const std::string& id) {
  engine_->scenes().gotoScene(id);
  frames(1);
  // A jump, not a child's tap: the scene takes touches at once.
  engine_->input().endSwitchGuard();
}

Ref<DisplayObject> Harness::find(const std::string& name) const {
  // Depth first: an object's own name is tested before its children's, and the root's name is not
  // tested. A std::function lets the lambda call itself.
  std::function<Ref<DisplayObject>(const Group&)> walk = [&](const Group& g) -> Ref<DisplayObject> {
    for (const auto& c : g.children()) {
      if (c->name == name) return c->ref();
      if (c->kind() == Kind::Group)
        if (auto r = walk(static_cast<const Group&>(*c))) return r;
    }
    return {};
  };
  return walk(*engine_->stage().root());
}

}  // namespace cb::test
