// The name screen: the child types a name on a keyboard of glyphs and picks
// its capitalisation, or sees it large with guide dots and draws over it
// with eight crayons; each letter traced rings a bell and gets a star, the
// whole name a cheer. Back saves the name and returns to the classroom.
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/app_scene.h"
#include "glyphs/trace_judge.h"
#include "glyphs/tracer.h"
#include "layout/name_screen_layout.h"
#include "layout/stars_layout.h"
#include "platform/engine.h"
#include "scenes/scenes.h"
#include "store/app_store.h"

namespace cb::scenes {
namespace {

namespace L = layout;

// The word grows from here, kept centred by shifting every glyph.
constexpr double kFirstLeft = 234;
// Top of a capital, or of a small letter without a drop, before offsetY_ is added.
constexpr double kGlyphTop = 30;
constexpr double kGlyphGap = 2;
constexpr double kKeysScale = 0.3;
// Keys lie 30 apart in rows 44 apart.
constexpr double kKeyCellWidth = 30, kKeyCellHeight = 44;

// Small letters made alone that reach below or above the line.
struct LetterDrop {
  char letter;
  double drop;  // times the letter scale
};
// At the keys scale of 0.3, y starts 52 * 0.3 = 15.6 lower, at 45.6 instead of 30, and j starts
// 12.6 higher, at 17.4.
constexpr LetterDrop kDrops[] = {{'y', 52}, {'j', -42}, {'p', 58}, {'q', 58}};

// Crayon mode draws the name as large as its length allows.
constexpr double kCrayonScaleMax = 0.85;
// Taken off for every letter of the name, not just those past the limit: two letters draw at 0.85,
// three at 0.85 - 0.15 = 0.70.
constexpr double kCrayonScalePerLetter = 0.05;
constexpr int kCrayonShrinkAbove = 2;
constexpr double kCrayonScaleMin = 0.24;
constexpr double kAllCapitalsLess = 0.1;

constexpr double kPromptDelayMs = 400;
// At scale 0.65 the pen is 9.1 wide; at 0.24 it would be 3.36, so the minimum below takes over.
constexpr double kStrokePerScale = 14;
// A pen narrower than this is lost under a finger (long names draw small).
constexpr double kStrokeMinWidth = 6;
// The guide walks a name in about this long a letter, never longer than kGuideMaxFrames.
constexpr int kGuideFramesPerLetter = 45;
constexpr int kGuideMaxFrames = 120;
// The star over a traced letter, as a share of the letter scale's 200 units.
constexpr double kLetterStarPerScale = 50;
// At scale 0.24 the share gives 12, so the star is drawn at 14 instead.
constexpr double kLetterStarMin = 14;
constexpr double kDotRadiusPerScale = 7;
constexpr double kMarkerPerScale = 12;
constexpr Color kDotColour{255, 180, 0, 255};
constexpr Color kKeyColour{0, 0, 0, 255};
constexpr const char* kMarkerPath = "images/generic/moveDot.png";

Color toColor(const L::Rgb& c) {
  return {static_cast<std::uint8_t>(c.r), static_cast<std::uint8_t>(c.g), static_cast<std::uint8_t>(c.b), 255};
}

// Letters missing from the table get 0 and sit at the common top.
double dropFor(char letter) {
  for (const auto& d : kDrops)
    if (d.letter == letter) return d.drop;
  return 0;
}

Anchor anchorOf(L::Pivot p) { return {p.x, p.y}; }

// Only the letters a to z have glyphs; anything else in a stored name is left out.
std::string lettersOnly(const std::string& text) {
  std::string out;
  for (char c : text) {
    // Capitals are folded first so that the test below keeps them. "Mia 2" becomes "mia"; the
    // bytes of an accented letter in UTF-8 fall outside both ranges and drop out.
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c >= 'a' && c <= 'z') out += c;
  }
  return out;
}

// Two modes share one word. letters_ holds the glyphs on screen, and each mode change rebuilds
// them at another scale from the plain letters. Guide path and judges are copies of the glyph
// points at their present place, so whatever moves or rebuilds the word has to stop the guide, and
// judging has to start again after a rebuild.
class NameScreen : public AppScene {
 public:
  explicit NameScreen(AppContext& ctx) : AppScene(ctx) {}

