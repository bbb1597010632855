#pragma once
// The grown-ups' check: a short task a reader passes and a young child does
// not, in front of everything that leaves the child's world (a link out of
// the app, the grown-ups' corner, a reset). It asks for four digits written
// in words over ten shuffled digit buttons; each task is new; a wrong tap
// starts the digits again and three wrong taps close it. It makes no sound.
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "platform/device/device.h"
#include "platform/display/display.h"
#include "platform/time/clock.h"

namespace cb {

class Stage;
class Console;
class Scope;

class GrownupsCheck {
 public:
  static constexpr int kTaskDigits = 4;
  static constexpr int kWrongAnswersAllowed = 3;

  GrownupsCheck(Stage& stage, Console& console, Device& device);

  // Shows a fresh task above everything. `onPassed` runs once the digits
  // are tapped in order; `onClosed` when it closes without a pass. Both are
  // dropped when `owner` closes first. A second open while one is shown
  // replaces it.
  void open(TokenPtr owner, std::function<void()> onPassed, std::function<void()> onClosed = {});
  // The only ways the app opens a page outside itself: the check first.
  void openUrl(TokenPtr owner, const std::string& url, std::function<void()> onClosed = {});
  void showRatePopup(TokenPtr owner, const RateRequest& request, std::function<void()> onClosed = {});

  bool isOpen() const { return open_; }
  const std::vector<int>& task() const { return task_; }
  // "Tap the numbers seven, two, five, nine"
  std::string taskText() const;
  // Where digit d's button is on the stage (the buttons are shuffled).
  Vec2 buttonCentre(int digit) const;
  Vec2 closeButtonCentre() const;
  int wrongAnswers() const { return wrong_; }
  // The digit buttons and the close button, as a tap on them would.
  void tapDigit(int digit);
  void close();
  // Scripts and tests: answers the shown task.
  void answer();

  // A pass given without the task (scripts that open the corner); taken
  // once by whatever asks for it.
  void grantPass() { granted_ = true; }
  bool takePass();

  // Once a frame: closes a check whose owner has gone.
  void dropClosedOwners();
  Ref<Group> layer() const { return layer_; }
  void seed(std::uint32_t s) { dice_.seed(s); }

 private:
  void build();
  void finish(bool passed);
  void showProgress();
  Stage& stage_;
  Console& console_;
  Device& device_;
  std::mt19937 dice_;
  bool open_ = false, granted_ = false;
  TokenPtr owner_;
  std::function<void()> onPassed_, onClosed_;
  std::vector<int> task_;
  std::vector<int> order_;  // digit shown on button i
  std::size_t entered_ = 0;
  int wrong_ = 0;
  Ref<Group> layer_;
  Ref<Text> hint_;
  std::vector<Ref<Circle>> dots_;
};

// A small plain button that a grown-up holds for `holdMs`: a touch that
// stays on it that long runs `onHeld`; lifting, sliding off or a cancel
// before that does nothing. `onHolding` (optional) hears true when a hold
// starts and false when it ends either way, for a sign that it is working.
// The returned call cancels a hold under way (for the scene's clean).
std::function<void()> holdToOpen(Scope& scope, Ref<DisplayObject> button, std::function<void()> onHeld,
                                 double holdMs = 2000, std::function<void(bool)> onHolding = {});

}  // namespace cb
