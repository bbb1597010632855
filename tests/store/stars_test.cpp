// Stars: one per glyph and case, in their own table, beside files of every age.
#include "store/stars.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <sstream>

#include "harness/harness.h"
#include "platform/device/console.h"
#include "store/app_store.h"

namespace cb::test {
namespace {

namespace fs = std::filesystem;
using store::StarCase;

void run(const fs::path& file, const std::string& sql) {
  sqlite3* db = nullptr;
  sqlite3_open(file.c_str(), &db);
  sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
  sqlite3_close(db);
}

class StarsTest : public ::testing::Test {
 protected:
  fs::path dir = freshDir("stars");
  fs::path file = dir / "appInfo.db3";
  std::ostringstream out;
  Console console{&out};
  void TearDown() override { fs::remove_all(dir); }
  std::unique_ptr<Database> open() { return store::openAppDatabase(dir, console); }
};

TEST_F(StarsTest, StarsAreKeptOncePerGlyphAndCaseBesideTheOlderTables) {
  {
    auto db = open();
    store::setUpSchema(*db);
    store::saveNameAndCaps(*db, "mia", "true");
    // A file of an older build: no stars table yet, and nothing said about it.
    EXPECT_EQ(store::readStars(*db).size(), 0u);
    EXPECT_TRUE(store::addStar(*db, 'a', StarCase::Upper));
    EXPECT_TRUE(store::addStar(*db, 'a', StarCase::Upper));
    EXPECT_TRUE(store::addStar(*db, 'q', StarCase::Lower));
    EXPECT_TRUE(store::addStar(*db, '7', StarCase::Digit));
    // No such glyph, or a case that does not go with it.
    EXPECT_FALSE(store::addStar(*db, '7', StarCase::Upper));
    EXPECT_FALSE(store::addStar(*db, 'b', StarCase::Digit));
    EXPECT_FALSE(store::addStar(*db, 'A', StarCase::Upper));
  }
  // The next run, as the older build would run it: its set-up and reads work on the new file.
  auto db = open();
  store::setUpSchema(*db);
  EXPECT_EQ(store::readInfo(*db).name.value_or("-"), "mia");
  store::Stars stars = store::readStars(*db);
  EXPECT_EQ(stars.size(), 3u);
  EXPECT_TRUE(stars.has('a', StarCase::Upper));
  EXPECT_FALSE(stars.has('a', StarCase::Lower));
  EXPECT_TRUE(stars.hasAny('a'));
  EXPECT_TRUE(stars.hasAny('q'));
  EXPECT_TRUE(stars.has('7', StarCase::Digit));
  EXPECT_FALSE(stars.hasAny('b'));
  store::clearStars(*db);
  EXPECT_EQ(store::readStars(*db).size(), 0u);
  EXPECT_EQ(out.str(), "");
}

TEST_F(StarsTest, OddRowsAreLeftOutAndADamagedFileKeepsItsBytes) {
  {
    auto db = open();
    store::addStar(*db, 'b', StarCase::Lower);
  }
  run(file, "INSERT INTO stars VALUES ('bb', 'lower'); INSERT INTO stars VALUES ('c', 'sideways');"
            "INSERT INTO stars VALUES ('4', 'upper');");
  {
    auto db = open();
    store::Stars stars = store::readStars(*db);
    EXPECT_EQ(stars.size(), 1u);
    EXPECT_TRUE(stars.has('b', StarCase::Lower));
    EXPECT_EQ(console.lines().size(), 1u);  // one line for all the odd rows
  }
  fs::remove(file);
  const std::string junk = "not a database";
  std::ofstream(file) << junk;
  {
    auto db = open();
    ASSERT_TRUE(db);
    EXPECT_EQ(store::readStars(*db).size(), 0u);
    EXPECT_FALSE(store::addStar(*db, 'a', StarCase::Upper));
  }
  std::ifstream in(file);
  std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(content, junk);
}

}  // namespace
}  // namespace cb::test