  Ref<Group> create(Scope& scope) override {
    scope_ = &scope;
    storedName_ = lettersOnly(state().childsName);
    chosenCaps_ = currentCaps_ = state().childCaps;
    letterCount_ = static_cast<int>(storedName_.size());

    root_ = stage().newGroup();
    surface_ = stage().newRect(root_, 240, 160, 480, 320);
    surface_->setFillColor({255, 255, 255, 255});
    surface_->name = "surface";
    // Later groups lie above earlier ones, so the order of these calls is the stacking order.
    keysLayer_ = stage().newGroup(root_);
    nameLayer_ = stage().newGroup(root_);
    nameLayer_->name = "nameLayer";
    drawLayer_ = stage().newGroup(root_);
    drawLayer_->name = "drawLayer";
    // Above the strokes, so drawing never covers what the child taps, nor the stars.
    crayonLayer_ = stage().newGroup(root_);
    crayonLayer_->name = "crayonLayer";
    buttonsLayer_ = stage().newGroup(root_);
    buttonsLayer_->name = "buttonsLayer";
    starsLayer_ = stage().newGroup(root_);
    starsLayer_->name = "starsLayer";
    // Sounds are loaded before a mode is entered, because restartPrompt() copies the prompt's id
    // into its timer.
    keysPrompt_ = scope.loadSound("audio/nameScreen/" + state().soundSuffix + "select_letters.mp3");
    crayonPrompt_ = scope.loadSound("audio/nameScreen/" + state().soundSuffix + "writing_name.mp3");
    letterTraced_ = scope.loadSound(L::kLetterTracedSound);
    nameTraced_ = scope.loadSound(L::kTracedCheerSound);
    tick_ = scope.loadSound(L::kCrayonTickSound);
    setFullVolume(mixer());

    // A stored name opens straight into drawing. letters_ is still empty at this point, so the
    // word is built from storedName_.
    if (storedName_.empty()) enterKeysMode();
    else enterCrayonMode();
    addBackButton();
    scope.onKey([this](const KeyEvent& e) { return onKey(e); });
    return root_;
  }

  void clean() override {
    scope().cancel(promptTimer_);
    scope().disposeSound(keysPrompt_);
    scope().disposeSound(crayonPrompt_);
    scope().disposeSound(letterTraced_);
    scope().disposeSound(nameTraced_);
    scope().disposeSound(tick_);
    // Holds just the letters that were typed, as sayLetter() loads each one on first use.
    for (auto& [letter, sound] : letterSounds_) scope().disposeSound(sound);
    if (guideStep_) scope().remove(guideStep_);
    for (auto* layer : {&keysLayer_, &crayonLayer_, &nameLayer_, &drawLayer_, &buttonsLayer_, &starsLayer_})
      if (*layer) (*layer)->removeSelf();
    if (root_) root_->removeSelf();
  }

 private:
  enum class Mode { Keys, Crayon };

  // `letter` is kept small whatever the glyph shows; capitalisation is applied again each time the
  // word is built.
  struct Letter {
    char letter;
    Ref<Image> image;
    glyphs::PointList points;
    // Sum of all sideways moves since the glyph was made. `points` keep their first coordinates,
    // so a point's place on the stage is p.x + shift.
    double shift = 0;
  };

  // --- Keys mode ------------------------------------------------------------

  void enterKeysMode() {
    // Also the way back from crayon mode, so the larger word's offset is reset here and its scale
    // below, before the glyphs are made again.
    restartPrompt(keysPrompt_, false);
    offsetY_ = 0;
    mode_ = Mode::Keys;
    emptyGroup(crayonLayer_);
    drawKeyboard();
    addCapsButtons();
    removeBottomRow();
    if (letterCount_ > 0) {
      // Added before the rebuild: addLetter() puts the row in only when it finds none, so the
      // buttons are not made twice.
      addKeysBottomRow();
      scale_ = kKeysScale;
      rebuildName(currentLetters());
    }
  }

