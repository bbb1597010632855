/*
 * Shows message boxes over the stage one at a time, in the order they were asked for. show queues
 * an alert and build draws the front one. A button tap only records its index through answer;
 * deliverAnswers later removes the box, draws the next and calls back. dropClosedOwners discards
 * alerts whose owner token is no longer open.
 */
#include "platform/device/alert.h"

#include <algorithm>

#include "platform/device/console.h"
#include "platform/display/stage.h"
#include "platform/input/events.h"

namespace cb {

static const std::string kNone;
static const std::vector<std::string> kNoButtons;

void AlertOverlay::show(TokenPtr owner, const std::string& title, const std::string& message,
                        std::vector<std::string> buttons, std::function<void(int)> onAnswer) {
  queue_.push_back({std::move(owner), title, message, std::move(buttons), std::move(onAnswer)});
  console_.trace("alert " + title);
  if (queue_.size() == 1) build();
}

const std::string& AlertOverlay::title() const { return queue_.empty() ? kNone : queue_.front().title; }

const std::vector<std::string>& AlertOverlay::buttons() const {
  return queue_.empty() ? kNoButtons : queue_.front().buttons;
}

void AlertOverlay::answer(int index) {
  if (!queue_.empty()) answers_.push_back(index);
}

void AlertOverlay::deliverAnswers() {
  std::vector<int> answers;
  // Swapped out first, so an answer recorded by a callback waits for the next call.
  answers.swap(answers_);
  for (int index : answers) {
    if (queue_.empty()) break;
    Pending p = std::move(queue_.front());
    queue_.pop_front();
    if (layer_) layer_->removeSelf();
    // Done before the callback runs, so an alert shown from onAnswer finds the queue settled: it
    // is drawn at once if the queue is empty and otherwise waits its turn.
    if (!queue_.empty()) build();
    const auto& b = p.buttons;
    // Buttons count from 1; an index outside 0 to the button count is passed on as 0.
    if (index < 0 || index > static_cast<int>(b.size())) index = 0;
    if (p.owner && p.owner->open && p.onAnswer) p.onAnswer(index);
  }
}

void AlertOverlay::dropClosedOwners() {
  // Noted before erasing, because only the front alert is on screen. If it goes, its box is
  // replaced and recorded answers are cleared, so that they cannot reach the next alert.
  bool frontGone = !queue_.empty() && !(queue_.front().owner && queue_.front().owner->open);
  std::erase_if(queue_, [](const Pending& p) { return !(p.owner && p.owner->open); });
  if (frontGone) {
    if (layer_) layer_->removeSelf();
    answers_.clear();
    if (!queue_.empty()) build();
  }
}

void AlertOverlay::build() {
  const Pending& p = queue_.front();
  layer_ = stage_.newGroup(stage_.root());
  layer_->name = "alert";
  // A veil over the whole stage keeps touches away from the scene.
  auto veil = stage_.newRect(layer_, 240, 160, 480, 320);
  veil->setFillColor({0, 0, 0, 110});
  veil->onTouch([](const TouchEvent&) { return true; });
  veil->onTap([](const TapEvent&) { return true; });
  auto box = stage_.newRect(layer_, 240, 160, 300, 150);
  box->setFillColor({250, 250, 250, 255});
  box->setStrokeColor({90, 90, 90, 255});
  box->strokeWidth = 1;
  auto title = stage_.newText(layer_, p.title, 240, 105, "", 15);
  title->setFillColor({20, 20, 20, 255});
  auto msg = stage_.newText(layer_, p.message, 240, 140, "", 9);
  msg->setFillColor({50, 50, 50, 255});
  // Long messages are shrunk to the box rather than wrapped.
  if (msg->width() > 280) msg->xScale = msg->yScale = 280 / msg->width();
  int n = static_cast<int>(p.buttons.size());
  // The row is centred on 240 with gaps of 6: two buttons are 120 wide with centres 177 and 303,
  // and three are about 87 wide each.
  double bw = n > 0 ? std::min(120.0, 280.0 / n - 6) : 0;
  for (int i = 0; i < n; ++i) {
    double cx = 240 - (n - 1) * (bw + 6) / 2 + i * (bw + 6);
    auto b = stage_.newRect(layer_, cx, 200, bw, 28);
    b->setFillColor({225, 235, 250, 255});
    b->setStrokeColor({60, 110, 200, 255});
    b->strokeWidth = 1;
    b->name = "alert button " + std::to_string(i + 1);
    int index = i + 1;
    b->onTap([this, index](const TapEvent&) {
      answer(index);
      return true;
    });
    auto t = stage_.newText(layer_, p.buttons[static_cast<std::size_t>(i)], cx, 200, "", 10);
    t->setFillColor({30, 80, 180, 255});
    if (t->width() > bw - 4) t->xScale = t->yScale = (bw - 4) / t->width();
  }
}

}  // namespace cb
