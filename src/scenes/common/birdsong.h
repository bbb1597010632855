#pragma once
// Birds singing now and then, one of the five bird calls at a time, each
// after a random pause: the picture room and the outdoor letter scenes.
#include <vector>

#include "platform/engine.h"
#include "platform/scene/scope.h"

namespace cb::scenes {

class Birdsong {
 public:
  // Loads the five calls into the scene's scope.
  void load(Scope& scope);
  // The first call `firstMs` from now, then one after each pause drawn
  // from 300 to `maxGapMs` ms, until stop() or the scope closes.
  void start(double firstMs, int maxGapMs);
  void stop();
  // Stops and lets go of the calls (the scene's clean).
  void dispose();

 private:
  void schedule(double delayMs);
  void sing();

  Scope* scope_ = nullptr;
  std::vector<SoundId> calls_;
  TimerId timer_;
  int maxGapMs_ = 0;
};

}  // namespace cb::scenes
