// Letter c: drawing with crayons on the white page. The crayon bar runs
// along the bottom; its clear button wipes every mark, keeping the colour.
// A line begins with a soft scribble; a crayon taken ticks.
#include "layout/stars_layout.h"
#include "scenes/common/crayons.h"
#include "scenes/letters/letter_frame.h"

namespace cb::scenes::letters {
namespace {

constexpr const char* kScribble = "audio/letters/letterC/scribble.mp3";

class CrayonGame : public LetterGame {
 public:
  void build(LetterFrame& frame) override {
    frame_ = &frame;
    scribble_ = frame.scope().loadSound(kScribble);
    tick_ = frame.scope().loadSound(layout::kCrayonTickSound);
    // The white fill is the page; the marks lie between it and the foreground.
    strokes_.build(frame, frame.gameLayer(), frame.background()->child(0), [this] { return crayons_.color(); });
    strokes_.onInk = [this](Vec2, bool began) {
      if (began) frame_->scope().play(scribble_);
    };
    crayons_.buildAlongBottom(frame, frame.foreground(), [this] { strokes_.clear(); });
    crayons_.onChoose = [this](int) { frame_->scope().play(tick_); };
  }

  void clean() override {
    if (!frame_) return;
    frame_->scope().disposeSound(scribble_);
    frame_->scope().disposeSound(tick_);
  }

 private:
  LetterFrame* frame_ = nullptr;
  CrayonBar crayons_;
  StrokeLayer strokes_;
  SoundId scribble_ = 0, tick_ = 0;
};

}  // namespace

std::unique_ptr<LetterGame> makeCrayonGame() { return std::make_unique<CrayonGame>(); }

}  // namespace cb::scenes::letters
