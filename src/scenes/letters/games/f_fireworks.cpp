// Letter f: fireworks under the fingers. Every finger on the black sky
// bursts a firework where it touches, then ten a second where it is, until
// it lifts; several fingers make several streams at once.
#include <map>
#include <string>
#include <vector>

#include "layout/letter_f_layout.h"
#include "scenes/letters/letter_frame.h"

namespace cb::scenes::letters {
namespace {

namespace L = layout;

// The number of frames to draw from. L::kFireworkFrames, despite the same name, is the table of
// their rectangles, so that table needs at least this many entries.
constexpr int kFireworkFrames = 10;
constexpr int kSoundNumbers[] = {1, 3, 4, 5, 6};
// Must match the length of kSoundNumbers, because bang() draws an index from 0 to kSoundCount - 1
// into the sounds loaded from that list.
constexpr int kSoundCount = 5;
constexpr double kSoundVolume = 0.3;
constexpr double kStreamMs = 100;
constexpr double kBurstStartScale = 0.1, kBurstEndScale = 1.2;
constexpr double kBurstMs = 3500;

class FireworksGame : public LetterGame {
 public:
  void build(LetterFrame& frame) override;
  void stop() override;
  void clean() override;

 private:
  // The last known place of one touch and the repeating timer that bursts there; the entry exists
  // only while the finger is down.
  struct Finger {
    Vec2 at;
    TimerId stream;
  };
  bool onSkyTouch(const TouchEvent& e);
  void fingerDown(const TouchEvent& e);
  void streamFrom(int id);
  void fingerUp(int id);
  void burst(Vec2 at);
  void bang();

  LetterFrame* frame_ = nullptr;
  SheetPtr sheet_;
  std::vector<SoundId> sounds_;
  std::map<int, Finger> fingers_;
  // Tweens still growing, under a running number, so that each one can drop its own entry when it
  // ends.
  std::map<std::uint64_t, TweenId> bursts_;
  std::uint64_t nextBurst_ = 1;
};

void FireworksGame::build(LetterFrame& frame) {
  frame_ = &frame;
  frame.scope().setMultitouch(true);
  std::vector<FrameRect> rects;
  for (const auto& f : L::kFireworkFrames) rects.push_back({f.x, f.y, f.w, f.h});
  sheet_ = frame.stage().newImageSheet(L::kFireworkSheet, std::move(rects));
  for (int n : kSoundNumbers)
    sounds_.push_back(frame.scope().loadSound("audio/letters/letterF/firework" + std::to_string(n) + ".mp3"));

  auto sky = frame.background();
  if (sky && sky->numChildren() > 0)
    sky->child(0)->onTouch([this](const TouchEvent& e) { return onSkyTouch(e); });
}

// Each finger keeps its touch, so it ends here even when it lifts over the
// letters or a button.
bool FireworksGame::onSkyTouch(const TouchEvent& e) {
  switch (e.phase) {
    case TouchPhase::Began:
      fingerDown(e);
      break;
    case TouchPhase::Moved:
      // A move only records the place; the stream timer picks it up at its next tick, so fast
      // sliding adds no extra bursts.
      if (auto it = fingers_.find(e.id); it != fingers_.end()) it->second.at = {e.x, e.y};
      break;
    case TouchPhase::Ended:
    case TouchPhase::Cancelled:
      frame_->engine().input().setFocus({}, e.id);
      fingerUp(e.id);
      break;
  }
  return true;
}

void FireworksGame::fingerDown(const TouchEvent& e) {
  frame_->engine().input().setFocus(e.target, e.id);
  // Ends a stream still held under this id; otherwise its timer id would be overwritten below and
  // that timer could no longer be cancelled.
  fingerUp(e.id);
  int id = e.id;
  Finger& f = fingers_[id];
  f.at = {e.x, e.y};
  // The timer first fires after 100 ms, so a short tap gets its firework from this call.
  burst(f.at);
  f.stream = frame_->scope().timer(kStreamMs, [this, id] { streamFrom(id); }, 0);
}

void FireworksGame::streamFrom(int id) {
  if (auto it = fingers_.find(id); it != fingers_.end()) burst(it->second.at);
}

void FireworksGame::fingerUp(int id) {
  auto it = fingers_.find(id);
  if (it == fingers_.end()) return;
  frame_->scope().cancel(it->second.stream);
  fingers_.erase(it);
}

void FireworksGame::burst(Vec2 at) {
  // Frames count from 1 and the table from 0: frame 10 takes its size from entry 9.
  int frame = frame_->engine().dice().between(1, kFireworkFrames);
  const auto& r = L::kFireworkFrames[frame - 1];
  auto picture = frame_->stage().newImageFromSheet(frame_->foreground(), sheet_, frame, r.w, r.h);
  picture->name = "burst";
  picture->setPosition(at.x, at.y);
  picture->setScale(kBurstStartScale, kBurstStartScale);
  std::uint64_t key = nextBurst_++;
  // Each picture grows from 0.1 to 1.2 over 3500 ms. With one new burst every 100 ms, a held
  // finger keeps about 35 of them growing at once.
  bursts_[key] = frame_->scope().tween(picture, {.xScale = kBurstEndScale, .yScale = kBurstEndScale}, kBurstMs,
                                       [this, key, picture] {
                                         bursts_.erase(key);
                                         if (picture) picture->removeSelf();
                                       });
  bang();
}

void FireworksGame::bang() {
  // The draw is a position in the list, not a file number: 1 plays firework3.
  frame_->scope().play(sounds_[std::size_t(frame_->engine().dice().between(0, kSoundCount - 1))],
                       {.volume = kSoundVolume});
}

// Ends the streams only; bursts already begun keep growing until they finish or clean() cancels
// them.
void FireworksGame::stop() {
  for (auto& [id, f] : fingers_) frame_->scope().cancel(f.stream);
  fingers_.clear();
}

void FireworksGame::clean() {
  for (auto& [key, tween] : bursts_) frame_->scope().cancel(tween);
  bursts_.clear();
  for (auto& s : sounds_) frame_->scope().disposeSound(s);
  sounds_.clear();
  frame_->scope().setMultitouch(false);
}

}  // namespace

std::unique_ptr<LetterGame> makeFireworksGame() { return std::make_unique<FireworksGame>(); }

}  // namespace cb::scenes::letters