  void drawKeyboard() {
    // keys_ holds both the labels and their tap cells, so a redraw leaves no old cell behind to
    // type a letter twice.
    for (auto& k : keys_)
      if (k) k->removeSelf();
    keys_.clear();
    bool capitals = currentCaps_ == "true" || (currentCaps_ == "both" && storedName_.empty());
    for (const auto& key : L::kNameKeys) {
      char shown = capitals ? static_cast<char>(key.letter - 'a' + 'A') : key.letter;
      auto t = stage().newText(keysLayer_, std::string(1, shown), key.cx, key.cy, L::kNameKeyFont, L::kNameKeySize);
      t->setFillColor(kKeyColour);
      // Wide capitals (M, W) would run into their neighbours: drawn smaller,
      // and lowered a little so they still stand on the row's line.
      double tall = t->height();
      t->shrinkToWidth(L::kNameKeyMaxWidth);
      // Moves the label down by 0.3 of the height it lost: a drop from 40 to 30 lowers it by 3.
      t->y += (tall - t->height()) * 0.3;
      t->name = std::string("keyLabel ") + key.letter;
      keys_.push_back(t);
      // The text's line box is taller than a row; each key takes the taps of its own cell.
      auto cell = newHitArea(keysLayer_, {key.cx, key.cy, kKeyCellWidth, kKeyCellHeight},
                             std::string("key ") + key.letter);
      keys_.push_back(cell);
      cell->onTap([this, letter = key.letter](const TapEvent&) {
        typeLetter(letter);
        return true;
      });
    }
  }

  void addCapsButtons() {
    for (const auto& c : L::kNameCapsButtons) {
      const auto& b = c.button;
      auto button = newButton(keysLayer_, b.path, anchorOf(b.pivot), b.x, b.y, b.w);
      button->name = std::string("caps ") + c.caps;
      button->onTap([this, caps = std::string(c.caps)](const TapEvent&) {
        chooseCaps(caps);
        return true;
      });
    }
    capsFrame_ = stage().newRect(keysLayer_, 0, 0, L::kNameCapsFrameSize, L::kNameCapsFrameSize);
    capsFrame_->hasFill = false;
    capsFrame_->setStrokeColor(toColor(L::kNameFrameColour));
    capsFrame_->strokeWidth = 1;
    capsFrame_->name = "capsFrame";
    placeCapsFrame();
  }

  // Follows chosenCaps_, not currentCaps_, which changes while a word is being typed. If no button
  // matches, the frame stays where it is.
  void placeCapsFrame() {
    for (const auto& c : L::kNameCapsButtons)
      if (chosenCaps_ == c.caps)
        capsFrame_->setPosition(c.button.x + L::kNameCapsFrameOffset, c.button.y + L::kNameCapsFrameOffset);
  }

  void chooseCaps(const std::string& caps) {
    stopGuide();
    // The choice goes into the shared state at once; saveAndLeave() later writes it from there to
    // the database.
    currentCaps_ = chosenCaps_ = state().childCaps = caps;
    drawKeyboard();
    if (!letters_.empty()) rebuildName(currentLetters());
    placeCapsFrame();
  }

  // Keys and the desktop keyboard type through here; the key says its letter.
  void typeLetter(char letter) {
    // The guide's path was copied from the old glyph positions, and the new letter is about to
    // shift them all.
    stopGuide();
    addLetter(letter);
    sayLetter(letter);
  }

  void sayLetter(char letter) {
    // operator[] makes a 0 entry for a new letter, and 0 means not loaded yet. The reference
    // stores the new id in the map, so the next press reuses it.
    SoundId& sound = letterSounds_[letter];
    if (!sound) sound = scope().loadSound("audio/letters/" + state().soundSuffix + std::string(1, letter) + ".mp3");
    scope().play(sound);
  }

  bool onKey(const KeyEvent& e) {
    // Returning false leaves the key unhandled, as all keys are in crayon mode.
    if (mode_ != Mode::Keys) return false;
    if (e.key.size() == 1 && e.key[0] >= 'a' && e.key[0] <= 'z') {
      typeLetter(e.key[0]);
      return true;
    }
    if (e.key == "backspace" && !letters_.empty()) {
      removeLastLetter();
      return true;
    }
    return false;
  }

  // --- The word ---------------------------------------------------------------

