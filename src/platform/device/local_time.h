#pragma once
// The local time of day every backend reports: the system clock read in the
// local time zone (TZ honoured), or a fixed time given on the command line.
#include <optional>
#include <string>

#include "platform/device/device.h"

namespace cb {

// Now, on the system clock, in the local time zone.
LocalTime systemLocalTime();

// "HH:MM:SS" (hour 0 to 23, minute and second 0 to 59, two digits each), or
// nothing when the text is anything else.
std::optional<LocalTime> parseLocalTime(const std::string& text);

// What a device answers: the fixed time when one is set, else the system's.
class LocalTimeSource {
 public:
  LocalTime now() const { return fixed_ ? *fixed_ : systemLocalTime(); }
  void fix(LocalTime t) { fixed_ = t; }
  void fix(std::optional<LocalTime> t) { fixed_ = t; }
  bool isFixed() const { return fixed_.has_value(); }

 private:
  std::optional<LocalTime> fixed_;
};

}  // namespace cb
