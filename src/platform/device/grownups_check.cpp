/*
 * Draws a task of four digits above the scene and runs one of two callbacks by its outcome. open()
 * picks the digits and calls build() for the whole layer; button taps reach tapDigit(), which
 * compares them with task_ in order and calls finish() on the last right digit or the last wrong
 * answer allowed. finish() and dropClosedOwners() both end a check and remove its layer, but the
 * latter runs no callback. holdToOpen() shares none of this state: its touch handler, timer and
 * canceller work on one shared record.
 */
#include "platform/device/grownups_check.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

#include "platform/device/console.h"
#include "platform/display/stage.h"
#include "platform/input/events.h"
#include "platform/engine.h"
#include "platform/scene/scope.h"

namespace cb {
namespace {

constexpr std::array<const char*, 10> kWords = {"zero", "one", "two",   "three", "four",
                                                "five", "six", "seven", "eight", "nine"};
// Panel and buttons, stage units: two rows of five digit buttons.
constexpr double kPanelW = 340, kPanelH = 236, kPanelX = 240, kPanelY = 160;
// Columns lie 44 + 12 = 56 apart, so their centres run from x 128 to 352 and the buttons span 106
// to 374, inside the panel's 70 to 410.
constexpr double kButton = 44, kButtonGap = 12, kRow1Y = 168, kRow2Y = 224;
constexpr double kCloseX = kPanelX + kPanelW / 2 - 24, kCloseY = kPanelY - kPanelH / 2 + 20;
constexpr Color kInk{40, 44, 52, 255};
constexpr Color kQuiet{110, 114, 122, 255};

// Slots fill the upper row first: slot 7 is column 2 of the lower row, centred at (240, 224).
Vec2 slotCentre(std::size_t slot) {
  double row = slot < 5 ? kRow1Y : kRow2Y;
  double col = static_cast<double>(slot % 5);
  return {kPanelX + (col - 2) * (kButton + kButtonGap), row};
}

}  // namespace

GrownupsCheck::GrownupsCheck(Stage& stage, Console& console, Device& device)
    : stage_(stage), console_(console), device_(device), dice_(std::random_device{}()) {}

void GrownupsCheck::open(TokenPtr owner, std::function<void()> onPassed, std::function<void()> onClosed) {
  // A replaced check gets neither of its callbacks: they are overwritten below without being
  // called.
  if (open_ && layer_) layer_->removeSelf();
  owner_ = std::move(owner);
  onPassed_ = std::move(onPassed);
  onClosed_ = std::move(onClosed);
  // A new task each time: four different digits, the buttons shuffled.
  std::array<int, 10> digits{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
  std::shuffle(digits.begin(), digits.end(), dice_);
  // Taking the front of a shuffled permutation keeps the digits distinct; the second shuffle then
  // makes the button order tell nothing about the task.
  task_.assign(digits.begin(), digits.begin() + kTaskDigits);
  std::shuffle(digits.begin(), digits.end(), dice_);
  order_.assign(digits.begin(), digits.end());
  entered_ = 0;
  wrong_ = 0;
  open_ = true;
  console_.trace("check open");
  build();
}

void GrownupsCheck::openUrl(TokenPtr owner, const std::string& url, std::function<void()> onClosed) {
  // The url is copied into the callback because the pass comes long after this call has returned.
  open(std::move(owner), [this, url] { device_.openUrl(url); }, std::move(onClosed));
}

void GrownupsCheck::showRatePopup(TokenPtr owner, const RateRequest& request, std::function<void()> onClosed) {
  open(std::move(owner), [this, request] { device_.showRatePopup(request); }, std::move(onClosed));
}

std::string GrownupsCheck::taskText() const {
  std::string text = "Tap the numbers ";
  for (std::size_t i = 0; i < task_.size(); ++i) {
    if (i) text += ", ";
    text += kWords[static_cast<std::size_t>(task_[i])];
  }
  return text;
}

Vec2 GrownupsCheck::buttonCentre(int digit) const {
  auto it = std::find(order_.begin(), order_.end(), digit);
  // Before the first open() there are no buttons, so any digit ends here.
  if (it == order_.end()) return {};
  return slotCentre(static_cast<std::size_t>(it - order_.begin()));
}

Vec2 GrownupsCheck::closeButtonCentre() const { return {kCloseX, kCloseY}; }

void GrownupsCheck::tapDigit(int digit) {
  if (!open_) return;
  // entered_ stays below task_.size() while the check is open, since the last right digit finishes
  // it at once; the open_ test above therefore also guards this index.
  if (digit == task_[entered_]) {
    ++entered_;
    showProgress();
    if (entered_ == task_.size()) finish(true);
    return;
  }
  ++wrong_;
  // For the task 7, 2, 5, 9, tapping 7, 2, 2 means starting again at 7. Right digits do not lower
  // wrong_, so wrong taps add up over the whole check.
  entered_ = 0;
  showProgress();
  if (wrong_ >= kWrongAnswersAllowed) {
    finish(false);
    return;
  }
  if (hint_) hint_->setText("Not quite. Start again from the first number.");
}

void GrownupsCheck::close() {
  if (open_) finish(false);
}

void GrownupsCheck::answer() {
  // Work on a copy: the last right tap runs onPassed_, which may open another check and refill
  // task_ during the loop.
  std::vector<int> digits = task_;
  for (int d : digits)
    if (open_) tapDigit(d);
}

bool GrownupsCheck::takePass() {
  bool g = granted_;
  granted_ = false;
  return g;
}

void GrownupsCheck::dropClosedOwners() {
  // A null owner counts as gone, so a check opened without one is closed by the next call.
  if (open_ && !(owner_ && owner_->open)) {
    open_ = false;
    onPassed_ = {};
    onClosed_ = {};
    if (layer_) layer_->removeSelf();
    console_.trace("check closed");
  }
}

void GrownupsCheck::finish(bool passed) {
  open_ = false;
  if (layer_) layer_->removeSelf();
  console_.trace(passed ? "check passed" : "check closed");
  // Take the callback out and clear both members before calling it, because it may call open() and
  // store new ones. For the same reason the call comes last: nothing after it can disturb the new
  // check.
  auto fn = passed ? std::move(onPassed_) : std::move(onClosed_);
  onPassed_ = {};
  onClosed_ = {};
  if (owner_ && owner_->open && fn) fn();
}

void GrownupsCheck::showProgress() {
  // The first entered_ dots are dark and the rest white, so a wrong tap, which sets entered_ to 0,
  // whitens them all.
  for (std::size_t i = 0; i < dots_.size(); ++i)
    if (auto* d = dots_[i].get()) d->setFillColor(i < entered_ ? kInk : Color{255, 255, 255, 255});
}

void GrownupsCheck::build() {
  layer_ = stage_.newGroup(stage_.root());
  layer_->name = "grownups check";
  // The veil keeps every touch away from the scene beneath.
  auto veil = stage_.newRect(layer_, 240, 160, 480, 320);
  veil->setFillColor({20, 24, 32, 170});
  veil->name = "check veil";
  veil->onTouch([](const TouchEvent&) { return true; });
  veil->onTap([](const TapEvent&) { return true; });
  auto panel = stage_.newRect(layer_, kPanelX, kPanelY, kPanelW, kPanelH);
  panel->setFillColor({248, 246, 240, 255});
  panel->setStrokeColor({150, 150, 150, 255});
  panel->strokeWidth = 1;
  auto title = stage_.newText(layer_, "For grown-ups", kPanelX, kPanelY - 96, "Arial", 15);
  title->setFillColor(kInk);
  auto task = stage_.newText(layer_, taskText(), kPanelX, kPanelY - 66, "Arial", 13);
  task->setFillColor(kInk);
  task->name = "check task";
  // Leaves 15 units free on either side, whatever the length of the digit words.
  task->shrinkToWidth(kPanelW - 30);
  hint_ = stage_.newText(layer_, "in this order.", kPanelX, kPanelY - 46, "Arial", 10);
  hint_->setFillColor(kQuiet);
  hint_->name = "check hint";
  // The old handles belong to the previous task's removed layer.
  dots_.clear();
  for (int i = 0; i < kTaskDigits; ++i) {
    // The 1.5 is half of kTaskDigits - 1 and centres four dots at offsets -24, -8, 8 and 24; it
    // has to change along with kTaskDigits.
    auto dot = stage_.newCircle(layer_, kPanelX + (i - 1.5) * 16, kPanelY - 24, 4.5);
    dot->setFillColor({255, 255, 255, 255});
    dot->setStrokeColor(kQuiet);
    dot->strokeWidth = 1;
    dots_.push_back(dot);
  }
  for (std::size_t slot = 0; slot < order_.size(); ++slot) {
    Vec2 c = slotCentre(slot);
    int digit = order_[slot];
    auto b = stage_.newRect(layer_, c.x, c.y, kButton, kButton);
    b->setFillColor({255, 255, 255, 255});
    b->setStrokeColor({120, 124, 132, 255});
    b->strokeWidth = 1;
    b->name = "check digit " + std::to_string(digit);
    b->onTouch([](const TouchEvent&) { return true; });
    // The handler holds the digit itself, not the slot, so it does not depend on order_ later on.
    b->onTap([this, digit](const TapEvent&) {
      tapDigit(digit);
      return true;
    });
    auto t = stage_.newText(layer_, std::to_string(digit), c.x, c.y, "Arial", 20);
    t->setFillColor(kInk);
  }
  auto closeBox = stage_.newRect(layer_, kCloseX, kCloseY, 36, 26);
  closeBox->setFillColor({236, 234, 228, 255});
  closeBox->name = "check close";
  closeBox->onTouch([](const TouchEvent&) { return true; });
  closeBox->onTap([this](const TapEvent&) {
    close();
    return true;
  });
  auto x = stage_.newText(layer_, "Close", kCloseX, kCloseY, "Arial", 9);
  x->setFillColor(kQuiet);
}

// The scope is kept as a plain pointer, so it must outlive both the button's touch handler and the
// returned call.
std::function<void()> holdToOpen(Scope& scope, Ref<DisplayObject> button, std::function<void()> onHeld,
                                 double holdMs, std::function<void(bool)> onHolding) {
  struct Hold {
    TimerId timer;
    double x = 0, y = 0;
    bool holding = false;
    std::function<void(bool)> tell;
    void set(bool on) {
      // Reports changes alone: lifting the finger after a completed or slid-off hold does not send
      // a second false.
      if (on == holding) return;
      holding = on;
      if (tell) tell(on);
    }
  };
  auto hold = std::make_shared<Hold>();
  hold->tell = std::move(onHolding);
  constexpr double kSlide = 20;
  Scope* s = &scope;
  button->onTouch([s, hold, button, onHeld = std::move(onHeld), holdMs](const TouchEvent& e) {
    switch (e.phase) {
      case TouchPhase::Began:
        // A second finger starts the hold afresh; without this the first timer would run on and
        // could fire onHeld too.
        s->cancel(hold->timer);
        hold->x = e.x, hold->y = e.y;
        s->engine().input().setFocus(button, e.id);
        hold->set(true);
        hold->timer = s->timer(holdMs, [hold, onHeld] {
          // The sign is switched off before onHeld runs, since onHeld may leave the scene.
          hold->set(false);
          onHeld();
        });
        break;
      case TouchPhase::Moved:
        // The distance is measured from where the touch began, not from the button's edge: 12
        // across and 16 down is exactly 20 and still holds, 15 and 20 is 25 and ends it. Sliding
        // back does not resume the hold; that takes a new touch.
        if (std::hypot(e.x - hold->x, e.y - hold->y) > kSlide) {
          s->cancel(hold->timer);
          hold->set(false);
        }
        break;
      case TouchPhase::Ended:
      case TouchPhase::Cancelled:
        s->cancel(hold->timer);
        hold->set(false);
        s->engine().input().setFocus({}, e.id);
        break;
    }
    return true;
  });
  button->onTap([](const TapEvent&) { return true; });
  return [s, hold] {
    s->cancel(hold->timer);
    // Dropping the listener keeps a later touch end from calling into a scene that has been
    // cleaned; a hold cut off here is not reported as ended.
    hold->tell = {};
  };
}

}  // namespace cb
