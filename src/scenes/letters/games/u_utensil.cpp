// Letter u: a big utensil slides in; six windows each show a part of a
// different utensil, and the child finds the window that shows the big one.
// The right window cheers, another says "not that one", and a touch on the
// big utensil makes it clink and wobble.
#include <array>
#include <cmath>

#include "layout/utensil_layout.h"
#include "scenes/letters/letter_frame.h"

namespace cb::scenes::letters {
namespace {

namespace L = layout;
constexpr int kUtensils = 12;
constexpr int kWindows = 6;
constexpr double kFirstTurnMs = 100;
constexpr double kBigWidth = 110;
// The big utensil comes in from just off the stage's left edge.
constexpr double kBigStartX = -kBigWidth / 2 - 2, kBigY = 128, kBigStandX = 240, kBigGoneX = 510;
constexpr double kSlideMs = 1800;
// A window's picture: 110 by 115 (the tall frames squeezed), its top-left
// corner at (-20, -20) in the cell, then moved so that the window lies
// near the utensil's telling part, a random few units off.
constexpr double kCellPictureW = 110, kCellPictureH = 115, kCellPictureAt = -20;
constexpr int kNudgeSpread = 6;
// The mask's centre from the cell's origin, as fractions of the picture.
constexpr double kMaskAtX = 0.61, kMaskAtY = 0.57;
constexpr const char* kRightSound = "audio/letters/letterU/right.mp3";
constexpr const char* kWrongSound = "audio/letters/letterU/notThatOne.mp3";
constexpr const char* kClinkSound = "audio/letters/letterU/clink.mp3";
constexpr double kWobbleDegrees = 8, kWobbleMs = 90;

class UtensilGame : public LetterGame {
 public:
  void build(LetterFrame& frame) override;
  void stop() override;
  void clean() override;

 private:
  void buildWindows();
  void startTurn();
  void slideIn();
  void fillWindows();
  void fillCell(int utensil, int cell);
  void setMask(int cell);
  bool onWindowTouch(const TouchEvent& e, int window);
  void slideOut();
  bool onBigTouch(const TouchEvent& e);
  void wobble(Ref<Image> big);

