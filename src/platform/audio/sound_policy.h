#pragma once
// The sound rules every scene plays by, between the scopes and the mixer,
// so that a child tapping fast never piles sounds up:
// - narration (spoken lines): one at a time. A new line stops the one
//   playing; the line already playing, asked for again, goes on; queued
//   lines follow one another.
// - effects: the same file at most kMaxSameEffect times at once (a further
//   play replaces the oldest of them), and all sounds together at most
//   kMaxSounds, one place kept for narration (a further effect replaces the
//   oldest effect, never a line), so narration always finds a channel.
// - ambient loops: declared as such, they count in the total.
// - a sound played at a lowered volume lowers its channel for itself only:
//   the channel is back at 1 when it ends or is stopped.
// Narration is told apart by its file name beginning with the narration
// prefix ("EN-"), unless the sound was loaded with a kind of its own.
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/mixer.h"

namespace cb {

enum class SoundKind { ByPath, Narration, Effect, Ambient };

struct PlayOptions {
  int channel = 0;      // 0: any free channel above the reserved ones
  int loops = 0;        // 0 once, n more times, kLoopForever
  double volume = 1;    // the channel's volume for this sound only
  std::function<void(bool completed)> onDone;
};

class SoundPolicy {
 public:
  static constexpr int kMaxSounds = 6;
  static constexpr int kMaxSameEffect = 3;

  explicit SoundPolicy(Mixer& mixer) : mixer_(mixer) {}

  void setNarrationPrefix(std::string prefix) { prefix_ = std::move(prefix); }
  const std::string& narrationPrefix() const { return prefix_; }

  SoundId load(const std::string& path, SoundKind kind = SoundKind::ByPath);
  // Drops the sound's queued lines, then frees it (stopping its channels).
  void dispose(SoundId sound);
  // Narration, Effect or Ambient (the kind it was loaded with, else by path).
  SoundKind kindOf(SoundId sound) const;

  // Plays by the rules; `as` overrides the sound's kind for this play.
  // Returns the channel, or 0 when the sound is not heard.
  int play(SoundId sound, PlayOptions options, SoundKind as = SoundKind::ByPath);
  // A narration line after the current one and those queued before it (at
  // once when nothing is said). A new line played by `play` ends the queue.
  // Returns the channel when it starts at once, else 0.
  int queue(SoundId sound, PlayOptions options);
  // A loop for ever at a lowered volume on a free channel; none when there is
  // no free channel.
  int playAmbient(SoundId sound, double volume);

  // What sounds now (channels this policy started that still play).
  int playing();
  bool narrating();
  std::size_t queued() const { return queue_.size(); }
  // Narration lines that found no channel, since the start.
  int linesLost() const { return linesLost_; }

 private:
  struct Shared {
    std::vector<std::function<void(bool)>> callbacks;
    bool lowered = false;
  };
  struct Voice {
    std::uint64_t serial;
    int channel;
    SoundId sound;
    SoundKind kind;
    std::string path;
    std::shared_ptr<Shared> shared;
  };
  struct Sound {
    std::string path;
    SoundKind kind;
  };
  struct Queued {
    SoundId sound;
    PlayOptions options;
  };
  SoundKind resolve(SoundId sound, SoundKind as) const;
  std::string pathOf(SoundId sound) const;
  void prune();
  void stopVoice(std::size_t index);
  bool stopOldest(SoundKind kind, const std::string* path = nullptr);
  int count(SoundKind kind, const std::string* path = nullptr) const;
  int start(SoundId sound, PlayOptions options, SoundKind kind);
  void ended(std::uint64_t serial, int channel, bool completed, const std::shared_ptr<Shared>& shared,
             SoundKind kind);
  void playNextQueued();

  Mixer& mixer_;
  std::string prefix_ = "EN-";
  std::map<SoundId, Sound> sounds_;
  std::vector<Voice> voices_;  // in the order they started
  std::uint64_t channelSerial_[kChannels + 1] = {};
  std::uint64_t nextSerial_ = 1;
  std::deque<Queued> queue_;
  int linesLost_ = 0;
};

}  // namespace cb
