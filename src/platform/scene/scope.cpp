/*
 * Forwards a scene's requests to the engine's clock, input, mixer and alerts, giving timers,
 * listeners and alerts a token shared with this object. close() shuts the token, then undoes by
 * hand what the token cannot: closers, multitouch and loaded sounds. Loading a sound, adding a
 * closer or switching multitouch checks isOpen() first, so nothing new is recorded once closing
 * has begun.
 */
#include "platform/scene/scope.h"

#include <algorithm>

#include "platform/engine.h"

namespace cb {

Scope::Scope(Engine& engine) : engine_(engine), token_(std::make_shared<LifetimeToken>()) {}

Scope::~Scope() { close(); }

Stage& Scope::stage() { return engine_.stage(); }

TimerId Scope::timer(double delayMs, std::function<void()> fn, int iterations) {
  return engine_.clock().addTimer(token_, delayMs, std::move(fn), iterations);
}

void Scope::cancel(TimerId& id) {
  engine_.clock().cancel(id);
  id = {};
}

TweenId Scope::tween(Ref<DisplayObject> target, TweenTo to, double timeMs,
                     std::function<void()> onComplete, double delayMs, Easing easing) {
  return engine_.clock().addTween(token_, target, to, timeMs, std::move(onComplete), delayMs, easing);
}

void Scope::cancel(TweenId& id) {
  engine_.clock().cancel(id);
  id = {};
}

FrameListenerId Scope::onFrame(std::function<void()> fn) {
  return engine_.clock().addFrameListener(token_, std::move(fn));
}

void Scope::remove(FrameListenerId& id) {
  engine_.clock().remove(id);
  id = {};
}

std::uint64_t Scope::onGlobalTouch(TouchHandler handler) {
  return engine_.input().addGlobalTouch(token_, std::move(handler));
}

void Scope::removeGlobalTouch(std::uint64_t id) { engine_.input().removeGlobalTouch(id); }

std::uint64_t Scope::onKey(std::function<bool(const KeyEvent&)> handler) {
  return engine_.input().addKeyListener(token_, std::move(handler));
}

void Scope::setMultitouch(bool on) {
  if (!isOpen()) return;
  multitouch_ = on;
  engine_.input().setMultitouch(on);
}

SoundId Scope::loadSound(const std::string& path) {
  if (!isOpen()) return 0;
  SoundId id = engine_.mixer().load(path);
  if (id) sounds_.push_back(id);
  return id;
}

// Only a sound this scope loaded is disposed of; the caller's id becomes 0 either way, so a second
// call does nothing.
void Scope::disposeSound(SoundId& sound) {
  if (!sound) return;
  auto it = std::find(sounds_.begin(), sounds_.end(), sound);
  if (it != sounds_.end()) {
    sounds_.erase(it);
    engine_.mixer().dispose(sound);
  }
  sound = 0;
}

int Scope::play(SoundId sound, int channel, int loops, std::function<void(bool)> onDone) {
  if (!isOpen() || !sound) return 0;
  SoundDone done;
  // The wrapper holds its own reference to the token, so it can still check it after this scope is
  // destroyed.
  if (onDone)
    done = [token = token_, onDone = std::move(onDone)](int, bool completed) {
      if (token->open) onDone(completed);
    };
  return engine_.mixer().play(sound, channel, loops, std::move(done));
}

void Scope::showAlert(const std::string& title, const std::string& message,
                      std::vector<std::string> buttons, std::function<void(int)> onAnswer) {
  if (!isOpen()) return;
  engine_.alerts().show(token_, title, message, std::move(buttons), std::move(onAnswer));
}

void Scope::onClose(std::function<void()> fn) {
  if (isOpen()) closers_.push_back(std::move(fn));
}

// The token shuts first, so a closer cannot grow the list being walked and sounds stopped below do
// not reach the scene's onDone. Closers run newest first, so a resource may rest on one registered
// before it. A second call returns at once.
void Scope::close() {
  if (!token_->open) return;
  token_->open = false;
  for (auto it = closers_.rbegin(); it != closers_.rend(); ++it)
    if (*it) (*it)();
  closers_.clear();
  if (multitouch_) engine_.input().setMultitouch(false);
  multitouch_ = false;
  for (SoundId s : sounds_) engine_.mixer().dispose(s);
  sounds_.clear();
}

}  // namespace cb
