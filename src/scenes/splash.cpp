// The first scene: splash picture, chime and school music, the database
// set-up and the child's saved settings, and the play button to the
// classroom.
#include <memory>

#include "app/app_scene.h"
#include "scenes/scenes.h"
#include "store/app_store.h"

namespace cb::scenes {
namespace {

constexpr double kPlayX = 225.6, kPlayY = 192;  // 47 % and 60 % of the stage
constexpr double kLeaveDelayMs = 500;
// The play button breathes gently (12 % larger and back, 1.6 s a breath), so
// a child sees it is the thing to tap.
constexpr double kPulseScale = 1.12;
constexpr double kPulseHalfMs = 800;

// Sounds, the pulse and the touch handler start in `create`; one release on the play button then
// leads through `leaveTimer_` to the classroom. `leaving_` is set once and not cleared, so a
// second tap cannot start a second timer.
class Splash : public AppScene {
 public:
  explicit Splash(AppContext& ctx) : AppScene(ctx) {}

  Ref<Group> create(Scope& scope) override {
    scope_ = &scope;
    root_ = stage().newGroup();
    stage().newImage(root_, "images/splash.jpg", 480, 320, 240, 160);
    auto company = stage().newImage(root_, "images/companyInfo.png", 180, 12);
    company->setAnchor(Anchor::centerRight());
    company->setPosition(474, 308);

    bell_ = scope.loadSound("audio/splash/schoolbell.mp3");
    chimes_ = scope.loadSound("audio/splash/chimes.mp3");
    music_ = scope.loadSound("audio/school_bk.mp3", SoundKind::Ambient);
    scope.play(chimes_, 0, 0);
    scope.play(music_, 0, kLoopForever);

    // Runs before the play button exists, so the saved name and capitalisation are in the shared
    // state before the child can leave.
    loadSavedSettings();

    play_ = stage().newImage(root_, "images/generic/play.png", 34, 34, kPlayX, kPlayY);
    play_->setScale(state().buttonXScale, state().buttonYScale);
    play_->name = "play";
    play_->onTouch([this](const TouchEvent& e) { return onPlay(e); });
    pulse(true);
    return root_;
  }

  void clean() override {
    // Both callbacks capture `this`, so they are cancelled before the members they use are let go.
    scope().cancel(pulse_);
    scope().cancel(leaveTimer_);
    scope().disposeSound(bell_);
    scope().disposeSound(chimes_);
    scope().disposeSound(music_);
    db_.reset();
    if (root_) root_->removeSelf();
  }

 private:
  void loadSavedSettings() {
    db_ = store::openAppDatabase(engine().device().documentsDirectory(), engine().console());
    if (!db_) return;
    // Comes before the read, so a first run finds an `info` table: its empty name leaves
    // `childsName` as it was, and its caps row gives "both".
    store::setUpSchema(*db_);
    store::SavedInfo info = store::readInfo(*db_);
    if (info.name) state().childsName = *info.name;
    if (info.caps) state().childCaps = *info.caps;
  }

  // Each finished half starts the opposite one: 1 to 1.12 in 800 ms, then back in 800. The factor
  // multiplies the button scales, so the button keeps its proportions.
  void pulse(bool grow) {
    double k = grow ? kPulseScale : 1;
    TweenTo to{.xScale = state().buttonXScale * k, .yScale = state().buttonYScale * k};
    pulse_ = scope().tween(play_, to, kPulseHalfMs, [this, grow] {
      if (!leaving_) pulse(!grow);
    }, 0, Easing::InOutQuad);
  }

  bool onPlay(const TouchEvent& e) {
    if (e.phase == TouchPhase::Began) {
      play_->alpha = 0.8;
    } else if (e.phase == TouchPhase::Ended && e.startedHere && !leaving_) {
      leaving_ = true;
      play_->alpha = 1;
      // Cancelled before the scale is set back, or the running tween would go on changing it.
      scope().cancel(pulse_);
      play_->setScale(state().buttonXScale, state().buttonYScale);
      scope().play(bell_, 0, 0);
      // The wait lets the bell sound for up to half a second before `stopActiveChannels` runs.
      leaveTimer_ = scope().timer(kLeaveDelayMs, [this] {
        stopActiveChannels(mixer());
        gotoScene("classroom");
      });
    }
    return true;
  }

  Ref<Group> root_;
  Ref<Image> play_;
  TweenId pulse_;
  SoundId bell_ = 0, chimes_ = 0, music_ = 0;
  std::unique_ptr<Database> db_;
  bool leaving_ = false;
  TimerId leaveTimer_;
};

}  // namespace

std::unique_ptr<Scene> makeSplash(AppContext& ctx) { return std::make_unique<Splash>(ctx); }

}  // namespace cb::scenes
