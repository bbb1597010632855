/*
 * Passes calls on to an inner mixer and writes a trace line for play, volume, stop and reserve
 * calls. Each line follows the inner call, so play can name the channel really used. The paths_
 * map, filled by load and trimmed by dispose, lets play print a path although it receives only an
 * id. Loading, queries, update and the ends of sounds leave no line.
 */
#include <cstdio>
#include <map>

#include "platform/audio/mixer.h"
#include "platform/device/console.h"

namespace cb {
namespace {

class TracingMixer : public Mixer {
 public:
  TracingMixer(std::unique_ptr<Mixer> inner, Console& console)
      : inner_(std::move(inner)), console_(console) {}

  SoundId load(const std::string& path) override {
    SoundId id = inner_->load(path);
    if (id) paths_[id] = path;
    return id;
  }
  void dispose(SoundId sound) override {
    inner_->dispose(sound);
    paths_.erase(sound);
  }
  int play(SoundId sound, int channel, int loops, SoundDone onDone) override {
    int used = inner_->play(sound, channel, loops, std::move(onDone));
    // A play that found no channel is not traced. A ? stands for an id that this wrapper did not
    // load.
    if (used) {
      auto it = paths_.find(sound);
      console_.trace("play " + (it == paths_.end() ? std::string("?") : it->second) + " channel " +
                     std::to_string(used) + " loops " + std::to_string(loops));
    }
    return used;
  }
  int findFreeChannel() override { return inner_->findFreeChannel(); }
  void reserveChannels(int count) override {
    inner_->reserveChannels(count);
    console_.trace("reserve " + std::to_string(count));
  }
  void setVolume(int channel, double v) override {
    inner_->setVolume(channel, v);
    char buf[32];
    // %g keeps the line short: 0.5 stays 0.5, where std::to_string would give 0.500000.
    std::snprintf(buf, sizeof buf, "%g", v);
    console_.trace("volume " + std::to_string(channel) + " " + buf);
  }
  double volume(int channel) const override { return inner_->volume(channel); }
  void stop(int channel) override {
    inner_->stop(channel);
    console_.trace("stop channel " + std::to_string(channel));
  }
  void stopAll() override {
    inner_->stopAll();
    console_.trace("stop all");
  }
  bool isPlaying(int channel) const override { return inner_->isPlaying(channel); }
  std::string playingPath(int channel) const override { return inner_->playingPath(channel); }
  void update(double nowMs) override { inner_->update(nowMs); }
  // Needs its own override, because the base class would answer 0 without asking inner_.
  std::size_t soundBytes() const override { return inner_->soundBytes(); }

 private:
  std::unique_ptr<Mixer> inner_;
  // Held by reference, so the console must outlive this mixer.
  Console& console_;
  std::map<SoundId, std::string> paths_;
};

}  // namespace

std::unique_ptr<Mixer> makeTracingMixer(std::unique_ptr<Mixer> inner, Console& console) {
  return std::make_unique<TracingMixer>(std::move(inner), console);
}

}  // namespace cb
