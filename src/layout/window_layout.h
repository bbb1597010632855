#pragma once
// The farm window: the eight animals in the order of the store's columns,
// each with the white ellipse that covers it on the farm picture, and its
// five-piece jigsaw (where each piece starts and where it belongs). The
// farm picture draws each animal inside its ellipse; the pieces are cut
// from one drawing along these targets, so that they fit.
#include "layout/layout_types.h"

namespace cb::layout {

inline constexpr const char* kFarmPicture = "images/window/background.jpg";

struct FarmAnimal {
  const char* name;     // file names and the store's column
  const char* caption;  // shown when the puzzle is done
  double ellipseX, ellipseY, radius, xScale, rotation;
  Rgb puzzleColour;
  double pieceWidth;
  double targets[5][2];  // centre of each piece on the board
};

inline constexpr FarmAnimal kFarmAnimals[8] = {
    {"rabbit", "Rabbit", 20, 176, 24, 0.7, 0, {255, 221, 255}, 109,
     {{396, 95}, {338, 129}, {382, 145}, {397, 204}, {310, 205}}},
    {"cow", "Cow", 62, 220, 62, 0.52, 60, {207, 255, 178}, 101,
     {{407, 113}, {298, 199}, {302, 146}, {348, 155}, {347, 201}}},
    {"chicken", "Chicken", 134, 280, 24, 1, 0, {217, 217, 217}, 101,
     {{300, 110}, {316, 185}, {323, 229}, {346, 185}, {408, 157}}},
    {"bull", "Bull", 202, 184, 52, 0.52, 72, {233, 205, 168}, 101,
     {{297, 171}, {346, 138}, {405, 143}, {401, 181}, {357, 175}}},
    {"donkey", "Donkey", 248, 220, 48, 0.52, 56, {218, 230, 229}, 101,
     {{419, 105}, {417, 163}, {325, 211}, {283, 193}, {360, 212}}},
    {"sheep", "Sheep", 320, 200, 26, 0.8, 90, {233, 233, 194}, 117,
     {{345, 151}, {403, 136}, {346, 205}, {285, 152}, {380, 101}}},
    {"duck", "Duck", 312, 270, 20, 0.9, 0, {237, 222, 151}, 109,
     {{399, 104}, {357, 163}, {298, 148}, {342, 211}, {302, 189}}},
    {"horse", "Horse", 396, 240, 60, 1, 0, {241, 223, 176}, 101,
     {{312, 115}, {339, 166}, {344, 216}, {411, 186}, {389, 208}}},
};

inline constexpr double kPieceHeight = 104;
inline constexpr double kPieceStarts[5][2] = {{90, 240}, {80, 70}, {160, 150}, {200, 70}, {200, 250}};
// The board: 74 % of the stage's width, half its height; its pictures are 200 square.
inline constexpr double kBoardX = 355.2, kBoardY = 160, kBoardSize = 200;
inline constexpr double kSnapTolerance = 15;

}  // namespace cb::layout
