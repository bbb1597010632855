// The farm window: eight animals hidden under white ellipses; each opens a
// five-piece jigsaw, and a finished one stays uncovered (kept in the store)
// until the reset button covers them all again.
#include <memory>

#include "app/app_scene.h"
#include "layout/window_layout.h"
#include "platform/input/drag.h"
#include "scenes/scenes.h"
#include "store/app_store.h"

namespace cb::scenes {
namespace {

using layout::FarmAnimal;
using layout::kFarmAnimals;

constexpr double kDoneAlpha = 0.01;  // invisible, still touchable
constexpr const char* kPing = "audio/generic/puzzle_ping.mp3";
constexpr const char* kCompleted = "audio/generic/puzzle_completed.mp3";
constexpr const char* kReset = "images/generic/close.png";
constexpr const char* kNameFont = "Print Bold";
constexpr double kNameSize = 72;
constexpr double kNameX = 120, kNameStartY = 360, kNameY = 160;
constexpr double kNameRiseMs = 450;
constexpr double kNameMargin = 8;
constexpr double kNameShade = 0.4;
// The spoken name comes 800 ms after the name has risen, and starts 1000 ms later still.
constexpr double kNameSpeakMs = 800 + 1000;

Color colour(layout::Rgb c) { return {std::uint8_t(c.r), std::uint8_t(c.g), std::uint8_t(c.b), 255}; }

std::string piecePath(const FarmAnimal& a, int n) {
  return std::string("images/window/") + a.name + std::to_string(n) + ".png";
}
std::string boardPath(const FarmAnimal& a, const char* which) {
  return std::string("images/window/") + a.name + "_" + which + ".png";
}

class Window : public AppScene {
 public:
  explicit Window(AppContext& ctx) : AppScene(ctx) {}

  Ref<Group> create(Scope& scope) override {
    scope_ = &scope;
    mixer().stopAll();
    setFullVolume(mixer());
    ping_ = scope.loadSound(kPing);
    completed_ = scope.loadSound(kCompleted);

    root_ = stage().newGroup();
    stage().newImage(root_, layout::kFarmPicture, 480, 320, 240, 160);
    windowLayer_ = stage().newGroup(root_);
    windowLayer_->name = "window";
    puzzleLayer_ = stage().newGroup(root_);
    puzzleLayer_->name = "puzzle";
    ellipses_ = stage().newGroup(windowLayer_);
    ellipses_->name = "ellipses";

    db_ = store::openAppDatabase(engine().device().documentsDirectory(), engine().console());
    drawWindow();

    newBackButton(windowLayer_, [this] {
      stopActiveChannels(mixer());
      gotoScene("classroom");
    });
    auto reset = newButton(windowLayer_, kReset, Anchor::bottomRight(), 478, 318);
    reset->name = "reset";
    // Covering all eight again is a grown-up's choice: the check comes first.
    reset->onTap([this](const TapEvent&) {
      engine().grownupsCheck().open(this->scope().token(), [this] {
        if (db_) store::resetPuzzles(*db_);
        drawWindow();
      });
      return true;
    });
    return root_;
  }

  void clean() override {
    cancelName();
    db_.reset();
    scope().disposeSound(ping_);
    scope().disposeSound(completed_);
    scope().disposeSound(spokenName_);
    if (root_) root_->removeSelf();
  }

  // For tests: the open puzzle's animal (-1 for none) and its placed pieces.
  int openAnimal() const { return animal_; }
  int placedCount() const { return placed_; }

 private:
  // The eight ellipses from the store: done animals show through.
  void drawWindow() {
    while (ellipses_->numChildren() > 0) ellipses_->child(0)->removeSelf();
    std::array<bool, 8> done{};
    if (db_) done = store::readPuzzlesDone(*db_);
    for (int k = 0; k < 8; ++k) {
      const FarmAnimal& a = kFarmAnimals[k];
      auto e = stage().newCircle(ellipses_, a.ellipseX, a.ellipseY, a.radius);
      e->setFillColor({255, 255, 255, 255});
      e->setScale(a.xScale, 1);
      e->rotation = a.rotation;
      e->alpha = done[std::size_t(k)] ? kDoneAlpha : 1;
      e->name = std::string("ellipse ") + a.name;
      // An animal still to find shows its shape on the ellipse: someone hides here.
      if (!done[std::size_t(k)]) {
        auto shadow = stage().newImage(ellipses_, std::string("images/window/") + a.name + "_hidden.png",
                                       2 * a.radius, 2 * a.radius, a.ellipseX, a.ellipseY);
        shadow->name = std::string("silhouette ") + a.name;
      }
      e->onTouch([this, k](const TouchEvent& t) {
        if (t.phase == TouchPhase::Ended) openPuzzle(k);
        return true;
      });
    }
  }

