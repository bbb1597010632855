/*
 * Ties what a scene starts to a single lifetime. Requests go on to the engine's clock, input,
 * sound and alerts, with the shared token handed along to timers, tweens, listeners and alerts.
 * Closing marks that token closed, which the input code checks before it calls a listener, then
 * runs the closers and disposes of the sounds recorded here. SceneManager creates a scope just
 * before a scene's create() and closes it right after clean().
 */
#include "platform/scene/scope.h"

#include <algorithm>

#include "platform/engine.h"

namespace cb {

Scope::Scope(Engine& engine) : engine_(engine), token_(std::make_shared<LifetimeToken>()) {}

// Harmless after an explicit close(), which returns at once when the token is already closed.
Scope::~Scope() { close(); }

Stage& Scope::stage() { return engine_.stage(); }

TimerId Scope::timer(double delayMs, std::function<void()> fn, int iterations) {
  return engine_.clock().addTimer(token_, delayMs, std::move(fn), iterations);
}

// Resets the caller's id as well, so a stored handle stops naming a cancelled timer.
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

// Input only drops the listener's token here and erases the entry at the end of deliver(), so a
// handler can remove itself while the list is being walked.
void Scope::removeGlobalTouch(std::uint64_t id) { engine_.input().removeGlobalTouch(id); }

std::uint64_t Scope::onKey(std::function<bool(const KeyEvent&)> handler) {
  return engine_.input().addKeyListener(token_, std::move(handler));
}

void Scope::setMultitouch(bool on) {
  if (!isOpen()) return;
  // Remembered so that close() turns multitouch off only if this scope left it on.
  multitouch_ = on;
  engine_.input().setMultitouch(on);
}

SoundId Scope::loadSound(const std::string& path, SoundKind kind) {
  if (!isOpen()) return 0;
  SoundId id = engine_.sound().load(path, kind);
  if (id) sounds_.push_back(id);
  return id;
}

void Scope::disposeSound(SoundId& sound) {
  if (!sound) return;
  // Only an id still recorded here is disposed of; for any other, the caller's variable is just
  // zeroed.
  auto it = std::find(sounds_.begin(), sounds_.end(), sound);
  if (it != sounds_.end()) {
    sounds_.erase(it);
    engine_.sound().dispose(sound);
  }
  sound = 0;
}

int Scope::play(SoundId sound, int channel, int loops, std::function<void(bool)> onDone) {
  PlayOptions options;
  options.channel = channel;
  options.loops = loops;
  options.onDone = std::move(onDone);
  return play(sound, std::move(options));
}

int Scope::play(SoundId sound, PlayOptions options) {
  if (!isOpen() || !sound) return 0;
  if (options.onDone) options.onDone = guard(std::move(options.onDone));
  return engine_.sound().play(sound, std::move(options));
}

int Scope::queue(SoundId sound, std::function<void(bool)> onDone) {
  if (!isOpen() || !sound) return 0;
  PlayOptions options;
  if (onDone) options.onDone = guard(std::move(onDone));
  return engine_.sound().queue(sound, std::move(options));
}

int Scope::playAmbient(SoundId sound, double volume) {
  if (!isOpen() || !sound) return 0;
  return engine_.sound().playAmbient(sound, volume);
}

void Scope::setPromptBlocker(std::function<bool()> blocked) {
  if (isOpen()) promptBlocked_ = std::move(blocked);
}

// The blocker is asked last, so it runs only once sound and touches are idle; an unset one blocks
// nothing.
bool Scope::quietForPrompt() {
  if (engine_.sound().narrating() || engine_.sound().queued() > 0) return false;
  if (engine_.input().activeTouches() > 0) return false;
  return !(promptBlocked_ && promptBlocked_());
}

// Returns an empty id when the prompt was spoken at once or the scope is closed, as nothing is
// left to cancel.
TimerId Scope::prompt(double delayMs, std::function<void()> speak) {
  if (!isOpen()) return {};
  // Due now and quiet: said at once, in the same frame.
  if (delayMs <= 0 && quietForPrompt()) {
    speak();
    return {};
  }
  // Shared because the callback must cancel its own timer, whose id is known only after
  // addTimerEvery returns.
  auto id = std::make_shared<TimerId>();
  *id = engine_.clock().addTimerEvery(token_, delayMs, kPromptRetryMs, [this, id, speak = std::move(speak)] {
    if (!quietForPrompt()) return;  // tried again shortly
    // The timer repeats, so without this the prompt would be spoken again.
    engine_.clock().cancel(*id);
    auto fn = speak;  // the handler may plan the next prompt
    fn();
  });
  return *id;
}

void Scope::showAlert(const std::string& title, const std::string& message,
                      std::vector<std::string> buttons, std::function<void(int)> onAnswer) {
  if (!isOpen()) return;
  engine_.alerts().show(token_, title, message, std::move(buttons), std::move(onAnswer));
}

void Scope::onClose(std::function<void()> fn) {
  if (isOpen()) closers_.push_back(std::move(fn));
}

void Scope::close() {
  if (!token_->open) return;
  // Closed before the closers run, so one that calls close() again returns at once.
  token_->open = false;
  // Last registered runs first, while the scope's sounds are still loaded.
  for (auto it = closers_.rbegin(); it != closers_.rend(); ++it)
    if (*it) (*it)();
  closers_.clear();
  if (multitouch_) engine_.input().setMultitouch(false);
  multitouch_ = false;
  promptBlocked_ = nullptr;
  for (SoundId s : sounds_) engine_.sound().dispose(s);
  sounds_.clear();
}

}  // namespace cb
