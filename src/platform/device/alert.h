#pragma once
// A non-blocking alert drawn by the app itself above every scene: the app
// keeps running while it waits, and the answer comes later as the chosen
// button's index (1..n), or 0 when it is dismissed.
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/display/display.h"
#include "platform/time/clock.h"

namespace cb {

class Stage;
class Console;

class AlertOverlay {
 public:
  AlertOverlay(Stage& stage, Console& console) : stage_(stage), console_(console) {}
  void show(TokenPtr owner, const std::string& title, const std::string& message,
            std::vector<std::string> buttons, std::function<void(int)> onAnswer);
  bool isOpen() const { return !queue_.empty(); }
  const std::string& title() const;
  const std::vector<std::string>& buttons() const;
  // Answers the open alert (queued; delivered in the frame's first step).
  void answer(int index);
  void deliverAnswers();
  // Drops alerts whose owner has gone, without calling them.
  void dropClosedOwners();
  Ref<Group> layer() const { return layer_; }

 private:
  struct Pending {
    TokenPtr owner;
    std::string title, message;
    std::vector<std::string> buttons;
    std::function<void(int)> onAnswer;
  };
  void build();
  Stage& stage_;
  Console& console_;
  std::deque<Pending> queue_;
  std::vector<int> answers_;
  Ref<Group> layer_;
};

}  // namespace cb
