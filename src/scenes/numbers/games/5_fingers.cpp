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
 public:
  void loadSounds(NumberFrame& frame) override {
    frame.narration(kHowMany);
    frame.narration(kTryAgain);
    for (int n = 0; n <= 5; ++n) frame.number(n);
  }

  void build(NumberFrame& frame) override {
    frame_ = &frame;
    leftSheet_ = sheet(L::kLeftHandSheet);
    rightSheet_ = sheet(L::kRightHandSheet);
    drawPair();
    showHands();
    auto sum = frame.newHitArea(frame.sceneGroup(), L::kSumArea, "sum area");
    sum->onTap([this](const TapEvent&) {
      showSum();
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
    left_ = dice.between(kNoFingers, kFiveFingers);
    right_ = dice.between(kNoFingers, kFiveFingers);
    if (left_ == kNoFingers && right_ == kNoFingers) right_ = kNoFingers + 1;
  }

  void showHands() {
    showLeft();
    showRight();
  }

  void showLeft() {
    if (leftHand_) leftHand_->removeSelf();
    leftHand_ = showHand(leftSheet_, left_, L::kLeftHand, "left hand");
    leftHand_->onTap([this](const TapEvent&) {
      onLeftTapped();
      return true;
    });
  }

  void showRight() {
    if (rightHand_) rightHand_->removeSelf();
    rightHand_ = showHand(rightSheet_, right_, L::kRightHand, "right hand");
    rightHand_->onTap([this](const TapEvent&) {
      onRightTapped();
      return true;
    });
  }

  Ref<Image> showHand(const SheetPtr& sheet, int frame, const L::Area& at, const char* name) {
    auto hand = frame_->stage().newImageFromSheet(frame_->sceneGroup(), sheet, frame, at.w, at.h);
    hand->setPosition(at.cx, at.cy);
    hand->name = name;
    return hand;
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

  // Like the right hand, the left one skips "no fingers" when the other
  // hand shows none too: a sum of 0 has no finger to answer it.
  void onLeftTapped() {
    removeSum();
    left_ = next(left_);
    if (left_ == kNoFingers && right_ == kNoFingers) left_ = kNoFingers + 1;
    showLeft();
    frame_->playNumber(left_ - 1);
    frame_->restartIdlePrompt();
  }

  void onRightTapped() {
    removeSum();
    right_ = next(right_);
    if (left_ == kNoFingers && right_ == kNoFingers) right_ = kNoFingers + 1;
    showRight();
    frame_->playNumber(right_ - 1);
    frame_->restartIdlePrompt();
  }

  void showSum() {
    removeSum();
    int a = left_ - 1, b = right_ - 1;
    std::string text = std::to_string(a) + " + " + std::to_string(b) + " = " + std::to_string(a + b);
    sum_ = frame_->stage().newText(frame_->sceneGroup(), text, kSumTextX, kSumTextY, "", kSumTextSize);
    sum_->setFillColor(kSumTextColor);
    sum_->name = "sum";
  }

  void removeSum() {
    if (sum_) sum_->removeSelf();
    sum_ = {};
  }

  // A right answer names the pair; 4200 ms later comes a new question. A
  // further right answer meanwhile is named again but adds no question.
  void onFingerTouched(int i) {
    int a = left_ - 1, b = right_ - 1;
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
  SheetPtr leftSheet_, rightSheet_;
  Ref<Image> leftHand_, rightHand_;
  Ref<Text> sum_;
  TimerId newQuestion_;
  int left_ = kNoFingers, right_ = kNoFingers + 1;
};

}  // namespace

std::unique_ptr<NumberGame> makeFingersGame() { return std::make_unique<FingersGame>(); }

}  // namespace cb::scenes::numbers
