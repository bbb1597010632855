// Letter h: ghosts drift in one by one, up to five, and wander about the
// haunted night, each in its own part of the sky; a tap makes a ghost
// vanish with a spooky sound.
#include <array>
#include <cmath>
#include <string>

#include "layout/letter_h_layout.h"
#include "scenes/letters/letter_frame.h"

namespace cb::scenes::letters {
namespace {

namespace L = layout;

constexpr int kSlots = 5;
constexpr double kGhostAlpha = 0.2;
constexpr int kSounds = 3;
constexpr double kSpawnMs = 3000;
// A ghost appears 60 left of a point of its slot's zone and slides there.
constexpr double kAppearSlide = 60, kAppearMs = 300;
constexpr double kWanderUnitsPerMs = 0.04;
constexpr double kVanishSlide = 120, kVanishMs = 400;

class HalloweenGame : public LetterGame {
 public:
  void build(LetterFrame& frame) override;
  void stop() override;
  void clean() override;

 private:
  struct Slot {
    Ref<Image> ghost;
    TweenId tween;
    bool vanishing = false;
  };
  void spawn();
  void wander(int slot);
  bool onGhostTap(int slot);
  void vanished(int slot);
  void boo();
  int draw(int lo, int hi) { return frame_->engine().dice().between(lo, hi); }

  LetterFrame* frame_ = nullptr;
  std::array<Slot, kSlots> slots_;
  std::array<SoundId, kSounds> sounds_{};
  TimerId spawnTimer_;
};

void HalloweenGame::build(LetterFrame& frame) {
  frame_ = &frame;
  spawnTimer_ = frame.scope().timer(kSpawnMs, [this] { spawn(); }, 0);
}

// One ghost into the first empty slot, if there is one.
void HalloweenGame::spawn() {
  int slot = 0;
  while (slot < kSlots && slots_[slot].ghost) ++slot;
  if (slot == kSlots) return;
  const auto& zone = L::kGhostZones[slot];
  auto ghost = frame_->stage().newImage(frame_->gameLayer(), L::kGhostPicture, L::kGhostSize, L::kGhostSize,
                                        draw(zone.minX, zone.maxX) - kAppearSlide, draw(zone.minY, zone.maxY));
  ghost->name = "ghost";
  ghost->alpha = kGhostAlpha;
  ghost->setMask(frame_->stage().newMask(L::kGhostMaskAppear, L::kGhostMaskAppearW, L::kGhostMaskAppearH));
  ghost->onTap([this, slot](const TapEvent&) { return onGhostTap(slot); });
  slots_[slot] = {ghost, {}, false};
  // The mask moves back as far as the ghost moves on: it stays put on the stage.
  slots_[slot].tween = frame_->scope().tween(ghost, {.x = ghost->x + kAppearSlide, .maskX = -kAppearSlide}, kAppearMs,
                                             [this, slot] { wander(slot); });
  boo();
}

// Off to a new point of its zone at a steady speed, then the next one.
void HalloweenGame::wander(int slot) {
  Slot& s = slots_[slot];
  if (!s.ghost) return;
  const auto& zone = L::kGhostZones[slot];
  double x = draw(zone.minX, zone.maxX), y = draw(zone.minY, zone.maxY);
  double ms = std::hypot(x - s.ghost->x, y - s.ghost->y) / kWanderUnitsPerMs;
  s.tween = frame_->scope().tween(s.ghost, {.x = x, .y = y}, ms, [this, slot] { wander(slot); });
}

// A ghost already on its way out takes no second tap.
bool HalloweenGame::onGhostTap(int slot) {
  Slot& s = slots_[slot];
  if (!s.ghost || s.vanishing) return true;
  s.vanishing = true;
  frame_->scope().cancel(s.tween);
  s.ghost->setMask(frame_->stage().newMask(L::kGhostMaskVanish, L::kGhostMaskVanishW, L::kGhostMaskVanishH));
  s.tween = frame_->scope().tween(s.ghost, {.x = s.ghost->x + kVanishSlide, .maskX = -kVanishSlide}, kVanishMs,
                                  [this, slot] { vanished(slot); });
  boo();
  return true;
}

void HalloweenGame::vanished(int slot) {
  Slot& s = slots_[slot];
  if (s.ghost) {
    s.ghost->clearMask();
    s.ghost->removeSelf();
  }
  s = {};
}

void HalloweenGame::boo() {
  int n = draw(1, kSounds);
  SoundId& sound = sounds_[std::size_t(n - 1)];
  if (!sound) sound = frame_->scope().loadSound("audio/letters/letterH/ghost" + std::to_string(n) + ".mp3");
  frame_->scope().play(sound);
}

void HalloweenGame::stop() { frame_->scope().cancel(spawnTimer_); }

void HalloweenGame::clean() {
  for (auto& s : slots_) frame_->scope().cancel(s.tween);
  for (auto& sound : sounds_) frame_->scope().disposeSound(sound);
}

}  // namespace

std::unique_ptr<LetterGame> makeHalloweenGame() { return std::make_unique<HalloweenGame>(); }

}  // namespace cb::scenes::letters
