// Letter l: a light switch on the wall of a dark room. Switching it on
// lights one of five rooms, never the same twice in a row, and the cat in
// it miaows; while the light is on it miaows every few seconds, and when
// it is tapped.

#include "layout/letter_l_layout.h"
#include "scenes/letters/letter_frame.h"

namespace cb::scenes::letters {
namespace {

constexpr int kRooms = 5;
constexpr double kCatPeriodMs = 4000;
constexpr const char* kSwitchSound = "audio/letters/letterL/lightswitch.mp3";
constexpr const char* kMiaow = "audio/numbers/1/catmiow.mp3";

class LightGame : public LetterGame {
 public:
  void build(LetterFrame& frame) override;
  void stop() override;
  void clean() override;

 private:
  bool onSwitch(const TouchEvent& e);
  void lightUp();
  void lightsOut();
  void miaow();

  LetterFrame* frame_ = nullptr;
  Ref<Group> rooms_;
  Ref<Image> room_;
  Ref<Rect> cat_;
  bool lightOn_ = false;
  // Rooms count from 1, so 0 matches no draw and the first room stands as drawn.
  int lastRoom_ = 0;
  TimerId catTimer_;
  SoundId switch_ = 0, miaow_ = 0;
};

void LightGame::build(LetterFrame& frame) {
  frame_ = &frame;
  switch_ = frame.scope().loadSound(kSwitchSound);
  miaow_ = frame.scope().loadSound(kMiaow);
  rooms_ = frame.stage().newGroup(frame.gameLayer());
  rooms_->name = "rooms";
  auto hotspot = frame.stage().newRect(frame.foreground(), layout::kLightSwitchArea.cx, layout::kLightSwitchArea.cy,
                                       layout::kLightSwitchArea.w, layout::kLightSwitchArea.h);
  hotspot->alpha = 0.01;
  hotspot->name = "light switch";
  hotspot->onTouch([this](const TouchEvent& e) { return onSwitch(e); });
  // The period does not restart with the light, so the first miaow can come up to four seconds
  // after switching on.
  catTimer_ = frame.scope().timer(kCatPeriodMs, [this] { miaow(); }, 0);
}

bool LightGame::onSwitch(const TouchEvent& e) {
  if (e.phase != TouchPhase::Ended) return true;
  frame_->scope().play(switch_);
  if (lightOn_) lightsOut();
  else lightUp();
  return true;
}

void LightGame::lightsOut() {
  if (room_) room_->removeSelf();
  if (cat_) cat_->removeSelf();
  lightOn_ = false;
}

void LightGame::lightUp() {
  int n = frame_->engine().dice().between(1, kRooms);
  if (n == lastRoom_) n = n % kRooms + 1;
  room_ = frame_->stage().newImage(rooms_, layout::kLitRooms[n - 1], 480, 320, 240, 160);
  room_->name = "room " + std::to_string(n);
  lastRoom_ = n;
  lightOn_ = true;
  // The cat, where this room's picture has it, answers a tap.
  cat_ = frame_->newHitArea(rooms_, layout::kLitRoomCats[n - 1].area(), "cat");
  cat_->onTap([this](const TapEvent&) {
    frame_->scope().play(miaow_);
    return true;
  });
  frame_->scope().play(miaow_);
}

void LightGame::miaow() {
  if (lightOn_) frame_->scope().play(miaow_);
}

void LightGame::stop() {
  if (frame_) frame_->scope().cancel(catTimer_);
}

void LightGame::clean() {
  frame_->scope().disposeSound(switch_);
  frame_->scope().disposeSound(miaow_);
}

}  // namespace

std::unique_ptr<LetterGame> makeLightGame() { return std::make_unique<LightGame>(); }

}  // namespace cb::scenes::letters
