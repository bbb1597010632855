// Number 6: a board with six squares for one to six stickers; 21 stickers
// are dragged onto the squares and counted (a square counts the stickers
// lying on it, so a sticker moved to another square takes its count along);
// a tap on the full board starts a new one; pins change colour and paper
// clips move when touched.
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "layout/number_stickers_layout.h"
#include "platform/input/drag.h"
#include "scenes/numbers/number_frame.h"

namespace cb::scenes::numbers {
namespace {

namespace L = layout;

// Fills a numbered board by drag and drop, with pins and clips as side toys that run on a timer
// and on tweens. build fills the arrays the handlers read, so it must run before a drop, a tap or
// stop. A drop goes from the drag callback through a room test against counts_ to the spoken
// number, and the drop that fills the board also sets a delayed narration. Pins and clips have
// separate busy flags, so both can move at the same time.
constexpr const char* kStickersPrompt = "6-stickers";
constexpr const char* kBoardComplete = "6-boardcomplete";
constexpr const char* kPinsWord = "6-pins";
constexpr const char* kClipsWord = "6-paperclip";

constexpr double kBoardCompleteDelayMs = 1500;
constexpr const char* kSlideBack = "audio/numbers/6/slideback.mp3";
constexpr double kSlideBackMs = 250;
// A sticker let go within this of where it was picked up was tapped, not moved.
constexpr double kTapTravel = 10;

// The pins' colour cycle: 22 steps 100 ms apart, the first at once; steps
// 1 to 21 show every pin as frame 1, 2, ... 6, 1, ...; step 22 gives each
// its own colour back.
constexpr int kPinCycleSteps = 22;
// The first step runs inside the tap and the timer runs the other 21, so the pins have their own
// colours back 21 * 100 = 2100 ms after the tap.
constexpr double kPinStepMs = 100;

// Clips 1 to 3 dip and come back; clips 4 to 6 turn once.
constexpr int kDippingClips = 3;
// Out and back take 1500 ms each, together the 3000 ms of kClipTurnMs. Keep the two in step,
// because the end of a turn is what lets the clips be started again.
constexpr double kClipDip = 10, kClipDipMs = 1500;
constexpr double kClipTurnMs = 3000;

constexpr std::array<int, L::kStickerCount> filled(int v) {
  std::array<int, L::kStickerCount> a{};
  a.fill(v);
  return a;
}

class StickersGame : public NumberGame {
 public:
  void loadSounds(NumberFrame& frame) override {
    frame.narration(kStickersPrompt);
    for (int n = 1; n <= 6; ++n) frame.number(n);
    slideBack_ = frame.scope().loadSound(kSlideBack);
  }

  void build(NumberFrame& frame) override {
    frame_ = &frame;
    // The board behind everything of the game: once it is full, a tap on it
    // starts a new one.
    auto board = frame.newHitArea(frame.sceneGroup(), L::kBoardArea, "board");
    frame.sceneGroup()->insertAt(0, board);
    board->onTap([this](const TapEvent&) {
      if (!boardFull()) return false;
      newBoard();
      return true;
    });
    auto sheet = frame.stage().newImageSheet(L::kStickerSheet.path, L::kStickerSheet.frameWidth,
                                             L::kStickerSheet.frameHeight, L::kStickerSheet.frames());
    for (int i = 0; i < L::kStickerCount; ++i) addSticker(sheet, i);
    for (const auto& z : L::kZoneCentres) zoneCentres_.push_back({z.x, z.y});
    pinSheet_ = frame.stage().newImageSheet(L::kPinSheet.path, L::kPinSheet.frameWidth, L::kPinSheet.frameHeight,
                                            L::kPinSheet.frames());
    pinLayer_ = frame.stage().newGroup(frame.sceneGroup());
    showPins(0);
    // The pins are small: each takes taps over a larger area around it.
    for (int i = 0; i < 6; ++i) {
      const auto& p = L::kPins[i];
      auto area = frame.newHitArea(frame.sceneGroup(), {p.x, p.y, L::kPinTouchW, L::kPinTouchH},
                                   "pin area " + std::to_string(i + 1));
      area->onTap([this](const TapEvent&) {
        onPinTapped();
        return true;
      });
    }
    auto clipSheet = frame.stage().newImageSheet(L::kClipSheet.path, L::kClipSheet.frameWidth,
                                                 L::kClipSheet.frameHeight, L::kClipSheet.frames());
    for (int i = 0; i < 6; ++i) addClip(clipSheet, i);
  }

