#pragma once
// Diagnostic lines for developers, and the event trace of headless runs.
#include <functional>
#include <iosfwd>
#include <set>
#include <string>
#include <vector>

namespace cb {

class Console {
 public:
  explicit Console(std::ostream* out = nullptr) : out_(out) {}
  // A diagnostic line (printed and kept for tests).
  void line(const std::string& text);
  // The same line only once per process run (keyed by `key`).
  void once(const std::string& key, const std::string& text);
  const std::vector<std::string>& lines() const { return lines_; }

  // The trace: one line per event, prefixed by the clock's milliseconds.
  void enableTrace(std::ostream* out) { traceOut_ = out; }
  bool tracing() const { return traceOut_ != nullptr || traceHook_ != nullptr; }
  void setTraceHook(std::function<void(const std::string&)> hook) { traceHook_ = std::move(hook); }
  void setClock(std::function<double()> now) { now_ = std::move(now); }
  void trace(const std::string& event);

 private:
  std::ostream* out_;
  std::ostream* traceOut_ = nullptr;
  std::function<void(const std::string&)> traceHook_;
  std::function<double()> now_;
  std::vector<std::string> lines_;
  std::set<std::string> onceKeys_;
};

}  // namespace cb
