// Number 8: eight pieces of a snowman lie on the snow. Touched in order,
// each goes onto the snowman beside them and is counted; a piece touched
// too early gets a gentle "not yet" and the next piece bounces. The
// finished snowman, tapped, scatters the pieces again.
#include <algorithm>
#include <array>
#include <vector>

#include "layout/number_eight_layout.h"
#include "scenes/numbers/number_frame.h"

namespace cb::scenes::numbers {
namespace {

using namespace layout;

constexpr int kPieces = 8;
constexpr int kComplete = kPieces + 1;
constexpr const char* kBuildPrompt = "8-buildsnowman";
constexpr const char* kCompletePrompt = "8-snowmancomplete";
constexpr const char* kKeepGoing[2] = {"8-letscontinue", "8-almostdone"};
constexpr const char* kNotYet = "audio/numbers/8/notyet.mp3";

// A piece smaller than this either way takes touches over this much.
constexpr double kLeastTouch = 30;
// The next piece's bounce: a hop this high and down again, twice.
constexpr double kBounceHeight = 12, kBounceStepMs = 140;
constexpr int kBounceSteps = 4;

class SnowmanGame : public NumberGame {
 public:
  void loadSounds(NumberFrame& frame) override {
    frame.narration(kBuildPrompt);
    notYet_ = frame.scope().loadSound(kNotYet);
  }
  void build(NumberFrame& frame) override;
  std::optional<std::string> idlePrompt() override;
  // Nothing is left to build on the finished snowman.
  bool promptBlocked() override { return next_ == kComplete; }

  void stop() override { frame_->scope().cancel(bounce_); }
  void clean() override { frame_->scope().disposeSound(notYet_); }

 private:
  void scatterPieces();
  bool onPiece(int number, const TouchEvent& e);
  void removePiece(int number);
  void bounce(int number, int step);
  void showSnowman(int frame);
  bool onSnowmanTap();

  NumberFrame* frame_ = nullptr;
  SheetPtr bits_, done_;
  Ref<Group> snowmanLayer_, piecesLayer_;
  Ref<Image> snowman_;
  // Pieces 1 to 8 at [n - 1], and the larger touch area of a small one.
  std::array<Ref<Image>, kPieces> pieces_;
  std::array<Ref<Rect>, kPieces> areas_;
  TweenId bounce_;
  SoundId notYet_ = 0;
  int next_ = 1;
};

void SnowmanGame::build(NumberFrame& frame) {
  frame_ = &frame;
  std::vector<FrameRect> frames;
  for (const auto& p : kSnowmanPieces) frames.push_back({p.x, p.y, p.w, p.h});
  bits_ = frame.stage().newImageSheet(kSnowmanBitsSheet, frames);
  done_ = frame.stage().newImageSheet(kSnowmanDoneSheet.path, kSnowmanDoneSheet.frameWidth,
                                      kSnowmanDoneSheet.frameHeight, kSnowmanDoneSheet.frames());
  // The snowman stands behind the pieces so it never hides one from a finger.
  snowmanLayer_ = frame.stage().newGroup(frame.sceneGroup());
  snowmanLayer_->name = "snowman layer";
  piecesLayer_ = frame.stage().newGroup(frame.sceneGroup());
  piecesLayer_->name = "pieces";
  scatterPieces();
}

// The tall broom goes in first, so the small pieces beside it lie above
// its picture and take their own touches.
void SnowmanGame::scatterPieces() {
  for (int n : {8, 1, 2, 3, 4, 5, 6, 7}) {
    const auto& p = kSnowmanPieces[n - 1];
    auto piece = frame_->stage().newImageFromSheet(piecesLayer_, bits_, n, p.w * kSnowmanPieceScale,
                                                   p.h * kSnowmanPieceScale);
    piece->setPosition(p.cx, p.cy);
    piece->id = std::to_string(n);
    piece->name = "piece " + piece->id;
    piece->setTouchBox(std::max(piece->width(), kMinTouchSize), std::max(piece->height(), kMinTouchSize));
    piece->onTouch([this, n](const TouchEvent& e) { return onPiece(n, e); });
    pieces_[n - 1] = piece;
    double w = piece->width(), h = piece->height();
    if (w < kLeastTouch || h < kLeastTouch) {
      auto area = areas_[n - 1] = frame_->newHitArea(
          piecesLayer_, {p.cx, p.cy, std::max(w, kLeastTouch), std::max(h, kLeastTouch)}, piece->name + " area");
      area->onTouch([this, n](const TouchEvent& e) { return onPiece(n, e); });
    }
  }
}

bool SnowmanGame::onPiece(int number, const TouchEvent& e) {
  if (e.phase != TouchPhase::Ended) return true;
  if (number != next_) {
    // Not yet: a soft answer, and the piece that comes next shows itself.
    frame_->scope().play(notYet_);
    bounce(next_, 0);
    frame_->restartIdlePrompt();
    return true;
  }
  frame_->scope().cancel(bounce_);
  showSnowman(number);
  removePiece(number);
  if (number < kPieces) {
    frame_->playNumber(number);
  } else {
    frame_->playNarration(kCompletePrompt);
  }
  ++next_;
  frame_->restartIdlePrompt();
  return true;
}

void SnowmanGame::showSnowman(int f) {
  if (snowman_) snowman_->removeSelf();
  snowman_ = frame_->stage().newImageFromSheet(snowmanLayer_, done_, f, kSnowmanSize, kSnowmanSize);
  snowman_->setPosition(kSnowmanX, kSnowmanY);
  snowman_->name = "snowman";
  snowman_->id = std::to_string(f);
  if (f == kPieces) snowman_->onTap([this](const TapEvent&) { return onSnowmanTap(); });
}

void SnowmanGame::removePiece(int number) {
  for (Ref<DisplayObject> o : {Ref<DisplayObject>(pieces_[number - 1]), Ref<DisplayObject>(areas_[number - 1])})
    if (o) o->removeSelf();
  pieces_[number - 1] = {};
  areas_[number - 1] = {};
}

// Hops the piece up and down twice from where it lies; a bounce already
// running starts over.
void SnowmanGame::bounce(int number, int step) {
  if (number < 1 || number > kPieces || !pieces_[number - 1]) return;
  auto piece = pieces_[number - 1];
  double ground = kSnowmanPieces[number - 1].cy;
  if (step == 0) frame_->scope().cancel(bounce_);
  if (step == kBounceSteps) {
    bounce_ = {};
    piece->y = ground;
    return;
  }
  double to = step % 2 == 0 ? ground - kBounceHeight : ground;
  bounce_ = frame_->scope().tween(piece, {.y = to}, kBounceStepMs, [this, number, step] { bounce(number, step + 1); },
                                  0, step % 2 == 0 ? Easing::OutQuad : Easing::InOutQuad);
}

// Only the finished snowman takes taps: it starts the game again.
bool SnowmanGame::onSnowmanTap() {
  if (next_ != kComplete) return true;
  next_ = 1;
  if (snowman_) snowman_->removeSelf();
  frame_->playNarration(kBuildPrompt);
  scatterPieces();
  frame_->restartIdlePrompt();
  return true;
}

// While the prompt asks for the snowman, the piece that comes next hops.
std::optional<std::string> SnowmanGame::idlePrompt() {
  bounce(next_, 0);
  if (next_ >= 2 && next_ <= 7) return std::string(kKeepGoing[frame_->engine().dice().between(0, 1)]);
  return std::string(kBuildPrompt);
}

}  // namespace

std::unique_ptr<NumberGame> makeSnowmanGame() { return std::make_unique<SnowmanGame>(); }

}  // namespace cb::scenes::numbers
