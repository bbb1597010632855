#pragma once
// Letter scenes: the background pictures their frame shows. Letters not
// listed have a plain fill (or the game draws its own background).
#include "layout/layout_types.h"

namespace cb::layout {

struct LetterPicture {
  char letter;
  Placed picture;
};

// Full-stage pictures are 480 by 320 at the centre. Letter n stacks its
// four pictures night, sunrise, day, sunset; letter o lays a zip picture
// (closed or open) over its game.
inline constexpr LetterPicture kLetterBackgrounds[] = {
    {'b', {"images/letters/b/background.png", 240, 160, 480, 320}},
    {'d', {"images/letters/d/sky.png", 240, 60, 480, 120}},
    {'g', {"images/letters/g/background.jpg", 240, 160, 480, 320}},
    {'h', {"images/letters/h/background.jpg", 240, 160, 480, 320}},
    {'i', {"images/letters/i/background.jpg", 240, 160, 480, 320}},
    {'l', {"images/letters/l/lightOff.jpg", 240, 160, 480, 320}},
    {'n', {"images/letters/n/night.jpg", 240, 160, 480, 320}},
    {'n', {"images/letters/n/sunrise.jpg", 240, 160, 480, 320}},
    {'n', {"images/letters/n/day.jpg", 240, 160, 480, 320}},
    {'n', {"images/letters/n/sunset.jpg", 240, 160, 480, 320}},
    {'o', {"images/letters/o/zipClose.png", 240, 160, 480, 320}},
    {'o', {"images/letters/o/zipOpen.png", 240, 160, 480, 320}},
    {'p', {"images/letters/p/background.jpg", 240, 160, 480, 320}},
    {'t', {"images/letters/t/hut.png", 240, 70.4, 420, 132}},
    {'t', {"images/letters/t/track.png", 240, 256, 480, 14}},
    {'x', {"images/letters/x/full.png", 240, 160, 480, 320}},
    {'y', {"images/letters/y/background.jpg", 240, 160, 480, 320}},
};

// Letter b's sun is drawn by the scene over its background; the picture keeps the sky there clear.
inline constexpr double kLetterBSunX = 336, kLetterBSunY = 44.8, kLetterBSunRadius = 20;
// Letter o's zip pull: at the top while closed, at the bottom while open.
inline constexpr double kLetterOZipX = 240, kLetterOZipClosedY = 40, kLetterOZipOpenY = 224;

}  // namespace cb::layout
