// Number 5: two hands show between no and five fingers each; the child
// changes them by tapping and answers how many they show by touching one of
// the ten fingers along the bottom.
#include <string>

#include "layout/number_fingers_layout.h"
#include "scenes/numbers/number_frame.h"

namespace cb::scenes::numbers {
namespace {

namespace L = layout;

constexpr const char* kHowMany = "5-howmanyfingers";
constexpr const char* kTryAgain = "5-tryagain";
// Frame k of a hand shows k - 1 fingers.
constexpr int kNoFingers = 1, kFiveFingers = 6;
constexpr int kFingerTargets = 10;

constexpr double kSumTextSize = 17;
constexpr Color kSumTextColor{0, 0, 200, 255};
constexpr double kSumTextX = 336, kSumTextY = 25.6;

constexpr double kNewQuestionMs = 4200;

class FingersGame : public NumberGame {
  // A hand and the frame of its sheet it shows.
  struct Hand {
    L::Area at;
    const char* name;
    int frame = kNoFingers;
    SheetPtr sheet;
    Ref<Image> image;
  };

 public:
  void loadSounds(NumberFrame& frame) override {
    frame.narration(kHowMany);
    frame.narration(kTryAgain);
    for (int n = 0; n <= 5; ++n) frame.number(n);
  }

  void build(NumberFrame& frame) override {
    frame_ = &frame;
    left_.sheet = sheet(L::kLeftHandSheet);
    right_.sheet = sheet(L::kRightHandSheet);
    drawPair();
    showHands();
    auto sum = frame.newHitArea(frame.sceneGroup(), L::kSumArea, "sum area");
    sum->onTap([this](const TapEvent&) {
      showSum();
      sayTheSum();
      return true;
    });
    for (int i = 1; i <= kFingerTargets; ++i) addFingerTarget(i);
  }

  void stop() override { frame_->scope().cancel(newQuestion_); }

 private:
  // Build.

  SheetPtr sheet(const L::Sheet& s) {
    return frame_->stage().newImageSheet(s.path, s.frameWidth, s.frameHeight, s.frames());
  }

  // Never no fingers on both hands.
  void drawPair() {
    auto& dice = frame_->engine().dice();
    left_.frame = dice.between(kNoFingers, kFiveFingers);
    right_.frame = dice.between(kNoFingers, kFiveFingers);
    if (left_.frame == kNoFingers && right_.frame == kNoFingers) right_.frame = kNoFingers + 1;
  }

  void showHands() {
    showHand(left_);
    showHand(right_);
  }

  // Replaces a hand's image by the frame it shows now; a tap counts it up.
  void showHand(Hand& hand) {
    if (hand.image) hand.image->removeSelf();
    hand.image = frame_->stage().newImageFromSheet(frame_->sceneGroup(), hand.sheet, hand.frame, hand.at.w, hand.at.h);
    hand.image->setPosition(hand.at.cx, hand.at.cy);
    hand.image->name = hand.name;
    hand.image->onTap([this, &hand](const TapEvent&) {
      onHandTapped(hand);
      return true;
    });
  }

  void addFingerTarget(int i) {
    auto target = frame_->newHitArea(frame_->sceneGroup(),
                                     {L::fingerTargetX(i), L::kFingerTargetY, L::kFingerTargetW, L::kFingerTargetH},
                                     "finger " + std::to_string(i));
    target->onTouch([this, i](const TouchEvent& e) {
      if (e.phase == TouchPhase::Ended) onFingerTouched(i);
      return true;
    });
  }

  // Handlers.

  static int next(int frame) { return frame % kFiveFingers + 1; }

  // A tap counts a hand up by one finger, five going back to none; either
  // hand skips "no fingers" while the other one shows none: a sum of 0 has
  // no finger to answer it.
  void onHandTapped(Hand& hand) {
    removeSum();
    hand.frame = next(hand.frame);
    if (left_.frame == kNoFingers && right_.frame == kNoFingers) hand.frame = kNoFingers + 1;
    showHand(hand);
    frame_->playNumber(hand.frame - 1);
    frame_->restartIdlePrompt();
  }

  void showSum() {
    removeSum();
    int a = left_.frame - 1, b = right_.frame - 1;
    std::string text = std::to_string(a) + " + " + std::to_string(b) + " = " + std::to_string(a + b);
    sum_ = frame_->stage().newText(frame_->sceneGroup(), text, kSumTextX, kSumTextY, "", kSumTextSize);
    sum_->setFillColor(kSumTextColor);
    sum_->name = "sum";
  }

  // "One plus three is four": the sum the board shows, read out.
  void sayTheSum() {
    int a = left_.frame - 1, b = right_.frame - 1;
    frame_->playNarration("5-plus" + std::to_string(a) + std::to_string(b));
  }

  void removeSum() {
    if (sum_) sum_->removeSelf();
    sum_ = {};
  }

  // A right answer names the pair; 4200 ms later comes a new question. A
  // further right answer meanwhile is named again but adds no question.
  void onFingerTouched(int i) {
    int a = left_.frame - 1, b = right_.frame - 1;
    if (i == a + b) {
      frame_->playNarration("5-" + std::to_string(a) + std::to_string(b));
      if (!newQuestion_) newQuestion_ = frame_->scope().timer(kNewQuestionMs, [this] { askAgain(); });
    } else {
      frame_->playNarration(kTryAgain);
    }
    frame_->restartIdlePrompt();
  }

  void askAgain() {
    newQuestion_ = {};
    drawPair();
    showHands();
    removeSum();
    frame_->playNarration(kHowMany);
  }

  NumberFrame* frame_ = nullptr;
  Ref<Text> sum_;
  TimerId newQuestion_;
  Hand left_{L::kLeftHand, "left hand"}, right_{L::kRightHand, "right hand", kNoFingers + 1};
};

}  // namespace

std::unique_ptr<NumberGame> makeFingersGame() { return std::make_unique<FingersGame>(); }

}  // namespace cb::scenes::numbers
