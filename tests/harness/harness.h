#pragma once
// Runs the real app on the headless backend for behaviour tests: build the
// app, go to a scene, advance time, touch, and look at the scene graph, the
// mixer's record and the database.
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "app/app.h"
#include "platform/engine.h"
#include "platform/headless/headless_backend.h"

namespace cb::test {

struct HarnessOptions {
  std::string firstScene = "splash";
  std::filesystem::path documentsDir;  // empty: a fresh temporary folder
  int screenWidth = 960, screenHeight = 640;
  StoreSettings store;
  std::string language = "en";
  std::filesystem::path assets;  // empty: the generated asset tree
};

class Harness {
 public:
  explicit Harness(HarnessOptions options = {});
  ~Harness();

  Engine& engine() { return *engine_; }
  App& app() { return *app_; }
  AppState& state() { return app_->state(); }
  HeadlessBackend& backend() { return *backend_; }
  RecordingMixer& mixer() { return *backend_->recorder(); }
  Console& console() { return console_; }
  Stage& stage() { return engine_->stage(); }
  std::string scene() const { return engine_->scenes().currentId(); }
  double now() const { return backend_->nowMs(); }
  std::filesystem::path documents() const { return backend_->documentsDir(); }

  void frames(int n = 1);
  void advance(double ms);
  void touch(TouchPhase phase, double x, double y, int id = 0);
  void tap(double x, double y);
  void drag(double x0, double y0, double x1, double y1, int steps = 5);
  void key(const std::string& k);
  // Runs frames until the scene is `id` or `ms` pass; true when it arrived.
  bool waitForScene(const std::string& id, double ms = 3000);
  // Goes straight to a scene (as --scene does) and runs its first frame; the
  // scene takes touches at once (no guard against a double tap).
  void gotoScene(const std::string& id);
  // First object under the tree whose name is `name`.
  Ref<DisplayObject> find(const std::string& name) const;
  const std::string& trace() const { return trace_; }

 private:
  Console console_;
  std::ostringstream sink_;
  std::unique_ptr<HeadlessBackend> backend_;
  std::unique_ptr<Engine> engine_;
  std::unique_ptr<App> app_;
  std::string trace_;
};

std::filesystem::path assetDir();
// A fresh folder under the temp dir; the caller removes it.
std::filesystem::path freshDir(const std::string& tag);

}  // namespace cb::test
