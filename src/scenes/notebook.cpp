// The notebook: the chosen letter or digit large on a page, guide dots
// walked along it, and free drawing over it with 24 crayons. Letters can
// switch case; the back button returns to the scene that opened it.
#include <cctype>
#include <memory>
#include <string>
#include <vector>

#include "app/app_scene.h"
#include "glyphs/tracer.h"
#include "layout/notebook_layout.h"
#include "scenes/common/crayons.h"
#include "scenes/scenes.h"

namespace cb::scenes {
namespace {

// Builds a drawing page for the glyph in state().chosenNumLetter and walks a marker through the
// glyph's points, leaving a dot at each. create() works in a fixed order, since later steps use
// what earlier ones made: the marker needs the glyph's points, and the stroke layer needs the
// crayon bar. A timer begins the first walk; the replay and case buttons begin others through the
// same startWalk(). The walk and clear() share points_, walkIndex_ and dots_, and clear() rewinds
// the walk before a new one. Both clean() and goBack() stop the timer and the walk.
constexpr double kStartDelayMs = 1000;
constexpr double kMarkerSize = 12;
constexpr double kDotRadius = 6;
constexpr Color kDotColor{180, 180, 180, 255};
constexpr Color kClearedMarkerColor{120, 120, 120, 255};
constexpr double kCaptionSize = 24;
constexpr Color kCaptionColor{180, 180, 180, 255};
constexpr double kCaptionRight = 426, kCaptionBottom = 40;
constexpr double kLabelSize = 18;
constexpr Color kLabelColor{200, 200, 200, 255};
// Lower-case j hangs below the line: it is made at the top of the page.
constexpr double kLowerJY = 0;

constexpr const char* kMarkerPicture = "images/generic/moveDot.png";
constexpr const char* kBackPicture = "images/generic/backBtn.png";
constexpr const char* kClearPicture = "images/generic/close.png";
constexpr const char* kReplayPicture = "images/generic/play.png";
constexpr const char* kCasePicture = "images/generic/red.png";

std::string upper(std::string s) {
  // The cast matters because std::toupper is undefined for negative values, which a plain char can
  // hold.
  for (char& c : s) c = char(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

class Notebook : public AppScene {
 public:
  explicit Notebook(AppContext& ctx) : AppScene(ctx) {}

  Ref<Group> create(Scope& scope) override {
    scope_ = &scope;
    glyphKey_ = state().chosenNumLetter;
    // This is a string comparison: in ASCII the digits sort up to "9" and letters after it, so "7"
    // counts as a digit and "a" does not.
    isDigit_ = glyphKey_ <= "9";
    buildPage();

    mixer().stopAll();
    setFullVolume(mixer());
    loadSounds();

    buildGlyph();
    marker_ = stage().newImage(root_, kMarkerPicture, kMarkerSize, kMarkerSize);
    placeMarker();
    // If the scene is left within this second, the timer must be cancelled, or onStart() would run
    // on a page already left.
    startTimer_ = scope.timer(kStartDelayMs, [this] { onStart(); });

    crayons_.buildUpright(*this, front_);
    // Above the front group and the marker, so strokes cover glyph and dots.
    StrokeBounds bounds{layout::kNotebookDrawLeft, layout::kNotebookDrawTop, layout::kNotebookDrawRight,
                               layout::kNotebookDrawBottom};
    strokes_.build(*this, root_, page_, [this] { return crayons_.color(); }, bounds);
    buildButtons();
    return root_;
  }

  void clean() override {
    scope().cancel(startTimer_);
    stopWalk();
    scope().disposeSound(followDots_);
    scope().disposeSound(thisIs_);
    scope().disposeSound(practice_);
    if (front_) front_->removeSelf();
  }

 private:
  // Building.

  void buildPage() {
    root_ = stage().newGroup();
    // Anchored at its top left, so that 0, 0 is its corner and the rectangle covers the whole
    // stage.
    auto white = stage().newRect(root_, 0, 0, layout::kStageWidth, layout::kStageHeight);
    white->setAnchor(Anchor::topLeft());
    const auto& p = layout::kNotebookPage;
    page_ = stage().newImage(root_, p.path, p.w, p.h, p.cx, p.cy);
    page_->name = "page";
    front_ = stage().newGroup(root_);
    front_->name = "front";
  }

  void loadSounds() {
    const std::string& suffix = state().soundSuffix;
    // Digit and practice files use the upper-case key, but a letter's own sound uses the key as
    // stored. With suffix "x" and key "b" the paths end in "xpracticeB.mp3" and "letters/xb.mp3".
    std::string g = upper(glyphKey_);
    if (isDigit_) {
      followDots_ = scope().loadSound("audio/notebook/" + suffix + "followdotnumber.mp3");
      thisIs_ = scope().loadSound("audio/numbers/" + g + "/" + suffix + g + "-thisis.mp3");
    } else {
      followDots_ = scope().loadSound("audio/notebook/" + suffix + "followdotletter.mp3");
      thisIs_ = scope().loadSound("audio/letters/" + suffix + glyphKey_ + ".mp3");
    }
    practice_ = scope().loadSound("audio/notebook/" + suffix + "practice" + g + ".mp3");
  }

  void buildGlyph() {
    // The case button calls this again, so the old picture has to go first. The caption does not
    // depend on the case and is built only once.
    if (glyph_) glyph_->removeSelf();
    GlyphPicture g;
    if (isDigit_) {
      double x = glyphKey_ == "1" ? layout::kNotebookDigitOneX : layout::kNotebookDigitX;
      g = tracer::create(stage(), glyphKey_, x, layout::kNotebookGlyphY, 1);
    } else {
      double x = glyphKey_ == "w" ? layout::kNotebookLetterWX : layout::kNotebookLetterX;
      double y = glyphKey_ == "j" && case_ == "lower" ? kLowerJY : layout::kNotebookGlyphY;
      g = tracerLetters::create(stage(), glyphKey_, x, y, 1, case_);
      if (!caption_) buildCaption();
    }
    glyph_ = g.picture;
    glyph_->name = "glyph";
    front_->insert(glyph_);
    // The walk reads these points by index, so a walk must be stopped and rewound before they are
    // replaced; toggleCase() does this by calling clear() first.
    points_ = std::move(g.points);
  }

  void buildCaption() {
    caption_ = stage().newText(front_, state().chosenNumText, 0, 0, "Arial", kCaptionSize);
    // With this anchor the position is the text's bottom right corner, so a longer caption grows
    // to the left.
    caption_->setAnchor(Anchor::bottomRight());
    caption_->setPosition(kCaptionRight, kCaptionBottom);
    caption_->setFillColor(kCaptionColor);
    caption_->name = "caption";
  }

  // Four buttons down the right edge, each 18 + 18 x the vertical button
  // scale below the one above.
  void buildButtons() {
    double bx = state().buttonXScale, by = state().buttonYScale;
    // With both scales at 1, x is 462 and the buttons sit at y 18, 54, 90 and 126.
    double x = 480 - 18 * bx, y = 18 * by, step = 18 + 18 * by;
    auto button = [&](const char* path, const char* name, double at, auto handler) {
      auto b = newButton(front_, path, Anchor::center(), x, at);
      b->name = name;
      b->onTap([this, handler](const TapEvent&) {
        (this->*handler)();
        return true;
      });
      return b;
    };
    button(kBackPicture, "back", y, &Notebook::goBack);
    button(kClearPicture, "clear", y + step, &Notebook::clear);
    button(kReplayPicture, "replay", y + 2 * step, &Notebook::replay);
    button(kCasePicture, "case", y + 3 * step, &Notebook::toggleCase);
    // The page opens in upper case, so the label shows the key as stored, the case the next tap
    // brings. For a digit it stays as it is.
    label_ = stage().newText(front_, glyphKey_, x, y + 3 * step, "", kLabelSize);
    label_->setFillColor(kLabelColor);
    label_->name = "case label";
  }

  // The walk of guide dots.

  void onStart() {
    // The timer has fired, so its handle is dropped and later cancel calls do not act on a spent
    // one.
    startTimer_ = {};
    scope().play(practice_);
    startWalk();
  }

  void startWalk() {
    // The guard keeps a second listener from being added while one runs; two would advance
    // walkIndex_ twice a frame.
    if (!walk_) walk_ = scope().onFrame([this] { walkStep(); });
  }

  void stopWalk() {
    if (walk_) scope().remove(walk_);
  }

  void walkStep() {
    // One point is visited per frame. With three points, frames one to three each place a dot, and
    // the fourth ends the walk and takes the marker away. An empty list ends on the first frame.
    if (walkIndex_ < points_.size()) {
      const auto& p = points_[walkIndex_++];
      marker_->setPosition(p.x, p.y);
      auto dot = stage().newCircle(front_, p.x, p.y, kDotRadius);
      dot->setFillColor(kDotColor);
      dot->name = "guide dot";
      dots_.push_back(dot);
    } else {
      stopWalk();
      if (marker_) marker_->removeSelf();
    }
  }

  void placeMarker() {
    marker_->name = "marker";
    if (!points_.empty()) marker_->setPosition(points_[0].x, points_[0].y);
  }

  // The buttons.

  void clear() {
    // The walk stops before the dots and the index are reset, or a later frame would go on adding
    // dots. A pending start timer is left alone, so clearing during the opening delay does not
    // prevent the first walk.
    stopWalk();
    strokes_.clear();
    for (auto& d : dots_) d->removeSelf();
    dots_.clear();
    walkIndex_ = 0;
    if (marker_) marker_->removeSelf();
    // Made without a parent, then inserted into root_ at a chosen depth. It takes the place of the
    // picture marker from the first clear on.
    auto grey = stage().newCircle({}, 0, 0, kDotRadius);
    grey->setFillColor(kClearedMarkerColor);
    // Under the drawing layer, which stays on top of everything drawn.
    root_->insertAt(root_->numChildren() - 1, grey);
    marker_ = grey;
    placeMarker();
  }

  void replay() {
    scope().play(followDots_);
    // Must come before startWalk(), because it stops any running walk and sets the index back to
    // the first point.
    clear();
    startWalk();
  }

  void toggleCase() {
    clear();
    scope().play(thisIs_);
    // A digit has no other case: its tap only clears the page and speaks its sound, and no new
    // walk is started here.
    if (isDigit_) return;
    // The label names the case the next tap brings.
    if (case_ == "upper") {
      case_ = "lower";
      label_->setText(upper(glyphKey_));
    } else {
      case_ = "upper";
      label_->setText(glyphKey_);
    }
    // clear() placed the marker with the old glyph's points; the first step of the new walk moves
    // it to the new glyph's first point.
    buildGlyph();
    // The walk starts at once here, so a start still pending is dropped along with its practice
    // sound.
    scope().cancel(startTimer_);
    startWalk();
  }

  void goBack() {
    scope().cancel(startTimer_);
    stopWalk();
    mixer().stopAll();
    gotoScene(state().fromScene);
  }

  std::string glyphKey_;
  bool isDigit_ = false;
  // The case now on the page, "upper" or "lower"; the label shows the opposite one.
  std::string case_ = "upper";
  Ref<Group> root_, front_;
  Ref<Image> page_, glyph_;
  // Typed as the base class because it holds an image at first and a circle after clear().
  Ref<DisplayObject> marker_;
  Ref<Text> caption_, label_;
  glyphs::PointList points_;
  std::size_t walkIndex_ = 0;  // next point to visit (0-based)
  std::vector<Ref<Circle>> dots_;
  TimerId startTimer_;
  FrameListenerId walk_;
  SoundId followDots_ = 0, thisIs_ = 0, practice_ = 0;
  CrayonBar crayons_;
  StrokeLayer strokes_;
};

}  // namespace

std::unique_ptr<Scene> makeNotebook(AppContext& ctx) { return std::make_unique<Notebook>(ctx); }

}  // namespace cb::scenes
