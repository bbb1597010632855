// The letter scene frame. The scene is built in the order it appears:
// background, sounds, caption, glyphs, marker, start timer, game, buttons.
#include "scenes/letters/letter_frame.h"

#include <algorithm>
#include <cctype>

#include "glyphs/glyph_layout.h"
#include "layout/buttons_layout.h"
#include "scenes/common/legibility.h"
#include "scenes/scenes.h"

namespace cb::scenes::letters {
namespace {

// Runs one letter's scene from build to teardown. create() puts up three layers and fills them,
// calling on the letter's game where there is one. A timer then speaks the letter's name and
// starts a per-frame walk that leaves dots along both glyphs. A glyph touch leads to the notebook,
// while the back and next buttons go through leaveTo(); leaving_ is shared by both ways, so the
// first one taken wins. stopRoutine() halts what still runs, and clean() repeats that before it
// disposes of the sounds and the display tree.
constexpr double kStartDelayMs = 1000;
constexpr double kFirstBirdMs = 200;
constexpr double kMarkerSize = 6;
constexpr double kDotRadius = 3;
constexpr double kNextLabelSize = 18;
constexpr Color kNextLabelColor{200, 200, 200, 255};
constexpr const char* kCaptionFont = "Print Bold";
constexpr double kCaptionMargin = 4;
constexpr double kMinTouch = layout::kMinTouchSize;
constexpr double kCaptionTouchPad = 2;  // around the caption's ink  // kept clear between a caption and the stage's side
constexpr const char* kNextButton = "images/generic/red.png";
constexpr const char* kMarker = "images/generic/moveDot.png";

// Evaluated at compile time: row 0 must be 'a' and row 25 'z', so a row inserted or moved out of
// order stops the build.
constexpr bool rowsInOrder() {
  for (int i = 0; i < 26; ++i)
    if (kLetterRows[i].letter != 'a' + i) return false;
  return true;
}
static_assert(rowsInOrder(), "one row per letter, a to z");

Color color(Rgb c) { return {std::uint8_t(c.r), std::uint8_t(c.g), std::uint8_t(c.b), 255}; }


}  // namespace

// row_ is a reference, so the row must outlive the scene. The game may be null, which is why each
// use of game_ is tested first.
LetterFrame::LetterFrame(AppContext& ctx, char letter)
    : AppScene(ctx), row_(letterRow(letter)), game_(makeLetterGame(letter)) {}

LetterFrame::~LetterFrame() = default;

Ref<Group> LetterFrame::create(Scope& scope) {
  scope_ = &scope;
  // Just the exact suffix "FR-" picks the French caption; any other value gives the English one.
  // The same suffix goes into the sound's path below: "FR-" with 'a' loads audio/letters/FR-a.mp3.
  caption_ = state().soundSuffix == "FR-" ? row_.captionFr : row_.captionEn;

  root_ = stage().newGroup();
  back_ = stage().newGroup(root_);
  back_->name = "background";
  gameLayer_ = stage().newGroup(root_);
  gameLayer_->name = "game";
  front_ = stage().newGroup(root_);
  front_->name = "foreground";
  buildBackground();

  std::string letter(1, row_.letter);
  name_ = scope.loadSound("audio/letters/" + state().soundSuffix + letter + ".mp3");
  if (row_.ambient.kind == AmbientKind::Loop) ambient_ = scope.loadSound(row_.ambient.path);
  if (row_.ambient.kind == AmbientKind::Birds) birds_.load(scope);

  setFullVolume(mixer());
  startAmbient();
  buildCaption();
  buildGlyphs();

  // Made in the root after the foreground group, so the marker stays above the dots that
  // placeDot() adds to that group.
  marker_ = stage().newImage(root_, kMarker, kMarkerSize, kMarkerSize);
  marker_->name = "marker";
  if (!upperPoints_.empty()) marker_->setPosition(upperPoints_[0].x, upperPoints_[0].y);

  startTimer_ = scope.timer(kStartDelayMs, [this] { introduce(); });
  // The caption and glyphs must exist by now: the x-ray and zebra games change captionText()
  // inside build(). The buttons do not exist yet, so a game can look them up only later, as the
  // vase and x-ray games do on a touch.
  if (game_) game_->build(*this);
  buildButtons();
  return root_;
}

void LetterFrame::buildBackground() {
  const Backdrop& b = row_.backdrop;
  if (b.hasFill) {
    // With a split the first fill ends at splitY and the second rectangle takes the rest; a splitY
    // of 0 means one fill for the whole stage.
    auto r = stage().newRect(back_, 0, 0, layout::kStageWidth, b.splitY > 0 ? b.splitY : layout::kStageHeight);
    r->setAnchor(Anchor::topLeft());
    r->setFillColor(color(b.fill));
  }
  if (b.splitY > 0) {
    auto r = stage().newRect(back_, 0, b.splitY, layout::kStageWidth, layout::kStageHeight - b.splitY);
    r->setAnchor(Anchor::topLeft());
    r->setFillColor(color(b.lowerFill));
  }
  for (const auto& p : b.pictures)
    if (p.path) stage().newImage(back_, p.path, p.w, p.h, p.cx, p.cy);
  if (b.sun) {
    auto sun = stage().newCircle(back_, 336, 44.8, 20);
    sun->setFillColor({255, 236, 23, 255});
    sun->name = "sun";
  }
  if (b.byGame && game_) game_->buildBackground(*this, back_);
}

Ref<Rect> LetterFrame::newBackgroundTouch(TouchHandler handler) {
  auto area = newHitArea(gameLayer_, {layout::kStageWidth / 2, layout::kStageHeight / 2, layout::kStageWidth,
                                      layout::kStageHeight},
                         "background touch");
  // Index 0 puts the area behind whatever the layer already holds, so a game may call this before
  // or after making its objects.
  gameLayer_->insertAt(0, area);
  area->onTouch(std::move(handler));
  return area;
}

void LetterFrame::startAmbient() {
  if (row_.ambient.kind == AmbientKind::Loop) {
    scope().playAmbient(ambient_, row_.ambient.volume);
  } else if (row_.ambient.kind == AmbientKind::Birds) {
    birds_.start(kFirstBirdMs, row_.ambient.birdMaxMs);
  }
}

void LetterFrame::buildCaption() {
  auto text = stage().newText(front_, caption_, row_.captionX, row_.captionY, kCaptionFont, row_.captionSize);
  text->setFillColor(color(row_.captionColor));
  // A long caption near a side is set smaller, around the same centre, so
  // that it stays wholly on the stage.
  text->shrinkToWidth(2 * (std::min(row_.captionX, kStageWidth - row_.captionX) - kCaptionMargin));
  // Lifted (or lowered) until its ink, descenders included, is wholly on
  // the stage; it takes touches on its ink's box, a fingertip tall at least.
  auto ink = text->ink();
  // Ink offsets count from the top of the text box, while y is its centre. With y 20, height 30
  // and ink top -3, the box starts at 5 and the ink at 2, so the text moves down by 2 to keep the
  // margin of 4. Measured after the shrinking, which changes the ink.
  double boxTop = text->y - text->height() / 2;
  double inkBottom = boxTop + ink.bottom, inkTop = boxTop + ink.top;
  if (inkBottom > kStageHeight - kCaptionMargin) text->y -= inkBottom - (kStageHeight - kCaptionMargin);
  else if (inkTop < kCaptionMargin) text->y += kCaptionMargin - inkTop;
  // The last two arguments shift the touch box from the text's centre to the ink's: ink from 10 to
  // 50 in a text 70 wide gives (60 - 70) / 2 = -5.
  text->setTouchBox(ink.right - ink.left + 2 * kCaptionTouchPad,
                    std::max(ink.bottom - ink.top + 2 * kCaptionTouchPad, kMinTouch),
                    (ink.left + ink.right - text->width()) / 2, (ink.top + ink.bottom - text->height()) / 2);
  // The vase game finds the caption by this name when it works out how high a flower may grow.
  text->name = "caption";
  captionText_ = text;
  outlineText(stage(), text);
  text->onTap([this](const TapEvent&) {
    scope().play(name_);
    return true;
  });
}

void LetterFrame::buildGlyphs() {
  auto pair = tracerLetters::createPair(stage(), std::string(1, row_.letter), row_.glyphX, row_.glyphY,
                                        row_.glyphScale);
  upper_ = pair.upper;
  lower_ = pair.lower;
  upperPoints_ = std::move(pair.upperPoints);
  lowerPoints_ = std::move(pair.lowerPoints);
  upper_->name = "upper glyph";
  lower_->name = "lower glyph";
  for (auto& picture : {upper_, lower_}) {
    picture->onTouch([this](const TouchEvent& e) { return onGlyphTouch(e); });
    double sx = std::abs(picture->xScale), sy = std::abs(picture->yScale);
    // The touch box is in the picture's own units, so the minimum is divided by the scale: a
    // minimum of 40 at scale 0.5 would need 80. Absolute values allow for a mirrored picture, and
    // a zero scale is left out to avoid dividing by it.
    if (sx > 0 && sy > 0 && (picture->width() * sx < kMinTouch || picture->height() * sy < kMinTouch))
      picture->setTouchBox(std::max(picture->width(), kMinTouch / sx), std::max(picture->height(), kMinTouch / sy));
    front_->insert(picture);
  }
  auto layouts = glyphs::letterPairLayout(row_.letter, row_.glyphX, row_.glyphY, row_.glyphScale);
  addGlyphHalo(stage(), upper_, layouts.upper);
  addGlyphHalo(stage(), lower_, layouts.lower);
}

void LetterFrame::buildButtons() {
  double bx = state().buttonXScale, by = state().buttonYScale;
  newBackButton(front_, [this] { leaveTo("scenes.lettersMain"); });

  // The centre lies 18 scaled units in from the top right corner: a scale of 1 gives (462, 18).
  double x = 480 - 18 * bx, y = 18 * by;
  auto next = newButton(front_, kNextButton, Anchor::center(), x, y);
  // The vase and x-ray games look for "next" among the foreground's children, and the vase game
  // for "next label" too; a new name here must be changed there as well.
  next->name = "next";
  std::string nextId = std::string("scenes.letters.") + row_.next;
  // Shared by the button and the label that covers it. nextId is captured by value because the
  // taps come after this function has returned.
  auto goNext = [this, nextId](const TapEvent&) {
    leaveTo(nextId);
    return true;
  };
  next->onTap(goNext);
  auto label = stage().newText(front_, std::string(1, char(std::toupper(row_.next))), x, y, "", kNextLabelSize);
  label->setFillColor(kNextLabelColor);
  label->name = "next label";
  label->onTap(goNext);
  label->setTouchBox(32 * bx, 32 * by);  // the button's, not the letter's
}

void LetterFrame::introduce() {
  // The timer has fired, so its id is cleared before stopRoutine() can cancel it.
  startTimer_ = {};
  scope().play(name_);
  if (!walk_) walk_ = scope().onFrame([this] { walkStep(); });
}

// One point per frame: the whole upper case, then the lower case, then the
// marker goes.
void LetterFrame::walkStep() {
  // Each index moves on as its point is drawn. With 3 upper and 2 lower points, five frames draw
  // dots and the sixth ends the walk.
  if (upperIndex_ < upperPoints_.size()) {
    placeDot(upperPoints_[upperIndex_++]);
  } else if (lowerIndex_ < lowerPoints_.size()) {
    placeDot(lowerPoints_[lowerIndex_++]);
  } else {
    scope().remove(walk_);
    if (marker_) marker_->removeSelf();
  }
}

void LetterFrame::placeDot(const glyphs::Point& p) {
  marker_->setPosition(p.x, p.y);
  auto dot = stage().newCircle(front_, p.x, p.y, kDotRadius);
  dot->setFillColor(color(row_.dotColor));
  ++dots_;
}

bool LetterFrame::onGlyphTouch(const TouchEvent& e) {
  // Every phase is reported as handled, but only a touch that also began here leaves, and only
  // once.
  if (e.phase != TouchPhase::Ended || !e.startedHere || leaving_) return true;
  leaving_ = true;
  if (walk_) scope().remove(walk_);
  // Fireworks keep timers and sounds going; they end before the notebook.
  if (row_.letter == 'f') {
    mixer().stopAll();
    stopRoutine();
  }
  state().chosenNumLetter = std::string(1, row_.letter);
  state().chosenNumText = caption_;
  state().fromScene = std::string("scenes.letters.") + row_.letter;
  gotoScene("scenes.notebook");
  return true;
}

// Runs twice on the way out through a button, from leaveTo() and again from clean(), so each step,
// a game's stop() included, must bear being repeated.
void LetterFrame::stopRoutine() {
  scope().cancel(startTimer_);
  birds_.stop();
  if (walk_) scope().remove(walk_);
  if (game_) game_->stop();
}

void LetterFrame::leaveTo(const std::string& sceneId) {
  if (leaving_) return;
  leaving_ = true;
  // Timers and birds stop before the channels are silenced, so they cannot start a new sound
  // afterwards.
  stopRoutine();
  stopActiveChannels(mixer());
  gotoScene(sceneId);
}

void LetterFrame::clean() {
  // The game stops before its sounds are disposed of: the x-ray game, for one, ends its hum in
  // stop() and disposes of it in clean(). The root goes last, while the games can still reach
  // their objects.
  stopRoutine();
  if (game_) game_->clean();
  scope().disposeSound(name_);
  scope().disposeSound(ambient_);
  birds_.dispose();
  if (root_) root_->removeSelf();
}

}  // namespace cb::scenes::letters

namespace cb::scenes {

std::unique_ptr<Scene> makeLetterScene(AppContext& ctx, char letter) {
  return std::make_unique<letters::LetterFrame>(ctx, letter);
}

}  // namespace cb::scenes
