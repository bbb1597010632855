// Letter k: four pinwheels of light turn on the black background; dragging
// the finger sideways grows them and shifts their red, up and down resizes
// the shapes and shifts their green, as far as the finger goes and within
// sizes that keep them pinwheels; the blue button changes the shape.
#include <algorithm>
#include <array>

#include "layout/letter_k_layout.h"
#include "scenes/letters/letter_frame.h"

namespace cb::scenes::letters {
namespace {

constexpr Vec2 kWheelCentres[4] = {{240, 76.8}, {315, 151.8}, {240, 226.8}, {165, 151.8}};

// Red, green, blue and alpha as fractions of 255.
struct Tint {
  double r, g, b, a;
};
constexpr Tint kStartTints[4] = {{1, 0, 0, 0.8}, {0, 0, 1, 0.8}, {0, 1, 0, 0.8}, {0.8, 0.8, 0.8, 0.8}};

// Where each of a pinwheel's four pictures sits in its group, and its turn.
struct Blade {
  double x, y, rotation;
};
constexpr Blade kBlades[4] = {{0, -50, 0}, {50, 0, 90}, {0, 50, 180}, {-50, 0, -90}};

constexpr double kSpinStep = 2.5;  // degrees per frame; wheels 1 and 3 clockwise
// The finger's travel sets the change: every kStepUnits units dragged
// change a scale by kScaleStep and a colour fraction by kColourStep, however
// many move events carry them (a fast finger sends fewer).
constexpr double kStepUnits = 12;
constexpr double kScaleStep = 0.04;
constexpr double kColourStep = 0.02;
// Between these sizes the pinwheels stay pinwheels: smaller they are specks
// on the black, larger their added-up light whites the stage out.
constexpr double kGroupScaleMin = 0.5, kGroupScaleMax = 1.4;
constexpr double kShapeScaleMin = 0.5, kShapeScaleMax = 1.4;

// Each tint's red and green stay within their own ranges.
struct Range {
  double lo, hi;
};
constexpr Range kRedRanges[4] = {{0.5, 1}, {0, 0.5}, {0, 0.5}, {0.4, 0.8}};
constexpr Range kGreenRanges[4] = {{0, 0.5}, {0, 0.5}, {0.5, 1}, {0.4, 0.8}};

constexpr const char* kShapeButton = "images/generic/blueBtn.png";
constexpr double kShapeButtonX = 478, kShapeButtonY = 318;

int nextShape(int shape) { return shape % 6 + 1; }

Color toColor(const Tint& t) {
  auto c = [](double f) { return std::uint8_t(std::clamp(f, 0.0, 1.0) * 255 + 0.5); };
  return {c(t.r), c(t.g), c(t.b), c(t.a)};
}

class KaleidoscopeGame : public LetterGame {
 public:
  void build(LetterFrame& frame) override;
  void stop() override;
  void clean() override;

 private:
  void buildWheels();
  void fillWheel(int wheel);
  void spin();
  bool onBackgroundTouch(const TouchEvent& e);
  void followFinger(Vec2 p);
  void applyShapesAndTints();
  void changeShape();
  void showButtonShape();

