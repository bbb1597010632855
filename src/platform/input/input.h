#pragma once
// Turns raw touches into touch and tap events on display objects: hit
// testing, focus, taps versus drags, single or multitouch, global listeners.
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/input/events.h"
#include "platform/time/clock.h"

namespace cb {

class Stage;

struct KeyEvent {
  std::string key;  // "a".."z", "backspace", "escape", "return", ...
};

class Input {
 public:
  explicit Input(Stage& stage) : stage_(stage) {}

  // Queued from the backend (or a script); delivered in the frame's first step,
  // at the frame's time.
  void queueTouch(TouchPhase phase, double x, double y, int id = 0);
  void queueKey(const std::string& key);
  void deliver(double nowMs = 0);

  // A scene switch at `nowMs`: the touches down now never reach the new scene
  // (their later phases go nowhere), and no touch that begins within
  // kSwitchGuardMs after it is taken, so a child's second tap of a double tap
  // never lands in the scene the first one opened.
  void sceneSwitched(double nowMs);
  // Lets the new scene take touches at once (development jumps and tests).
  void endSwitchGuard() { guardUntil_ = -1; }
  static constexpr double kSwitchGuardMs = 300;

  // With multitouch on, every finger is its own touch and keeps its id (the
  // mouse is 0); off, only one touch at a time is followed, reported as id 0,
  // and a new finger landing takes over: the held one is cancelled (to its
  // focus, or to what lies under it), so a resting palm never blocks a tap.
  // Turning it off while several fingers are down keeps the oldest one.
  // Scenes switch it through their scope, which turns it off again.
  void setMultitouch(bool on);
  bool multitouch() const { return multitouch_; }
  // Touches being followed now.
  std::size_t activeTouches() const { return active_.size(); }
  // Sends the later phases of touch `id` (the id its events carry) to one
  // object only (empty: release).
  void setFocus(Ref<DisplayObject> object, int id = 0);

  // Touches no object handled reach the global listeners.
  std::uint64_t addGlobalTouch(TokenPtr token, TouchHandler handler);
  void removeGlobalTouch(std::uint64_t id);
  std::uint64_t addKeyListener(TokenPtr token, std::function<bool(const KeyEvent&)> handler);
  void removeKeyListener(std::uint64_t id);

  // A drag longer than this (stage units) is no tap.
  static constexpr double kTapSlop = 10;

 private:
  struct Raw {
    bool isKey;
    TouchPhase phase;
    double x, y;
    int id;
    std::string key;
  };
  struct Active {
    double xStart, yStart;
    double x = 0, y = 0;      // where it was last seen
    std::uint64_t order = 0;  // when it began, for keeping the oldest
    double travelled = 0;
    Ref<DisplayObject> taker;  // the object that took the began, if any
    Ref<DisplayObject> tapTarget;  // the taker, or a tap-only object it lies under that lets touches through
    Ref<DisplayObject> focus;
  };
  template <class H>
  struct Listener {
    std::uint64_t id;
    TokenPtr token;
    H handler;
  };
  void handleTouch(const Raw& raw);
  void handleKey(const std::string& key);
  int eventId(int rawId) const { return multitouch_ ? rawId : 0; }
  // Top-down to the first object that takes the event; an object that only
  // listens for taps takes it too, so nothing beneath answers. The object
  // that took it, or none (the global listeners may have had it).
  Ref<DisplayObject> dispatch(const std::vector<Ref<DisplayObject>>& hits, TouchEvent e,
                              const Ref<DisplayObject>& taker, Ref<DisplayObject>* passedTap = nullptr);
  void cancelHeld(int rawId);

  Stage& stage_;
  std::deque<Raw> queue_;
  std::map<int, Active> active_;
  bool multitouch_ = false;
  double now_ = 0;
  double guardUntil_ = -1;  // touches beginning before this time are not taken
  std::uint64_t nextId_ = 1;
  std::uint64_t nextOrder_ = 1;
  std::vector<Listener<TouchHandler>> globals_;
  std::vector<Listener<std::function<bool(const KeyEvent&)>>> keys_;
};

}  // namespace cb
