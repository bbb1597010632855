#pragma once
// One row per number scene: background, glyph scale, dot colour, sounds,
// prompts and the next digit.
#include "layout/layout_types.h"

namespace cb::scenes::numbers {

using layout::Rgb;

// When the idle prompt first starts.
enum class IdleStart { AtBuild, AtIntroduction, AtIntroPrompt };

struct NumberRow {
  char digit;
  const char* background;
  double glyphScale;
  Rgb dotColor;
  bool stopAllFirst;
  const char* ambient;  // nullptr: none
  double ambientVolume;
  double idlePeriodMs;
  char next;
  // nullptr: one of the idle set at random.
  const char* introPrompt;
  const char* idleSet[3];  // unused entries are nullptr
  IdleStart idleStart;
};

// Digit 2 shows its picture scaled by the button scales over this fill.
inline constexpr Rgb kDigitTwoFill{237, 246, 246};
// Played on a free channel at half volume.
inline constexpr const char* kQuietPrompt = "9-volcano";
inline constexpr double kQuietPromptVolume = 0.5;

inline constexpr NumberRow kNumberRows[10] = {
    {'0', "images/numbers/0/background.jpg", 0.46, {236, 144, 0}, true, "audio/numbers/0/0-space_bk.mp3", 0.3, 12000,
     '1', "0-gotomoon", {"0-gotomoon", nullptr, nullptr}, IdleStart::AtIntroPrompt},
    {'1', "images/numbers/1/orchard.jpg", 0.5, {250, 170, 0}, false, nullptr, 0, 12000, '2', "1-wouldyoueatapple",
     {"1-spotthehorse", "1-isthebirdsinging", "1-whereisthecat"}, IdleStart::AtBuild},
    {'2', "images/numbers/2/background.png", 0.46, {117, 195, 255}, false, nullptr, 0, 12000, '3', nullptr,
     {"2-footprints", "2-handprints", "2-rotaterobot"}, IdleStart::AtIntroduction},
    {'3', "images/numbers/3/track.jpg", 0.46, {176, 106, 175}, false, nullptr, 0, 12000, '4', "3-runninglanes",
     {"3-runninglanes", "3-TapTrafficLights", "3-countstars"}, IdleStart::AtIntroduction},
    {'4', "images/numbers/4/balloon.jpg", 0.46, {250, 171, 0}, false, nullptr, 0, 12000, '5', "4-poptheballoons",
     {"4-poptheballoons", "4-howmanybirds", "4-countthetrees"}, IdleStart::AtIntroPrompt},
    {'5', "images/numbers/5/skateboard.jpg", 0.46, {180, 0, 0}, false, nullptr, 0, 12000, '6', "5-howmanyfingers",
     {"5-howmanyfingers", nullptr, nullptr}, IdleStart::AtIntroPrompt},
    {'6', "images/numbers/6/board.jpg", 0.46, {234, 131, 0}, false, nullptr, 0, 12000, '7', "6-stickers",
     {"6-stickers", nullptr, nullptr}, IdleStart::AtIntroPrompt},
    {'7', "images/numbers/7/background.jpg", 0.46, {38, 162, 100}, true, "audio/numbers/7/7-water_bk.mp3", 0.4, 15000,
     '8', "7-eatfish", {"7-countjellyfish", "7-eatfish", nullptr}, IdleStart::AtIntroPrompt},
    {'8', "images/numbers/8/background.jpg", 0.46, {25, 86, 139}, true, nullptr, 0, 15000, '9', "8-buildsnowman",
     {"8-buildsnowman", nullptr, nullptr}, IdleStart::AtIntroPrompt},
    {'9', "images/numbers/9/background.jpg", 0.46, {156, 38, 155}, false, "audio/numbers/9/tropical_forest.mp3", 0.3,
     15000, '0', "9-countbutterflies", {"9-countbutterflies", "9-countflowers", "9-volcano"},
     IdleStart::AtIntroPrompt},
};

inline constexpr const NumberRow& numberRow(char digit) { return kNumberRows[digit - '0']; }

}  // namespace cb::scenes::numbers
