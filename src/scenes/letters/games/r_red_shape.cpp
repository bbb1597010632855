// Letter r: twelve red shapes; a touch makes one speak its name and spin,
// the next touch rings it and stops it where it stands.
#include <array>
#include <string>

#include "layout/red_shape_layout.h"
#include "scenes/letters/letter_frame.h"

namespace cb::scenes::letters {
namespace {

constexpr const auto& kSheet = layout::kShapeSheet;

struct ShapePlace {
  double x, y, rotation;
};
// Shape i is frame i of the sheet.
constexpr std::array<ShapePlace, 12> kShapes{{
    {155, 70, 0},
    {280, 226, 0},  // clear above the caption, as are 9 and 10
    {260, 70, -70},
    {380, 70, 120},
    {40, 160, -180},
    {140, 160, 100},
    {280, 150, 10},
    {430, 130, -40},
    {70, 216, 70},
    {190, 214, -40},
    {360, 210, 160},
    {430, 260, 50},
}};
constexpr double kResting = 0.6, kSpinning = 1;
constexpr double kTurnMs = 1200;

struct Shape {
  Ref<Image> image;
  bool spinning = false;
  bool nameNext = true;  // its name first, then its ring, and so on
  TweenId spin;
  SoundId name = 0, ring = 0;
};

class RedShapeGame : public LetterGame {
 public:
  void build(LetterFrame& frame) override;
  void stop() override;
  void clean() override;

 private:
  void touched(std::size_t i);
  void speak(std::size_t i);
  void turn(std::size_t i);

  LetterFrame* frame_ = nullptr;
  std::array<Shape, 12> shapes_;
};

void RedShapeGame::build(LetterFrame& frame) {
  frame_ = &frame;
  auto sheet = frame.stage().newImageSheet(kSheet.path, kSheet.frameWidth, kSheet.frameHeight, kSheet.frames());
  for (std::size_t i = 0; i < kShapes.size(); ++i) {
    auto image = frame.stage().newImageFromSheet(frame.foreground(), sheet, int(i) + 1, kSheet.frameWidth,
                                                 kSheet.frameHeight);
    image->name = "shape " + std::to_string(i + 1);
    image->setPosition(kShapes[i].x, kShapes[i].y);
    image->rotation = kShapes[i].rotation;
    image->alpha = kResting;
    const auto& box = layout::kShapeBoxes[i];
    image->setTouchBox(box.w, box.h, box.dx, box.dy);
    image->onTouch([this, i](const TouchEvent& e) {
      if (e.phase == TouchPhase::Ended) touched(i);
      return true;
    });
    // A shape over the caption keeps the tap to itself.
    image->onTap([](const TapEvent&) { return true; });
    shapes_[i].image = image;
  }
}

void RedShapeGame::touched(std::size_t i) {
  speak(i);
  Shape& s = shapes_[i];
  if (!s.spinning) {
    s.spinning = true;
    s.image->alpha = kSpinning;
    turn(i);
  } else {
    s.spinning = false;
    frame_->scope().cancel(s.spin);
    s.image->alpha = kResting;
  }
}

// "shape_{i}" on the first, third, fifth touch; "hit{i}" on the others.
void RedShapeGame::speak(std::size_t i) {
  Shape& s = shapes_[i];
  std::string n = std::to_string(i + 1);
  SoundId& sound = s.nameNext ? s.name : s.ring;
  if (!sound)
    sound = frame_->scope().loadSound(s.nameNext ? "audio/letters/letterR/shape_" + n + ".mp3"
                                                 : "audio/letters/letterR/hit" + n + ".mp3");
  s.nameNext = !s.nameNext;
  frame_->scope().play(sound);
}

// One full turn clockwise, again and again; the angle is kept below 360 between turns.
void RedShapeGame::turn(std::size_t i) {
  Shape& s = shapes_[i];
  if (s.image->rotation >= 360) s.image->rotation -= 360;
  s.spin = frame_->scope().tween(s.image, TweenTo{.rotation = s.image->rotation + 360}, kTurnMs, [this, i] { turn(i); });
}

void RedShapeGame::stop() {
  for (auto& s : shapes_) frame_->scope().cancel(s.spin);
}

void RedShapeGame::clean() {
  for (auto& s : shapes_) {
    frame_->scope().disposeSound(s.name);
    frame_->scope().disposeSound(s.ring);
  }
}

}  // namespace

std::unique_ptr<LetterGame> makeRedShapeGame() { return std::make_unique<RedShapeGame>(); }

}  // namespace cb::scenes::letters
