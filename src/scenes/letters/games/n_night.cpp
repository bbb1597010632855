// Letter n: night and day follow the finger around the middle of the
// screen. The moon goes where the finger points and the sun stands
// opposite; the four pictures of the day blend into one another.
#include <cmath>

#include "platform/input/turn_drag.h"
#include "scenes/letters/letter_frame.h"

namespace cb::scenes::letters {
namespace {

// Back to front: night, sunrise, day, sunset.
constexpr const char* kSkies[4] = {"images/letters/n/night.jpg", "images/letters/n/sunrise.jpg",
                                   "images/letters/n/day.jpg", "images/letters/n/sunset.jpg"};
enum Sky { kNight, kSunrise, kDay, kSunset };
constexpr double kHiddenAlpha = 0.01;
constexpr Vec2 kCentre{240, 160};
constexpr const char* kMoon = "images/letters/n/moon.png";
constexpr double kMoonW = 28, kMoonH = 40;
constexpr const char* kSun = "images/letters/n/sun.png";
constexpr double kSunSize = 40;
constexpr int kMoonStart = 1, kSunStart = 182;
constexpr const char* kBirds[2] = {"audio/picture/bird2.mp3", "audio/picture/bird4.mp3"};
constexpr double kPi = 3.14159;
// The birds sing when the finger comes into the day at the bottom: any
// bearing this far either side of straight down.
constexpr double kBirdArc = 35;

class NightGame : public LetterGame {
 public:
  void buildBackground(LetterFrame& frame, Ref<Group> back) override;
  void build(LetterFrame& frame) override;
  void clean() override;

 private:
  bool onSkyTouch(const TouchEvent& e);
  void apply(double theta);
  void blendSkies(double theta);
  void placeOnOrbit(Ref<Image>& body, int point);

  LetterFrame* frame_ = nullptr;
  Ref<Image> skies_[4];
  Ref<Image> moon_, sun_;
  glyphs::PointList orbit_;
  SoundId birds_[2] = {0, 0};
  bool inBirdArc_ = false;
};

void NightGame::buildBackground(LetterFrame& frame, Ref<Group> back) {
  // Set here as well as in build, because the touch handler attached below works through it.
  frame_ = &frame;
  for (int i = 0; i < 4; ++i) {
    skies_[i] = frame.stage().newImage(back, kSkies[i], 480, 320, 240, 160);
    skies_[i]->alpha = i == kNight ? 1 : kHiddenAlpha;
  }
  skies_[kNight]->name = "night";
  skies_[kSunrise]->name = "sunrise";
  skies_[kDay]->name = "day";
  skies_[kSunset]->name = "sunset";
  skies_[kNight]->onTouch([this](const TouchEvent& e) { return onSkyTouch(e); });
}

void NightGame::build(LetterFrame& frame) {
  // The sky's bottom arc runs under the caption: touches reach it there.
  frame.captionText()->tapLetsTouchesThrough = true;
  frame_ = &frame;
  for (int i = 0; i < 2; ++i) birds_[i] = frame.scope().loadSound(kBirds[i]);
  orbit_ = tracerLetters::moonPath();
  moon_ = frame.stage().newImage(frame.gameLayer(), kMoon, kMoonW, kMoonH);
  moon_->name = "moon";
  sun_ = frame.stage().newImage(frame.gameLayer(), kSun, kSunSize, kSunSize);
  sun_->name = "sun";
  placeOnOrbit(moon_, kMoonStart);
  placeOnOrbit(sun_, kSunStart);
}

bool NightGame::onSkyTouch(const TouchEvent& e) {
  auto& input = frame_->engine().input();
  if (e.phase == TouchPhase::Began) input.setFocus(e.target, e.id);
  if (e.phase == TouchPhase::Began || e.phase == TouchPhase::Moved) {
    if (e.x != kCentre.x || e.y != kCentre.y) apply(bearingDegrees(kCentre, {e.x, e.y}));
  } else {
    input.setFocus({}, e.id);
    inBirdArc_ = false;
  }
  return true;
}

void NightGame::apply(double theta) {
  blendSkies(theta);
  int i = int(std::lround(theta));
  if (i == 0) i = 1;
  int j = i + 180;
  if (j > 360) j -= 360;
  placeOnOrbit(moon_, i);
  placeOnOrbit(sun_, j);
  // Once each time the finger comes into the arc, not on every move in it.
  bool inArc = std::abs(theta - 180) <= kBirdArc;
  if (inArc && !inBirdArc_) {
    int pick = frame_->engine().dice().between(0, 1);
    frame_->scope().play(birds_[pick]);
  }
  inBirdArc_ = inArc;
}

// Top night, right sunset, bottom day, left sunrise, blended in between.
void NightGame::blendSkies(double theta) {
  if (theta == 0) return;
  // Sine and cosine trade places over each quarter turn, so one picture fades in as its neighbour
  // fades out. At 30 degrees the sunset gets 0.5 and the night about 0.87; near 90 the sunset is
  // full and the night almost gone.
  double s = std::abs(std::sin(theta * kPi / 180)), c = std::abs(std::cos(theta * kPi / 180));
  // The branches below overwrite two of these; the other two pictures stay hidden.
  double w[4] = {kHiddenAlpha, kHiddenAlpha, kHiddenAlpha, kHiddenAlpha};
  if (theta <= 90) {
    w[kSunset] = s, w[kNight] = c;
  } else if (theta <= 180) {
    w[kSunset] = s, w[kDay] = c;
  } else if (theta <= 270) {
    w[kSunrise] = s, w[kDay] = c;
  } else {
    w[kSunrise] = s, w[kNight] = c;
  }
  for (int k = 0; k < 4; ++k)
    if (skies_[k]) skies_[k]->alpha = w[k];
}

void NightGame::placeOnOrbit(Ref<Image>& body, int point) {
  // A body not yet built, or a number outside 1 to the orbit's size, is ignored, which guards the
  // index point - 1 below.
  if (!body || point < 1 || point > int(orbit_.size())) return;
  const auto& p = orbit_[std::size_t(point - 1)];
  body->setPosition(p.x, p.y);
  body->id = std::to_string(point);
}

void NightGame::clean() {
  for (auto& b : birds_) frame_->scope().disposeSound(b);
}

}  // namespace

std::unique_ptr<LetterGame> makeNightGame() { return std::make_unique<NightGame>(); }

}  // namespace cb::scenes::letters
