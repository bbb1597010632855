// Letter o: a zip down the middle of a tent. Unzipped, the tent opens on
// a box; the box opens on a surprise. Zipping up closes it all again; a
// touch on the zipped tent wiggles the zip, to show where to start.
#include <vector>

#include "layout/letter_frame_layout.h"
#include "layout/letter_o_layout.h"
#include "scenes/letters/letter_frame.h"

namespace cb::scenes::letters {
namespace {

using namespace layout;

constexpr Color kSky{183, 232, 255, 255};
constexpr double kSkyHeight = 200;
// Sheet frames count from 1 while kOpenBitsFrames counts from 0, so kLid, 3, takes its size from
// entry 2. The surprises must stay consecutive, because one is drawn as a number from the first to
// the last.
enum Bits { kTentClosed = 1, kTentOpen = 2, kLid = 3, kBoxBack = 4, kBoxFront = 5, kFirstSurprise = 6, kLastSurprise = 11 };
constexpr const char* kZipClosed = "images/letters/o/zipClose.png";
constexpr const char* kZipOpen = "images/letters/o/zipOpen.png";
constexpr double kPullW = 30, kPullH = 80;
constexpr double kPullClosedAgainY = 30;  // where a closed-again zip leaves its pull
constexpr const char* kZipSound = "audio/letters/letterO/zip.mp3";
constexpr const char* kWowSound = "audio/letters/letterO/wow.mp3";
constexpr const char* kOpenSound = "audio/letters/letterO/open.mp3";
constexpr const char* kCloseSound = "audio/letters/letterO/close.mp3";

// Touches drive everything here: the pull toggles the zip, the tent opens or shuts only while the
// zip is open, and the lid shows or hides the surprise. Opening and closing swap images rather
// than alter them, so whatever is replaced has to get its name, handler and place in the stack
// again.
class OpenGame : public LetterGame {
 public:
  void buildBackground(LetterFrame& frame, Ref<Group> back) override;
  void build(LetterFrame& frame) override;
  void stop() override;
  void clean() override;

 private:
  Ref<Image> bit(int frame, double x, double y);
  void showZip(const char* path);
  void putOuter(int frame);
  bool onPull(const TouchEvent& e);
  bool onOuter(const TouchEvent& e);
  bool onLid(const TouchEvent& e);
  void showSurprise();
  void hideSurprise();
  void closeTent();
  void wiggleZip();