  void stop() override {
    Scope& scope = frame_->scope();
    scope.cancel(pinCycle_);
    scope.cancel(boardComplete_);
    for (auto& t : clipTweens_) scope.cancel(t);
    for (auto& t : slides_) scope.cancel(t);
  }

  void clean() override { frame_->scope().disposeSound(slideBack_); }

  // For tests.
  int zoneCount(int zone) const { return counts_[zone - 1]; }

 private:
  // Build.

  void addSticker(const SheetPtr& sheet, int i) {
    auto sticker = frame_->stage().newImageFromSheet(frame_->sceneGroup(), sheet, i + 1, L::kStickerSize,
                                                     L::kStickerSize);
    sticker->setPosition(L::kStickerHomes[i].x, L::kStickerHomes[i].y);
    sticker->id = std::to_string(i + 1);
    sticker->name = "sticker " + sticker->id;
    homes_[i] = {L::kStickerHomes[i].x, L::kStickerHomes[i].y};
    stickers_[i] = sticker;
    makeDraggable(frame_->engine().input(), sticker,
                  {[this, i] { onStickerPicked(i); }, [this, i](Vec2 at) { onStickerDropped(i, at); }});
  }

  // frame 0: each pin its own colour; else every pin shows that frame.
  void showPins(int frame) {
    for (int i = 0; i < 6; ++i) {
      if (pins_[i]) pins_[i]->removeSelf();
      const auto& p = L::kPins[i];
      pins_[i] = frame_->stage().newImageFromSheet(pinLayer_, pinSheet_, frame ? frame : p.frame, L::kPinW, L::kPinH);
      pins_[i]->setPosition(p.x, p.y);
      pins_[i]->name = "pin " + std::to_string(i + 1);
    }
  }

  void addClip(const SheetPtr& sheet, int i) {
    const auto& c = L::kClips[i];
    clips_[i] = frame_->stage().newImageFromSheet(frame_->sceneGroup(), sheet, c.frame, L::kClipW, L::kClipH);
    clips_[i]->setPosition(c.x, c.y);
    clips_[i]->name = "clip " + std::to_string(i + 1);
    clips_[i]->setTouchBox(std::max(L::kClipW, L::kMinTouchSize), std::max(L::kClipH, L::kMinTouchSize));
    clips_[i]->onTouch([this](const TouchEvent& e) {
      if (e.phase == TouchPhase::Ended) onClipTouched();
      return true;
    });
  }

  // Handlers.

  void onStickerPicked(int i) {
    frame_->stopIdlePrompt();
    // Caught while sliding back: it stays in the finger.
    frame_->scope().cancel(slides_[i]);
    pickedAt_ = {stickers_[i]->x, stickers_[i]->y};
  }

  // The first square with room that holds the drop takes the sticker (its
  // own square always has room for it), and the drop becomes its home;
  // otherwise it slides back home. A tap on a sticker of the full board
  // starts a new board.
  void onStickerDropped(int i, Vec2 at) {
    frame_->restartIdlePrompt();
    bool tapped = std::abs(at.x - pickedAt_.x) <= kTapTravel && std::abs(at.y - pickedAt_.y) <= kTapTravel;
    if (tapped && boardFull()) {
      newBoard();
      return;
    }
    int zone = snapTarget(at, zoneCentres_, L::kZoneReach,
                          [this, i](int z) { return zoneOf_[i] == z || counts_[z] < z + 1; });
    if (zone < 0) {
      slideHome(i);
      return;
    }
    bool wasFull = boardFull();
    if (zoneOf_[i] != zone) {
      if (zoneOf_[i] >= 0) --counts_[zoneOf_[i]];
      ++counts_[zone];
      zoneOf_[i] = zone;
    }
    homes_[i] = at;
    frame_->playNumber(counts_[zone]);
    if (boardFull() && !wasFull) boardComplete_ = frame_->scope().timer(kBoardCompleteDelayMs, [this] {
      boardComplete_ = {};
      frame_->playNarration(kBoardComplete);
    });
  }

  // A full board takes no sticker more.
  bool promptBlocked() override { return boardFull(); }