  LetterFrame* frame_ = nullptr;
  SheetPtr sheet_;
  std::array<Ref<Group>, kWindows> cells_;
  std::array<Ref<Image>, kWindows> windows_;
  std::array<int, kWindows> shown_{};  // the utensil each window carries
  Ref<Image> big_, leaving_;
  int utensil_ = 0;
  bool ready_ = false;
  bool masksSet_ = false;
  TimerId firstTurn_;
  TweenId slideIn_, slideOut_, wobble_;
  SoundId right_ = 0, wrong_ = 0, clink_ = 0;
};

void UtensilGame::build(LetterFrame& frame) {
  frame_ = &frame;
  std::vector<FrameRect> frames;
  for (const auto& f : L::kUtensilFrames) frames.push_back({f.x, f.y, f.w, f.h});
  sheet_ = frame.stage().newImageSheet(L::kUtensilSheet, std::move(frames));
  right_ = frame.scope().loadSound(kRightSound);
  wrong_ = frame.scope().loadSound(kWrongSound);
  clink_ = frame.scope().loadSound(kClinkSound);
  buildWindows();
  firstTurn_ = frame.scope().timer(kFirstTurnMs, [this] {
    firstTurn_ = {};
    startTurn();
  });
}

void UtensilGame::buildWindows() {
  for (int i = 0; i < kWindows; ++i) {
    auto cell = frame_->stage().newGroup(frame_->gameLayer());
    cell->name = "cell";
    cell->setPosition(L::kCellX0 + L::kWindowPitch * i, L::kCellY);
    cells_[std::size_t(i)] = cell;

    auto window = frame_->stage().newImage(frame_->foreground(), L::kWindowFrame.path, L::kWindowFrame.w,
                                           L::kWindowFrame.h);
    window->name = "window";
    window->setAnchor(Anchor::topLeft());
    window->setPosition(L::kWindowX0 + L::kWindowPitch * i, L::kWindowY);
    window->onTouch([this, i](const TouchEvent& e) { return onWindowTouch(e, i); });
    // The windows' lower edge lies over the caption; the tap stays here.
    window->onTap([](const TapEvent&) { return true; });
    windows_[std::size_t(i)] = window;
  }
}

void UtensilGame::startTurn() {
  utensil_ = frame_->engine().dice().between(1, kUtensils);
  slideIn();
  fillWindows();
}

// The turn's utensil comes in from the left, behind the glyph, the buttons
// and the windows.
void UtensilGame::slideIn() {
  const auto& f = L::kUtensilFrames[std::size_t(utensil_ - 1)];
  big_ = frame_->stage().newImageFromSheet(frame_->foreground(), sheet_, utensil_, kBigWidth, f.h);
  big_->name = "big utensil";
  big_->id = std::to_string(utensil_);
  big_->setPosition(kBigStartX, kBigY);
  big_->onTouch([this](const TouchEvent& e) { return onBigTouch(e); });
  frame_->foreground()->insertAt(0, big_);
  slideIn_ = frame_->scope().tween(big_, TweenTo{.x = kBigStandX}, kSlideMs, [this] {
    slideIn_ = {};
    ready_ = true;
  });
}

// Six different utensils, the turn's first, each in a cell drawn at random.
void UtensilGame::fillWindows() {
  for (auto& cell : cells_)
    while (cell->numChildren() > 0) cell->child(cell->numChildren() - 1)->removeSelf();
  Dice& dice = frame_->engine().dice();
  std::array<bool, kUtensils + 1> chosen{};
  std::array<bool, kWindows> filled{};
  for (int n = 0; n < kWindows; ++n) {
    int utensil = utensil_;
    if (n > 0)
      do utensil = dice.between(1, kUtensils);
      while (chosen[std::size_t(utensil)]);
    chosen[std::size_t(utensil)] = true;
    int cell;
    do cell = dice.between(1, kWindows) - 1;
    while (filled[std::size_t(cell)]);
    filled[std::size_t(cell)] = true;
    fillCell(utensil, cell);
  }
  masksSet_ = true;
}

void UtensilGame::fillCell(int utensil, int cell) {
  auto picture = frame_->stage().newImageFromSheet(cells_[std::size_t(cell)], sheet_, utensil, kCellPictureW,
                                                   kCellPictureH);
  picture->name = "window utensil";
  picture->setAnchor(Anchor::topLeft());
  picture->setPosition(kCellPictureAt, kCellPictureAt);
  shown_[std::size_t(cell)] = utensil;
  windows_[std::size_t(cell)]->id = std::to_string(utensil);
  if (!masksSet_) setMask(cell);
  // The picture point under the window's centre is the telling part, a
  // little off at random.
  Dice& dice = frame_->engine().dice();
  const auto& tell = L::kUtensilTells[std::size_t(utensil - 1)];
  double underX = tell.x + dice.between(-kNudgeSpread, kNudgeSpread);
  double underY = tell.y + dice.between(-kNudgeSpread, kNudgeSpread);
  picture->x = std::round(kMaskAtX * kCellPictureW) - underX;
  picture->y = std::round(kMaskAtY * kCellPictureH) - underY;
}

// The cell shows its utensil only through the window's rounded square.
void UtensilGame::setMask(int cell) {
  Mask mask = frame_->stage().newMask(L::kItemMask.path, L::kItemMask.w, L::kItemMask.h);
  mask.xScale = L::kItemMaskXScale;
  mask.yScale = L::kItemMaskYScale;
  mask.x = std::round(kMaskAtX * kCellPictureW);
  mask.y = std::round(kMaskAtY * kCellPictureH);
  cells_[std::size_t(cell)]->setMask(std::move(mask));
}

// The right window, once the big utensil stands, cheers and brings the next
// turn; another window says "not that one". While the big one still slides
// in, the right window waits quietly.
bool UtensilGame::onWindowTouch(const TouchEvent& e, int window) {
  if (e.phase != TouchPhase::Ended || utensil_ == 0) return true;
  if (shown_[std::size_t(window)] != utensil_) {
    frame_->scope().play(wrong_);
  } else if (ready_) {
    ready_ = false;
    frame_->scope().play(right_);
    slideOut();
    startTurn();
  }
  return true;
}

bool UtensilGame::onBigTouch(const TouchEvent& e) {
  if (e.phase == TouchPhase::Ended && e.target) {
    frame_->scope().play(clink_);
    wobble(e.target.as<Image>());
  }
  return true;
}

// A quick tilt one way and the other, and back upright.
void UtensilGame::wobble(Ref<Image> big) {
  if (wobble_ || !big) return;
  auto upright = [this, big] {
    wobble_ = frame_->scope().tween(big, TweenTo{.rotation = 0}, kWobbleMs, [this] { wobble_ = {}; });
  };
  auto other = [this, big, upright] {
    wobble_ = frame_->scope().tween(big, TweenTo{.rotation = -kWobbleDegrees}, 2 * kWobbleMs, upright);
  };
  wobble_ = frame_->scope().tween(big, TweenTo{.rotation = kWobbleDegrees}, kWobbleMs, other);
}

// The found utensil goes off to the right while the next comes in.
void UtensilGame::slideOut() {
  if (leaving_) leaving_->removeSelf();
  frame_->scope().cancel(slideOut_);
  leaving_ = big_;
  leaving_->name = "leaving utensil";
  slideOut_ = frame_->scope().tween(leaving_, TweenTo{.x = kBigGoneX}, kSlideMs, [this] {
    slideOut_ = {};
    if (leaving_) leaving_->removeSelf();
    leaving_.reset();
  });
}

void UtensilGame::stop() {
  Scope& scope = frame_->scope();
  scope.cancel(firstTurn_);
  scope.cancel(slideIn_);
  scope.cancel(slideOut_);
  scope.cancel(wobble_);
}

void UtensilGame::clean() {
  for (SoundId* s : {&right_, &wrong_, &clink_}) frame_->scope().disposeSound(*s);
}

}  // namespace

std::unique_ptr<LetterGame> makeUtensilGame() { return std::make_unique<UtensilGame>(); }

}  // namespace cb::scenes::letters
