// The notebook: the chosen letter or digit large on a page, guide dots
// walked along it, and drawing over it with 24 crayons. What the child draws
// is judged kindly: the dots it covers brighten, a traced glyph earns a cheer,
// its name and a star (kept in the store), and a child who lifts three times
// without getting further sees the dots walk again. Letters can switch case;
// the back button returns to the scene that opened it.
#include <cctype>
#include <memory>
#include <string>
#include <vector>

#include "app/app_scene.h"
#include "glyphs/trace_judge.h"
#include "glyphs/tracer.h"
#include "layout/notebook_layout.h"
#include "layout/stars_layout.h"
#include "platform/engine.h"
#include "scenes/common/crayons.h"
#include "scenes/scenes.h"
#include "store/app_store.h"
#include "store/stars.h"

namespace cb::scenes {
namespace {

constexpr double kStartDelayMs = 1000;
constexpr double kMarkerSize = 12;
constexpr double kDotRadius = 6;
constexpr Color kDotColor{180, 180, 180, 255};
constexpr Color kClearedMarkerColor{120, 120, 120, 255};
// A point the child's ink has reached: its guide dot turns gold, and a small
// gold dot with a dark rim shows it over the ink.
constexpr Color kReachedDotColor{255, 196, 0, 255};
constexpr double kGlintRadius = 3.5;
constexpr Color kGlintColor{255, 214, 40, 255};
constexpr Color kGlintRim{150, 95, 0, 255};
// Lifts in a row that reach nothing new before the dots walk again.
constexpr int kIdleLiftsBeforeHint = 3;
constexpr double kStarPopMs = 350;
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
    isDigit_ = glyphKey_ <= "9";
    buildPage();

    mixer().stopAll();
    setFullVolume(mixer());
    loadSounds();

    buildGlyph();
    marker_ = stage().newImage(root_, kMarkerPicture, kMarkerSize, kMarkerSize);
    placeMarker();
    startTimer_ = scope.timer(kStartDelayMs, [this] { onStart(); });

    crayons_.buildUpright(*this, front_);
    // Above the front group and the marker, so strokes cover glyph and dots.
    StrokeBounds bounds{layout::kNotebookDrawLeft, layout::kNotebookDrawTop, layout::kNotebookDrawRight,
                               layout::kNotebookDrawBottom};
    strokes_.build(*this, root_, page_, [this] { return crayons_.color(); }, bounds);
    strokes_.onInk = [this](Vec2 p, bool began) { onInk(p, began); };
    strokes_.onLift = [this] { onLift(); };
    crayons_.onChoose = [this](int) { this->scope().play(tick_); };
    // Above the strokes: what the ink has reached, and the star.
    glints_ = stage().newGroup(root_);
    glints_->name = "reached";
    buildButtons();
    return root_;
  }

  void clean() override {
    scope().cancel(startTimer_);
    stopWalk();
    scope().disposeSound(followDots_);
    scope().disposeSound(thisIs_);
    scope().disposeSound(practice_);
    scope().disposeSound(cheer_);
    scope().disposeSound(name_);
    scope().disposeSound(tick_);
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
    std::string g = upper(glyphKey_);
    if (isDigit_) {
      followDots_ = scope().loadSound("audio/notebook/" + suffix + "followdotnumber.mp3");
      thisIs_ = scope().loadSound("audio/numbers/" + g + "/" + suffix + g + "-thisis.mp3");
    } else {
      followDots_ = scope().loadSound("audio/notebook/" + suffix + "followdotletter.mp3");
      thisIs_ = scope().loadSound("audio/letters/" + suffix + glyphKey_ + ".mp3");
    }
    practice_ = scope().loadSound("audio/notebook/" + suffix + "practice" + g + ".mp3");
    // The glyph's name, said when it is traced.
    name_ = scope().loadSound(isDigit_ ? "audio/numbers/" + suffix + g + "-number.mp3"
                                       : "audio/letters/" + suffix + glyphKey_ + ".mp3");
    cheer_ = scope().loadSound(layout::kTracedCheerSound);
    tick_ = scope().loadSound(layout::kCrayonTickSound);
  }