  LetterFrame* frame_ = nullptr;
  std::array<Ref<Group>, 4> wheels_;
  std::array<std::array<Ref<Image>, 4>, 4> blades_;
  std::array<Tint, 4> tints_{kStartTints[0], kStartTints[1], kStartTints[2], kStartTints[3]};
  int shape_ = 1;
  double groupScale_ = 1, shapeScale_ = 1;
  Vec2 last_;
  FrameListenerId spin_;
  Ref<Image> buttonShape_;
};

void KaleidoscopeGame::build(LetterFrame& frame) {
  frame_ = &frame;
  shape_ = frame.engine().dice().between(1, 6);
  buildWheels();
  spin_ = frame.scope().onFrame([this] { spin(); });

  auto background = frame.background();
  if (background.valid() && background->numChildren() > 0) {
    auto fill = background->child(0);
    fill->onTouch([this](const TouchEvent& e) { return onBackgroundTouch(e); });
  }

  auto button = frame.stage().newImage(frame.foreground(), kShapeButton, 32, 32);
  button->setAnchor(Anchor::bottomRight());
  button->setPosition(kShapeButtonX, kShapeButtonY);
  button->setScale(frame.state().buttonXScale, frame.state().buttonYScale);
  button->name = "shape button";
  button->onTap([this](const TapEvent&) {
    changeShape();
    return true;
  });
  showButtonShape();
}

void KaleidoscopeGame::buildWheels() {
  for (int w = 0; w < 4; ++w) {
    wheels_[w] = frame_->stage().newGroup(frame_->gameLayer());
    wheels_[w]->name = "pinwheel";
    wheels_[w]->setPosition(kWheelCentres[w].x, kWheelCentres[w].y);
    fillWheel(w);
  }
}

// Four pictures of the current shape at their natural size, in the current tints.
void KaleidoscopeGame::fillWheel(int wheel) {
  const char* path = layout::kKaleidoscopeShapes[shape_ - 1];
  for (int b = 0; b < 4; ++b) {
    if (blades_[wheel][b]) blades_[wheel][b]->removeSelf();
    auto blade = frame_->stage().newImage(wheels_[wheel], path, layout::kKaleidoscopeShapeSize,
                                          layout::kKaleidoscopeShapeSize, kBlades[b].x, kBlades[b].y);
    blade->rotation = kBlades[b].rotation;
    blade->blendMode = BlendMode::Add;
    blade->setFillColor(toColor(tints_[b]));
    blade->name = "blade";
    blades_[wheel][b] = blade;
  }
}

void KaleidoscopeGame::spin() {
  for (int w = 0; w < 4; ++w) {
    auto& g = wheels_[w];
    if (!g) continue;
    g->rotation += w % 2 == 0 ? kSpinStep : -kSpinStep;
    if (g->rotation >= 360 || g->rotation <= -360) g->rotation = 0;
  }
}

bool KaleidoscopeGame::onBackgroundTouch(const TouchEvent& e) {
  switch (e.phase) {
    case TouchPhase::Began:
      frame_->engine().input().setFocus(e.target, e.id);
      last_ = {e.x, e.y};
      break;
    case TouchPhase::Moved:
      followFinger({e.x, e.y});
      break;
    case TouchPhase::Ended:
    case TouchPhase::Cancelled:
      frame_->engine().input().setFocus({}, e.id);
      break;
  }
  return true;
}

// The distance moved counts: sideways the group scale and the reds, up and
// down the shape scale and the greens.
void KaleidoscopeGame::followFinger(Vec2 p) {
  auto shift = [this](double Tint::*fraction, const Range (&ranges)[4], double by) {
    for (int i = 0; i < 4; ++i) tints_[i].*fraction = std::clamp(tints_[i].*fraction + by, ranges[i].lo, ranges[i].hi);
  };
  if (double steps = (p.x - last_.x) / kStepUnits; steps != 0) {
    groupScale_ = std::clamp(groupScale_ + steps * kScaleStep, kGroupScaleMin, kGroupScaleMax);
    shift(&Tint::r, kRedRanges, steps * kColourStep);
  }
  if (double steps = (p.y - last_.y) / kStepUnits; steps != 0) {
    shapeScale_ = std::clamp(shapeScale_ + steps * kScaleStep, kShapeScaleMin, kShapeScaleMax);
    shift(&Tint::g, kGreenRanges, steps * kColourStep);
  }
  applyShapesAndTints();
  last_ = p;
}

void KaleidoscopeGame::applyShapesAndTints() {
  for (int w = 0; w < 4; ++w) {
    if (!wheels_[w]) continue;
    wheels_[w]->setScale(groupScale_, groupScale_);
    for (int b = 0; b < 4; ++b) {
      auto& blade = blades_[w][b];
      if (!blade) continue;
      blade->setScale(shapeScale_, shapeScale_);
      blade->setFillColor(toColor(tints_[b]));
    }
  }
}

// The new pictures come at their natural size; the shape scale applies
// again at the next movement.
void KaleidoscopeGame::changeShape() {
  shape_ = nextShape(shape_);
  showButtonShape();
  for (int w = 0; w < 4; ++w)
    if (wheels_[w]) fillWheel(w);
}

void KaleidoscopeGame::showButtonShape() {
  if (buttonShape_) buttonShape_->removeSelf();
  auto& st = frame_->state();
  buttonShape_ = frame_->stage().newImage(frame_->foreground(), layout::kKaleidoscopeShapes[nextShape(shape_) - 1],
                                          32, 32);
  buttonShape_->setAnchor(Anchor::bottomRight());
  buttonShape_->setPosition(kShapeButtonX, kShapeButtonY);
  buttonShape_->setScale(st.buttonXScale, st.buttonYScale);
  buttonShape_->name = "next shape";
}

void KaleidoscopeGame::stop() {
  if (frame_ && spin_) frame_->scope().remove(spin_);
}

void KaleidoscopeGame::clean() {
  for (auto& w : wheels_)
    if (w) w->removeSelf();
}

}  // namespace

std::unique_ptr<LetterGame> makeKaleidoscopeGame() { return std::make_unique<KaleidoscopeGame>(); }

}  // namespace cb::scenes::letters
