/*
 * Lays a level per kind of sound over another mixer while the scenes keep seeing their own
 * volumes. Loading a sound fixes its kind, playing it gives that kind to the channel, and the
 * product of scene volume and level goes to the inner mixer when it changes. Calls such as stop
 * and update pass straight through. The per-channel arrays hold the state these steps share; index
 * 0 is unused because channels start at 1.
 */
#include "platform/audio/sound_levels.h"

#include <array>
#include <cmath>
#include <map>

namespace cb {
namespace {

class LevelledMixer : public Mixer, public SoundLevels {
 public:
  explicit LevelledMixer(std::unique_ptr<Mixer> inner) : inner_(std::move(inner)) {
    sceneVolume_.fill(1);
    // With heard_ at 1, a channel at full volume and level sends nothing, which relies on the
    // inner mixer starting its channels at 1.
    heard_.fill(1);
    kinds_.fill(VolumeKind::Effect);
    levels_.fill(1);
  }

  // --- SoundLevels ---
  void setClassifier(std::function<VolumeKind(const std::string&)> classify) override {
    classify_ = std::move(classify);
  }
  void setLevel(VolumeKind kind, double level) override {
    levels_[index(kind)] = std::clamp(level, 0.0, 1.0);
    // Idle channels are included, as they keep the kind they last played. A scene volume of 0.5
    // and a level of 0.4 send 0.2.
    for (int c = 1; c <= kChannels; ++c)
      if (kinds_[c] == kind) apply(c);
  }
  double level(VolumeKind kind) const override { return levels_[index(kind)]; }
  VolumeKind channelKind(int channel) const override {
    return valid(channel) ? kinds_[channel] : VolumeKind::Effect;
  }

  // --- Mixer ---
  SoundId load(const std::string& path) override {
    SoundId id = inner_->load(path);
    if (id) soundKinds_[id] = classify_ ? classify_(path) : VolumeKind::Effect;
    return id;
  }
  void dispose(SoundId sound) override {
    inner_->dispose(sound);
    soundKinds_.erase(sound);
  }
  int play(SoundId sound, int channel, int loops, SoundDone onDone) override {
    // Channel 0 is turned into a real one here, since the level has to be set on it before the
    // sound starts. With none free, 0 is passed on and the inner mixer decides.
    int target = channel ? channel : inner_->findFreeChannel();
    auto kind = soundKinds_.find(sound);
    // The channel takes the kind's level before the sound starts on it.
    if (valid(target) && kind != soundKinds_.end()) {
      kinds_[target] = kind->second;
      apply(target);
    }
    return inner_->play(sound, target, loops, std::move(onDone));
  }
  int findFreeChannel() override { return inner_->findFreeChannel(); }
  void reserveChannels(int count) override { inner_->reserveChannels(count); }
  void setVolume(int channel, double v) override {
    if (!valid(channel)) return inner_->setVolume(channel, v);
    sceneVolume_[channel] = v;
    heard_[channel] = -1;  // always passed on: the scene asked for it
    apply(channel);
  }
  double volume(int channel) const override {
    // The scene gets back what it set, not the product; otherwise reading a volume and setting it
    // again would apply the level twice.
    return valid(channel) ? sceneVolume_[channel] : inner_->volume(channel);
  }
  void stop(int channel) override { inner_->stop(channel); }
  void stopAll() override { inner_->stopAll(); }
  bool isPlaying(int channel) const override { return inner_->isPlaying(channel); }
  std::string playingPath(int channel) const override { return inner_->playingPath(channel); }
  void update(double nowMs) override { inner_->update(nowMs); }
  std::size_t soundBytes() const override { return inner_->soundBytes(); }

 private:
  static std::size_t index(VolumeKind k) { return static_cast<std::size_t>(k); }
  static bool valid(int c) { return c >= 1 && c <= kChannels; }
  // Gives the inner mixer what the channel is heard at, when that changed.
  void apply(int c) {
    double v = sceneVolume_[c] * levels_[index(kinds_[c])];
    if (std::abs(v - heard_[c]) < 1e-9) return;
    heard_[c] = v;
    inner_->setVolume(c, v);
  }

  std::unique_ptr<Mixer> inner_;
  std::function<VolumeKind(const std::string&)> classify_;
  std::map<SoundId, VolumeKind> soundKinds_;
  std::array<double, kChannels + 1> sceneVolume_{}, heard_{};
  std::array<VolumeKind, kChannels + 1> kinds_{};
  std::array<double, kVolumeKinds> levels_{};
};

}  // namespace

std::unique_ptr<Mixer> makeLevelledMixer(std::unique_ptr<Mixer> inner, SoundLevels*& levels) {
  auto m = std::make_unique<LevelledMixer>(std::move(inner));
  // Points into the returned mixer, so it must not be used once that mixer is gone.
  levels = m.get();
  return m;
}

}  // namespace cb
