#pragma once
// The headless twin of the SDL backend: a virtual clock, injected touches,
// a recording mixer in which each sound "plays" for its real length,
// scripted alert answers and local time, and a temporary documents folder.
#include <filesystem>
#include <map>
#include <set>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/device/device.h"

namespace cb {

class Console;

struct HeadlessOptions {
  std::filesystem::path assetDir;
  std::filesystem::path documentsDir;  // empty: a fresh temporary folder
  int screenWidth = 960, screenHeight = 640;
  std::string language = "en";
  bool strictAssets = false;  // a missing file is recorded as a failure
  // The local time of day; unset: the system clock in the local time zone.
  std::optional<LocalTime> localTime;
};

// One call the recording mixer saw.
struct MixerRecord {
  double timeMs;
  std::string op;  // "play", "stop", "stopAll", "volume", "dispose", "finished",
                   // "nochannel" (a play that found no free channel)
  std::string path;
  int channel = 0;
  int loops = 0;
  double volume = 0;
};

class RecordingMixer;

class HeadlessBackend : public Backend {
 public:
  HeadlessBackend(HeadlessOptions options, Console& console);
  ~HeadlessBackend() override;

  Resources& resources() override;
  Renderer* renderer() override;
  std::unique_ptr<Mixer> createMixer(Console& console) override;
  Device& device() override;
  int screenWidth() const override { return options_.screenWidth; }
  int screenHeight() const override { return options_.screenHeight; }
  bool pollEvents(Engine&) override { return true; }
  double nowMs() override { return now_; }
  void present() override {}
  void waitForNextFrame() override;

  // The virtual clock: frame k is at k * 1000/30 ms.
  void setNow(double ms) { now_ = ms; }
  long frameIndex() const { return frameIndex_; }
  void nextFrame();

  // Scripted device answers.
  void setLanguage(const std::string& code);
  // Fixes the local time of day the device reports (else the system's).
  void setLocalTime(int hour, int minute, int second = 0);
  const std::vector<std::string>& openedUrls() const;
  int ratePopups() const;

  // The recording mixer (valid once the engine made it).
  RecordingMixer* recorder() const { return recorder_; }
  const std::vector<std::string>& missingFiles() const;
  const std::filesystem::path& documentsDir() const;

 private:
  struct Impl;
  HeadlessOptions options_;
  std::unique_ptr<Impl> impl_;
  RecordingMixer* recorder_ = nullptr;
  double now_ = 0;
  long frameIndex_ = 0;
};

class RecordingMixer : public Mixer {
 public:
  RecordingMixer(std::filesystem::path assetDir, Console& console,
                 std::vector<std::string>* missing);
  SoundId load(const std::string& path) override;
  void dispose(SoundId sound) override;
  int play(SoundId sound, int channel, int loops, SoundDone onDone) override;
  int findFreeChannel() override;
  void reserveChannels(int count) override { reserved_ = count; }
  void setVolume(int channel, double volume) override;
  double volume(int channel) const override;
  void stop(int channel) override;
  void stopAll() override;
  bool isPlaying(int channel) const override;
  std::string playingPath(int channel) const override;
  void update(double nowMs) override;

  // Tests may fix a sound's length (ms) before it is loaded.
  void setLength(const std::string& path, double ms) { lengthOverride_[path] = ms; }
  const std::vector<MixerRecord>& log() const { return log_; }
  void clearLog() { log_.clear(); }
  int reserved() const { return reserved_; }
  std::size_t loadedSounds() const { return sounds_.size(); }
  // What the sounds would take decoded (22050 Hz, 16-bit stereo).
  std::size_t soundBytes() const override;

 private:
  struct Sound {
    std::string path;
    double lengthMs;
  };
  struct Channel {
    SoundId sound = 0;
    bool playing = false;
    double start = 0;
    int loops = 0;
    SoundDone onDone;
    double volume = 1;
  };
  void finish(int channel, bool completed);
  void reportMissing(const std::string& path, const std::string& what);
  std::filesystem::path assetDir_;
  Console& console_;
  std::vector<std::string>* missing_;
  std::map<SoundId, Sound> sounds_;
  std::map<std::string, double> lengthOverride_;
  std::set<std::string> reported_;
  Channel channels_[kChannels + 1];
  std::vector<std::pair<SoundDone, std::pair<int, bool>>> pendingDone_;
  std::vector<MixerRecord> log_;
  SoundId nextId_ = 1;
  int reserved_ = 0;
  double now_ = 0;
};

}  // namespace cb