  void addLetter(char letter) {
    // The rest works on small letters: dropFor(), the glyph key and the stored Letter all expect
    // them.
    if (letter >= 'A' && letter <= 'Z') letter = static_cast<char>(letter - 'A' + 'a');
    bool first = letters_.empty();
    ++letterCount_;
    double left = kFirstLeft;
    if (!first) {
      const Image& prev = *letters_.back().image;
      // A new glyph starts 2 units after the right edge of the last one, as that stands after
      // earlier shifts.
      left = prev.x + prev.width() + kGlyphGap;
    }
    // "both" is used up by the first letter, which sets currentCaps_ to "false" below. It is
    // restored here whenever a word begins, so a rebuild gets its capital again.
    if (first && chosenCaps_ == "both") currentCaps_ = "both";

    GlyphPicture glyph;
    std::string key(1, letter);
    std::string shown = key;
    if (currentCaps_ == "true" || currentCaps_ == "both") {
      shown = std::string(1, static_cast<char>(letter - 'a' + 'A'));
      glyph = tracerLetters::create(stage(), key, left, kGlyphTop + offsetY_, scale_, "upper");
      if (currentCaps_ == "both") {
        currentCaps_ = "false";
        // After the capital the following letters are small, so the keys are redrawn to show that.
        // Crayon mode has no keyboard to redraw.
        if (mode_ == Mode::Keys) drawKeyboard();
      }
    } else {
      double top = kGlyphTop + dropFor(letter) * scale_ + offsetY_;
      glyph = tracerLetters::create(stage(), key, left, top, scale_, "lower");
    }
    nameLayer_->insert(glyph.picture);
    glyph.picture->name = "glyph";
    glyph.picture->id = shown;  // the letter as shown, for tests and traces
    letters_.push_back({letter, glyph.picture, std::move(glyph.points), 0});

    // Moving everything, the new glyph included, left by half its width keeps the word centred. A
    // first glyph 40 wide goes from 234 to 214 and spans 214 to 254. A second, 20 wide, starts at
    // 256; after a shift of 10 the word spans 204 to 266.
    shiftAll(-glyph.picture->width() / 2);
    if (first && bottomRow_.empty()) addKeysBottomRow();
  }

  void removeLastLetter() {
    if (letters_.empty()) return;
    Letter last = std::move(letters_.back());
    letters_.pop_back();
    // The width is read before the glyph leaves the stage. Shifting the rest right by half of it
    // undoes the move addLetter() made for this letter.
    double width = last.image->width();
    last.image->removeSelf();
    --letterCount_;
    if (!letters_.empty()) {
      shiftAll(width / 2);
    } else {
      if (chosenCaps_ == "both") {
        // The next letter typed will be a first letter again, so the capital is due once more.
        currentCaps_ = "both";
        drawKeyboard();
      }
      // With no letters left there is nothing to delete, play or draw. addLetter() brings the row
      // back with the next first letter.
      removeBottomRow();
    }
    stopGuide();
  }

  // Moves picture and shift together. Changing one without the other would pull the guide dots and
  // the judged path away from the glyph.
  void shiftAll(double dx) {
    for (auto& l : letters_) {
      l.image->x += dx;
      l.shift += dx;
    }
  }

  // The letters of the word: from its glyphs, or from the stored name the first time.
  std::string currentLetters() const {
    // letterCount_ starts as the stored name's length, so the first build gets the whole name.
    // Once the word has been emptied by hand it is 0, and the stored name does not come back.
    if (letters_.empty()) return storedName_.substr(0, static_cast<std::size_t>(std::max(letterCount_, 0)));
    std::string s;
    for (const auto& l : letters_) s += l.letter;
    return s;
  }

  void rebuildName(const std::string& letters) {
    for (auto& l : letters_) l.image->removeSelf();
    letters_.clear();
    // addLetter() counts each letter again, so without this reset the count would double and
    // crayon mode would choose too small a scale.
    letterCount_ = 0;
    for (char c : letters) addLetter(c);
  }

  // --- Bottom row --------------------------------------------------------------