  LetterFrame* frame_ = nullptr;
  Ref<Group> layer_;
  SheetPtr sheet_;
  Ref<Image> outer_, zip_, lid_;
  Ref<Rect> pull_;
  std::vector<Ref<Image>> surprise_;
  // These nest: the surprise shows only in an open tent, and the tent is open only while the zip
  // is. closeTent() clears the inner two together.
  bool zipOpen_ = false, outerOpen_ = false, surpriseShown_ = false;
  TweenId wiggle_;
  SoundId zipSound_ = 0, wow_ = 0, open_ = 0, close_ = 0;
};

// frame_ and layer_ are set here and not in build(), so this has to run before any other method
// that uses them.
void OpenGame::buildBackground(LetterFrame& frame, Ref<Group> back) {
  frame_ = &frame;
  layer_ = back;
  auto sky = frame.stage().newRect(back, 0, 0, cb::kStageWidth, kSkyHeight);
  sky->setAnchor(Anchor::topLeft());
  sky->setFillColor(kSky);
  sky->name = "sky";
  std::vector<FrameRect> frames;
  for (const auto& f : kOpenBitsFrames) frames.push_back({f.x, f.y, f.w, f.h});
  sheet_ = frame.stage().newImageSheet(kOpenBitsSheet, frames);
  putOuter(kTentClosed);
  showZip(kZipClosed);
  pull_ = frame.stage().newRect(back, kLetterOZipX, kLetterOZipClosedY, kPullW, kPullH);
  pull_->alpha = 0.01;
  pull_->name = "zip pull";
  pull_->onTouch([this](const TouchEvent& e) { return onPull(e); });
}

void OpenGame::build(LetterFrame& frame) {
  zipSound_ = frame.scope().loadSound(kZipSound);
  wow_ = frame.scope().loadSound(kWowSound);
  open_ = frame.scope().loadSound(kOpenSound);
  close_ = frame.scope().loadSound(kCloseSound);
}

Ref<Image> OpenGame::bit(int f, double x, double y) {
  const auto& r = kOpenBitsFrames[f - 1];
  auto img = frame_->stage().newImageFromSheet(layer_, sheet_, f, r.w, r.h);
  img->setPosition(x, y);
  img->id = std::to_string(f);
  return img;
}

void OpenGame::showZip(const char* path) {
  if (zip_) zip_->removeSelf();
  zip_ = frame_->stage().newImage(layer_, path, cb::kStageWidth, cb::kStageHeight, 240, 160);
  zip_->name = "zip";
}

// The touch handler goes with the removed image, so each new one gets its own.
void OpenGame::putOuter(int f) {
  if (outer_) outer_->removeSelf();
  outer_ = bit(f, kOpenOuterX, kOpenOuterY);
  outer_->name = f == kTentOpen ? "tent open" : "tent closed";
  outer_->onTouch([this](const TouchEvent& e) { return onOuter(e); });
}

bool OpenGame::onPull(const TouchEvent& e) {
  if (e.phase != TouchPhase::Ended) return true;
  frame_->scope().play(zipSound_);
  zipOpen_ = !zipOpen_;
  // A closed zip cannot run through an open tent: the tent shuts with it.
  if (!zipOpen_ && outerOpen_) closeTent();
  // The wiggle moves the image that showZip() is about to remove, so it ends first. The new image
  // starts at x 240, whatever offset the shake had reached.
  frame_->scope().cancel(wiggle_);
  showZip(zipOpen_ ? kZipOpen : kZipClosed);
  pull_->setPosition(kLetterOZipX, zipOpen_ ? kLetterOZipOpenY : kPullClosedAgainY);
  // showZip() has just added a full-stage image to the same layer; the pull goes back above it.
  pull_->toFront();
  return true;
}

void OpenGame::closeTent() {
  if (lid_) lid_->removeSelf();
  // Emptying the reference lets onOuter() skip raising a lid that is gone.
  lid_.reset();
  putOuter(kTentClosed);
  if (surpriseShown_) hideSurprise();
  outerOpen_ = false;
}

// A little shake of the zip from side to side.
void OpenGame::wiggleZip() {
  // A wiggle still running is left to finish, so repeated touches don't start a second one on the
  // same image.
  if (wiggle_ || !zip_) return;
  constexpr double kShake = 4, kStepMs = 70;
  Ref<Image> zip = zip_;
  // The steps are built last to first, since each captures the one that follows it. The zip goes
  // from 240 to 236 in 70 ms, to 244 in 140 ms and back to 240 in 70 ms; only then is wiggle_
  // emptied, which allows the next shake.
  auto back = [this, zip] {
    wiggle_ = frame_->scope().tween(zip, TweenTo{.x = 240}, kStepMs, [this] { wiggle_ = {}; });
  };
  auto right = [this, zip, back] {
    wiggle_ = frame_->scope().tween(zip, TweenTo{.x = 240 + kShake}, 2 * kStepMs, back);
  };
  wiggle_ = frame_->scope().tween(zip, TweenTo{.x = 240 - kShake}, kStepMs, right);
}

bool OpenGame::onOuter(const TouchEvent& e) {
  if (e.phase != TouchPhase::Ended) return true;
  if (!zipOpen_) {
    wiggleZip();
    return true;
  }
  if (!outerOpen_) {
    frame_->scope().play(open_);
    lid_ = bit(kLid, kOpenOuterX, kOpenOuterY);
    lid_->name = "lid";
    lid_->onTouch([this](const TouchEvent& ev) { return onLid(ev); });
    putOuter(kTentOpen);
    outerOpen_ = true;
  } else {
    frame_->scope().play(close_);
    closeTent();
  }
  // The new tent image would cover the rest, so the order is restored from back to front: tent,
  // lid, zip, pull.
  if (lid_) lid_->toFront();
  zip_->toFront();
  pull_->toFront();
  return true;
}

// Behind a closed zip the box cannot be reached.
bool OpenGame::onLid(const TouchEvent& e) {
  if (e.phase != TouchPhase::Ended || !zipOpen_) return true;
  if (surpriseShown_) {
    hideSurprise();
    lid_->alpha = 1;
  } else {
    showSurprise();
    lid_->alpha = 0.01;  // still touchable, to close the box again
  }
  return true;
}

void OpenGame::showSurprise() {
  surpriseShown_ = true;
  frame_->scope().play(wow_);
  int toy = frame_->engine().dice().between(kFirstSurprise, kLastSurprise);
  // Braces evaluate left to right, so the pieces join the layer as back, toy, front, and the toy
  // stands inside the box.
  surprise_ = {bit(kBoxBack, kOpenOuterX, kOpenOuterY), bit(toy, kOpenSurpriseX, kOpenSurpriseY),
               bit(kBoxFront, kOpenBoxFrontX, kOpenBoxFrontY)};
  surprise_[1]->name = "surprise";
}

void OpenGame::hideSurprise() {
  surpriseShown_ = false;
  for (auto& s : surprise_)
    if (s) s->removeSelf();
  surprise_.clear();
}

// The wiggle's callbacks use this object and start further tweens, so the chain is cut here.
void OpenGame::stop() { frame_->scope().cancel(wiggle_); }

void OpenGame::clean() {
  // Pointers let disposeSound() work on the members themselves instead of copies.
  for (SoundId* s : {&zipSound_, &wow_, &open_, &close_}) frame_->scope().disposeSound(*s);
}

}  // namespace

std::unique_ptr<LetterGame> makeOpenGame() { return std::make_unique<OpenGame>(); }

}  // namespace cb::scenes::letters
