#pragma once
// The music room: the keyboard's 14 touch areas, the instrument selectors
// on the right, the two staves of the sheet, the five song areas on the
// left and the buttons. The room's picture draws the keys, staves,
// instruments and songs under these areas; the note symbols are a sheet.
#include "layout/layout_types.h"

namespace cb::layout {

inline constexpr const char* kMusicRoomPicture = "images/musicroom/musicroom.jpg";

// Keys 1 to 8 are the white keys C5 to C6, 9 to 13 the black ones, 14 the rest.
struct MusicKey {
  const char* note;  // "" for the rest
  Area area;
  int staffRow;   // 1 to 8
  int noteFrame;  // frame of the note sheet
  double dotY;    // where the red dot flashes (at the key's centre x)
};
inline constexpr int kMusicKeys = 14;
inline constexpr int kRestKey = 14;
inline constexpr MusicKey kKeys[kMusicKeys] = {
    {"C5", {136, 224, 30, 120}, 1, 2, 262},  {"D5", {167, 224, 30, 120}, 2, 1, 262},
    {"E5", {198, 224, 30, 120}, 3, 1, 262},  {"F5", {229, 224, 30, 120}, 4, 1, 262},
    {"G5", {260, 224, 30, 120}, 5, 1, 262},  {"A5", {291, 224, 30, 120}, 6, 1, 262},
    {"B5", {322, 224, 30, 120}, 7, 1, 262},  {"C6", {353, 224, 30, 120}, 8, 1, 262},
    {"C#5", {150, 200, 24, 72}, 1, 4, 220},  {"D#5", {183, 200, 24, 72}, 2, 3, 220},
    {"F#5", {243, 200, 24, 72}, 4, 3, 220},  {"G#5", {276, 200, 24, 72}, 5, 3, 220},
    {"A#5", {307, 200, 24, 72}, 6, 3, 220},  {"", {383, 268, 30, 30}, 5, 5, 268},
};
inline constexpr int kWhiteKeys = 8;

// Instrument selectors: 70 wide, anchored top-right at (480, top).
struct Instrument {
  const char* name;  // folder of its sounds, and the selector's id
  double top, height;
};
inline constexpr Instrument kInstruments[5] = {
    {"piano", 0, 64}, {"picollo", 65, 58}, {"xylophone", 124, 30}, {"guitar", 155, 60}, {"choir", 216, 60},
};
inline constexpr double kSelectorWidth = 70, kSelectorRight = 480;
inline constexpr double kFrameRight = 476, kPianoFrameDrop = 4;

// The sheet: 40 notes, 20 on each staff, 18 apart from x 42.
inline constexpr int kSheetNotes = 40, kStaffNotes = 20;
inline constexpr double kNoteStartX = 24, kNoteStep = 18;
inline constexpr double kStaffRowY[2][8] = {
    {66, 61, 57, 53, 49, 45, 41, 37},
    {127, 122, 118, 114, 110, 105, 102, 98},
};
inline constexpr Sheet kNoteSheet{"images/musicroom/notes.png", 28, 35, 5, 1};
inline constexpr double kNoteWidth = 20, kNoteHeight = 27;
inline constexpr double kRestScale = 0.8;
// Where the playhead starts on each staff.
inline constexpr double kPlayheadX = 24, kPlayheadY[2] = {53, 114};
inline constexpr double kPlayheadW = 1, kPlayheadH = 50;

// Song areas: 36 by 36, invisible; key 14 is a rest.
inline constexpr int kSongs = 5;
struct Song {
  const char* title;
  double cx, cy;
  int length;
  int keys[35];
};
inline constexpr double kSongAreaSize = 36;
inline constexpr Song kSongList[kSongs] = {
    {"Jingle Bells", 30, 174, 28,
     {3, 3, 3, 14, 3, 3, 3, 14, 3, 5, 1, 2, 3, 14, 14, 14, 4, 4, 4, 4, 3, 3, 3, 5, 5, 4, 2, 1}},
    {"Mary Had a Little Lamb", 84, 174, 29,
     {3, 2, 1, 2, 3, 3, 3, 14, 2, 2, 2, 14, 3, 5, 5, 14, 3, 2, 1, 2, 3, 3, 3, 3, 2, 2, 3, 2, 1}},
    {"Frere Jacques", 62, 210, 35,
     {3, 4, 5, 3, 3, 4, 5, 3, 5, 6, 7, 14, 5, 6, 7, 14, 7, 8, 7, 6, 5, 3, 7, 8, 7, 6, 5, 3, 3, 1, 3, 14, 3, 1, 3}},
    {"Ode to Joy", 22, 232, 31,
     {3, 3, 4, 5, 5, 4, 3, 2, 1, 1, 2, 3, 3, 2, 2, 14, 3, 3, 4, 5, 5, 4, 3, 2, 1, 1, 2, 3, 2, 1, 1}},
    {"Au clair de la Lune", 80, 254, 29,
     {1, 1, 1, 2, 3, 14, 2, 14, 1, 3, 2, 2, 1, 14, 14, 14, 1, 1, 1, 2, 3, 14, 2, 14, 1, 3, 2, 2, 1}},
};
inline constexpr double kTitleX = 211.2, kTitleY = 16, kTitleSize = 15;

// The buttons, 30 by 30: back bottom-left, clear and play bottom-right.
inline constexpr double kButtonSize = 30;
inline constexpr Anchored kMusicBack{"images/generic/backBtn.png", kBottomLeft, 2, 318, 30, 30};
inline constexpr Anchored kMusicClear{"images/generic/close.png", kBottomRight, 478, 318, 30, 30};
inline constexpr Anchored kMusicPlay{"images/generic/play.png", kBottomRight, 444, 318, 30, 30};

}  // namespace cb::layout