  Ref<Image> addRowButton(const L::Anchored& b, const std::string& name, std::function<void(const TouchEvent&)> fn) {
    auto button = newButton(buttonsLayer_, b.path, anchorOf(b.pivot), b.x, b.y, b.w);
    button->name = name;
    // Each phase is passed on to fn and reported as handled; the wrapper below narrows that down
    // to a release.
    button->onTouch([fn = std::move(fn)](const TouchEvent& e) {
      fn(e);
      return true;
    });
    bottomRow_.push_back(button);
    return button;
  }

  // Runs fn when a touch that began on the button ends. A finger that landed elsewhere and lifts
  // here does nothing.
  static std::function<void(const TouchEvent&)> onRelease(std::function<void()> fn) {
    return [fn = std::move(fn)](const TouchEvent& e) {
      if (e.phase == TouchPhase::Ended && e.startedHere) fn();
    };
  }

  void addKeysBottomRow() {
    addRowButton(L::kNameCloseButton, "close", onRelease([this] { removeLastLetter(); }));
    addRowButton(L::kNamePlayButton, "play", onRelease([this] { startGuide(); }));
    addRowButton(L::kNameDrawButton, "draw", onRelease([this] { enterCrayonMode(); }));
  }

  void addCrayonBottomRow() {
    addRowButton(L::kNameFaceButton, "face", onRelease([this] { leaveCrayonMode(); }));
    addRowButton(L::kNamePlayButton, "play", onRelease([this] { startGuide(); }));
    // Not wrapped in onRelease(), so it clears from the first contact on. Clearing again in the
    // later phases finds the layer already empty.
    addRowButton(L::kNameCloseButton, "close", [this](const TouchEvent&) { clearDrawing(); });
  }

  void removeBottomRow() {
    for (auto& b : bottomRow_)
      if (b) b->removeSelf();
    bottomRow_.clear();
  }

  void addBackButton() {
    const auto& b = L::kNameBackButton;
    auto back = newButton(buttonsLayer_, b.path, anchorOf(b.pivot), b.x, b.y, b.w);
    back->name = "back";
    back->onTap([this](const TapEvent&) {
      saveAndLeave();
      return true;
    });
  }

  // --- Crayon mode ---------------------------------------------------------------

  void enterCrayonMode() {
    // The guide of keys mode walks the small word: it must not go on over the large one.
    stopGuide();
    restartPrompt(crayonPrompt_, true);
    mode_ = Mode::Crayon;
    emptyGroup(keysLayer_);
    keys_.clear();
    removeBottomRow();
    addCrayonBottomRow();
    addCrayons();
    surface_->onTouch([this](const TouchEvent& e) { return onDraw(e); });
    if (letterCount_ > 0) {
      scale_ = crayonScale(letterCount_, currentCaps_ == "true");
      offsetY_ = 100 * (1 - scale_);
      rebuildName(currentLetters());
    }
    // Comes last, as the judges copy the points, shifts and scale of the word just built.
    startJudging();
  }

  static double crayonScale(int letters, bool allCapitals) {
    double scale = kCrayonScaleMax;
    // Twelve letters give 0.85 - 0.60 = 0.25; thirteen would give 0.20 and are held at 0.24. The
    // cut for all capitals comes after this floor, so thirteen capitals draw at 0.14.
    if (letters > kCrayonShrinkAbove) scale = std::max(kCrayonScaleMin, scale - kCrayonScalePerLetter * letters);
    if (allCapitals) scale -= kAllCapitalsLess;
    return scale;
  }

  void addCrayons() {
    for (std::size_t i = 0; i < L::kNameCrayons.size(); ++i) {
      const auto& c = L::kNameCrayons[i];
      auto crayon = stage().newImage(crayonLayer_, c.path, c.w, c.h, c.cx, c.cy);
      crayon->setFillColor(toColor(L::kNameCrayonPalette[i]));
      stage().newImage(crayonLayer_, L::kNameCrayonOver, c.w, c.h, c.cx, c.cy);
      // The crayon's whole column takes the touch, not just its thin picture.
      auto cell = newHitArea(crayonLayer_, L::kNameCrayonCells[i], "crayon " + std::to_string(i + 1));
      cell->onTouch([this, i](const TouchEvent& e) {
        // colour_ counts from 1, while the crayon and palette arrays count from 0. Readers of
        // colour_ subtract 1 again.
        if (e.phase == TouchPhase::Ended) chooseColour(static_cast<int>(i) + 1);
        return true;
      });
    }
    colourFrame_ = stage().newRect(crayonLayer_, 0, 0, L::kNameColourFrameWidth, L::kNameColourFrameHeight);
    colourFrame_->hasFill = false;
    colourFrame_->setStrokeColor(toColor(L::kNameFrameColour));
    colourFrame_->strokeWidth = 1;
    colourFrame_->name = "colourFrame";
    placeColourFrame();
  }

