#pragma once
// The frame every number scene shares: background, glyph with its walk of
// guide dots, introduction and prompts, the idle prompt, the notebook link,
// next and back. Each digit's game plugs in through NumberGame.
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "app/app_scene.h"
#include "glyphs/tracer.h"
#include "scenes/numbers/number_table.h"

namespace cb::scenes::numbers {

class NumberFrame;

// A digit's own counting game, built on top of the frame.
class NumberGame {
 public:
  virtual ~NumberGame() = default;
  // Sounds the game loads while the scene is built (before its objects).
  virtual void loadSounds(NumberFrame& frame) {}
  // The game's objects, after the frame's buttons.
  virtual void build(NumberFrame& frame) = 0;
  // When the introduction is spoken (digit 1's apple starts falling).
  virtual void onIntroduction() {}
  // The idle prompt to play now: empty for none; nullopt leaves the choice
  // to the frame (one of the digit's idle set at random).
  virtual std::optional<std::string> idlePrompt() { return std::nullopt; }
  // Whether the one-time intro prompt may speak now; when not, it is left
  // out (the child is already busy with the game).
  virtual bool introPromptAllowed() { return true; }
  // Whether the game's phase makes the prompts' advice impossible now (a
  // race running, the board full): a prompt due then waits.
  virtual bool promptBlocked() { return false; }
  // Part of the leave routine and of clean: cancel the game's timers and
  // tweens, remove its per-frame and collision handlers.
  virtual void stop() {}
  // Part of clean: what the game holds beyond the frame's sounds.
  virtual void clean() {}
};

// The game of a digit, or nullptr while it has none.
std::unique_ptr<NumberGame> makeNumberGame(char digit);

class NumberFrame : public AppScene {
 public:
  NumberFrame(AppContext& ctx, char digit);
  ~NumberFrame() override;

  Ref<Group> create(Scope& scope) override;
  void clean() override;

  // What a game reaches, beside engine(), stage(), mixer(), state(), scope().
  const NumberRow& row() const { return row_; }
  char digit() const { return row_.digit; }
  Ref<Group> root() const { return root_; }
  // Glyph, dots, buttons and the game's objects.
  Ref<Group> sceneGroup() const { return group_; }
  Ref<Image> glyph() const { return glyph_; }
  // The full-stage picture under the scene group.
  Ref<Image> background() const { return background_; }
  // Where an area drawn on the background picture lies on the stage: the
  // same area, unless the picture is shrunk about the stage's centre (2).
  layout::Area onBackground(const layout::Area& area) const;
  Ref<Image> backButton() const { return back_; }
  // Every interaction of a game calls this: the next idle prompt comes one
  // full idle period from now (later when the scene is not quiet then).
  void restartIdlePrompt();
  // Holds the idle prompt off while the child is busy (a finger on the
  // robot, a sticker in hand); the next restart brings it back.
  void stopIdlePrompt();
  // "audio/numbers/{d}/{soundSuffix}{name}.mp3", loaded at its first use and
  // held until clean; played on any free channel. Returns the channel.
  int playNarration(const std::string& name);
  SoundId narration(const std::string& name);
  // The spoken number n, "audio/numbers/{soundSuffix}{n}-number.mp3", held
  // like the narration; played on any free channel.
  SoundId number(int n);
  int playNumber(int n);
  // One prompt of the digit's idle set now, leaving the idle timer alone.
  void playIdlePrompt();
  // The back and next buttons' way out: leave routine, then the switch.
  void leaveTo(const std::string& sceneId);

  // For tests.
  std::size_t dotsDrawn() const { return dots_; }
  bool walking() const { return bool(walk_); }

 private:
  void buildBackground();
  void startAmbient();
  void buildGlyph();
  void buildButtons();
  void introduce();
  void playIntroPrompt();
  std::string randomIdlePrompt();
  void walkStep();
  bool onGlyphTouch(const TouchEvent& e);
  void stopTimersAndWalk();

  const NumberRow& row_;
  std::unique_ptr<NumberGame> game_;
  Ref<Group> root_, group_;
  Ref<Image> background_, glyph_, marker_, back_;
  glyphs::PointList points_;
  std::size_t index_ = 0;  // next point to visit (0-based)
  std::size_t dots_ = 0;
  TimerId startTimer_, introTimer_, idleTimer_;
  FrameListenerId walk_;
  SoundId intro_ = 0, ambient_ = 0;
  std::map<std::string, SoundId> narration_;
  Ref<Image> next_;
  Ref<Text> nextLabel_;
  bool leaving_ = false;
};

}  // namespace cb::scenes::numbers
