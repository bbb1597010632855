#pragma once
// The engine the scenes run on: stage, input, clock, mixer, device,
// alerts and the scene manager, stepped one frame at a time in a fixed
// order.
#include <functional>
#include <memory>
#include <vector>

#include "platform/audio/mixer.h"
#include "platform/audio/sound_levels.h"
#include "platform/audio/sound_policy.h"
#include "platform/backend.h"
#include "platform/dice.h"
#include "platform/device/alert.h"
#include "platform/device/console.h"
#include "platform/device/grownups_check.h"
#include "platform/display/stage.h"
#include "platform/input/input.h"
#include "platform/scene/scene_manager.h"
#include "platform/time/clock.h"

namespace cb {

class Engine {
 public:
  Engine(Backend& backend, Console& console);
  ~Engine();

  Backend& backend() { return backend_; }
  Stage& stage() { return stage_; }
  Input& input() { return input_; }
  Clock& clock() { return clock_; }
  Mixer& mixer() { return *mixer_; }
  // The sound rules every scope plays through (above the mixer).
  SoundPolicy& sound() { return *sound_; }
  Device& device() { return backend_.device(); }
  Console& console() { return console_; }
  AlertOverlay& alerts() { return alerts_; }
  // The check in front of everything that leaves the child's world.
  GrownupsCheck& grownupsCheck() { return check_; }
  // A grown-up's volume for voices, music and effects.
  SoundLevels& soundLevels() { return *levels_; }
  SceneManager& scenes() { return *scenes_; }
  // Random draws of the games (seeded by tests that replay one).
  Dice& dice() { return dice_; }

  // One frame at time `nowMs`: input and platform events, timers, tweens,
  // per-frame listeners, physics, sprites, scene switch, drawing.
  void runFrame(double nowMs);
  long frameCount() const { return frames_; }

  // Physics worlds hook in here (stepped after the per-frame listeners).
  std::uint64_t addPhysicsStep(TokenPtr token, std::function<void(double dtMs)> step);

  // Runs the real loop until the user quits.
  void runLoop();
  void requestQuit() { quit_ = true; }

 private:
  Backend& backend_;
  Console& console_;
  Stage stage_;
  Input input_;
  Clock clock_;
  // Set while mixer_ is made, so declared before it.
  SoundLevels* levels_ = nullptr;
  std::unique_ptr<Mixer> mixer_;
  std::unique_ptr<SoundPolicy> sound_;
  AlertOverlay alerts_;
  GrownupsCheck check_;
  Dice dice_;
  std::unique_ptr<SceneManager> scenes_;
  struct PhysicsStep {
    std::uint64_t id;
    TokenPtr token;
    std::function<void(double)> step;
  };
  std::vector<PhysicsStep> physics_;
  std::uint64_t nextPhysicsId_ = 1;
  double lastFrameMs_ = -1;
  long frames_ = 0;
  int switchesReleased_ = 0;
  bool quit_ = false;
};

}  // namespace cb
