// Letter y: a yacht sails across the sea for ever; a touch on the sea sends
// a speedboat racing the other way, one at a time; a touch while it races
// splashes.
#include "layout/letter_y_layout.h"
#include "scenes/letters/letter_frame.h"

namespace cb::scenes::letters {
namespace {

using namespace layout;

constexpr double kSequenceMs = 600;
constexpr double kYachtSpeed = 1, kYachtWrapAt = 560, kYachtRestartX = -80;
constexpr double kSpeedboatSpeed = 7, kSpeedboatGoneAt = -220;
constexpr const char* kSpeedboatSound = "audio/letters/letterY/speedboat.mp3";
constexpr const char* kSplashSound = "audio/letters/letterY/splash.mp3";

class YachtGame : public LetterGame {
 public:
  void build(LetterFrame& frame) override {
    frame_ = &frame;
    auto& stage = frame.stage();
    // The sea picture takes the touches; the boats lie on it.
    frame.newBackgroundTouch([this](const TouchEvent& e) {
      if (e.phase == TouchPhase::Ended) launchSpeedboat();
      return true;
    });
    boats_ = stage.newGroup(frame.gameLayer());
    boats_->name = "boats";
    speedboatSheet_ = stage.newImageSheet(kSpeedboatSheet.path, kSpeedboatSheet.frameWidth,
                                          kSpeedboatSheet.frameHeight, kSpeedboatSheet.frames());
    auto yachtSheet = stage.newImageSheet(kYachtSheet.path, kYachtSheet.frameWidth, kYachtSheet.frameHeight,
                                          kYachtSheet.frames());
    yacht_ = stage.newSprite(boats_, yachtSheet, {{"move", 1, 3, {}, kSequenceMs, 0}});
    yacht_->setPosition(240, kYachtY);
    yacht_->name = "yacht";
    yacht_->play();
    sound_ = frame.scope().loadSound(kSpeedboatSound);
    splash_ = frame.scope().loadSound(kSplashSound);
    step_ = frame.scope().onFrame([this] { sail(); });
  }

  void stop() override { frame_->scope().remove(step_); }
  void clean() override {
    frame_->scope().disposeSound(sound_);
    frame_->scope().disposeSound(splash_);
  }

 private:
  void launchSpeedboat() {
    if (speedboat_) {  // one at a time: meanwhile the sea splashes
      frame_->scope().play(splash_);
      return;
    }
    speedboat_ = frame_->stage().newSprite(boats_, speedboatSheet_, {{"move", 1, 2, {}, kSequenceMs, 0}});
    speedboat_->setPosition(kSpeedboatX, kSpeedboatY);
    speedboat_->name = "speedboat";
    speedboat_->play();
    frame_->scope().play(sound_);
  }

  // Per frame: the yacht drifts right and comes round again; the speedboat
  // races left and goes once it is off the stage.
  void sail() {
    yacht_->x += kYachtSpeed;
    if (yacht_->x >= kYachtWrapAt) yacht_->x = kYachtRestartX;
    if (!speedboat_) return;
    speedboat_->x -= kSpeedboatSpeed;
    if (speedboat_->x <= kSpeedboatGoneAt) {
      speedboat_->removeSelf();
      speedboat_.reset();
    }
  }

  LetterFrame* frame_ = nullptr;
  Ref<Group> boats_;
  Ref<Sprite> yacht_, speedboat_;
  SheetPtr speedboatSheet_;
  SoundId sound_ = 0, splash_ = 0;
  FrameListenerId step_;
};

}  // namespace

std::unique_ptr<LetterGame> makeYachtGame() { return std::make_unique<YachtGame>(); }

}  // namespace cb::scenes::letters
