/*
 * Turns the app's saved data into plain values and back, with SQL run through a `Database` the
 * caller owns. The functions keep no state of their own, so the tables must exist first:
 * `setUpSchema` makes three of them and `setUpSettings` the fourth. Readers fall back to defaults
 * when a query fails or a value does not fit; writers return nothing, and a failed statement is
 * reported by `Database` itself.
 */
#include "store/app_store.h"

#include <charconv>

#include "platform/device/console.h"

namespace cb::store {

std::unique_ptr<Database> openAppDatabase(const std::filesystem::path& documentsDir, Console& console) {
  return Database::open(documentsDir / kFileName, console);
}

void setUpSchema(Database& db) {
  // Each batch: create the table; only when that worked, insert its rows.
  const std::vector<std::vector<std::string>> batches = {
      {"CREATE TABLE window (id INTEGER PRIMARY KEY, rabbit, cow, chicken, bull, donkey, sheep, duck, horse)",
       "INSERT INTO window VALUES (NULL, 'no', 'no', 'no', 'no', 'no', 'no', 'no', 'no')"},
      {"CREATE TABLE rated (id INTEGER PRIMARY KEY, ratedAmount)", "INSERT INTO rated VALUES (NULL, '0')"},
      {"CREATE TABLE info (id INTEGER PRIMARY KEY, name, value)",
       "INSERT INTO info VALUES (1, 'name', '')", "INSERT INTO info VALUES (3, 'caps', 'both')"},
  };
  for (const auto& batch : batches) {
    // On a later run the create gives `TableExists` and the inserts are skipped. Without that, a
    // second `window` row of 'no' would be added, and `readPuzzlesDone`, which takes the last row,
    // would show no puzzle done.
    if (db.exec(batch[0]) != StatementResult::Ok) continue;
    for (std::size_t i = 1; i < batch.size(); ++i)
      if (db.exec(batch[i]) != StatementResult::Ok) break;
  }
}

SavedInfo readInfo(Database& db) {
  SavedInfo info;
  auto rows = db.query("SELECT * FROM info");
  if (!rows) return info;
  for (const auto& row : *rows) {
    auto name = row.find("name"), value = row.find("value");
    // `Database::query` gives NULL as empty text too, so both leave the field unset.
    if (name == row.end() || value == row.end() || value->second.empty()) continue;
    if (name->second == "name") info.name = value->second;
    else if (name->second == "caps") info.caps = value->second;
  }
  return info;
}

void saveNameAndCaps(Database& db, const std::string& name, const std::string& caps) {
  db.exec("UPDATE info SET value = ? WHERE id = 1", {name});
  db.exec("UPDATE info SET value = ? WHERE id = 3", {caps});
}

int readRatedCounter(Database& db) {
  auto rows = db.query("SELECT * FROM rated WHERE id = 1");
  if (!rows || rows->empty()) return 0;
  const std::string& text = (*rows)[0]["ratedAmount"];
  int value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be a number: "12" gives 12, while "12x", "-3", empty text and a value too
  // big for `int` give 0.
  if (ec != std::errc() || end != text.data() + text.size() || value < 0) {
    db.console().once("store-rated", "store: the rate counter '" + text + "' is no whole number; counting from 0");
    return 0;
  }
  return value;
}

void writeRatedCounter(Database& db, int counter) {
  db.exec("UPDATE rated SET ratedAmount = ? WHERE id = 1", {std::to_string(counter)});
}

std::array<bool, 8> readPuzzlesDone(Database& db) {
  std::array<bool, 8> done{};
  auto rows = db.query("SELECT * FROM window");
  if (!rows || rows->empty()) return done;
  const Row& last = rows->back();
  for (std::size_t i = 0; i < kAnimals.size(); ++i) {
    auto it = last.find(kAnimals[i]);
    done[i] = it != last.end() && it->second == "yes";
  }
  return done;
}

void markPuzzleDone(Database& db, std::size_t animalIndex) {
  if (animalIndex >= kAnimals.size()) return;
  // A column name cannot be bound as a parameter, so it is joined in from `kAnimals`: index 2 sets
  // `chicken`.
  db.exec(std::string("UPDATE window SET ") + kAnimals[animalIndex] + "='yes' WHERE id=1");
}

void resetPuzzles(Database& db) {
  db.exec(
      "UPDATE window SET rabbit='no', cow='no', chicken='no', bull='no', donkey='no', sheep='no', "
      "duck='no', horse='no' WHERE id=1");
}

}  // namespace cb::store

namespace cb::store {
namespace {

// `out` is written only on success, so a bad text leaves the default in place: "3" is taken, "5"
// is over the 4 steps and refused.
bool readStep(const std::string& text, int& out) {
  int value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || value < 0 || value > Settings::kVolumeSteps)
    return false;
  out = value;
  return true;
}

}  // namespace

void setUpSettings(Database& db) {
  db.exec("CREATE TABLE IF NOT EXISTS settings (name TEXT PRIMARY KEY, value)");
}

Settings readSettings(Database& db) {
  Settings s;
  auto rows = db.query("SELECT name, value FROM settings");
  // A missing table ends here as a failed query, which also sets the connection's failure flag;
  // running `setUpSettings` first avoids that.
  if (!rows) return s;
  for (const auto& row : *rows) {
    auto n = row.find("name"), v = row.find("value");
    if (n == row.end() || v == row.end()) continue;
    const std::string& name = n->second;
    const std::string& value = v->second;
    bool ok = true;
    if (name == kSettingVoices) ok = readStep(value, s.voices);
    else if (name == kSettingMusic) ok = readStep(value, s.music);
    else if (name == kSettingEffects) ok = readStep(value, s.effects);
    else if (name == kSettingChildLock) {
      ok = value == "on" || value == "off";
      if (ok) s.childLock = value == "on";
    }
    if (!ok)
      db.console().once("store-setting-" + name,
                        "store: the setting " + name + " holds '" + value + "'; using its default");
  }
  return s;
}

void writeSetting(Database& db, const char* name, const std::string& value) {
  // `name` is the primary key, so a second write replaces the row and each setting keeps just one.
  db.exec("INSERT OR REPLACE INTO settings (name, value) VALUES (?, ?)", {name, value});
}

void writeSettings(Database& db, const Settings& s) {
  writeSetting(db, kSettingVoices, std::to_string(s.voices));
  writeSetting(db, kSettingMusic, std::to_string(s.music));
  writeSetting(db, kSettingEffects, std::to_string(s.effects));
  writeSetting(db, kSettingChildLock, s.childLock ? "on" : "off");
}

// `readInfo` takes the empty value as no name; the row itself stays, so `saveNameAndCaps` can
// still update it.
void clearName(Database& db) { db.exec("UPDATE info SET value = '' WHERE id = 1"); }

}  // namespace cb::store
