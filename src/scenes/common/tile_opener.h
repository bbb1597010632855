#pragma once
// A menu tile's answer to a tap: the tile flashes and its name is said, and
// the scene it leads to opens once the name has been said, so the child
// hears what was chosen before the next scene speaks (or stops all sound).
// Taps on other tiles meanwhile do nothing.
#include <string>

#include "layout/layout_types.h"
#include "platform/display/display.h"
#include "platform/scene/scope.h"

namespace cb::scenes {

class TileOpener {
 public:
  // Never waits longer than this for the name, so a sound that does not end
  // (or a long one) cannot keep the child on the menu.
  static constexpr double kLongestWaitMs = 1400;

  // Flashes `area` in `parent`, says the sound at `namePath` and then opens
  // `sceneId`. Does nothing while an earlier tile is opening.
  void open(Scope& scope, Ref<Group> parent, const layout::Area& area, const std::string& namePath,
            const std::string& sceneId);
  // The child took another way out (back): the tile's scene is not opened.
  void cancel() { cancelled_ = true; }
  // Part of the menu's clean: the flash and the wait end.
  void stop(Scope& scope);
  bool opening() const { return opening_; }

 private:
  void finish(Scope& scope, const std::string& sceneId);

  bool opening_ = false, cancelled_ = false, done_ = false;
  SoundId name_ = 0;
  TimerId wait_;
  TweenId flash_;
};

}  // namespace cb::scenes
