#pragma once
// The app's own tables and every statement the scenes run against them.
#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "store/database.h"

namespace cb::store {

constexpr const char* kFileName = "appInfo.db3";

// Opens "appInfo.db3" in the documents folder (nullptr when impossible).
std::unique_ptr<Database> openAppDatabase(const std::filesystem::path& documentsDir, Console& console);

// Creates and fills whichever of the three tables is missing; leaves
// existing tables and their data untouched.
void setUpSchema(Database& db);

// The child's saved name and capitalisation; unset when absent or empty.
struct SavedInfo {
  std::optional<std::string> name, caps;
};
SavedInfo readInfo(Database& db);
void saveNameAndCaps(Database& db, const std::string& name, const std::string& caps);

// The rate-prompt counter; 0 when there is no row or the value is no whole number.
int readRatedCounter(Database& db);
void writeRatedCounter(Database& db, int counter);

// Farm-window puzzles, in the order of the table's columns.
constexpr std::array<const char*, 8> kAnimals = {"rabbit", "cow",   "chicken", "bull",
                                                 "donkey", "sheep", "duck",    "horse"};
std::array<bool, 8> readPuzzlesDone(Database& db);
// `animalIndex` picks a column from the fixed list; never text from input.
void markPuzzleDone(Database& db, std::size_t animalIndex);
void resetPuzzles(Database& db);

}  // namespace cb::store

namespace cb::store {

// The grown-ups' settings, in a table of their own beside the three above:
// one row per setting, by name. Created when missing; a file without it
// reads as the defaults, and an app that knows only the three tables
// never touches it.
struct Settings {
  // Volume steps, 0 (off) to kVolumeSteps (full).
  static constexpr int kVolumeSteps = 4;
  int voices = kVolumeSteps, music = kVolumeSteps, effects = kVolumeSteps;
  bool childLock = false;
};
constexpr const char* kSettingVoices = "voices";
constexpr const char* kSettingMusic = "music";
constexpr const char* kSettingEffects = "effects";
constexpr const char* kSettingChildLock = "childLock";

void setUpSettings(Database& db);
// A damaged row (no such value) keeps its default, with one console line.
Settings readSettings(Database& db);
// `name` is one of the kSetting names above; the value is bound.
void writeSetting(Database& db, const char* name, const std::string& value);
void writeSettings(Database& db, const Settings& s);

// Clears the child's name (its capitalisation stays).
void clearName(Database& db);

}  // namespace cb::store
