#include "platform/input/input.h"

#include <algorithm>
#include <cmath>

#include "platform/display/stage.h"

namespace cb {

const char* phaseName(TouchPhase phase) {
  switch (phase) {
    case TouchPhase::Began: return "began";
    case TouchPhase::Moved: return "moved";
    case TouchPhase::Ended: return "ended";
    case TouchPhase::Cancelled: return "cancelled";
  }
  return "?";
}

void Input::queueTouch(TouchPhase phase, double x, double y, int id) {
  queue_.push_back({false, phase, x, y, id, {}});
}

void Input::queueKey(const std::string& key) { queue_.push_back({true, TouchPhase::Began, 0, 0, 0, key}); }

void Input::deliver(double nowMs) {
  now_ = nowMs;
  // Handlers may queue made-up input; it waits for the next frame.
  std::deque<Raw> batch;
  batch.swap(queue_);
  for (const Raw& r : batch) {
    if (r.isKey) handleKey(r.key);
    else handleTouch(r);
  }
  std::erase_if(globals_, [](const auto& l) { return !l.token || !l.token->open; });
  std::erase_if(keys_, [](const auto& l) { return !l.token || !l.token->open; });
}

void Input::setMultitouch(bool on) {
  if (!on && active_.size() > 1) {
    // Later phases of the other fingers are ignored, as a second finger is.
    auto oldest = std::min_element(active_.begin(), active_.end(),
                                   [](const auto& a, const auto& b) { return a.second.order < b.second.order; });
    // Copied out, because clear destroys the entry the iterator points to.
    auto kept = *oldest;
    active_.clear();
    active_.insert(kept);
  }
  // From here eventId gives 0, so a kept finger that was touch 7 goes on as touch 0.
  multitouch_ = on;
}

void Input::sceneSwitched(double nowMs) {
  // The old scene's objects are gone; its touches simply stop being followed.
  active_.clear();
  guardUntil_ = nowMs + kSwitchGuardMs;
}

// The focus is stored with the active touch and ends with it; when no touch has this id, nothing
// happens.
void Input::setFocus(Ref<DisplayObject> object, int id) {
  // Single touch reports id 0 whatever the backend's id of the finger was.
  for (auto& [rawId, a] : active_)
    if (eventId(rawId) == id) a.focus = object;
}

std::uint64_t Input::addGlobalTouch(TokenPtr token, TouchHandler handler) {
  std::uint64_t id = nextId_++;
  globals_.push_back({id, std::move(token), std::move(handler)});
  return id;
}

void Input::removeGlobalTouch(std::uint64_t id) {
  for (auto& l : globals_)
    if (l.id == id) l.token.reset();
}

std::uint64_t Input::addKeyListener(TokenPtr token, std::function<bool(const KeyEvent&)> handler) {
  std::uint64_t id = nextId_++;
  keys_.push_back({id, std::move(token), std::move(handler)});
  return id;
}

void Input::removeKeyListener(std::uint64_t id) {
  for (auto& l : keys_)
    if (l.id == id) l.token.reset();
}

static Ref<DisplayObject> firstTapTarget(const std::vector<Ref<DisplayObject>>& hits) {
  for (const auto& h : hits)
    if (const DisplayObject* o = h.get(); o && o->hasTapHandler()) return h;
  return {};
}

Ref<DisplayObject> Input::dispatch(const std::vector<Ref<DisplayObject>>& hits, TouchEvent e,
                                   const Ref<DisplayObject>& taker, Ref<DisplayObject>* passedTap) {
  for (const auto& h : hits) {
    DisplayObject* o = h.get();  // an earlier handler may have removed it
    if (!o) continue;
    if (o->tapLetsTouchesThrough && o->hasTapHandler() && !o->hasTouchHandler()) {
      if (passedTap && !passedTap->valid()) *passedTap = h;
      continue;
    }
    if (o->hasTouchHandler()) {
      e.startedHere = e.phase == TouchPhase::Began || (taker.valid() && h == taker);
      if (o->sendTouch(e)) return h;
    }
    // A button, a caption: a touch that begins on it is its tap's, and no
    // one else's; a touch something else took slides over it to what lies
    // beneath.
    if (o->hasTapHandler() && (e.phase == TouchPhase::Began || !taker.valid())) return h;
  }
  // Index loop: a handler may add listeners.
  for (std::size_t i = 0; i < globals_.size(); ++i) {
    if (!globals_[i].token || !globals_[i].token->open) continue;
    auto handler = globals_[i].handler;
    TouchEvent g = e;
    g.target = {};
    g.startedHere = false;
    if (handler(g)) return {};
  }
  return {};
}

void Input::cancelHeld(int rawId) {
  auto it = active_.find(rawId);
  if (it == active_.end()) return;
  Active held = it->second;
  active_.erase(it);
  TouchEvent e{TouchPhase::Cancelled, held.x, held.y, held.xStart, held.yStart, eventId(rawId), {}};
  if (DisplayObject* f = held.focus.get()) {
    e.startedHere = held.focus == held.taker;
    f->sendTouch(e);
  } else {
    dispatch(stage_.hitTest({held.x, held.y}), e, held.taker);
  }
}

void Input::handleTouch(const Raw& raw) {
  if (raw.phase == TouchPhase::Began) {
    if (active_.count(raw.id)) return;
    // Right after a switch the finger may still be the one that asked for it.
    if (now_ < guardUntil_ - 1e-6) return;
    // Single touch: the newest finger is the touch; the held one lets go.
    if (!multitouch_) {
      while (!active_.empty()) cancelHeld(active_.begin()->first);
    }
  } else if (!active_.count(raw.id)) {
    return;
  }
  int id = eventId(raw.id);
  if (raw.phase == TouchPhase::Began) {
    active_[raw.id] = {raw.x, raw.y, raw.x, raw.y, nextOrder_++};
  }
  Active& a = active_[raw.id];
  a.x = raw.x;
  a.y = raw.y;
  a.travelled = std::max(a.travelled, std::hypot(raw.x - a.xStart, raw.y - a.yStart));
  TouchEvent e{raw.phase, raw.x, raw.y, a.xStart, a.yStart, id, {}};

  auto hits = stage_.hitTest({raw.x, raw.y});
  if (Ref<DisplayObject> focus = a.focus; DisplayObject* f = focus.get()) {
    e.startedHere = focus == a.taker;
    f->sendTouch(e);
  } else if (raw.phase == TouchPhase::Began) {
    Ref<DisplayObject> passedTap;
    Ref<DisplayObject> taker = dispatch(hits, e, {}, &passedTap);
    // The began's handler may have ended the touch (a switch, a cancel).
    if (auto it = active_.find(raw.id); it != active_.end()) {
      it->second.taker = taker;
      const DisplayObject* t = taker.get();
      it->second.tapTarget = t && t->hasTapHandler() ? taker : passedTap;
    }
  } else {
    Ref<DisplayObject> taker = a.taker;  // handlers may change the touches followed
    // A touch a button or a caption took is its tap's only: sliding off it
    // plays no game beneath.
    const DisplayObject* t = taker.get();
    if (!(t && t->hasTapHandler() && !t->hasTouchHandler())) dispatch(hits, e, taker);
  }

  if (raw.phase == TouchPhase::Ended || raw.phase == TouchPhase::Cancelled) {
    auto it = active_.find(raw.id);
    if (it == active_.end()) return;
    Active done = it->second;
    active_.erase(it);
    // A tap is a began and an ended on the object that took the touch,
    // without a drag; a touch a game object took is no tap on what lies
    // beneath it.
    if (raw.phase == TouchPhase::Ended && done.travelled <= kTapSlop && done.tapTarget.valid()) {
      auto endHits = stage_.hitTest({raw.x, raw.y});
      if (firstTapTarget(endHits) == done.tapTarget) {
        TapEvent t{raw.x, raw.y, 1, {}};
        bool started = false;
        for (const auto& h : endHits) {
          DisplayObject* o = h.get();
          if (!o || !o->hasTapHandler()) continue;
          if (h == done.tapTarget) started = true;
          if (started && o->sendTap(t)) break;
        }
      }
    }
  }
}

void Input::handleKey(const std::string& key) {
  KeyEvent e{key};
  for (std::size_t i = 0; i < keys_.size(); ++i) {
    if (!keys_[i].token || !keys_[i].token->open) continue;
    auto handler = keys_[i].handler;
    if (handler(e)) return;
  }
}

}  // namespace cb
