#pragma once
// What a backend (the real SDL window, or the headless test twin) gives
// the engine.
#include <memory>
#include <string>

#include "platform/audio/mixer.h"
#include "platform/device/device.h"
#include "platform/display/resources.h"

namespace cb {

class Engine;
class Console;

class Backend {
 public:
  virtual ~Backend() = default;
  virtual Resources& resources() = 0;
  // nullptr when nothing is drawn.
  virtual Renderer* renderer() = 0;
  virtual std::unique_ptr<Mixer> createMixer(Console& console) = 0;
  virtual Device& device() = 0;
  // Size of the screen (window) in pixels, for the button scales.
  virtual int screenWidth() const = 0;
  virtual int screenHeight() const = 0;
  // Feeds window and input events to the engine; false once the user quits.
  virtual bool pollEvents(Engine& engine) = 0;
  // Milliseconds since start on the backend's clock.
  virtual double nowMs() = 0;
  virtual void present() = 0;
  // Waits for the next frame's time (real backends only).
  virtual void waitForNextFrame() = 0;
  virtual bool saveScreenshot(const std::string& path) { return false; }
  // False while the pictures a new scene asked for are still decoding: the
  // window keeps showing the last frame instead of waiting for them.
  virtual bool readyToDraw() { return true; }
  // Outlines objects that take touches (for checking hit areas).
  virtual void setShowHitAreas(bool) {}
};

}  // namespace cb
