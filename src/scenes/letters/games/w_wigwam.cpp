// Letter w: each touch on the white page brings a child out of the wigwam
// and sends the one before to the next seat, row by row. The rows nearer
// the bottom sit in front, so no child's legs hide a face.
#include <map>

#include "layout/letter_w_layout.h"
#include "scenes/letters/letter_frame.h"

namespace cb::scenes::letters {
namespace {

using namespace layout;

constexpr int kLaughs = 8;
constexpr double kLaughVolume = 0.4;

class WigwamGame : public LetterGame {
 public:
  void build(LetterFrame& frame) override {
    frame_ = &frame;
    auto& stage = frame.stage();
    // The white page takes the touches; the children and the wigwam lie on it.
    frame.newBackgroundTouch([this](const TouchEvent& e) {
      if (e.phase == TouchPhase::Ended) nextChild();
      return true;
    });
    children_ = stage.newGroup(frame.gameLayer());
    children_->name = "children";
    stage.newImage(children_, kWigwam.path, kWigwam.w, kWigwam.h, kWigwam.cx, kWigwam.cy)->name = "wigwam";
    sheet_ = stage.newImageSheet(kKidsSheet, kKidWidth, kKidHeight, kKidFrames);
  }

  void clean() override {
    for (auto& [n, sound] : laughs_) frame_->scope().disposeSound(sound);
    laughs_.clear();
  }

 private:
  void nextChild() {
    if (out_) seatLastChild();
    out_ = frame_->stage().newImageFromSheet(children_, sheet_, frame_->engine().dice().between(1, kKidFrames),
                                             kKidWidth, kKidHeight);
    out_->setPosition(kWigwamDoorX, kWigwamDoorY);
    out_->name = "child";
    laugh();
  }

  // The child who came out last sits on the next seat; once all 28 are
  // taken the seats are used again from the first, and the child who sat
  // there makes room, so the page never holds more than 29 children.
  void seatLastChild() {
    if (++column_ > kSeatColumns) {
      column_ = 1;
      if (++row_ > kSeatRows) row_ = 1;
    }
    int seat = (row_ - 1) * kSeatColumns + (column_ - 1);
    if (seated_[seat]) seated_[seat]->removeSelf();
    out_->setPosition(seatX(column_), seatY(row_));
    out_->setScale(kSeatedScale, kSeatedScale);
    seated_[seat] = out_;
    restack();
  }

  // Back row first, each row in front of the one above it.
  void restack() {
    for (auto& child : seated_)
      if (child) child->toFront();
  }

  void laugh() {
    int n = frame_->engine().dice().between(1, kLaughs);
    auto& sound = laughs_[n];
    if (!sound) sound = frame_->scope().loadSound("audio/letters/letterW/laugh" + std::to_string(n) + ".mp3");
    frame_->scope().play(sound, {.volume = kLaughVolume});
  }

  LetterFrame* frame_ = nullptr;
  Ref<Group> children_;
  SheetPtr sheet_;
  Ref<Image> out_;
  Ref<Image> seated_[kSeatColumns * kSeatRows];
  int column_ = 0, row_ = 1;
  std::map<int, SoundId> laughs_;
};

}  // namespace

std::unique_ptr<LetterGame> makeWigwamGame() { return std::make_unique<WigwamGame>(); }

}  // namespace cb::scenes::letters