  // The frame marks the crayon in use (also when crayon mode is entered again).
  void placeColourFrame() {
    const auto& c = L::kNameCrayons[static_cast<std::size_t>(colour_ - 1)];
    colourFrame_->setPosition(c.cx, c.cy);
  }

  void chooseColour(int index) {
    colour_ = index;
    placeColourFrame();
    scope().play(tick_);
  }

  void leaveCrayonMode() {
    stopGuide();
    emptyGroup(drawLayer_);
    stopJudging();
    emptyGroup(crayonLayer_);
    // Without its handler the surface no longer draws, so touches beside the keys leave no ink.
    surface_->onTouch(nullptr);
    enterKeysMode();
  }

  void clearDrawing() {
    emptyGroup(drawLayer_);
    stopGuide();
    // Fresh judges forget the ink that was just wiped, so every letter can earn its star again.
    startJudging();
  }

  bool onDraw(const TouchEvent& e) {
    double w = std::max(kStrokeMinWidth, kStrokePerScale * scale_);
    Color colour = toColor(L::kNameCrayonPalette[static_cast<std::size_t>(colour_ - 1)]);
    switch (e.phase) {
      case TouchPhase::Began:
        // Focus is taken for this touch id when it begins and given back on both Ended and
        // Cancelled; the two have to stay paired.
        engine().input().setFocus(surface_, e.id);
        addStrokeDot(e.x, e.y, w, colour);
        stroke_ = {{e.x, e.y}};
        judgeInk({e.x, e.y}, true);
        break;
      case TouchPhase::Moved:
        // An empty stroke_ means no Began was seen, or the stroke is over, so there is no point to
        // draw a line from.
        if (stroke_.empty()) break;
        if (e.x != stroke_.back().x || e.y != stroke_.back().y) {
          auto line = stage().newLine(drawLayer_, stroke_.back().x, stroke_.back().y, e.x, e.y);
          line->setStrokeColor(colour);
          line->strokeWidth = w;
          // A round dot at each sample, as wide as the line, fills the corners where two segments
          // meet.
          addStrokeDot(e.x, e.y, w, colour);
          stroke_.push_back({e.x, e.y});
          judgeInk({e.x, e.y}, false);
        }
        break;
      case TouchPhase::Ended:
      case TouchPhase::Cancelled:
        engine().input().setFocus({}, e.id);
        stroke_.clear();
        break;
    }
    return true;
  }

  void addStrokeDot(double x, double y, double w, Color colour) {
    auto dot = stage().newCircle(drawLayer_, x, y, w / 2);
    dot->setFillColor(colour);
    dot->name = "stroke";
  }

  // --- Judging, letter by letter ---------------------------------------------------

  // A judge for each letter as it stands now; the stars of an earlier drawing go.
  void startJudging() {
    stopJudging();
    if (mode_ != Mode::Crayon) return;
    for (const auto& l : letters_) {
      glyphs::PointList path;
      // Adds the shift so the path lies where the glyph is now, in the same coordinates as the
      // ink.
      for (const auto& p : l.points) path.push_back({p.x + l.shift, p.y});
      judges_.emplace_back(std::move(path), glyphs::traceRulesFor(scale_));
    }
    letterDone_.assign(letters_.size(), false);
  }

  void stopJudging() {
    judges_.clear();
    letterDone_.clear();
    inkLetter_ = -1;
    nameDone_ = false;
    emptyGroup(starsLayer_);
  }

