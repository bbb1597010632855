// Which game each letter scene carries. Each game lives in games/, one file
// per letter; when a game is built its case below is switched on.
#include "scenes/letters/letter_frame.h"

namespace cb::scenes::letters {

// The factories are declared here rather than in a header, so a name or signature that differs
// from its definition in games/ shows up when linking, not when compiling.
std::unique_ptr<LetterGame> makeAircraftGame();
std::unique_ptr<LetterGame> makeBicycleGame();
std::unique_ptr<LetterGame> makeCrayonGame();
std::unique_ptr<LetterGame> makeDolphinGame();
std::unique_ptr<LetterGame> makeElasticGame();
std::unique_ptr<LetterGame> makeFireworksGame();
std::unique_ptr<LetterGame> makeGolfGame();
std::unique_ptr<LetterGame> makeHalloweenGame();
std::unique_ptr<LetterGame> makeIslandGame();
std::unique_ptr<LetterGame> makeJugglingGame();
std::unique_ptr<LetterGame> makeKaleidoscopeGame();
std::unique_ptr<LetterGame> makeLightGame();
std::unique_ptr<LetterGame> makeMoustacheGame();
std::unique_ptr<LetterGame> makeNightGame();
std::unique_ptr<LetterGame> makeOpenGame();
std::unique_ptr<LetterGame> makePenguinsGame();
std::unique_ptr<LetterGame> makeQuarterGame();
std::unique_ptr<LetterGame> makeRedShapeGame();
std::unique_ptr<LetterGame> makeSuperheroGame();
std::unique_ptr<LetterGame> makeTrainGame();
std::unique_ptr<LetterGame> makeUtensilGame();
std::unique_ptr<LetterGame> makeVaseGame();
std::unique_ptr<LetterGame> makeWigwamGame();
std::unique_ptr<LetterGame> makeXRayGame();
std::unique_ptr<LetterGame> makeYachtGame();
std::unique_ptr<LetterGame> makeZebraGame();

// Makes a fresh game at each call and hands it to the caller, so no play state passes from one
// visit of a scene to the next. LetterFrame calls this in its constructor, before it has a scope
// or any layers; a game must leave work that needs them to buildBackground() and build().
std::unique_ptr<LetterGame> makeLetterGame(char letter) {
  switch (letter) {
    case 'a': return makeAircraftGame();

    case 'b': return makeBicycleGame();

    case 'c': return makeCrayonGame();

    case 'd': return makeDolphinGame();

    case 'e': return makeElasticGame();

    case 'f': return makeFireworksGame();

    case 'g': return makeGolfGame();

    case 'h': return makeHalloweenGame();

    case 'i': return makeIslandGame();

    case 'j': return makeJugglingGame();

    case 'k': return makeKaleidoscopeGame();

    case 'l': return makeLightGame();

    case 'm': return makeMoustacheGame();

    case 'n': return makeNightGame();

    case 'o': return makeOpenGame();

    case 'p': return makePenguinsGame();

    case 'q': return makeQuarterGame();

    case 'r': return makeRedShapeGame();

    case 's': return makeSuperheroGame();

    case 't': return makeTrainGame();

    case 'u': return makeUtensilGame();

    case 'v': return makeVaseGame();

    case 'w': return makeWigwamGame();

    case 'x': return makeXRayGame();

    case 'y': return makeYachtGame();

    case 'z': return makeZebraGame();

    // Reached by anything but a small letter, 'A' included. LetterFrame takes null as a scene
    // without a game and skips the calls to it, but it also looks up a table row for the same
    // letter, so this branch does not make other characters usable there.
    default:
      return nullptr;
  }
}

}  // namespace cb::scenes::letters
