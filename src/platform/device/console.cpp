/*
 * Prints and keeps diagnostic lines, and separately sends trace events, stamped with milliseconds,
 * to a stream, a hook or both.
 */
#include "platform/device/console.h"

#include <cmath>
#include <iostream>

namespace cb {

void Console::line(const std::string& text) {
  lines_.push_back(text);
  std::ostream& o = out_ ? *out_ : std::cerr;
  o << text << '\n';
  o.flush();
}

void Console::once(const std::string& key, const std::string& text) {
  // insert reports true only for a new key, so repeats print nothing.
  if (onceKeys_.insert(key).second) line(text);
}

void Console::trace(const std::string& event) {
  if (!tracing()) return;
  long ms = now_ ? std::lround(now_()) : 0;
  std::string text = std::to_string(ms) + " " + event;
  if (traceOut_) {
    *traceOut_ << text << '\n';
    traceOut_->flush();
  }
  if (traceHook_) traceHook_(text);
}

}  // namespace cb
