// Which game each number scene carries. A game file adds its case here.
#include "scenes/numbers/number_frame.h"

namespace cb::scenes::numbers {

std::unique_ptr<NumberGame> makeNumberGame(char digit) {
  switch (digit) {
    default:
      return nullptr;
  }
}

}  // namespace cb::scenes::numbers
