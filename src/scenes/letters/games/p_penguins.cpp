// Letter p: penguins waddle out wherever the finger rests on the ice, walk
// to the edge, turn and walk back, and chatter the more the more there are.
// Each one squawks as it pops in; every penguin stands whole on the stage.
#include <algorithm>
#include <cmath>
#include <deque>
#include <string>

#include "layout/penguins_layout.h"
#include "scenes/letters/letter_frame.h"

namespace cb::scenes::letters {
namespace {

constexpr const auto& kSheet = layout::kPenguinSheet;
constexpr double kWalkMs = 1200;  // frames 1 to 5, looping for ever
constexpr double kPutInEveryMs = 250;
constexpr double kLowestY = 140;  // no penguins in the sky
constexpr double kFullScale = 0.9;
constexpr double kRightEdge = 480, kLeftEdge = 0;
constexpr int kFirstSound = 1, kLastSound = 3;
constexpr double kChatterMs = 5000;  // divided by the number of penguins
// However long a finger rests, the ice keeps this many penguins at most: the
// oldest fades away as a new one comes, so the frame stays cheap.
constexpr std::size_t kMostPenguins = 20;
constexpr double kFadeMs = 400;
// The chatter speeds up with the crowd up to ten penguins (every half second).
constexpr std::size_t kLoudestCrowd = 10;

struct Penguin {
  Ref<Sprite> sprite;
  int direction = 1;
};

class PenguinsGame : public LetterGame {
 public:
  void build(LetterFrame& frame) override;
  void stop() override;
  void clean() override;

 private:
  bool onIceTouch(const TouchEvent& e);
  void putIn();
  void putPenguin(double x, double y);
  void squawk();
  void retireOldest();
  void restack();
  void walk();
  void scheduleChatter();
  void chatter();

