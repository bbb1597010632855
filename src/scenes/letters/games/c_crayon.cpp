// Letter c: drawing with crayons on the white page. The crayon bar runs
// along the bottom; its clear button wipes every mark, keeping the colour.
#include "scenes/common/crayons.h"
#include "scenes/letters/letter_frame.h"

namespace cb::scenes::letters {
namespace {

class CrayonGame : public LetterGame {
 public:
  void build(LetterFrame& frame) override {
    // The white fill is the page; the marks lie between it and the foreground.
    strokes_.build(frame, frame.gameLayer(), frame.background()->child(0), [this] { return crayons_.color(); });
    crayons_.buildAlongBottom(frame, frame.foreground(), [this] { strokes_.clear(); });
  }

 private:
  CrayonBar crayons_;
  StrokeLayer strokes_;
};

}  // namespace

std::unique_ptr<LetterGame> makeCrayonGame() { return std::make_unique<CrayonGame>(); }

}  // namespace cb::scenes::letters
