#pragma once
// The real backend: an SDL window with the stage stretched to fill it,
// pictures and text drawn crisply at the window's resolution, mouse and
// touch screens as touches, SDL_mixer for sound.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/device/device.h"

namespace cb {

class Console;

struct SdlOptions {
  std::filesystem::path assetDir;
  std::filesystem::path documentsDir;  // empty: SDL's pref path
  int width = 960, height = 640;
  bool fullscreen = false;
  bool virtualClock = false;  // scripted runs: every frame is exactly 1/30 s
  bool showHitAreas = false;
  bool hidden = false;        // no window on screen (benchmarks)
  // Runs of triangles sharing a texture go to SDL in one call; off draws
  // each object on its own (the tests compare the two).
  bool batchDrawing = true;
  // The GL driver is handed the frame's drawing every so many triangles, so
  // it can draw one piece while the next is made (0: once, at the end of
  // the frame; below 0: every 1,500 on a software rasteriser such as Mesa's
  // llvmpipe, once on a GPU).
  int trianglesPerFlush = -1;
  // While a new scene's pictures decode, keep showing the last frame rather
  // than wait in the draw (off for scripted runs, whose shots must show
  // every frame).
  bool holdWhileDecoding = false;
  // Pictures the first frame shows, decoded while the window is made.
  std::vector<std::string> earlyPictures;
  // The local time of day; unset: the system clock in the local time zone.
  std::optional<LocalTime> localTime;
};

class SdlBackend : public Backend {
 public:
  // nullptr with `error` set when there is no display.
  static std::unique_ptr<SdlBackend> create(const SdlOptions& options, Console& console,
                                            std::string& error);
  ~SdlBackend() override;

  Resources& resources() override;
  Renderer* renderer() override;
  std::unique_ptr<Mixer> createMixer(Console& console) override;
  Device& device() override;
  int screenWidth() const override;
  int screenHeight() const override;
  bool pollEvents(Engine& engine) override;
  double nowMs() override;
  void present() override;
  void waitForNextFrame() override;
  bool saveScreenshot(const std::string& path) override;
  bool readyToDraw() override;
  void setShowHitAreas(bool on) override;

  struct Impl;

 private:
  explicit SdlBackend(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace cb
