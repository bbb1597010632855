/*
 * Reads the system clock in the local zone, and parses strict eight-character times.
 */
#include "platform/device/local_time.h"

#include <ctime>

namespace cb {

LocalTime systemLocalTime() {
  // localtime_r does not promise to read TZ again; tzset makes a changed TZ count.
  tzset();
  std::time_t t = std::time(nullptr);
  std::tm tm{};
  // A failed conversion yields the struct's defaults, 12:00:00.
  if (!localtime_r(&t, &tm)) return {};
  return {tm.tm_hour, tm.tm_min, tm.tm_sec};
}

std::optional<LocalTime> parseLocalTime(const std::string& text) {
  if (text.size() != 8 || text[2] != ':' || text[5] != ':') return std::nullopt;
  // Reads two digits at an offset: "23" gives 2 * 10 + 3 = 23, while "24" exceeds the hour's max
  // and gives nothing.
  auto field = [&](std::size_t at, int max) -> std::optional<int> {
    char a = text[at], b = text[at + 1];
    if (a < '0' || a > '9' || b < '0' || b > '9') return std::nullopt;
    int v = (a - '0') * 10 + (b - '0');
    if (v > max) return std::nullopt;
    return v;
  };
  auto h = field(0, 23), m = field(3, 59), s = field(6, 59);
  if (!h || !m || !s) return std::nullopt;
  return LocalTime{*h, *m, *s};
}

}  // namespace cb
