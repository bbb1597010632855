#pragma once
// Number 6: the sticker board with its six squares, the stickers around it,
// the pins and the paper clips.
#include "layout/layout_types.h"

namespace cb::layout {

inline constexpr Sheet kStickerSheet{"images/numbers/6/stickers.png", 40, 40, 5, 5};
inline constexpr double kStickerSize = 30;
inline constexpr int kStickerCount = 21;
struct BoardPoint {
  double x, y;
};
// Where each sticker waits at the start, sticker 1 first.
inline constexpr BoardPoint kStickerHomes[kStickerCount] = {
    {40, 180},  {80, 180},  {40, 220},  {80, 220},  {40, 260},  {80, 260},  {80, 300},
    {112, 300}, {150, 300}, {190, 300}, {230, 300}, {270, 300}, {310, 300}, {350, 300},
    {388, 300}, {426, 300}, {462, 300}, {462, 260}, {462, 220}, {462, 180}, {462, 140},
};

// Square k of the board takes k stickers; a drop counts within this of its
// centre on both axes.
inline constexpr BoardPoint kZoneCentres[6] = {{158, 114}, {258, 114}, {358, 114}, {158, 216}, {258, 216}, {358, 216}};
inline constexpr double kZoneReach = 40;
// The six squares together.
inline constexpr Area kBoardArea{258, 165, 280, 182};

struct BoardPiece {
  double x, y;
  int frame;
};
inline constexpr Sheet kPinSheet{"images/numbers/6/pins.png", 19, 30, 6, 1};
inline constexpr double kPinW = 16, kPinH = 26;
// Each pin takes taps over this area around its centre, larger than its picture.
inline constexpr double kPinTouchW = 28, kPinTouchH = 32;
inline constexpr BoardPiece kPins[6] = {{125, 75, 1}, {185, 76, 2}, {285, 78, 3},
                                         {330, 75, 4}, {180, 172, 5}, {355, 172, 6}};

inline constexpr Sheet kClipSheet{"images/numbers/6/clips.png", 30, 70, 6, 1};
inline constexpr double kClipW = 20, kClipH = 52;
inline constexpr BoardPiece kClips[6] = {{155, 76, 4}, {230, 76, 5}, {355, 76, 6},
                                          {424, 100, 1}, {424, 160, 2}, {424, 220, 3}};

}  // namespace cb::layout
