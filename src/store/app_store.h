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
