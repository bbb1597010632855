// Number 1: an apple in the middle of the orchard is eaten in bites; a
// small apple falls from a tree; a bird, a cat and a horse answer.
#include <iterator>

#include "layout/number_apple_layout.h"
#include "scenes/numbers/number_frame.h"

namespace cb::scenes::numbers {
namespace {

namespace L = layout;

constexpr const char* kCrunch = "audio/numbers/1/apple_crunch.mp3";
constexpr const char* kAnotherOne = "1-anotheroneplease";
constexpr const char* kIntroPrompt = "1-wouldyoueatapple";
constexpr const char* kSmallAppleWord = "1-apple";

// The bite counter runs 1 to 5; at 5 the eaten apple falls away.
constexpr int kWholeApple = 1;
// Counting from 1, the fourth tap reaches this. Only counts 1 to 4 are ever passed to showApple as
// sheet frames; at 5 the picture of frame 4 stays up and falls.
constexpr int kEaten = 5;
constexpr double kEatenFallToY = 410, kEatenFallRotation = 320, kEatenFallMs = 2600;
constexpr double kSmallAppleFallMs = 700;

// One tappable animal: `word` is a narration key for playNarration, while `sound` is the path of
// an audio file loaded through the scope.
struct Animal {
  const char* name;
  L::Area area;
  const char* word;
  const char* sound;
};
// A row's index also picks its slot in animalSounds_, which has three entries: a fourth animal
// needs a fourth slot there, or its tap would write past the end.
constexpr Animal kAnimals[] = {
    {"bird", L::kOrchardBird, "1-bird", "audio/numbers/1/birdsinging.mp3"},
    {"cat", L::kOrchardCat, "1-cat", "audio/numbers/1/catmiow.mp3"},
    {"horse", L::kOrchardHorse, "1-horse", "audio/numbers/1/horseneigh.mp3"},
};

class AppleGame : public NumberGame {
 public:
  void loadSounds(NumberFrame& frame) override {
    crunch_ = frame.scope().loadSound(kCrunch);
    frame.narration(kAnotherOne);
    frame.narration(kIntroPrompt);
  }

  void build(NumberFrame& frame) override {
    frame_ = &frame;
    sheet_ = frame.stage().newImageSheet(L::kAppleSheet.path, L::kAppleSheet.frameWidth, L::kAppleSheet.frameHeight,
                                         L::kAppleSheet.frames());
    // Each bite swaps the apple's picture for a new one. Keeping them in a group of their own
    // holds their place in the drawing order, under what is added to the scene group afterwards.
    appleLayer_ = frame.stage().newGroup(frame.sceneGroup());
    showApple(kWholeApple);
    const auto& s = L::kSmallApple;
    smallApple_ = frame.stage().newImage(frame.sceneGroup(), s.path, s.w, s.h, s.cx, s.cy);
    smallApple_->name = "small apple";
    // The apple is 30 by 25: it takes taps over a larger area that falls with it.
    smallAppleArea_ = frame.newHitArea(frame.sceneGroup(), {s.cx, s.cy, L::kSmallAppleTouchW, L::kSmallAppleTouchH},
                                       "small apple area");
    smallAppleArea_->onTap([this](const TapEvent&) {
      frame_->playNarration(kSmallAppleWord);
      frame_->restartIdlePrompt();
      return true;
    });
    for (std::size_t i = 0; i < std::size(kAnimals); ++i) addAnimal(i);
  }

  // The picture and its touch area are separate objects, so both fall by the same distance in the
  // same time to stay together.
  void onIntroduction() override {
    smallAppleFall_ = frame_->scope().tween(smallApple_, {.y = smallApple_->y + L::kSmallAppleFall},
                                            kSmallAppleFallMs);
    smallAreaFall_ = frame_->scope().tween(smallAppleArea_, {.y = smallAppleArea_->y + L::kSmallAppleFall},
                                           kSmallAppleFallMs);
  }

  void stop() override {
    frame_->scope().cancel(eatenFall_);
    frame_->scope().cancel(smallAppleFall_);
    frame_->scope().cancel(smallAreaFall_);
  }

  void clean() override {
    frame_->scope().disposeSound(crunch_);
    // The slot of an animal that was never tapped still holds 0 here.
    for (auto& s : animalSounds_) frame_->scope().disposeSound(s);
  }

 private:
  // Build.

  void showApple(int frame) {
    const auto& a = L::kBigApple;
    apple_ = frame_->stage().newImageFromSheet(appleLayer_, sheet_, frame, a.w, a.h);
    apple_->setPosition(a.cx, a.cy);
    apple_->name = "apple";
    apple_->onTap([this](const TapEvent&) {
      onAppleTapped();
      return true;
    });
  }

  void addAnimal(std::size_t i) {
    const Animal& a = kAnimals[i];
    auto spot = frame_->stage().newRect(frame_->sceneGroup(), a.area.cx, a.area.cy, a.area.w, a.area.h);
    // Nearly transparent: the rectangle is there to take taps, not to be seen.
    spot->alpha = 0.01;
    spot->name = a.name;
    spot->onTap([this, i](const TapEvent&) {
      onAnimalTapped(i);
      return true;
    });
  }

  // Handlers.

  void onAppleTapped() {
    // Without this, a tap during the fall would count on to 6, swap the falling apple for another
    // picture and ask the sheet for frame 6.
    if (falling_) return;
    ++bites_;
    if (bites_ == kEaten) {
      frame_->playNarration(kAnotherOne);
      falling_ = true;
      apple_->name = "eaten apple";
      eatenFall_ = frame_->scope().tween(apple_, {.y = kEatenFallToY, .rotation = kEatenFallRotation}, kEatenFallMs,
                                         [this] { bringNewApple(); });
    } else {
      frame_->scope().play(crunch_);
      // The tap handler belongs to the picture, so showApple gives the new one its own. From a
      // whole apple, the first tap makes the count 2 and shows frame 2.
      apple_->removeSelf();
      showApple(bites_);
    }
    frame_->restartIdlePrompt();
  }

  void bringNewApple() {
    // The tween has run out by now, so its id is dropped before stop() could cancel it.
    eatenFall_ = {};
    falling_ = false;
    bites_ = kWholeApple;
    apple_->removeSelf();
    showApple(kWholeApple);
  }

  // The word and the animal's own sound together; the sound is loaded at
  // the first tap and held until clean.
  void onAnimalTapped(std::size_t i) {
    frame_->playNarration(kAnimals[i].word);
    // 0 marks a sound not loaded yet, so later taps reuse the first one's id.
    if (!animalSounds_[i]) animalSounds_[i] = frame_->scope().loadSound(kAnimals[i].sound);
    frame_->scope().play(animalSounds_[i]);
    frame_->restartIdlePrompt();
  }

  NumberFrame* frame_ = nullptr;
  SheetPtr sheet_;
  Ref<Group> appleLayer_;
  Ref<Image> apple_, smallApple_;
  Ref<Rect> smallAppleArea_;
  TweenId eatenFall_, smallAppleFall_, smallAreaFall_;
  SoundId crunch_ = 0;
  // Same order as kAnimals.
  SoundId animalSounds_[3] = {0, 0, 0};
  int bites_ = kWholeApple;
  bool falling_ = false;
};

}  // namespace

std::unique_ptr<NumberGame> makeAppleGame() { return std::make_unique<AppleGame>(); }

}  // namespace cb::scenes::numbers