  // Ink belongs to the letter under it: the one whose span (halfway to each
  // neighbour) holds its x. A stroke that runs on into the next letter
  // starts a new stroke there.
  void judgeInk(Vec2 p, bool began) {
    // The sizes differ while the word and the judges are out of step. Past this check there is at
    // least one letter, so letterAt() returns a valid index.
    if (judges_.empty() || judges_.size() != letters_.size()) return;
    int k = letterAt(p.x);
    glyphs::TraceJudge& judge = judges_[static_cast<std::size_t>(k)];
    if (began || k != inkLetter_) judge.beginStroke({p.x, p.y});
    else judge.extendStroke({p.x, p.y});
    inkLetter_ = k;
    // letterDone_ keeps further ink on a finished letter from adding another star and ringing
    // again.
    if (!letterDone_[static_cast<std::size_t>(k)] && judge.traced()) onLetterTraced(static_cast<std::size_t>(k));
  }

  int letterAt(double x) const {
    int n = static_cast<int>(letters_.size());
    for (int i = 0; i + 1 < n; ++i) {
      const Image& a = *letters_[static_cast<std::size_t>(i)].image;
      const Image& b = *letters_[static_cast<std::size_t>(i + 1)].image;
      // For a glyph at 100 that is 40 wide and the next at 142, the border is (140 + 142) / 2 =
      // 141. Ink left of the first letter counts for it, and ink right of the last falls through
      // to that one.
      if (x < (a.x + a.width() + b.x) / 2) return i;
    }
    return n - 1;
  }

  void onLetterTraced(std::size_t k) {
    letterDone_[k] = true;
    const Image& g = *letters_[k].image;
    double size = std::max(kLetterStarMin, kLetterStarPerScale * scale_);
    auto star = stage().newImage(starsLayer_, L::kStarPicture, size, size, g.x + g.width() / 2, g.y - size / 4);
    star->name = "letterStar";
    // The last letter gets the cheer in place of the bell, in whatever order the letters were
    // traced.
    if (std::all_of(letterDone_.begin(), letterDone_.end(), [](bool d) { return d; })) {
      nameDone_ = true;
      scope().play(nameTraced_);
      // Every star hops once.
      for (std::size_t i = 0; i < starsLayer_->numChildren(); ++i) {
        auto s = starsLayer_->child(i);
        // Up 10 in 200 ms, then down 10 from wherever the star is by then. The callback holds its
        // own Ref to the star.
        scope().tween(s, {.y = s->y - 10}, 200, [this, s] { scope().tween(s, {.y = s->y + 10}, 200); }, 0,
                      Easing::OutQuad);
      }
    } else {
      scope().play(letterTraced_);
    }
  }

  // --- Guide dots ------------------------------------------------------------------

  void startGuide() {
    removeDots();
    // A tap while the guide runs starts the same path over. That path is still right, because
    // changes to the word stop the guide.
    if (guideRunning_) {
      guideIndex_ = 0;
      return;
    }
    guidePath_.clear();
    for (const auto& l : letters_)
      for (const auto& p : l.points) guidePath_.push_back({p.x + l.shift, p.y});
    // With no letters there is no first point to place the marker on.
    if (guidePath_.empty()) return;
    double size = kMarkerPerScale * scale_;
    // Above every layer, the drawing included.
    marker_ = stage().newImage(root_, kMarkerPath, size, size, guidePath_[0].x, guidePath_[0].y);
    marker_->name = "guideMarker";
    guideIndex_ = 0;
    guideRunning_ = true;
    guideStep_ = scope().onFrame([this] { guideFrame(); });
  }

  // How many points the guide passes a frame: a long name is walked faster,
  // so the dots never keep the child waiting.
  std::size_t guidePointsPerFrame() const {
    int letters = std::max<int>(1, static_cast<int>(letters_.size()));
    int frames = std::min(kGuideMaxFrames, kGuideFramesPerLetter * letters);
    // Division rounded up, so the walk fits its frames. One letter with 100 points has 45 frames:
    // 144 / 45 gives 3 points a frame. Three letters would have 135 frames and are held to 120.
    return std::max<std::size_t>(1, (guidePath_.size() + std::size_t(frames) - 1) / std::size_t(frames));
  }

