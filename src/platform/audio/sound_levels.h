#pragma once
// A grown-up's volume for each kind of sound (voices, music, effects), laid
// over the channel volumes the scenes set. A channel is heard at the
// scene's volume times the level of the kind of sound it plays; the scenes
// keep seeing their own volumes.
#include <functional>
#include <memory>
#include <string>

#include "platform/audio/mixer.h"

namespace cb {

enum class VolumeKind { Voice = 0, Music = 1, Effect = 2 };
constexpr int kVolumeKinds = 3;

class SoundLevels {
 public:
  virtual ~SoundLevels() = default;
  // Tells the kind of a sound from its path (loaded sounds keep their kind).
  virtual void setClassifier(std::function<VolumeKind(const std::string& path)> classify) = 0;
  // 0 (silent) to 1 (full); playing channels change at once.
  virtual void setLevel(VolumeKind kind, double level) = 0;
  virtual double level(VolumeKind kind) const = 0;
  // The kind of what the channel plays or last played (Effect when idle).
  virtual VolumeKind channelKind(int channel) const = 0;
};

// Wraps a mixer; `levels` is set to the layer's own controls.
std::unique_ptr<Mixer> makeLevelledMixer(std::unique_ptr<Mixer> inner, SoundLevels*& levels);

}  // namespace cb
