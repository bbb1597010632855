// Letter t: a train of random cars pulls into the station; a touch on its
// engine sends it off to the right, and a new train comes in. A touch on a
// train that is moving, or on one of its cars, gets a toot.
#include "layout/train_layout.h"
#include "scenes/letters/letter_frame.h"

namespace cb::scenes::letters {
namespace {

namespace L = layout;
constexpr double kFirstArrivalMs = 50;
constexpr double kOutsideX = -480, kStationX = -240, kGoneX = 2600;
constexpr double kArriveMs = 2000, kDepartMs = 10000;
constexpr int kDepartureChannel = 1;  // kept for the departure for the rest of the run
constexpr double kArrivalVolume = 0.5;
constexpr const char* kArrival = "audio/letters/letterT/arrival.mp3";
constexpr const char* kDeparture = "audio/letters/letterT/depart.mp3";
constexpr const char* kToot = "audio/letters/letterT/toot.mp3";

class TrainGame : public LetterGame {
 public:
  void build(LetterFrame& frame) override;
  void stop() override;
  void clean() override;

 private:
  void arrive();
  void coupleCars();
  bool onCarTouch(const TouchEvent& e, bool engine);
  void depart();

  LetterFrame* frame_ = nullptr;
  Ref<Group> train_;
  bool ready_ = false;
  TimerId arrivalTimer_;
  TweenId trainTween_;
  SoundId arrival_ = 0, departure_ = 0, toot_ = 0;
};

void TrainGame::build(LetterFrame& frame) {
  frame_ = &frame;
  frame.mixer().reserveChannels(kDepartureChannel);
  arrival_ = frame.scope().loadSound(kArrival);
  departure_ = frame.scope().loadSound(kDeparture);
  toot_ = frame.scope().loadSound(kToot);
  train_ = frame.stage().newGroup(frame.gameLayer());
  train_->name = "train";
  train_->x = kOutsideX;
  arrivalTimer_ = frame.scope().timer(kFirstArrivalMs, [this] { arrive(); });
}

void TrainGame::arrive() {
  arrivalTimer_ = {};
  train_->x = kOutsideX;
  frame_->scope().play(arrival_, {.volume = kArrivalVolume});
  frame_->mixer().stop(kDepartureChannel);
  coupleCars();
  trainTween_ = frame_->scope().tween(train_, TweenTo{.x = kStationX}, kArriveMs, [this] {
    trainTween_ = {};
    ready_ = true;
  });
}

// The engine first, at the front; each car hangs on the left of the one before.
void TrainGame::coupleCars() {
  while (train_->numChildren() > 0) train_->child(train_->numChildren() - 1)->removeSelf();
  double right = L::kEngineRight;
  for (std::size_t slot = 0; slot < L::kTrainSlots.size(); ++slot) {
    const L::CarPicture& pick = L::kTrainSlots[slot][std::size_t(frame_->engine().dice().between(0, 2))];
    auto car = frame_->stage().newImage(train_, pick.path, pick.w, pick.h);
    car->setAnchor(Anchor::bottomRight());
    car->setPosition(right, L::kTrainBottom);
    car->name = slot == 0 ? "engine" : "car";
    car->id = pick.path;
    bool engine = slot == 0;
    car->onTouch([this, engine](const TouchEvent& e) { return onCarTouch(e, engine); });
    right = right - pick.w + L::kCarOverlap;
  }
}

// The engine of a waiting train sends it off; any other touch on the train
// toots.
bool TrainGame::onCarTouch(const TouchEvent& e, bool engine) {
  if (e.phase != TouchPhase::Ended) return true;
  if (engine && ready_) {
    depart();
  } else {
    frame_->scope().play(toot_);
  }
  return true;
}

void TrainGame::depart() {
  // Cleared first, so that a second touch on the moving engine cannot start another departure
  // tween.
  ready_ = false;
  frame_->scope().play(departure_, kDepartureChannel);
  // From -240 to 2600 is 2840 units in 10 seconds, against 240 units in 2 seconds on arrival.
  trainTween_ = frame_->scope().tween(train_, TweenTo{.x = kGoneX}, kDepartMs, [this] {
    trainTween_ = {};
    arrive();
  });
}

// Either the timer or a tween would lead on to the next step, so both are cancelled to break the
// round.
void TrainGame::stop() {
  frame_->scope().cancel(arrivalTimer_);
  frame_->scope().cancel(trainTween_);
}

void TrainGame::clean() {
  frame_->scope().disposeSound(arrival_);
  frame_->scope().disposeSound(departure_);
  frame_->scope().disposeSound(toot_);
}

}  // namespace

std::unique_ptr<LetterGame> makeTrainGame() { return std::make_unique<TrainGame>(); }

}  // namespace cb::scenes::letters
