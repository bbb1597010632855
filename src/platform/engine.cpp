/*
 * Drives the game one frame at a time. runLoop() polls the backend, calls runFrame() and waits,
 * until a quit is requested or polling returns false. Within a frame, input, sound ends, alert
 * answers, timers, tweens, listeners and physics run before a pending scene switch; drawing comes
 * after the switch, and removed objects are freed after drawing.
 */
#include "platform/engine.h"

#ifdef __EMSCRIPTEN__
#include "platform/web/web_platform.h"
#endif

namespace cb {

Engine::Engine(Backend& backend, Console& console)
    : backend_(backend),
      console_(console),
      stage_(backend.resources(), console),
      input_(stage_),
      mixer_(makeLevelledMixer(makeTracingMixer(backend.createMixer(console), console), levels_)),
      sound_(std::make_unique<SoundPolicy>(*mixer_)),
      alerts_(stage_, console),
      check_(stage_, console, backend.device()) {
  console_.setClock([this] { return clock_.now(); });
  scenes_ = std::make_unique<SceneManager>(*this);
}

// Scenes shut down while the stage, clock and mixer still exist; the sweep then frees what they
// removed.
Engine::~Engine() {
  scenes_->shutdown();
  stage_.sweep();
}

std::uint64_t Engine::addPhysicsStep(TokenPtr token, std::function<void(double)> step) {
  std::uint64_t id = nextPhysicsId_++;
  physics_.push_back({id, std::move(token), std::move(step)});
  return id;
}

void Engine::runFrame(double nowMs) {
  double dt = lastFrameMs_ < 0 ? 0 : nowMs - lastFrameMs_;
  lastFrameMs_ = nowMs;
  clock_.setNow(nowMs);
  ++frames_;

  input_.deliver(nowMs);
  mixer_->update(nowMs);
  alerts_.deliverAnswers();
  clock_.fireTimers();
  clock_.advanceTweens();
  clock_.runFrameListeners();
  // A step may add another and so reallocate the vector, hence the index and the copied function.
  // Closed entries are erased only once the loop is done.
  for (std::size_t i = 0; i < physics_.size(); ++i) {
    if (!physics_[i].token || !physics_[i].token->open) continue;
    auto step = physics_[i].step;
    step(dt);
  }
  std::erase_if(physics_, [](const PhysicsStep& p) { return !p.token || !p.token->open; });
  stage_.advanceSprites(dt);

  scenes_->processPendingSwitch();
  alerts_.dropClosedOwners();
  if (alerts_.layer()) alerts_.layer()->toFront();
  check_.dropClosedOwners();
  if (check_.layer()) check_.layer()->toFront();

  if (Renderer* r = backend_.renderer(); r && backend_.readyToDraw()) {
    stage_.render(*r);
    backend_.present();
  }
  stage_.sweep();
  // What the old scene showed and the new one did not ask for goes now.
  if (scenes_->switches() != switchesReleased_) {
    switchesReleased_ = scenes_->switches();
    backend_.resources().releaseAfterScene();
  }
}

void Engine::runLoop() {
#ifdef __EMSCRIPTEN__
  // The browser owns the loop; it calls back once per display refresh.
  web::runMainLoop(*this);
#endif
  while (!quit_) {
    if (!backend_.pollEvents(*this)) break;
    runFrame(backend_.nowMs());
    backend_.waitForNextFrame();
  }
}

}  // namespace cb
