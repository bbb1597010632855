// Letter s: a boy and a girl dressed up as superheroes piece by piece. Each
// touch on a body, a top piece, the eyes or a mouth shows that part's next
// frame, round and round.
#include <array>

#include "layout/superhero_layout.h"
#include "scenes/letters/letter_frame.h"

namespace cb::scenes::letters {
namespace {

namespace L = layout;

struct Part {
  const char* name;
  const L::DressSheet& sheet;
  double x, y;
  bool mirrored;
};
// Back to front. The girl's top piece changes through its own touch area.
constexpr std::array<Part, 8> kParts{{
    {"boy body", L::kBoyBody, L::kBoyBodyX, L::kBoyBodyY, false},
    {"girl body", L::kGirlBody, L::kGirlBodyX, L::kGirlBodyY, false},
    {"boy top", L::kBoyTop, L::kBoyTopX, L::kBoyTopY, false},
    {"girl top", L::kGirlTop, L::kGirlTopX, L::kGirlTopY, false},
    {"boy eyes", L::kEyes, L::kBoyEyesX, L::kBoyEyesY, false},
    {"girl eyes", L::kEyes, L::kGirlEyesX, L::kGirlEyesY, true},
    {"boy mouth", L::kMouths, L::kBoyMouthX, L::kBoyMouthY, false},
    {"girl mouth", L::kMouths, L::kGirlMouthX, L::kGirlMouthY, true},
}};
constexpr std::size_t kGirlTop = 3;  // the part behind the girl's top touch area
constexpr const char* kSound = "audio/letters/letterS/superhero.mp3";
constexpr double kSoundVolume = 0.3;

class SuperheroGame : public LetterGame {
 public:
  void build(LetterFrame& frame) override;
  void clean() override;

 private:
  void buildPart(std::size_t i);
  void buildGirlTopArea();
  void handle(Ref<DisplayObject> target, std::size_t part);
  void dressUp(std::size_t part);
  void playSound();

  LetterFrame* frame_ = nullptr;
  std::array<Ref<Sprite>, kParts.size()> sprites_;
  std::array<int, kParts.size()> frames_{};
  SoundId sound_ = 0;
};

void SuperheroGame::build(LetterFrame& frame) {
  frame_ = &frame;
  sound_ = frame.scope().loadSound(kSound);
  for (std::size_t i = 0; i < kParts.size(); ++i) {
    buildPart(i);
    if (i == kGirlTop) buildGirlTopArea();
  }
}

void SuperheroGame::buildPart(std::size_t i) {
  const Part& p = kParts[i];
  auto sheet = frame_->stage().newImageSheet(p.sheet.path, p.sheet.frameWidth, p.sheet.frameHeight, p.sheet.frames);
  SpriteSequence frames{"frames", 1, p.sheet.frames, {}, 1000, 1, LoopDirection::Forward};
  auto sprite = frame_->stage().newSprite(frame_->foreground(), sheet, {frames});
  sprite->name = p.name;
  sprite->setPosition(p.x, p.y);
  if (p.mirrored) sprite->xScale = -1;
  sprite->setFrame(1);
  frames_[i] = 1;
  sprites_[i] = sprite;
  // By the sheet itself: two copies of one text literal need not share an address.
  if (&p.sheet == &L::kBoyBody)
    sprite->setTouchBox(p.sheet.frameWidth - L::kBoyTouchLeftTrim, L::kBodyTouchH, L::kBoyTouchLeftTrim / 2,
                        L::kBodyTouchDy);
  else if (&p.sheet == &L::kGirlBody)
    sprite->setTouchBox(p.sheet.frameWidth, L::kBodyTouchH, 0, L::kBodyTouchDy);
  else if (&p.sheet == &L::kBoyTop)
    sprite->setTouchBox(p.sheet.frameWidth - 6, p.sheet.frameHeight, 3);
  else if (&p.sheet == &L::kMouths)
    sprite->setTouchBox(p.sheet.frameWidth, L::kMouthTouchH);
  if (i != kGirlTop) handle(sprite, i);
}

void SuperheroGame::buildGirlTopArea() {
  auto area = frame_->newHitArea(frame_->foreground(), L::kGirlTopTouch, "girl top area");
  handle(area, kGirlTop);
}

// Acts when the touch ends; keeps every phase, and the tap, from what lies beneath.
void SuperheroGame::handle(Ref<DisplayObject> target, std::size_t part) {
  target->onTouch([this, part](const TouchEvent& e) {
    if (e.phase == TouchPhase::Ended) dressUp(part);
    return true;
  });
  target->onTap([](const TapEvent&) { return true; });
}

void SuperheroGame::dressUp(std::size_t part) {
  playSound();
  int& f = frames_[part];
  f = f >= kParts[part].sheet.framesUsed ? 1 : f + 1;
  sprites_[part]->setFrame(f);
}

// At a low volume, for this sound only.
void SuperheroGame::playSound() { frame_->scope().play(sound_, {.volume = kSoundVolume}); }

void SuperheroGame::clean() { frame_->scope().disposeSound(sound_); }

}  // namespace

std::unique_ptr<LetterGame> makeSuperheroGame() { return std::make_unique<SuperheroGame>(); }

}  // namespace cb::scenes::letters
