#pragma once
// What every scene of the app gets: the engine and the app state.
#include <string>

#include "app/app_state.h"
#include "platform/engine.h"

namespace cb {

struct AppContext {
  Engine& engine;
  AppState& state;
};

}  // namespace cb
