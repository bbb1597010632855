// The database: first run, second run, partial schema, quotes, bad files.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "harness/harness.h"
#include "harness/read_only_dir.h"
#include "platform/device/console.h"
#include "store/app_store.h"

namespace cb::test {
namespace {

namespace fs = std::filesystem;

// Reads a table back with the sqlite3 C API, independent of the app's code.
std::vector<std::string> dump(const fs::path& file, const std::string& sql) {
  // A file that won't open or a query that won't compile gives an empty list, so the caller's
  // comparison with the expected rows is what reports the failure. Opening read-only also means a
  // missing file is not created.
  sqlite3* db = nullptr;
  std::vector<std::string> rows;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) == SQLITE_OK) {
      while (sqlite3_step(st) == SQLITE_ROW) {
        std::string row;
        for (int c = 0; c < sqlite3_column_count(st); ++c) {
          const unsigned char* t = sqlite3_column_text(st, c);
          // Columns are joined with a bar, so the row (1, 'caps', 'both') reads "1|caps|both".
          // NULL is spelled out to keep it apart from empty text.
          row += (c ? "|" : "") + std::string(t ? reinterpret_cast<const char*>(t) : "NULL");
        }
        rows.push_back(row);
      }
      sqlite3_finalize(st);
    }
  }
  // Runs after a failed open too: sqlite3_open_v2 usually hands back a handle even then, and
  // closing a null one does nothing.
  sqlite3_close(db);
  return rows;
}

// Alters the file over a connection of its own. Results are ignored, so a statement that fails
// shows only in the expectations that follow.
void run(const fs::path& file, const std::string& sql) {
  sqlite3* db = nullptr;
  sqlite3_open(file.c_str(), &db);
  sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
  sqlite3_close(db);
}

class StoreTest : public ::testing::Test {
 protected:
  // Members are initialised in the order they are declared, so dir must stay above file, and out
  // above console.
  fs::path dir = freshDir("store");
  fs::path file = dir / "appInfo.db3";
  std::ostringstream out;
  Console console{&out};
  void TearDown() override { fs::remove_all(dir); }
  std::unique_ptr<Database> open() { return store::openAppDatabase(dir, console); }
};

TEST_F(StoreTest, FirstRunCreatesAndFillsAllThreeTablesAndSecondRunAddsNothing) {
  // Each pass destroys its db at the end, so the second one opens a file that is already filled; a
  // repeated insert would show up as extra rows.
  for (int run = 0; run < 2; ++run) {
    auto db = open();
    ASSERT_TRUE(db);
    store::setUpSchema(*db);
  }
  EXPECT_EQ(dump(file, "SELECT * FROM window"), (std::vector<std::string>{"1|no|no|no|no|no|no|no|no"}));
  EXPECT_EQ(dump(file, "SELECT * FROM rated"), (std::vector<std::string>{"1|0"}));
  EXPECT_EQ(dump(file, "SELECT * FROM info"), (std::vector<std::string>{"1|name|", "3|caps|both"}));
  EXPECT_EQ(out.str(), "");  // existing tables are not an error worth a line
}

TEST_F(StoreTest, StoredValuesSurviveAndPartialSchemaGetsTheMissingTable) {
  {
    // The inner scope destroys this Database before run() changes the file.
    auto db = open();
    store::setUpSchema(*db);
    store::saveNameAndCaps(*db, "o'brien \"x\"", "true");
    store::markPuzzleDone(*db, 2);
    store::writeRatedCounter(*db, 7);
  }
  // Dropping rated takes the stored 7 with it, while the extra info row 2 must not disturb reading
  // the name and caps.
  run(file, "DROP TABLE rated; INSERT INTO info VALUES (2, 'other', 'x');");
  auto db = open();
  store::setUpSchema(*db);
  store::SavedInfo info = store::readInfo(*db);
  EXPECT_EQ(info.name.value_or("-"), "o'brien \"x\"");
  EXPECT_EQ(info.caps.value_or("-"), "true");
  EXPECT_EQ(store::readRatedCounter(*db), 0);  // the re-created table starts at "0"
  auto done = store::readPuzzlesDone(*db);
  EXPECT_TRUE(done[2]);
  EXPECT_FALSE(done[0]);
  store::resetPuzzles(*db);
  EXPECT_FALSE(store::readPuzzlesDone(*db)[2]);
}

TEST_F(StoreTest, OddValuesReadAsDefaults) {
  auto db = open();
  store::setUpSchema(*db);
  // Only text that is wholly a non-negative number counts: "3.5" gives 0, not 3.
  struct Case {
    const char* stored;
    int counter;
  } cases[] = {{"9", 9}, {"20", 20}, {"abc", 0}, {"", 0}, {"3.5", 0}, {"-4", 0}};
  for (const auto& c : cases) {
    db->exec("UPDATE rated SET ratedAmount = ? WHERE id = 1", {c.stored});
    EXPECT_EQ(store::readRatedCounter(*db), c.counter) << c.stored;
  }
  // An empty stored name leaves the default.
  EXPECT_FALSE(store::readInfo(*db).name.has_value());
}

TEST_F(StoreTest, ADamagedFileIsNeverOverwritten) {
  const std::string junk = "this is not a database, but a child's drawing";
  std::ofstream(file) << junk;
  {
    auto db = open();
    ASSERT_TRUE(db);
    store::setUpSchema(*db);
    EXPECT_FALSE(store::readInfo(*db).name.has_value());
    store::saveNameAndCaps(*db, "tom", "both");
  }
  std::ifstream in(file);
  std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(content, junk);
  // One line says so, however many statements failed.
  EXPECT_EQ(std::count(console.lines().begin(), console.lines().end(), console.lines().front()), 1);
  EXPECT_EQ(console.lines().size(), 1u);
}

TEST_F(StoreTest, AReadOnlyFolderGivesDefaultsAndOneLine) {
  std::string skipped = runWithReadOnlyDir(dir, [&] {
    auto db = open();
    // Both outcomes of open() are accepted here, a null pointer or a usable object; the missing
    // file and the single line are what is fixed.
    if (db) store::setUpSchema(*db);
    EXPECT_FALSE(fs::exists(file));
    EXPECT_EQ(console.lines().size(), 1u);
  });
  // GTEST_SKIP returns from the function it stands in, so it belongs here and not in the lambda.
  if (!skipped.empty()) GTEST_SKIP() << skipped;
}

TEST_F(StoreTest, AStoredNameInAReadOnlyFolderIsReadAndKept) {
  {
    auto db = open();
    store::setUpSchema(*db);
    store::saveNameAndCaps(*db, "mia", "true");
  }
  std::string skipped = runWithReadOnlyDir(dir, [&] {
    auto db = open();
    // A failed ASSERT leaves only the lambda; the test body after it still runs.
    ASSERT_TRUE(db);
    store::setUpSchema(*db);
    EXPECT_EQ(store::readInfo(*db).name.value_or("-"), "mia");
    store::saveNameAndCaps(*db, "tom", "false");
    store::writeRatedCounter(*db, 5);
    EXPECT_LE(console.lines().size(), 1u);
  });
  if (!skipped.empty()) GTEST_SKIP() << skipped;
  EXPECT_EQ(dump(file, "SELECT * FROM info"), (std::vector<std::string>{"1|name|mia", "3|caps|true"}));
}

}  // namespace
}  // namespace cb::test
