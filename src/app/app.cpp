/*
 * Ties the app's state and scenes to an engine and brings up the first scene. The constructor
 * registers scene factories that hold a reference to ctx_; start() fills the state, loads the
 * settings and only then switches scene, so the first scene already meets the button scales and
 * settings. The destructor closes the lifetime token before it shuts the scenes down.
 */
#include "app/app.h"

#include "app/grownups.h"
#include "app/scene_registry.h"

namespace cb {

constexpr double kSplashPictureMs = 200;
constexpr const char* kSplashPicture = "images/splash.jpg";

std::vector<std::string> App::firstPictures() { return {kSplashPicture}; }

App::App(Engine& engine, AppOptions options)
    : engine_(engine),
      options_(std::move(options)),
      ctx_{engine, state_},
      lifetime_(std::make_shared<LifetimeToken>()) {
  registerScenes(ctx_);
}

App::~App() {
  lifetime_->open = false;
  engine_.scenes().shutdown();
}

void App::start() {
  engine_.device().hideStatusBar();
  Stage& stage = engine_.stage();
  root_ = stage.newGroup();
  root_->name = "app root";
  engine_.scenes().keepAtTopLevel(root_);

  // Assigned in place because ctx_ refers to this object; it also resets the settings, so
  // loadSettings must follow.
  state_ = AppState::defaults(options_.store);
  ButtonScales scales = computeButtonScales(engine_.backend().screenWidth(), engine_.backend().screenHeight());
  state_.buttonXScale = scales.x;
  state_.buttonYScale = scales.y;
  loadSettings(ctx_);
  // loadSettings has just applied the stored lock, so the settings are applied again; nothing is
  // written to the store.
  if (options_.kiosk && !state_.settings.childLock) {
    state_.settings.childLock = true;
    applySettings(ctx_);
  }

  engine_.console().line("*** Language Suffix being used is: " + engine_.device().language() +
                         " (French narration needs every English sound file recorded in French; "
                         "the narration stays EN- until then)");
  engine_.console().line("--------------------------------------------------------------");

  // The picture covers the screen until the splash scene shows the same one.
  auto picture = stage.newImage(root_, kSplashPicture, 480, 320, 240, 160);
  picture->name = "start-up splash";
  root_->insert(engine_.scenes().view());
  engine_.scenes().gotoScene(options_.firstScene);
  engine_.clock().addTimer(lifetime_, kSplashPictureMs, [picture] {
    if (picture) picture->removeSelf();
  });
}

}  // namespace cb
