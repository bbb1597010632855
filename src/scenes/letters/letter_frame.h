#pragma once
// The frame every letter scene shares: background, ambient sound, caption,
// glyph pair with its walk of guide dots, the notebook link, next and back.
// Each letter's game plugs in through LetterGame.
#include <memory>
#include <string>
#include <vector>

#include "app/app_scene.h"
#include "glyphs/tracer.h"
#include "scenes/common/birdsong.h"
#include "scenes/letters/letter_table.h"

namespace cb::scenes::letters {

class LetterFrame;

// A letter's own game, built on top of the frame.
class LetterGame {
 public:
  virtual ~LetterGame() = default;
  // For letters whose game pictures are the background (n, o): into `back`.
  virtual void buildBackground(LetterFrame& frame, Ref<Group> back) {}
  // Objects, sounds, timers and handlers, after the frame's marker and
  // start timer, before its buttons.
  virtual void build(LetterFrame& frame) = 0;
  // Part of the frame's stop routine: cancel the game's timers and tweens,
  // remove its per-frame, touch-tracking and collision handlers.
  virtual void stop() {}
  // Part of clean: dispose of the game's sounds, undo what it turned on.
  virtual void clean() {}
};

// The game of a letter, or nullptr while it has none.
std::unique_ptr<LetterGame> makeLetterGame(char letter);

class LetterFrame : public AppScene {
 public:
  LetterFrame(AppContext& ctx, char letter);
  ~LetterFrame() override;

  Ref<Group> create(Scope& scope) override;
  void clean() override;

  // What a game reaches, beside engine(), stage(), mixer(), state(), scope().
  const LetterRow& row() const { return row_; }
  char letter() const { return row_.letter; }
  const std::string& caption() const { return caption_; }
  Ref<Text> captionText() const { return captionText_; }
  Ref<Group> root() const { return root_; }
  // The background's pictures or fill; games that use it as their touch
  // surface give it a handler.
  Ref<Group> background() const { return back_; }
  // Layers between the background and the foreground.
  Ref<Group> gameLayer() const { return gameLayer_; }
  // Glyphs, dots, buttons and most game objects.
  Ref<Group> foreground() const { return front_; }
  Ref<Image> upperPicture() const { return upper_; }
  // For games whose touch surface is the background: an invisible
  // whole-stage area at the back of the game layer, under the game's objects.
  Ref<Rect> newBackgroundTouch(TouchHandler handler);
  Ref<Image> lowerPicture() const { return lower_; }
  // The back and next buttons' way out: stop routine, stopActiveChannels, switch.
  void leaveTo(const std::string& sceneId);
  void stopRoutine();

  // For tests: dots drawn so far and whether the walk runs.
  std::size_t dotsDrawn() const { return dots_; }
  bool walking() const { return bool(walk_); }

 private:
  void buildBackground();
  void startAmbient();
  void buildCaption();
  void buildGlyphs();
  void buildButtons();
  void introduce();
  void walkStep();
  void placeDot(const glyphs::Point& p);
  bool onGlyphTouch(const TouchEvent& e);

  const LetterRow& row_;
  std::string caption_;
  Ref<Text> captionText_;
  std::unique_ptr<LetterGame> game_;
  Ref<Group> root_, back_, gameLayer_, front_;
  Ref<Image> upper_, lower_, marker_;
  glyphs::PointList upperPoints_, lowerPoints_;
  std::size_t upperIndex_ = 0, lowerIndex_ = 0;  // next point to visit (0-based)
  std::size_t dots_ = 0;
  TimerId startTimer_;
  FrameListenerId walk_;
  SoundId name_ = 0, ambient_ = 0;
  Birdsong birds_;
  bool leaving_ = false;
};

}  // namespace cb::scenes::letters
