// Which game each number scene carries. Each game lives in games/, one file
// per digit; when a game is built its case below is switched on.
#include "scenes/numbers/number_frame.h"

namespace cb::scenes::numbers {

std::unique_ptr<NumberGame> makeRocketGame();
std::unique_ptr<NumberGame> makeAppleGame();
std::unique_ptr<NumberGame> makeRobotGame();
std::unique_ptr<NumberGame> makeRaceGame();
std::unique_ptr<NumberGame> makeBalloonsGame();
std::unique_ptr<NumberGame> makeFingersGame();
std::unique_ptr<NumberGame> makeStickersGame();
std::unique_ptr<NumberGame> makeFishGame();
std::unique_ptr<NumberGame> makeSnowmanGame();
std::unique_ptr<NumberGame> makeButterfliesGame();

std::unique_ptr<NumberGame> makeNumberGame(char digit) {
  switch (digit) {
    case '0': return makeRocketGame();

    case '1': return makeAppleGame();

    case '2': return makeRobotGame();

    case '3': return makeRaceGame();

    case '4': return makeBalloonsGame();

    case '5': return makeFingersGame();

    case '6': return makeStickersGame();

    case '7': return makeFishGame();

    case '8': return makeSnowmanGame();

    case '9': return makeButterfliesGame();

    default:
      return nullptr;
  }
}

}  // namespace cb::scenes::numbers
