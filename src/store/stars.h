#pragma once
// The stars a child earns by tracing a glyph in the notebook: one per glyph
// and case, kept in their own table of the app's file (made when the first
// star is stored, so older files open as they are and older builds still
// open the file).
#include <cstddef>
#include <string>
#include <vector>

#include "store/database.h"

namespace cb::store {

enum class StarCase { Digit, Upper, Lower };

struct Star {
  char glyph;  // '0' to '9' (digits) or 'a' to 'z' (letters, either case)
  StarCase glyphCase;
};

// The stars stored, read once; looked up by the menus and the grown-ups' corner.
class Stars {
 public:
  Stars() = default;
  explicit Stars(std::vector<Star> stars) : stars_(std::move(stars)) {}
  bool has(char glyph, StarCase glyphCase) const;
  // A letter in either case, or a digit.
  bool hasAny(char glyph) const;
  std::size_t size() const { return stars_.size(); }
  const std::vector<Star>& all() const { return stars_; }

 private:
  std::vector<Star> stars_;
};

// A star fits a glyph and a case that go together: digits with Digit, letters with Upper or Lower.
bool isValidStar(char glyph, StarCase glyphCase);

// Every star stored; none when the table is missing or unreadable. Rows that
// name no glyph are left out with one console line.
Stars readStars(Database& db);
// Stores a star (once: a second one for the same glyph and case changes
// nothing). Returns false when it could not be stored or is no valid star.
bool addStar(Database& db, char glyph, StarCase glyphCase);
// Takes every star away (for a grown-up's reset).
void clearStars(Database& db);

// The text a case is stored as: "digit", "upper" or "lower".
const char* starCaseText(StarCase glyphCase);

}  // namespace cb::store
