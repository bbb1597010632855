// Number 8: eight pieces of a snowman lie on the snow. Touched in order,
// each goes onto the snowman beside them and is counted; the finished
// snowman, tapped, scatters the pieces again.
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

class SnowmanGame : public NumberGame {
 public:
  void loadSounds(NumberFrame& frame) override { frame.narration(kBuildPrompt); }
  void build(NumberFrame& frame) override;
  std::optional<std::string> idlePrompt() override;

 private:
  void scatterPieces();
  bool onPiece(int number, const TouchEvent& e);
  void showSnowman(int frame);
  bool onSnowmanTap();

  NumberFrame* frame_ = nullptr;
  SheetPtr bits_, done_;
  Ref<Group> snowmanLayer_, piecesLayer_;
  Ref<Image> snowman_;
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
  }
}

bool SnowmanGame::onPiece(int number, const TouchEvent& e) {
  if (e.phase != TouchPhase::Ended || number != next_) return true;
  showSnowman(number);
  if (e.target) e.target->removeSelf();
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

std::optional<std::string> SnowmanGame::idlePrompt() {
  if (next_ >= 2 && next_ <= 7) return std::string(kKeepGoing[frame_->engine().dice().between(0, 1)]);
  return std::string(kBuildPrompt);
}

}  // namespace

std::unique_ptr<NumberGame> makeSnowmanGame() { return std::make_unique<SnowmanGame>(); }

}  // namespace cb::scenes::numbers