  void buildGlyph() {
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
    points_ = std::move(g.points);
    judge_ = glyphs::TraceJudge(points_, glyphs::traceRulesFor(1));
    dotOf_.assign(points_.size(), {});
    shown_.assign(points_.size(), false);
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
    if (walkIndex_ < points_.size()) {
      const auto& p = points_[walkIndex_++];
      marker_->setPosition(p.x, p.y);
      auto dot = stage().newCircle(front_, p.x, p.y, kDotRadius);
      dot->setFillColor(judge_.reached(walkIndex_ - 1) ? kReachedDotColor : kDotColor);
      dot->name = "guide dot";
      dots_.push_back(dot);
      dotOf_[walkIndex_ - 1] = dot;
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
    stopWalk();
    strokes_.clear();
    removeGuideDots();
    forgetDrawing();
    walkIndex_ = 0;
    if (marker_) marker_->removeSelf();
    auto grey = stage().newCircle({}, 0, 0, kDotRadius);
    grey->setFillColor(kClearedMarkerColor);
    // Under the drawing layer, which stays on top of everything drawn.
    root_->insertAt(drawingIndex(), grey);
    marker_ = grey;
    placeMarker();
  }

  // Where the drawing layer lies in the root group (the marker goes under it).
  std::size_t drawingIndex() const {
    for (std::size_t i = 0; i < root_->numChildren(); ++i)
      if (root_->children()[i].get() == strokes_.group().get()) return i;
    return root_->numChildren();
  }

  void removeGuideDots() {
    for (auto& d : dots_) d->removeSelf();
    dots_.clear();
    dotOf_.assign(points_.size(), {});
  }

  // The judge forgets the drawing; the marks of what it reached and the star go.
  void forgetDrawing() {
    judge_.clear();
    shown_.assign(points_.size(), false);
    while (glints_ && glints_->numChildren() > 0) glints_->child(0)->removeSelf();
    traced_ = false;
    idleLifts_ = 0;
    reachedAtLift_ = 0;
  }

  // Judging.

  // Every point of ink: what it reaches shows; the first time the glyph
  // counts as traced, the cheer (drawing on after that earns no second one).
  void onInk(Vec2 p, bool began) {
    std::size_t before = judge_.reachedCount();
    if (began) judge_.beginStroke({p.x, p.y});
    else judge_.extendStroke({p.x, p.y});
    if (judge_.reachedCount() != before) showReached();
    if (!traced_ && judge_.traced()) onTraced();
  }

  void showReached() {
    for (std::size_t i = 0; i < points_.size(); ++i) {
      if (shown_[i] || !judge_.reached(i)) continue;
      shown_[i] = true;
      if (dotOf_[i]) dotOf_[i]->setFillColor(kReachedDotColor);
      auto glint = stage().newCircle(glints_, points_[i].x, points_[i].y, kGlintRadius);
      glint->setFillColor(kGlintColor);
      glint->setStrokeColor(kGlintRim);
      glint->strokeWidth = 1;
      glint->name = "reached dot";
    }
  }

  // A lift that reached nothing new; after a few in a row the dots show the way again.
  void onLift() {
    if (traced_) return;
    if (judge_.reachedCount() > reachedAtLift_) {
      reachedAtLift_ = judge_.reachedCount();
      idleLifts_ = 0;
      return;
    }
    if (++idleLifts_ < kIdleLiftsBeforeHint) return;
    idleLifts_ = 0;
    walkAgain();
  }

  // The guide dots walk from the first point again over what is drawn.
  void walkAgain() {
    stopWalk();
    removeGuideDots();
    walkIndex_ = 0;
    if (marker_) marker_->removeSelf();
    auto marker = stage().newImage({}, kMarkerPicture, kMarkerSize, kMarkerSize);
    // Under the drawing layer, like the dots it lays.
    root_->insertAt(drawingIndex(), marker);
    marker_ = marker;
    placeMarker();
    scope().play(followDots_);
    startWalk();
  }

  void onTraced() {
    traced_ = true;
    showStar();
    scope().play(cheer_, 0, 0, [this](bool) { scope().play(name_); });
    keepStar();
  }

  void showStar() {
    auto b = glyph_->stageBounds();
    double size = layout::kNotebookStarSize;
    auto star = stage().newImage(glints_, layout::kStarPicture, size, size, (b.xMin + b.xMax) / 2,
                                 b.yMin - layout::kNotebookStarRise);
    star->name = "star";
    star->setScale(0.2, 0.2);
    scope().tween(star, {.xScale = 1.0, .yScale = 1.0}, kStarPopMs, {}, 0, Easing::OutQuad);
  }

  // One star per glyph and case, in the child's file.
  void keepStar() {
    store::StarCase c = isDigit_ ? store::StarCase::Digit : case_ == "upper" ? store::StarCase::Upper
                                                                              : store::StarCase::Lower;
    if (auto db = store::openAppDatabase(engine().device().documentsDirectory(), engine().console())) {
      store::addStar(*db, glyphKey_[0], c);
      db->close();
    }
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
  std::string case_ = "upper";
  Ref<Group> root_, front_;
  Ref<Image> page_, glyph_;
  Ref<DisplayObject> marker_;
  Ref<Text> caption_, label_;
  glyphs::PointList points_;
  glyphs::TraceJudge judge_;
  std::vector<Ref<Circle>> dotOf_;  // the guide dot of each point, once walked
  std::vector<bool> shown_;         // reached points already marked
  Ref<Group> glints_;
  bool traced_ = false;
  int idleLifts_ = 0;
  std::size_t reachedAtLift_ = 0;
  SoundId cheer_ = 0, name_ = 0, tick_ = 0;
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
