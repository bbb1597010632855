// Letter m: a gentleman under a hat whose face and moustache change at a
// touch, each never to the same one twice in a row, each change with a funny
// sound. Both lie on one head, so every moustache sits under the nose of
// every face.
#include <array>
#include <string>
#include <vector>

#include "platform/dice.h"
#include "layout/letter_m_layout.h"
#include "scenes/letters/letter_frame.h"

namespace cb::scenes::letters {
namespace {

using namespace layout;

// A slide whistle up and down, a clown's honk and a bloop, never the same
// twice running.
constexpr int kFunnySounds = 4;

// A new draw that equals the frame shown takes the next one, wrapping.
int changedFrame(Dice& dice, int shown, int first, int last) {
  int f = dice.between(first, last);
  if (f == shown) f = f == last ? first : f + 1;
  return f;
}

class MoustacheGame : public LetterGame {
 public:
  void build(LetterFrame& frame) override;
  void clean() override;

 private:
  void showFace(int f);
  void showMoustache(int f);
  void funnySound();
  Ref<Image> piece(int f, double w, double h);

  LetterFrame* frame_ = nullptr;
  SheetPtr sheet_;
  Ref<Group> layer_;
  Ref<Image> face_, moustache_;
  int faceFrame_ = 0, moustacheFrame_ = 0;
  std::array<SoundId, kFunnySounds> funny_{};
  int lastFunny_ = 0;
};

void MoustacheGame::build(LetterFrame& frame) {
  frame_ = &frame;
  for (int i = 0; i < kFunnySounds; ++i)
    funny_[std::size_t(i)] = frame.scope().loadSound("audio/letters/letterM/funny" + std::to_string(i + 1) + ".mp3");
  std::vector<FrameRect> frames;
  for (const auto& f : kMoustacheFrames) frames.push_back({f.x, f.y, f.w, f.h});
  sheet_ = frame.stage().newImageSheet(kMoustacheSheet, frames);
  layer_ = frame.stage().newGroup(frame.gameLayer());
  layer_->name = "moustache picture";
  const auto& h = kMoustacheHead;
  frame.stage().newImage(layer_, h.path, h.w, h.h, h.cx, h.cy)->name = "head";
  const auto& hat = kMoustacheFrames[0];
  auto base = frame.stage().newImageFromSheet(layer_, sheet_, 1, hat.w, hat.h);
  base->setPosition(kHatX, kHatY);
  base->name = "hat";
  showFace(frame.engine().dice().between(kFirstFace, kLastFace));
  showMoustache(frame.engine().dice().between(kFirstMoustache, kLastMoustache));
}

Ref<Image> MoustacheGame::piece(int f, double w, double h) {
  auto img = frame_->stage().newImageFromSheet(layer_, sheet_, f, w, h);
  img->setAnchor(Anchor::topCenter());
  img->id = std::to_string(f);
  return img;
}

void MoustacheGame::showFace(int f) {
  if (face_) face_->removeSelf();
  const auto& r = kMoustacheFrames[f - 1];
  face_ = piece(f, r.w * kFaceScale, r.h * kFaceScale);
  face_->setPosition(f == kOffCentreFace ? kOffCentreFaceX : kFaceX, kFaceTopY);
  face_->name = "face";
  faceFrame_ = f;
  face_->onTouch([this](const TouchEvent& e) {
    if (e.phase == TouchPhase::Ended) {
      showFace(changedFrame(frame_->engine().dice(), faceFrame_, kFirstFace, kLastFace));
      funnySound();
    }
    return true;
  });
  // The moustache always lies over the face.
  if (moustache_) moustache_->toFront();
}

void MoustacheGame::showMoustache(int f) {
  if (moustache_) moustache_->removeSelf();
  const auto& r = kMoustacheFrames[f - 1];
  moustache_ = piece(f, r.w, r.h);
  moustache_->setPosition(kMoustacheX, kMoustacheTopY);
  moustache_->name = "moustache";
  moustacheFrame_ = f;
  moustache_->onTouch([this](const TouchEvent& e) {
    if (e.phase == TouchPhase::Ended) {
      showMoustache(changedFrame(frame_->engine().dice(), moustacheFrame_, kFirstMoustache, kLastMoustache));
      funnySound();
    }
    return true;
  });
}

void MoustacheGame::funnySound() {
  lastFunny_ = changedFrame(frame_->engine().dice(), lastFunny_, 1, kFunnySounds);
  frame_->scope().play(funny_[std::size_t(lastFunny_ - 1)]);
}

void MoustacheGame::clean() {
  if (!frame_) return;
  for (auto& sound : funny_) frame_->scope().disposeSound(sound);
}

}  // namespace

std::unique_ptr<LetterGame> makeMoustacheGame() { return std::make_unique<MoustacheGame>(); }

}  // namespace cb::scenes::letters