  void openPuzzle(int k) {
    const FarmAnimal& a = kFarmAnimals[k];
    animal_ = k;
    placed_ = 0;
    // The farm's ellipses and buttons rest hidden under the puzzle.
    windowLayer_->isVisible = false;
    // The cover takes every touch and tap, so nothing of the farm below can be reached.
    auto cover = stage().newRect(puzzleLayer_, 240, 160, 480, 320);
    cover->setFillColor(colour(a.puzzleColour));
    cover->name = "puzzle cover";
    cover->onTouch([](const TouchEvent&) { return true; });
    cover->onTap([](const TapEvent&) { return true; });
    board_ = stage().newImage(puzzleLayer_, boardPath(a, "empty"), layout::kBoardSize, layout::kBoardSize,
                              layout::kBoardX, layout::kBoardY);
    board_->name = "board";
    // Snapped pieces lie on the board, under the loose ones.
    placedLayer_ = stage().newGroup(puzzleLayer_);
    placedLayer_->name = "placed";
    for (int n = 1; n <= 5; ++n) addPiece(k, n);
    newBackButton(puzzleLayer_, [this] { closePuzzle(); })->name = "puzzle back";
  }

  void addPiece(int k, int n) {
    const FarmAnimal& a = kFarmAnimals[k];
    const auto& start = layout::kPieceStarts[n - 1];
    auto piece = stage().newImage(puzzleLayer_, piecePath(a, n), a.pieceWidth, layout::kPieceHeight, start[0],
                                  start[1]);
    piece->name = "piece " + std::to_string(n);
    makeDraggable(engine().input(), piece, {{}, [this, piece, n](Vec2 at) { dropPiece(piece, n, at); }});
  }

  // A piece let go within 15 units of its own place on both axes snaps
  // there; anywhere else it jumps back to where it started.
  void dropPiece(Ref<Image> piece, int n, Vec2 at) {
    if (animal_ < 0 || !piece) return;
    const FarmAnimal& a = kFarmAnimals[animal_];
    const auto& target = a.targets[n - 1];
    if (snapTarget(at, {{target[0], target[1]}}, layout::kSnapTolerance) < 0) {
      const auto& start = layout::kPieceStarts[n - 1];
      piece->setPosition(start[0], start[1]);
      return;
    }
    scope().play(ping_);
    piece->removeSelf();
    auto placed = stage().newImage(placedLayer_, boardPath(a, ("p" + std::to_string(n)).c_str()), layout::kBoardSize,
                                   layout::kBoardSize, layout::kBoardX, layout::kBoardY);
    placed->name = "placed " + std::to_string(n);
    if (++placed_ == 5) completePuzzle();
  }

  void completePuzzle() {
    const FarmAnimal& a = kFarmAnimals[animal_];
    scope().play(completed_);
    placedLayer_->removeSelf();
    // The whole picture's rounded outline stands alone, without the empty board's steps behind it.
    if (board_) board_->removeSelf();
    stage().newImage(puzzleLayer_, boardPath(a, "full"), layout::kBoardSize, layout::kBoardSize, layout::kBoardX,
                     layout::kBoardY)
        ->name = "full";
    if (db_) store::markPuzzleDone(*db_, std::size_t(animal_));
    auto name = stage().newText(puzzleLayer_, a.caption, kNameX, kNameStartY, kNameFont, kNameSize);
    name->name = "animal name";
    // The longer names get a smaller size, so every name stays whole on the stage.
    name->shrinkToWidth(2 * (kNameX - kNameMargin));
    // A deep shade of the puzzle's own colour, to read well on it.
    const layout::Rgb c = a.puzzleColour;
    name->setFillColor({std::uint8_t(c.r * kNameShade), std::uint8_t(c.g * kNameShade), std::uint8_t(c.b * kNameShade), 255});
    nameTween_ = scope().tween(name, {.y = kNameY}, kNameRiseMs, [this] { nameArrived(); });
  }

  void nameArrived() {
    nameTween_ = {};
    const FarmAnimal& a = kFarmAnimals[animal_];
    if (!spokenName_) spokenName_ = scope().loadSound("audio/window/" + state().soundSuffix + a.name + ".mp3");
    nameTimer_ = scope().timer(kNameSpeakMs, [this] {
      nameTimer_ = {};
      scope().play(spokenName_);
    });
  }

  void cancelName() {
    scope().cancel(nameTween_);
    scope().cancel(nameTimer_);
  }

  void closePuzzle() {
    cancelName();
    if (spokenName_) {
      mixer().stopAll();
      scope().disposeSound(spokenName_);
    }
    while (puzzleLayer_->numChildren() > 0) puzzleLayer_->child(0)->removeSelf();
    animal_ = -1;
    placed_ = 0;
    windowLayer_->isVisible = true;
    drawWindow();
  }

  Ref<Group> root_, windowLayer_, ellipses_, puzzleLayer_, placedLayer_;
  Ref<Image> board_;
  std::unique_ptr<Database> db_;
  SoundId ping_ = 0, completed_ = 0, spokenName_ = 0;
  TweenId nameTween_;
  TimerId nameTimer_;
  int animal_ = -1;
  int placed_ = 0;
};

}  // namespace

std::unique_ptr<Scene> makeWindow(AppContext& ctx) { return std::make_unique<Window>(ctx); }

}  // namespace cb::scenes