  void slideHome(int i) {
    frame_->scope().play(slideBack_);
    frame_->scope().cancel(slides_[i]);
    slides_[i] = frame_->scope().tween(stickers_[i], {.x = homes_[i].x, .y = homes_[i].y}, kSlideBackMs, {}, 0,
                                       Easing::OutQuad);
  }

  // Every sticker back where it waited at the start, every square empty.
  void newBoard() {
    frame_->scope().cancel(boardComplete_);
    for (int i = 0; i < L::kStickerCount; ++i) {
      frame_->scope().cancel(slides_[i]);
      homes_[i] = {L::kStickerHomes[i].x, L::kStickerHomes[i].y};
      stickers_[i]->setPosition(homes_[i].x, homes_[i].y);
      zoneOf_[i] = -1;
    }
    counts_.fill(0);
    frame_->playNarration(kStickersPrompt);
    frame_->restartIdlePrompt();
  }

  bool boardFull() const {
    for (int z = 0; z < 6; ++z)
      if (counts_[z] != z + 1) return false;
    return true;
  }

  void onPinTapped() {
    if (pinsCycling_) return;
    frame_->restartIdlePrompt();
    // Set before the first step, so taps during the cycle are ignored until pinStepOn clears it at
    // step 22.
    pinsCycling_ = true;
    frame_->playNarration(kPinsWord);
    pinStep_ = 0;
    pinStepOn();
    pinCycle_ = frame_->scope().timer(kPinStepMs, [this] { pinStepOn(); }, kPinCycleSteps - 1);
  }

  void pinStepOn() {
    ++pinStep_;
    if (pinStep_ < kPinCycleSteps) {
      // Steps count from 1 and frames run 1 to 6: step 6 gives 5 % 6 + 1 = 6, step 7 gives 6 % 6 +
      // 1 = 1, and step 21 ends on frame 3.
      showPins((pinStep_ - 1) % 6 + 1);
      return;
    }
    pinCycle_ = {};
    showPins(0);
    pinsCycling_ = false;
  }

  void onClipTouched() {
    // A touch while the clips are moving still counts as activity for the idle prompt, though it
    // starts nothing.
    frame_->restartIdlePrompt();
    if (clipsMoving_) return;
    clipsMoving_ = true;
    frame_->playNarration(kClipsWord);
    for (int i = 0; i < 6; ++i) {
      if (i < kDippingClips) dipClip(i);
      else turnClip(i);
    }
  }

  void dipClip(int i) {
    // The resting height comes from the layout, not from the image, so repeated dips cannot drift.
    double y = L::kClips[i].y;
    clipTweens_[i] = frame_->scope().tween(clips_[i], {.y = y + kClipDip}, kClipDipMs, [this, i, y] {
      // The way back overwrites the same slot, so stop cancels whichever half is running.
      clipTweens_[i] = frame_->scope().tween(clips_[i], {.y = y}, kClipDipMs);
    });
  }

  void turnClip(int i) {
    clipTweens_[i] = frame_->scope().tween(clips_[i], {.rotation = 360}, kClipTurnMs, [this, i] {
      // Back from 360 to 0, which looks the same; otherwise the next tween to 360 would have no
      // distance to turn.
      clips_[i]->rotation = 0;
      // The last clip reports for all six, so index 5 must remain one of the turning clips or the
      // flag would never clear.
      if (i == 5) clipsMoving_ = false;
    });
  }

  NumberFrame* frame_ = nullptr;
  std::array<Ref<Image>, L::kStickerCount> stickers_;
  std::array<Vec2, L::kStickerCount> homes_;
  std::vector<Vec2> zoneCentres_;
  std::array<int, 6> counts_{};
  // The square each sticker lies on (0 to 5), or -1.
  std::array<int, L::kStickerCount> zoneOf_ = filled(-1);
  std::array<TweenId, L::kStickerCount> slides_;
  Vec2 pickedAt_;
  SoundId slideBack_ = 0;
  SheetPtr pinSheet_;
  Ref<Group> pinLayer_;
  std::array<Ref<Image>, 6> pins_, clips_;
  std::array<TweenId, 6> clipTweens_;
  TimerId pinCycle_, boardComplete_;
  int pinStep_ = 0;
  bool pinsCycling_ = false, clipsMoving_ = false;
};

}  // namespace

std::unique_ptr<NumberGame> makeStickersGame() { return std::make_unique<StickersGame>(); }

}  // namespace cb::scenes::numbers
