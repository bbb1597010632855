/*
 * Keeps, as constant data, what sets one letter scene apart from the next, so a scene can be
 * described without code of its own. Small constexpr builders write the usual backdrop and ambient
 * columns, and rows that need something else spell the aggregate out. letterRow() finds a row by
 * its position in the table, so the alphabetical order of the rows is part of the lookup. The
 * `next` column links the rows into a ring, with z leading back to a.
 */
#pragma once
// One row per letter scene: caption, glyph placement, dot colour, the next
// letter, the background and the ambient sound.
#include "layout/layout_types.h"

namespace cb::scenes::letters {

using layout::Placed;
using layout::Rgb;

// What lies behind a letter: an optional whole-stage fill (with a second
// fill from `splitY` down), up to two pictures and letter b's sun. A letter
// whose game draws its own background has `byGame` set.
struct Backdrop {
  // Says whether `fill` counts. picture() leaves it false, so the colour in such a row has no
  // meaning.
  bool hasFill = false;
  Rgb fill{255, 255, 255};
  double splitY = 0;  // 0: one fill over the whole stage
  // Goes with a `splitY` above 0. Row t has 110: grey 240 from the top to y 110, then grey 160
  // from there to the bottom.
  Rgb lowerFill{0, 0, 0};
  // An unused slot has a null path. Row t fills both slots, while picture() fills the first.
  Placed pictures[2] = {{nullptr, 0, 0, 0, 0}, {nullptr, 0, 0, 0, 0}};
  bool sun = false;
  bool byGame = false;
};

enum class AmbientKind { None, Loop, Birds };

// `kind` decides which fields count: `path` and `volume` for Loop, `birdMaxMs` for Birds. The
// builders leave the others null or 0.
struct Ambient {
  AmbientKind kind = AmbientKind::None;
  const char* path = nullptr;  // the loop
  double volume = 0;           // its channel's volume
  int birdMaxMs = 0;           // birdsong: delays 300 to this many ms
};

// The rows are filled by position, so a new or moved field means changing each row. Swapping two
// neighbours of the same type, such as captionX and captionY, would still compile and misplace
// things silently.
struct LetterRow {
  char letter;
  const char* captionEn;
  const char* captionFr;
  double captionSize;
  double captionX, captionY;
  Rgb captionColor;
  double glyphX, glyphY, glyphScale;
  Rgb dotColor;
  char next;
  Backdrop backdrop;
  Ambient ambient;
};

inline constexpr Rgb kWhite{255, 255, 255};
inline constexpr Rgb kBlack{0, 0, 0};

// The builders cover one plain fill or one full-stage picture. Rows b, d and t need a sun, a fill
// with a picture, or a split, so they list all the Backdrop fields by hand.
constexpr Backdrop fill(Rgb c) { return {true, c, 0, {}, {}, false, false}; }
// Centre 240,160 with size 480 by 320 makes the picture cover the stage from 0,0 to 480,320.
constexpr Backdrop picture(const char* path) {
  return {false, {}, 0, {}, {Placed{path, 240, 160, 480, 320}, Placed{nullptr, 0, 0, 0, 0}}, false, false};
}
// Also sets a white fill, so `hasFill` is true here although the game draws the background.
constexpr Backdrop byGame() { return {true, kWhite, 0, {}, {}, false, true}; }

constexpr Ambient none() { return {}; }
constexpr Ambient loop(const char* path, double volume) { return {AmbientKind::Loop, path, volume, 0}; }
// The volume stays 0 because that field belongs to the loop's channel. Delays start at 300, so
// maxMs has to be at least that.
constexpr Ambient birds(int maxMs) { return {AmbientKind::Birds, nullptr, 0, maxMs}; }

inline constexpr const char* kGeneric = "audio/letters/generic.mp3";
inline constexpr const char* kSea = "audio/letters/letterY/sea14.mp3";

// Row i must hold the letter 'a' + i. The size is fixed at 26: an extra row fails to compile, but
// a missing one would leave a zeroed row at the end and shift the letters after the gap.
inline constexpr LetterRow kLetterRows[26] = {
    {'a', "for Aircraft", "un Aéronef", 48, 240, 288, {236, 144, 0}, 4, 12, 0.4, {236, 144, 0}, 'b',
     fill({230, 230, 255}), loop(kGeneric, 0.3)},
    {'b', "for Bicycle", "pour vélos", 50, 259.2, 38.4, {50, 120, 0}, 6, 12, 0.42, {44, 150, 48}, 'c',
     {false, {}, 0, {}, {Placed{"images/letters/b/background.png", 240, 160, 480, 320}, Placed{nullptr, 0, 0, 0, 0}},
      true, false},
     loop("audio/letters/letterB/b.mp3", 0.25)},
    {'c', "for Crayon", "pour Crayon", 50, 331.2, 38.4, {55, 191, 239}, 6, 12, 0.41, {55, 191, 239}, 'd',
     fill(kWhite), none()},
    {'d', "for Dolphin", "des Dauphins", 50, 192, 290, {55, 191, 239}, 6, 12, 0.41, {55, 191, 239}, 'e',
     {true, kWhite, 0, {}, {Placed{"images/letters/d/sky.png", 240, 60, 480, 120}, Placed{nullptr, 0, 0, 0, 0}},
      false, false},
     loop("audio/numbers/7/7-water_bk.mp3", 0.5)},
    {'e', "for Elastic", "pour élastique", 50, 355.2, 48, {255, 246, 0}, 6, 12, 0.41, {255, 200, 0}, 'f',
     fill(kBlack), loop(kGeneric, 0.3)},
    {'f', "for Fireworks", "des feux d'artifice", 50, 129.6, 140, {255, 200, 0}, 6, 12, 0.41, {255, 200, 0}, 'g',
     fill(kBlack), none()},
    {'g', "for Golf", "pour le golf", 50, 336, 288, {176, 220, 255}, 6, 12, 0.41, {120, 170, 240}, 'h',
     picture("images/letters/g/background.jpg"), birds(3400)},
    {'h', "for Halloween", "pour halloween", 50, 240, 290, {210, 72, 211}, 6, 12, 0.41, {124, 20, 108}, 'i',
     picture("images/letters/h/background.jpg"), loop("audio/letters/letterH/background.mp3", 0.3)},
    {'i', "for Island", "pour l'île", 50, 192, 51.2, {40, 90, 125}, 6, 12, 0.41, {45, 123, 178}, 'j',
     picture("images/letters/i/background.jpg"), loop(kSea, 0.5)},
    {'j', "for Juggling", "pour jongler", 50, 240, 44.8, {255, 70, 125}, 6, 12, 0.41, {255, 70, 125}, 'k',
     fill(kWhite), loop(kGeneric, 0.3)},
    {'k', "for Kaleidoscope", "pour Kaléidoscope", 50, 240, 288, {0, 208, 227}, 6, 12, 0.41, {1, 106, 179}, 'l',
     fill(kBlack), loop(kGeneric, 0.3)},
    {'l', "for Light", "pour la lumière", 50, 144, 288, {218, 25, 235}, 6, 12, 0.41, {218, 25, 235}, 'm',
     picture("images/letters/l/lightOff.jpg"), none()},
    {'m', "for Moustache", "pour moustache", 50, 240, 288, {3, 208, 238}, 6, 12, 0.41, {0, 128, 194}, 'n',
     fill(kWhite), loop(kGeneric, 0.3)},
    {'n', "for Night", "pour la nuit", 50, 172.8, 288, {3, 208, 238}, 6, 12, 0.41, {0, 128, 194}, 'o', byGame(),
     loop("audio/letters/letterN/night.mp3", 0.3)},
    {'o', "for Open", "pour ouverture", 50, 163.2, 288, {3, 208, 238}, 6, 12, 0.41, {0, 128, 194}, 'p', byGame(),
     none()},
    {'p', "for Penguins", "pour les manchots", 50, 264, 64, {10, 190, 208}, 6, 12, 0.41, {0, 128, 194}, 'q',
     picture("images/letters/p/background.jpg"), none()},
    {'q', "for Quarter", "pour le trimestre", 50, 182.4, 294.4, {20, 210, 228}, 4, 10, 0.41, {0, 128, 194}, 'r',
     fill({157, 157, 156}), none()},
    {'r', "for Red Shape", "pour la forme rouge", 50, 211.2, 294.4, {246, 186, 58}, 6, 12, 0.41, {246, 186, 58}, 's',
     fill({40, 40, 40}), none()},
    {'s', "for Superhero", "pour super-héros", 50, 240, 288, {217, 60, 223}, 4, 10, 0.4, {217, 60, 223}, 't',
     fill(kWhite), none()},
    {'t', "for Train", "pour le train", 50, 240, 294.4, {242, 239, 0}, 6, 12, 0.41, {242, 239, 0}, 'u',
     {true, {240, 240, 240}, 110, {160, 160, 160},
      {Placed{"images/letters/t/hut.png", 240, 70.4, 420, 132}, Placed{"images/letters/t/track.png", 240, 256, 480, 14}},
      false, false},
     birds(3000)},
    {'u', "for Utensil", "pour ustensile", 50, 240, 294.4, {170, 205, 50}, 4, 10, 0.4, {125, 195, 50}, 'v',
     fill(kWhite), loop(kGeneric, 0.3)},
    {'v', "for Vase", "pour Vase", 50, 256, 48, {240, 0, 0}, 6, 12, 0.41, {240, 0, 0}, 'w', fill(kWhite), none()},
    {'w', "for Wigwam", "pour wigwam", 50, 220.8, 288, {40, 200, 240}, 6, 12, 0.41, {11, 82, 148}, 'x',
     fill(kWhite), birds(3400)},
    {'x', "for X Ray", "pour X Ray", 50, 96, 166.4, {237, 173, 0}, 6, 12, 0.41, {237, 134, 0}, 'y',
     picture("images/letters/x/full.png"), loop(kGeneric, 0.3)},
    {'y', "for Yacht", "pour yacht", 50, 153.6, 291.2, {0, 213, 232}, 6, 12, 0.41, {45, 112, 174}, 'z',
     picture("images/letters/y/background.jpg"), loop(kSea, 0.5)},
    {'z', "for Zebra", "pour zèbre", 64, 240, 288, {255, 220, 0}, 6, 12, 0.41, {231, 147, 0}, 'a', fill(kWhite),
     none()},
};

// Works by offset: 't' - 'a' is 19, the twentieth row. There is no range check, so the caller must
// pass a small letter a to z; a capital gives a negative index. The reference stays valid for the
// whole run, as the table is static.
inline constexpr const LetterRow& letterRow(char letter) { return kLetterRows[letter - 'a']; }

}  // namespace cb::scenes::letters
