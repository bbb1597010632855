#pragma once
// Start-up: the app state, the button scales, the console line about the
// language, the splash picture under the scene manager's view, the first scene.
#include <memory>
#include <string>
#include <vector>

#include "app/app_context.h"
#include "app/app_state.h"
#include "platform/engine.h"

namespace cb {

struct AppOptions {
  std::string firstScene = "splash";
  StoreSettings store;
  // The child lock from the start (for this run; the corner ends it).
  bool kiosk = false;
};

class App {
 public:
  App(Engine& engine, AppOptions options = {});
  ~App();
  void start();
  // The pictures the first frame shows, which a backend may decode while it
  // makes its window.
  static std::vector<std::string> firstPictures();
  AppState& state() { return state_; }
  AppContext& context() { return ctx_; }
  Ref<Group> root() const { return root_; }

 private:
  Engine& engine_;
  AppOptions options_;
  AppState state_;
  AppContext ctx_;
  TokenPtr lifetime_;
  Ref<Group> root_;
};

}  // namespace cb
