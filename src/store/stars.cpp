/*
 * Stores earned stars as rows of glyph and case, and reads them back into a `Stars` list held in
 * memory. `isValidStar` guards both ways, so a pair that does not fit is neither written nor
 * loaded. A `Stars` is a copy: after `addStar` or `clearStars` it must be read again to show the
 * change.
 */
#include "store/stars.h"

#include <algorithm>

#include "platform/device/console.h"

namespace cb::store {
namespace {

constexpr const char* kCreate =
    "CREATE TABLE IF NOT EXISTS stars (glyph TEXT NOT NULL, glyphCase TEXT NOT NULL, PRIMARY KEY (glyph, glyphCase))";

// Looked up first because selecting from a missing table would count as a failed statement and set
// the connection's failure flag.
bool hasTable(Database& db) {
  auto rows = db.query("SELECT name FROM sqlite_master WHERE type = 'table' AND name = 'stars'");
  return rows && !rows->empty();
}

bool caseFromText(const std::string& text, StarCase& out) {
  for (StarCase c : {StarCase::Digit, StarCase::Upper, StarCase::Lower})
    if (text == starCaseText(c)) {
      out = c;
      return true;
    }
  return false;
}

}  // namespace

// These words are stored in the file and matched again by `caseFromText`; changing one would leave
// older rows unrecognised.
const char* starCaseText(StarCase glyphCase) {
  switch (glyphCase) {
    case StarCase::Digit: return "digit";
    case StarCase::Upper: return "upper";
    case StarCase::Lower: return "lower";
  }
  return "";
}

bool isValidStar(char glyph, StarCase glyphCase) {
  if (glyph >= '0' && glyph <= '9') return glyphCase == StarCase::Digit;
  // Letters are held in lower case with the case kept apart: 'b' with `Upper` fits, 'B' does not.
  if (glyph >= 'a' && glyph <= 'z') return glyphCase != StarCase::Digit;
  return false;
}

bool Stars::has(char glyph, StarCase glyphCase) const {
  return std::any_of(stars_.begin(), stars_.end(),
                     [&](const Star& s) { return s.glyph == glyph && s.glyphCase == glyphCase; });
}

bool Stars::hasAny(char glyph) const {
  return std::any_of(stars_.begin(), stars_.end(), [&](const Star& s) { return s.glyph == glyph; });
}

Stars readStars(Database& db) {
  if (!hasTable(db)) return {};
  auto rows = db.query("SELECT glyph, glyphCase FROM stars");
  if (!rows) return {};
  std::vector<Star> stars;
  for (auto& row : *rows) {
    const std::string& glyph = row["glyph"];
    StarCase c{};
    // The length is tested first, so `glyph[0]` is there to read; "ab", or "5" with "upper", is
    // left out.
    if (glyph.size() != 1 || !caseFromText(row["glyphCase"], c) || !isValidStar(glyph[0], c)) {
      db.console().once("store-stars", "store: a star for '" + glyph + "' (" + row["glyphCase"] +
                                           ") names no glyph; it is left out");
      continue;
    }
    stars.push_back({glyph[0], c});
  }
  return Stars(std::move(stars));
}

bool addStar(Database& db, char glyph, StarCase glyphCase) {
  // Tested before the table is created, so a refused star leaves the file unchanged.
  if (!isValidStar(glyph, glyphCase)) return false;
  if (db.exec(kCreate) != StatementResult::Ok) return false;
  return db.exec("INSERT OR IGNORE INTO stars (glyph, glyphCase) VALUES (?, ?)",
                 {std::string(1, glyph), starCaseText(glyphCase)}) == StatementResult::Ok;
}

void clearStars(Database& db) {
  if (hasTable(db)) db.exec("DELETE FROM stars");
}

}  // namespace cb::store