  void guideFrame() {
    if (guideIndex_ < guidePath_.size()) {
      std::size_t end = std::min(guidePath_.size(), guideIndex_ + guidePointsPerFrame());
      for (; guideIndex_ < end; ++guideIndex_) {
        const Vec2& p = guidePath_[guideIndex_];
        marker_->setPosition(p.x, p.y);
        auto dot = stage().newCircle(nameLayer_, p.x, p.y, kDotRadiusPerScale * scale_);
        dot->setFillColor(kDotColour);
        dot->name = "guideDot";
        dots_.push_back(dot);
      }
      return;
    }
    // Reached one frame after the last point. The marker goes, but the dots stay until the guide
    // is started or stopped again.
    endGuideStep();
  }

  void stopGuide() {
    if (guideRunning_) endGuideStep();
    removeDots();
  }

  void endGuideStep() {
    scope().remove(guideStep_);
    if (marker_) marker_->removeSelf();
    marker_.reset();
    guideIndex_ = 0;
    guideRunning_ = false;
  }

  void removeDots() {
    for (auto& d : dots_)
      if (d) d->removeSelf();
    dots_.clear();
  }

  // --- Prompts, leaving ---------------------------------------------------------------

  void restartPrompt(SoundId prompt, bool thenGuide) {
    // Drops a prompt still waiting, so switching modes within the 400 ms plays just the newer one.
    scope().cancel(promptTimer_);
    promptTimer_ = scope().timer(kPromptDelayMs, [this, prompt, thenGuide] {
      promptTimer_ = {};
      scope().play(prompt);
      if (thenGuide) startGuide();
    });
  }

  void saveAndLeave() {
    // A second tap on Back must not save or change scene again.
    if (leaving_) return;
    leaving_ = true;
    mixer().stopAll();
    scope().cancel(promptTimer_);
    std::string name;
    // Saves small letters, with the capitalisation beside them. An empty word is saved as an empty
    // name, so the next visit opens on the keys.
    for (const auto& l : letters_) name += l.letter;
    state().childsName = name;
    // If the database does not open, the name still lives in the shared state and the scene
    // changes all the same.
    if (auto db = store::openAppDatabase(engine().device().documentsDirectory(), engine().console())) {
      store::saveNameAndCaps(*db, name, state().childCaps);
      db->close();
    }
    gotoScene("classroom");
  }

  void emptyGroup(Ref<Group> group) {
    // Accepts a null group. The loop takes the last child each time and relies on removeSelf() to
    // lower the count.
    if (!group) return;
    while (group->numChildren() > 0) group->child(group->numChildren() - 1)->removeSelf();
  }

  Ref<Group> root_, keysLayer_, crayonLayer_, nameLayer_, drawLayer_, buttonsLayer_, starsLayer_;
  Ref<Rect> surface_, capsFrame_, colourFrame_;
  std::vector<Ref<DisplayObject>> keys_;
  std::vector<Ref<Image>> bottomRow_;
  SoundId keysPrompt_ = 0, crayonPrompt_ = 0, letterTraced_ = 0, nameTraced_ = 0, tick_ = 0;
  std::map<char, SoundId> letterSounds_;
  TimerId promptTimer_;

  Mode mode_ = Mode::Keys;
  std::string storedName_;
  // chosenCaps_ is the child's choice; currentCaps_ is what the next letter will get. Both hold
  // "true" for all capitals, "both" for a first capital, or "false".
  std::string chosenCaps_, currentCaps_;
  std::vector<Letter> letters_;
  int letterCount_ = 0;
  double scale_ = kKeysScale;
  double offsetY_ = 0;
  int colour_ = L::kNameStartColour;
  // Its last point is where the next segment starts; empty means no stroke is under way.
  std::vector<Vec2> stroke_;

  bool guideRunning_ = false;
  std::size_t guideIndex_ = 0;
  std::vector<Vec2> guidePath_;
  Ref<Image> marker_;
  std::vector<Ref<Circle>> dots_;
  FrameListenerId guideStep_;

  std::vector<glyphs::TraceJudge> judges_;
  std::vector<bool> letterDone_;
  // The letter that received the last ink, or -1 when judging starts, which no index equals.
  int inkLetter_ = -1;
  bool nameDone_ = false;
  bool leaving_ = false;
};

}  // namespace

std::unique_ptr<Scene> makeNameScreen(AppContext& ctx) { return std::make_unique<NameScreen>(ctx); }

}  // namespace cb::scenes
