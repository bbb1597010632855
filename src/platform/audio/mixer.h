#pragma once
// The 32-channel mixer the app speaks to. Channels are numbered 1 to 32.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

namespace cb {

class Console;

using SoundId = int;  // 0: no sound (missing or broken file)

// Loops: 0 plays once, n plays n more times, kLoopForever never ends.
constexpr int kLoopForever = -1;
constexpr int kChannels = 32;

// Called on the event thread when a channel's sound ends; `completed` is
// false when it was stopped.
using SoundDone = std::function<void(int channel, bool completed)>;

class Mixer {
 public:
  virtual ~Mixer() = default;
  virtual SoundId load(const std::string& path) = 0;
  // Stops every channel playing the sound, then frees it.
  virtual void dispose(SoundId sound) = 0;
  // Plays on `channel`, or on a free one when channel is 0. Returns the
  // channel used, or 0 when there was none (the sound is not heard).
  virtual int play(SoundId sound, int channel, int loops, SoundDone onDone) = 0;
  // Lowest free channel above the reserved ones, or 0.
  virtual int findFreeChannel() = 0;
  // Channels 1..count are kept for explicit use only.
  virtual void reserveChannels(int count) = 0;
  virtual void setVolume(int channel, double volume) = 0;
  virtual double volume(int channel) const = 0;
  virtual void stop(int channel) = 0;
  virtual void stopAll() = 0;
  virtual bool isPlaying(int channel) const = 0;
  // Sound path of a playing channel ("" when idle), for tests and traces.
  virtual std::string playingPath(int channel) const = 0;
  // Delivers finished sounds on the event thread; called once per frame.
  virtual void update(double nowMs) = 0;
  // Bytes of decoded sound held by the loaded sounds.
  virtual std::size_t soundBytes() const { return 0; }
};

// Wraps a mixer and writes every call to the trace.
std::unique_ptr<Mixer> makeTracingMixer(std::unique_ptr<Mixer> inner, Console& console);

}  // namespace cb
