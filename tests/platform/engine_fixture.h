/*
 * Wires a console, a headless backend and an engine together and steps them by hand, with no app
 * started. Touch helpers queue input and run a frame, so handlers have been called on return. The
 * one lifetime token stays open unless a test closes it.
 */
#pragma once
// A bare engine on the headless backend, for driving the platform layer
// without the app's scenes.
#include <memory>
#include <sstream>

#include "harness/harness.h"
#include "platform/engine.h"
#include "platform/headless/headless_backend.h"

namespace cb::test {

class EngineFixture {
 public:
  EngineFixture() : console_(&sink_) {
    HeadlessOptions o;
    o.assetDir = assetDir();
    backend_ = std::make_unique<HeadlessBackend>(o, console_);
    engine_ = std::make_unique<Engine>(*backend_, console_);
    engine_->dice().seed(1);  // the same draws on every run
    token_ = std::make_shared<LifetimeToken>();
  }
  Engine& engine() { return *engine_; }
  Stage& stage() { return engine_->stage(); }
  Clock& clock() { return engine_->clock(); }
  Input& input() { return engine_->input(); }
  RecordingMixer& mixer() { return *backend_->recorder(); }
  HeadlessBackend& backend() { return *backend_; }
  Console& console() { return console_; }
  TokenPtr token() { return token_; }
  void frame() {
    // The frame runs at the current time and the clock moves afterwards, so a test's first frame
    // sees the starting time.
    engine_->runFrame(backend_->nowMs());
    backend_->nextFrame();
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) frame();
  }
  void touch(TouchPhase p, double x, double y, int id = 0) {
    input().queueTouch(p, x, y, id);
    frame();
  }
  void tap(double x, double y) {
    input().queueTouch(TouchPhase::Began, x, y);
    input().queueTouch(TouchPhase::Ended, x, y);
    frame();
  }

 private:
  // Members are destroyed in reverse, so the engine goes before the backend and console it refers
  // to, and the console before its sink.
  std::ostringstream sink_;
  Console console_;
  std::unique_ptr<HeadlessBackend> backend_;
  std::unique_ptr<Engine> engine_;
  TokenPtr token_;
};

}  // namespace cb::test