  LetterFrame* frame_ = nullptr;
  Ref<Group> layer_;
  SheetPtr sheet_;
  std::deque<Penguin> penguins_;
  std::vector<TweenId> fades_;
  Vec2 finger_{0, 0};
  TimerId putInTimer_, chatterTimer_;
  FrameListenerId walking_;
  std::vector<SoundId> sounds_;
  bool stopped_ = false;
};

void PenguinsGame::build(LetterFrame& frame) {
  frame_ = &frame;
  Scope& scope = frame.scope();
  layer_ = frame.stage().newGroup(frame.gameLayer());
  layer_->name = "penguins";
  sheet_ = frame.stage().newImageSheet(kSheet.path, kSheet.frameWidth, kSheet.frameHeight, kSheet.frames());
  for (int n = kFirstSound; n <= kLastSound; ++n)
    sounds_.push_back(scope.loadSound("audio/letters/letterP/penguin" + std::to_string(n) + ".mp3"));
  frame.background()->onTouch([this](const TouchEvent& e) { return onIceTouch(e); });
  walking_ = scope.onFrame([this] { walk(); });
}

// The finger on the ice: a penguin at once, then one every quarter second
// wherever the finger is now.
bool PenguinsGame::onIceTouch(const TouchEvent& e) {
  switch (e.phase) {
    case TouchPhase::Began:
      finger_ = {e.x, e.y};
      putIn();
      frame_->scope().cancel(putInTimer_);
      putInTimer_ = frame_->scope().timer(kPutInEveryMs, [this] { putIn(); }, 0);
      break;
    case TouchPhase::Moved:
      finger_ = {e.x, e.y};
      break;
    case TouchPhase::Ended:
    case TouchPhase::Cancelled:
      frame_->scope().cancel(putInTimer_);
      break;
  }
  return true;
}

void PenguinsGame::putIn() { putPenguin(finger_.x, finger_.y); }

void PenguinsGame::putPenguin(double x, double y) {
  if (y < kLowestY) return;
  if (penguins_.size() >= kMostPenguins) retireOldest();
  // Farther down the screen is nearer, so bigger. A penguin that would
  // reach past the bottom or a side stands up and in far enough to be whole.
  double k = (y / 320) * (y / 320) * kFullScale;
  double halfW = kSheet.frameWidth * k / 2, halfH = kSheet.frameHeight * k / 2;
  x = std::clamp(x, kLeftEdge + halfW, kRightEdge - halfW);
  y = std::min(y, layout::kStageHeight - halfH);
  SpriteSequence move{"move", 1, kSheet.frames(), {}, kWalkMs, 0, LoopDirection::Forward};
  auto sprite = frame_->stage().newSprite(layer_, sheet_, {move});
  sprite->name = "penguin";
  sprite->setPosition(x, y);
  // The sheet walks left; mirrored, the penguin sets off to the right.
  sprite->setScale(-k, k);
  sprite->play();
  penguins_.push_back({sprite, +1});
  if (penguins_.size() == 1 && !chatterTimer_) scheduleChatter();
  restack();
  squawk();
}

// A call as a penguin pops in; the sound policy keeps a held finger's
// stream of penguins from piling up calls.
void PenguinsGame::squawk() {
  SoundId call = sounds_[std::size_t(frame_->engine().dice().between(kFirstSound, kLastSound) - kFirstSound)];
  frame_->scope().play(call);
}

void PenguinsGame::retireOldest() {
  Ref<Sprite> old = penguins_.front().sprite;
  penguins_.pop_front();
  old->name = "leaving penguin";
  fades_.push_back(frame_->scope().tween(old, TweenTo{.alpha = 0}, kFadeMs, [old] {
    if (old) old->removeSelf();
  }));
  if (fades_.size() > kMostPenguins) fades_.erase(fades_.begin());
}

// Penguins lower on the screen stand in front.
void PenguinsGame::restack() {
  std::vector<Penguin*> order;
  for (auto& p : penguins_) order.push_back(&p);
  std::stable_sort(order.begin(), order.end(), [](const Penguin* a, const Penguin* b) { return a->sprite->y < b->sprite->y; });
  for (auto* p : order) p->sprite->toFront();
}

// A penguin turns when its side, not its middle, reaches an edge.
void PenguinsGame::walk() {
  for (auto& p : penguins_) {
    auto& s = *p.sprite;
    s.x += p.direction;
    double halfW = kSheet.frameWidth * std::abs(s.xScale) / 2;
    if ((s.x + halfW >= kRightEdge && p.direction > 0) || (s.x - halfW <= kLeftEdge && p.direction < 0)) {
      p.direction = -p.direction;
      s.xScale = -s.xScale;
    }
  }
}

void PenguinsGame::scheduleChatter() {
  if (stopped_) return;
  std::size_t crowd = std::clamp<std::size_t>(penguins_.size(), 1, kLoudestCrowd);
  chatterTimer_ = frame_->scope().timer(kChatterMs / double(crowd), [this] { chatter(); });
}

// One of the three calls; the next waits for it to end. Without a free
// channel the call is not heard and the next one is simply planned.
void PenguinsGame::chatter() {
  chatterTimer_ = {};
  SoundId call = sounds_[std::size_t(frame_->engine().dice().between(kFirstSound, kLastSound) - kFirstSound)];
  int channel = frame_->scope().play(call, 0, 0, [this](bool) { scheduleChatter(); });
  if (channel == 0) scheduleChatter();
}

void PenguinsGame::stop() {
  stopped_ = true;
  Scope& scope = frame_->scope();
  scope.cancel(putInTimer_);
  scope.cancel(chatterTimer_);
  scope.remove(walking_);
  for (auto& f : fades_) scope.cancel(f);
  fades_.clear();
}

void PenguinsGame::clean() {
  for (auto& s : sounds_) frame_->scope().disposeSound(s);
  sounds_.clear();
}

}  // namespace

std::unique_ptr<LetterGame> makePenguinsGame() { return std::make_unique<PenguinsGame>(); }

}  // namespace cb::scenes::letters
