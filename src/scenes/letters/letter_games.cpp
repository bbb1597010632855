// Which game each letter scene carries. A game file adds its case here.
#include "scenes/letters/letter_frame.h"

namespace cb::scenes::letters {

std::unique_ptr<LetterGame> makeLetterGame(char letter) {
  switch (letter) {
    default:
      return nullptr;
  }
}

}  // namespace cb::scenes::letters
