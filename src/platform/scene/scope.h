#pragma once
// A scene's scope: everything the scene registers with the platform goes
// through it (timers, tweens, per-frame and global listeners, sounds,
// alerts, resources such as database connections). Closing the scope, right
// after the scene's clean, kills all of it at once, so nothing of a scene
// can run after its clean.
#include <functional>
#include <string>
#include <vector>

#include "platform/audio/mixer.h"
#include "platform/audio/sound_policy.h"
#include "platform/input/input.h"
#include "platform/time/clock.h"

namespace cb {

class Engine;
class Stage;

class Scope {
 public:
  explicit Scope(Engine& engine);
  ~Scope();
  Scope(const Scope&) = delete;
  Scope& operator=(const Scope&) = delete;

  Engine& engine() { return engine_; }
  Stage& stage();
  bool isOpen() const { return token_->open; }
  const TokenPtr& token() const { return token_; }

  TimerId timer(double delayMs, std::function<void()> fn, int iterations = 1);
  void cancel(TimerId& id);
  TweenId tween(Ref<DisplayObject> target, TweenTo to, double timeMs,
                std::function<void()> onComplete = {}, double delayMs = 0,
                Easing easing = Easing::Linear);
  void cancel(TweenId& id);
  FrameListenerId onFrame(std::function<void()> fn);
  void remove(FrameListenerId& id);
  std::uint64_t onGlobalTouch(TouchHandler handler);
  void removeGlobalTouch(std::uint64_t id);
  std::uint64_t onKey(std::function<bool(const KeyEvent&)> handler);
  // Multitouch for this scene only: turned off again when the scope closes
  // if the scene has not done it.
  void setMultitouch(bool on);

  // Sounds loaded here are disposed of when the scope closes, if the scene
  // has not done it. A sound's kind is told by its path (narration files
  // begin with the narration prefix) unless one is given.
  SoundId loadSound(const std::string& path, SoundKind kind = SoundKind::ByPath);
  void disposeSound(SoundId& sound);
  // Every play goes through the engine's SoundPolicy: one narration line at
  // a time, effects capped, lowered volumes for one sound only. Returns the
  // channel, or 0 when the sound is not heard.
  int play(SoundId sound, int channel = 0, int loops = 0,
           std::function<void(bool completed)> onDone = {});
  int play(SoundId sound, PlayOptions options);
  // A line said after the current one and those queued (a count, a
  // countdown); a new line played meanwhile ends the sequence.
  int queue(SoundId sound, std::function<void(bool completed)> onDone = {});
  // The scene's ambient loop: a free channel at a lowered volume, for ever;
  // none when no channel is free.
  int playAmbient(SoundId sound, double volume);

  // Prompts (idle and one-shot advice) wait for quiet: no line playing, no
  // finger down and the scene's phase allowing the advice. `blocked` tells
  // when the scene's phase does not (a race, a finished board).
  void setPromptBlocker(std::function<bool()> blocked);
  bool quietForPrompt();
  // Runs `speak` after `delayMs`, once the scene is quiet for a prompt;
  // until then it is tried again every kPromptRetryMs. Cancelled like a
  // timer. Due at once and quiet, `speak` runs before this returns (and the
  // id is empty).
  TimerId prompt(double delayMs, std::function<void()> speak);
  static constexpr double kPromptRetryMs = 1000;

  // A non-blocking alert; the answer (button 1..n, 0 when dismissed) comes later.
  void showAlert(const std::string& title, const std::string& message,
                 std::vector<std::string> buttons, std::function<void(int)> onAnswer);

  // Runs when the scope closes (for resources the scene holds open).
  void onClose(std::function<void()> fn);

  // Wraps a callback so that it does nothing once the scope is closed.
  template <class... A>
  std::function<void(A...)> guard(std::function<void(A...)> fn) {
    return [token = token_, fn = std::move(fn)](A... args) {
      if (token->open && fn) fn(args...);
    };
  }

  void close();

 private:
  Engine& engine_;
  TokenPtr token_;
  std::vector<SoundId> sounds_;
  std::vector<std::function<void()>> closers_;
  std::function<bool()> promptBlocked_;
  bool multitouch_ = false;
};

}  // namespace cb
