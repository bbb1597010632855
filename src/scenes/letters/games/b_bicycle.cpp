// Letter b: a bike ride. A finger on the landscape rings the bell and
// pedals the bike towards it: the houses and trees scroll by faster the
// further the finger is, the flowers along the bottom too, while the cars
// on the road keep driving.
#include <array>
#include <cmath>
#include <vector>

#include "layout/letter_b_layout.h"
#include "platform/display/scroll_row.h"
#include "scenes/letters/letter_frame.h"

namespace cb::scenes::letters {
namespace {

using layout::kBicycleFrames;

// Filling the row a moment after the scene is built.
constexpr double kFillDelayMs = 10;
constexpr int kItemSlots = 6, kCarSlots = 3;
constexpr double kFirstItemLeft = -120;
constexpr int kItemGapMin = 20, kItemGapMax = 40;
constexpr double kFirstCarLeft = 0;
constexpr int kCarGapMin = 40, kCarGapMax = 100;

// Per frame: the scenery shifts by -0.04 of the finger's distance from the
// bike; the cars drive right at 5 on top of that.
constexpr double kShiftPerUnit = -0.04;
constexpr double kCarSpeed = 5;
// Cars leave at these left edges and come back at the other side.
constexpr double kCarLeftOut = -240, kCarRightOut = 540;
constexpr double kCarBackRight = 480, kCarBackLeft = -240;

constexpr double kFlowerCopies[3] = {240, 720, -240};
constexpr double kFlowerWrapLeft = -240, kFlowerWrapRight = 720;

constexpr double kBikeFrameMs = 1000;
constexpr const char* kBell = "audio/letters/letterB/bell.mp3";

class BicycleGame : public LetterGame {
 public:
  void build(LetterFrame& frame) override {
    frame_ = &frame;
    bell_ = frame.scope().loadSound(kBell);
    Stage& stage = frame.stage();
    items_ = stage.newGroup(frame.gameLayer());
    items_->name = "items";
    cars_ = stage.newGroup(frame.gameLayer());
    cars_->name = "cars";
    bits_ = stage.newImageSheet(layout::kBicycleBits, frameRects(kBicycleFrames));
    buildFlowers();
    buildBike();
    frame.scope().timer(kFillDelayMs, [this] { fill(); });
    frame.background()->child(0)->onTouch([this](const TouchEvent& e) { return onRide(e); });
    scroll_ = frame.scope().onFrame([this] { step(); });
  }

  void stop() override {
    if (scroll_) frame_->scope().remove(scroll_);
  }

  void clean() override {
    if (items_) items_->removeSelf();
    if (frame_) frame_->scope().disposeSound(bell_);
  }

 private:
  void buildFlowers() {
    for (double x : kFlowerCopies) {
      auto f = frame_->stage().newImage(cars_, layout::kFlowerStrip, layout::kFlowerWidth, layout::kFlowerHeight, x,
                                        layout::kFlowerY);
      f->name = "flowers";
      flowers_.push_back(f);
    }
  }

  void buildBike() {
    const auto& b = layout::kBikeSheet;
    auto sheet = frame_->stage().newImageSheet(b.path, b.frameWidth, b.frameHeight, b.frames());
    SpriteSequence run{"run", 1, 8, {}, kBikeFrameMs, 0, LoopDirection::Forward};
    SpriteSequence reverse{"reverse", 1, 8, {8, 7, 6, 5, 4, 3, 2, 1}, kBikeFrameMs, 0, LoopDirection::Forward};
    bike_ = frame_->stage().newSprite(frame_->foreground(), sheet, {run, reverse});
    bike_->setPosition(layout::kBikeX, layout::kBikeY);
    bike_->setScale(layout::kBikeScale, layout::kBikeScale);
    bike_->name = "bike";
    bike_->setSequence("run");
    bike_->pause();
    fingerX_ = bike_->x;
  }

  // The first scenery: items from -120 on, cars from 0 on, each a random gap
  // after the one before.
  void fill() {
    double left = kFirstItemLeft;
    for (int i = 0; i < kItemSlots; ++i) {
      int frame = roll(layout::kFirstItemFrame, layout::kLastItemFrame);
      placeItem(i, frame, left);
      left += width(frame) + roll(kItemGapMin, kItemGapMax);
    }
    left = kFirstCarLeft;
    for (int i = 0; i < kCarSlots; ++i) {
      int frame = roll(layout::kFirstCarFrame, layout::kLastCarFrame);
      placeCar(i, frame, left);
      left += width(frame) + roll(kCarGapMin, kCarGapMax);
    }
  }

  // The ride: began and moved steer, ended stops.
  bool onRide(const TouchEvent& e) {
    switch (e.phase) {
      case TouchPhase::Began:
        fingerX_ = e.x;
        if (!moving_) frame_->scope().play(bell_);  // the ride starts
        moving_ = true;
        pedal(fingerX_ >= bike_->x);
        break;
      case TouchPhase::Moved:
        fingerX_ = e.x;
        if (fingerX_ >= bike_->x && !forward_) pedal(true);
        else if (fingerX_ <= bike_->x && forward_) pedal(false);
        break;
      case TouchPhase::Ended:
      case TouchPhase::Cancelled:
        moving_ = false;
        fingerX_ = bike_->x;
        bike_->pause();
        break;
    }
    return true;
  }

