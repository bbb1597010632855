// The local time of day: system clock in the local time zone, or fixed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

#include "engine_fixture.h"
#include "platform/device/local_time.h"

namespace cb::test {
namespace {

// Checks the parsing of clock text, how the system time depends on TZ, and what a headless device
// reports. The parse test walks a table; the other two change the process-wide TZ variable, so
// each holds a TzGuard that puts it back when the test ends. Times are compared as minutes of the
// day, modulo 1440, because two reads in a row can fall on either side of a minute or of midnight.
TEST(LocalTime, ParsesOnlyTwentyFourHourClockTimes) {
  struct Case {
    const char* text;
    bool ok;
    int h, m, s;
  } cases[] = {
      {"00:00:00", true, 0, 0, 0},   {"23:59:59", true, 23, 59, 59}, {"11:05:07", true, 11, 5, 7},
      {"24:00:00", false, 0, 0, 0},  {"12:60:00", false, 0, 0, 0},   {"12:00:60", false, 0, 0, 0},
      {"1:00:00", false, 0, 0, 0},   {"12:00", false, 0, 0, 0},      {"12-00-00", false, 0, 0, 0},
      {"ab:cd:ef", false, 0, 0, 0},  {"", false, 0, 0, 0},           {"12:00:00 ", false, 0, 0, 0},
  };
  for (const auto& c : cases) {
    auto t = parseLocalTime(c.text);
    ASSERT_EQ(t.has_value(), c.ok) << c.text;
    if (!t) continue;
    EXPECT_EQ(t->hour, c.h) << c.text;
    EXPECT_EQ(t->minute, c.m) << c.text;
    EXPECT_EQ(t->second, c.s) << c.text;
  }
}

// Restores TZ when a test has changed it.
class TzGuard {
 public:
  TzGuard() {
    const char* tz = std::getenv("TZ");
    had_ = tz != nullptr;
    // Copied into a string because a later setenv may invalidate the pointer getenv returned; had_
    // keeps an unset TZ apart from an empty one.
    if (had_) old_ = tz;
  }
  ~TzGuard() {
    if (had_) setenv("TZ", old_.c_str(), 1);
    else unsetenv("TZ");
    // Makes the C library reread TZ, so its cached zone matches the restored value.
    tzset();
  }

 private:
  bool had_ = false;
  std::string old_;
};

int minutesOfDay(LocalTime t) { return t.hour * 60 + t.minute; }

TEST(LocalTime, SystemTimeFollowsTheTimeZone) {
  TzGuard guard;
  setenv("TZ", "UTC0", 1);
  LocalTime utc = systemLocalTime();
  setenv("TZ", "XYZ-5:30", 1);  // five and a half hours east of UTC
  LocalTime east = systemLocalTime();
  // The remainder can be negative, hence the second step: 20:00 UTC is 1200 and 01:30 in the east
  // is 90, so -1110 becomes 330.
  int diff = ((minutesOfDay(east) - minutesOfDay(utc)) % 1440 + 1440) % 1440;
  // The two reads may straddle a minute.
  EXPECT_TRUE(diff == 330 || diff == 331) << diff;

  std::time_t t = std::time(nullptr);
  std::tm tm{};
  gmtime_r(&t, &tm);
  setenv("TZ", "UTC0", 1);
  // The reference time was read first, so the gap is 0 or 1; across midnight 0 - 1439 + 1440 still
  // gives 1.
  int gap = (minutesOfDay(systemLocalTime()) - (tm.tm_hour * 60 + tm.tm_min) + 1440) % 1440;
  EXPECT_LE(gap, 1);
}

TEST(LocalTime, HeadlessDeviceReadsTheSystemClockUnlessFixed) {
  TzGuard guard;
  setenv("TZ", "UTC0", 1);
  {
    EngineFixture f;
    LocalTime device = f.backend().device().localTime();
    LocalTime system = systemLocalTime();
    int gap = (minutesOfDay(system) - minutesOfDay(device) + 1440) % 1440;
    EXPECT_LE(gap, 1);
    f.backend().setLocalTime(23, 59, 58);
    LocalTime fixed = f.backend().device().localTime();
    EXPECT_EQ(fixed.hour, 23);
    EXPECT_EQ(fixed.minute, 59);
    EXPECT_EQ(fixed.second, 58);
  }
  Console console(nullptr);
  HeadlessOptions o;
  o.assetDir = assetDir();
  o.localTime = LocalTime{7, 15, 0};
  HeadlessBackend backend(o, console);
  EXPECT_EQ(backend.device().localTime().hour, 7);
  EXPECT_EQ(backend.device().localTime().minute, 15);
}

}  // namespace
}  // namespace cb::test
