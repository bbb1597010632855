// The number scene frame, built in the order it appears: background,
// glyph, marker, start timer, buttons, game; then the introduction, the
// intro prompt and the idle prompt.
#include "scenes/numbers/number_frame.h"

#include <vector>

#include "glyphs/glyph_layout.h"
#include "layout/buttons_layout.h"
#include "layout/number_frame_layout.h"
#include "scenes/common/legibility.h"
#include "scenes/scenes.h"

namespace cb::scenes::numbers {
namespace {

// Runs one digit scene from its table row, with an optional game hooked in at fixed moments.
// create loads the sounds, lays out the picture and arms the start timer; introduce then speaks,
// starts the dot walk and arms the intro prompt. The idle prompt keeps re-arming itself, from
// whichever of three moments the row names. leaving_ is shared by the glyph, back and next exits,
// so the first one wins and no idle prompt is armed afterwards. leaveTo and clean both go through
// stopTimersAndWalk.
constexpr double kStartDelayMs = 1000;
constexpr double kIntroPromptDelayMs = 3000;
constexpr double kGlyphX = 6, kGlyphY = 12;
constexpr double kMarkerSize = 6;
constexpr double kDotRadius = 3;
constexpr double kNextLabelSize = 18;
constexpr Color kNextLabelColor{200, 200, 200, 255};
constexpr const char* kNextButton = "images/generic/red.png";
constexpr const char* kMarker = "images/generic/moveDot.png";

// numberRow finds a row by position, digit minus '0', so '7' must sit at index 7; a row out of
// order would give a scene another digit's data.
constexpr bool rowsInOrder() {
  for (int i = 0; i < 10; ++i)
    if (kNumberRows[i].digit != '0' + i) return false;
  return true;
}
static_assert(rowsInOrder(), "one row per digit, 0 to 9");

// Checking the first entry is enough: randomIdlePrompt skips null entries, and one name keeps its
// upper bound, size minus 1, from becoming -1.
constexpr bool everyRowHasAnIdlePrompt() {
  for (const auto& row : kNumberRows)
    if (!row.idleSet[0]) return false;
  return true;
}
static_assert(everyRowHasAnIdlePrompt(), "the idle prompt draws from a set of one or more");

Color color(Rgb c) { return {std::uint8_t(c.r), std::uint8_t(c.g), std::uint8_t(c.b), 255}; }

}  // namespace

// digit must be '0' to '9', because numberRow indexes without a range check. row_ refers into the
// constant table, so it needs no lifetime care.
NumberFrame::NumberFrame(AppContext& ctx, char digit)
    : AppScene(ctx), row_(numberRow(digit)), game_(makeNumberGame(digit)) {}

NumberFrame::~NumberFrame() = default;

Ref<Group> NumberFrame::create(Scope& scope) {
  scope_ = &scope;
  // Must come before startAmbient, or it would silence this scene's own ambient sound too.
  if (row_.stopAllFirst) mixer().stopAll();

  root_ = stage().newGroup();
  std::string d(1, row_.digit);
  intro_ = scope.loadSound("audio/numbers/" + d + "/" + state().soundSuffix + d + "-thisis.mp3");
  if (row_.ambient) ambient_ = scope.loadSound(row_.ambient);
  if (game_) game_->loadSounds(*this);
  setFullVolume(mixer());
  startAmbient();

  buildBackground();
  group_ = stage().newGroup(root_);
  group_->name = "scene";
  buildGlyph();

  marker_ = stage().newImage(root_, kMarker, kMarkerSize, kMarkerSize);
  marker_->name = "marker";
  // points_ is filled by buildGlyph, so the marker can find its starting place only after that
  // call.
  if (!points_.empty()) marker_->setPosition(points_[0].x, points_[0].y);

  startTimer_ = scope.timer(kStartDelayMs, [this] { introduce(); });
  scope.setPromptBlocker([this] { return game_ && game_->promptBlocked(); });
  if (row_.idleStart == IdleStart::AtBuild) restartIdlePrompt();
  buildButtons();
  if (game_) game_->build(*this);
  // Nothing of a game may cover the ways out.
  if (back_) back_->toFront();
  if (next_) next_->toFront();
  if (nextLabel_) nextLabel_->toFront();
  return root_;
}

void NumberFrame::buildBackground() {
  if (row_.digit == '2') {
    auto fill = stage().newRect(root_, 0, 0, layout::kStageWidth, layout::kStageHeight);
    fill->setAnchor(Anchor::topLeft());
    fill->setFillColor(color(kDigitTwoFill));
  }
  // The picture fills the stage unless the layout table lists its own size for this digit.
  double w = layout::kStageWidth, h = layout::kStageHeight;
  for (const auto& b : layout::kNumberBackgrounds)
    if (b.digit == row_.digit) w = b.picture.w, h = b.picture.h;
  auto bg = stage().newImage(root_, row_.background, w, h, 240, 160);
  bg->name = "background";
  background_ = bg;
  if (row_.digit == '2') bg->setScale(state().buttonXScale, state().buttonYScale);
}

// Scales an area's offset from the picture's position as well as its size. With the picture at x
// 240 and scale 0.5, an area centred at 340 and 40 wide lands at 290, 20 wide.
layout::Area NumberFrame::onBackground(const layout::Area& a) const {
  double sx = background_->xScale, sy = background_->yScale;
  return {background_->x + (a.cx - background_->x) * sx, background_->y + (a.cy - background_->y) * sy, a.w * sx,
          a.h * sy};
}

void NumberFrame::startAmbient() {
  if (!row_.ambient) return;
  scope().playAmbient(ambient_, row_.ambientVolume);
}

void NumberFrame::buildGlyph() {
  auto g = tracer::create(stage(), std::string(1, row_.digit), kGlyphX, kGlyphY, row_.glyphScale);
  glyph_ = g.picture;
  points_ = std::move(g.points);
  glyph_->name = "glyph";
  glyph_->onTouch([this](const TouchEvent& e) { return onGlyphTouch(e); });
  group_->insert(glyph_);
  // Takes the same position and scale as the tracer call above; change them together or the halo
  // no longer fits the glyph.
  addGlyphHalo(stage(), glyph_, glyphs::digitLayout(row_.digit, kGlyphX, kGlyphY, row_.glyphScale));
}

void NumberFrame::buildButtons() {
  double bx = state().buttonXScale, by = state().buttonYScale;
  back_ = newBackButton(group_, [this] { leaveTo("scenes.numbersMain"); });

  // The inset from the top right corner shrinks with the button scales: at 0.5 the centre is (471,
  // 9), at 1 it is (462, 18).
  double x = 480 - 18 * bx, y = 18 * by;
  auto next = next_ = newButton(group_, kNextButton, Anchor::center(), x, y);
  next->name = "next";
  next->onTap([this, id = std::string("scenes.numbers.") + row_.next](const TapEvent&) {
    leaveTo(id);
    return true;
  });
  auto label = nextLabel_ = stage().newText(group_, std::string(1, row_.next), x, y, "", kNextLabelSize);
  label->setFillColor(kNextLabelColor);
  label->name = "next label";
}

void NumberFrame::introduce() {
  startTimer_ = {};
  scope().play(intro_);
  introTimer_ = scope().timer(kIntroPromptDelayMs, [this] { playIntroPrompt(); });
  if (row_.idleStart == IdleStart::AtIntroduction) restartIdlePrompt();
  if (game_) game_->onIntroduction();
  if (!walk_) walk_ = scope().onFrame([this] { walkStep(); });
}

// When due, a child already busy with the game goes without it; otherwise
// it waits for quiet.
void NumberFrame::playIntroPrompt() {
  // introTimer_ holds first the delay, then the wait for quiet, so cancelling this one id stops
  // whichever is pending.
  introTimer_ = {};
  if (!game_ || game_->introPromptAllowed()) {
    introTimer_ = scope().prompt(0, [this] {
      introTimer_ = {};
      playNarration(row_.introPrompt ? std::string(row_.introPrompt) : randomIdlePrompt());
    });
  }
  // Outside the check above, so the idle prompt starts even when the intro prompt is left out.
  if (row_.idleStart == IdleStart::AtIntroPrompt) restartIdlePrompt();
}

// Cancelling first keeps a single idle prompt pending however often a game calls this. When it
// fires, the callback clears the spent id, speaks and arms the next period.
void NumberFrame::restartIdlePrompt() {
  if (leaving_) return;
  scope().cancel(idleTimer_);
  idleTimer_ = scope().prompt(row_.idlePeriodMs, [this] {
    idleTimer_ = {};
    playIdlePrompt();
    restartIdlePrompt();
  });
}

void NumberFrame::stopIdlePrompt() { scope().cancel(idleTimer_); }

// No value from the game means a random pick, an empty name means silence this time, and the quiet
// prompt is played directly because it needs its own volume.
void NumberFrame::playIdlePrompt() {
  std::optional<std::string> chosen = game_ ? game_->idlePrompt() : std::nullopt;
  std::string name = chosen ? *chosen : randomIdlePrompt();
  if (name.empty()) return;
  if (name == kQuietPrompt) {
    scope().play(narration(name), {.volume = kQuietPromptVolume});
    return;
  }
  playNarration(name);
}

std::string NumberFrame::randomIdlePrompt() {
  std::vector<const char*> set;
  for (const char* p : row_.idleSet)
    if (p) set.push_back(p);
  return set[std::size_t(engine().dice().between(0, int(set.size()) - 1))];
}

SoundId NumberFrame::narration(const std::string& name) {
  auto it = narration_.find(name);
  if (it != narration_.end()) return it->second;
  std::string d(1, row_.digit);
  SoundId s = scope().loadSound("audio/numbers/" + d + "/" + state().soundSuffix + name + ".mp3");
  narration_[name] = s;
  return s;
}

int NumberFrame::playNarration(const std::string& name) { return scope().play(narration(name)); }

// Shares narration_ with the prompts, so clean disposes of both; the "#" prefix, as in "#3", keeps
// number keys apart from prompt names.
SoundId NumberFrame::number(int n) {
  std::string key = "#" + std::to_string(n);
  auto it = narration_.find(key);
  if (it != narration_.end()) return it->second;
  SoundId s = scope().loadSound("audio/numbers/" + state().soundSuffix + std::to_string(n) + "-number.mp3");
  narration_[key] = s;
  return s;
}

int NumberFrame::playNumber(int n) { return scope().play(number(n)); }

// One point per frame; the frame after the last point the marker goes.
void NumberFrame::walkStep() {
  // With 40 points, frames 1 to 40 each move the marker and leave a dot, and frame 41 ends the
  // walk.
  if (index_ < points_.size()) {
    const auto& p = points_[index_++];
    marker_->setPosition(p.x, p.y);
    auto dot = stage().newCircle(group_, p.x, p.y, kDotRadius);
    dot->setFillColor(color(row_.dotColor));
    ++dots_;
  } else {
    scope().remove(walk_);
    if (marker_) marker_->removeSelf();
  }
}

bool NumberFrame::onGlyphTouch(const TouchEvent& e) {
  // Only a touch that began on the glyph and ends there counts; the others are still reported as
  // handled.
  if (e.phase != TouchPhase::Ended || !e.startedHere || leaving_) return true;
  leaving_ = true;
  // No dot more once the child has chosen the notebook.
  if (walk_) scope().remove(walk_);
  state().chosenNumLetter = std::string(1, row_.digit);
  state().fromScene = std::string("scenes.numbers.") + row_.digit;
  gotoScene("scenes.notebook");
  return true;
}

// Runs on leaving through leaveTo and again from clean, so a game's stop must tolerate being
// called twice.
void NumberFrame::stopTimersAndWalk() {
  scope().cancel(startTimer_);
  scope().cancel(introTimer_);
  scope().cancel(idleTimer_);
  if (walk_) scope().remove(walk_);
  if (game_) game_->stop();
}

void NumberFrame::leaveTo(const std::string& sceneId) {
  if (leaving_) return;
  // Set before the timers stop, so a restartIdlePrompt call made from a game's stop arms nothing.
  leaving_ = true;
  stopTimersAndWalk();
  stopActiveChannels(mixer());
  gotoScene(sceneId);
}

void NumberFrame::clean() {
  // Timers stop before the sounds are disposed of, so no late prompt plays a released one. The
  // game cleans up while the frame's sounds and groups still exist.
  stopTimersAndWalk();
  if (game_) game_->clean();
  scope().disposeSound(intro_);
  scope().disposeSound(ambient_);
  for (auto& [name, sound] : narration_) scope().disposeSound(sound);
  narration_.clear();
  if (group_) group_->removeSelf();
  if (root_) root_->removeSelf();
}

}  // namespace cb::scenes::numbers

namespace cb::scenes {

std::unique_ptr<Scene> makeNumberScene(AppContext& ctx, char digit) {
  return std::make_unique<numbers::NumberFrame>(ctx, digit);
}

}  // namespace cb::scenes