  void pedal(bool forward) {
    forward_ = forward;
    bike_->setSequence(forward ? "run" : "reverse");
    bike_->play();
  }

  void step() {
    double d = fingerX_ - bike_->x;
    double shift = kShiftPerUnit * d;
    if (moving_) {
      moveFlowers(shift);
      moveItems(shift);
    }
    moveCars(kCarSpeed + kShiftPerUnit * d);
  }

  // The lead copy wraps a whole round of three copies, keeping what it ran
  // over, so the row scrolls on without a jump.
  void moveFlowers(double shift) {
    double lead = flowers_[0]->x + shift;
    if (lead <= kFlowerWrapLeft) lead += kFlowerWrapRight - kFlowerWrapLeft;
    else if (lead >= kFlowerWrapRight) lead -= kFlowerWrapRight - kFlowerWrapLeft;
    flowers_[0]->x = lead;
    flowers_[1]->x = lead + layout::kFlowerWidth;
    flowers_[2]->x = lead - layout::kFlowerWidth;
  }

  void moveItems(double shift) {
    if (itemFrames_.empty()) return;
    auto refill = [this](int slot) {
      itemFrames_[std::size_t(slot)] = nextItemFrame();
      return width(itemFrames_[std::size_t(slot)]);
    };
    auto gap = [this] { return double(roll(kItemGapMin, kItemGapMax)); };
    for (int slot : row_.shift(shift, refill, gap))
      placeItem(slot, itemFrames_[std::size_t(slot)], row_.span(slot).left);
    for (int i = 0; i < row_.size(); ++i) itemsInPlay_[std::size_t(i)]->x = row_.span(i).left;
  }

  // A new item differs from the last new one.
  int nextItemFrame() {
    int frame = roll(layout::kFirstItemFrame, layout::kLastItemFrame);
    if (frame == lastItemFrame_) frame = frame == layout::kLastItemFrame ? layout::kFirstItemFrame : frame + 1;
    lastItemFrame_ = frame;
    return frame;
  }

  void moveCars(double shift) {
    for (int i = 0; i < kCarSlots; ++i) {
      auto& car = carsInPlay_[std::size_t(i)];
      if (!car) continue;
      car->x += shift;
      if (car->x <= kCarLeftOut) placeCar(i, roll(layout::kFirstCarFrame, layout::kLastCarFrame), kCarBackRight);
      else if (car->x >= kCarRightOut) placeCar(i, roll(layout::kFirstCarFrame, layout::kLastCarFrame), kCarBackLeft);
    }
  }

  void placeItem(int slot, int frame, double left) {
    auto& item = itemsInPlay_[std::size_t(slot)];
    if (item) item->removeSelf();
    item = picture(items_, frame, left, layout::kItemGroundY);
    item->name = "item";
    if (int(itemFrames_.size()) <= slot) {
      itemFrames_.resize(std::size_t(slot) + 1);
      row_.add({left, width(frame)});
    }
    itemFrames_[std::size_t(slot)] = frame;
  }

  void placeCar(int slot, int frame, double left) {
    auto& car = carsInPlay_[std::size_t(slot)];
    if (car) car->removeSelf();
    car = picture(cars_, frame, left, layout::kCarGroundY);
    car->name = "car";
  }

  Ref<Image> picture(Ref<Group> layer, int frame, double left, double ground) {
    const auto& f = kBicycleFrames[frame - 1];
    auto p = frame_->stage().newImageFromSheet(layer, bits_, frame, f.w, f.h);
    p->setAnchor(Anchor::bottomLeft());
    p->setPosition(left, ground);
    p->id = std::to_string(frame);
    return p;
  }

  static double width(int frame) { return kBicycleFrames[frame - 1].w; }
  int roll(int lo, int hi) { return frame_->engine().dice().between(lo, hi); }

  LetterFrame* frame_ = nullptr;
  Ref<Group> items_, cars_;
  SheetPtr bits_;
  std::vector<Ref<Image>> flowers_;
  Ref<Sprite> bike_;
  ScrollRow row_{0, layout::kStageWidth};
  std::vector<int> itemFrames_;
  std::array<Ref<Image>, kItemSlots> itemsInPlay_;
  std::array<Ref<Image>, kCarSlots> carsInPlay_;
  FrameListenerId scroll_;
  SoundId bell_ = 0;
  bool moving_ = false, forward_ = true;
  double fingerX_ = 0;
  int lastItemFrame_ = 0;
};

}  // namespace

std::unique_ptr<LetterGame> makeBicycleGame() { return std::make_unique<BicycleGame>(); }

}  // namespace cb::scenes::letters
