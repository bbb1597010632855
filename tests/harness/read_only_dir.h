#pragma once
// Runs part of a test where a folder cannot be written, even as root (CI
// runs as root, and root writes into folders without write bits): in a
// child process that sees the folder through a read-only bind mount in a
// private mount namespace. A user who is not root gets the folder's write
// bits taken away instead.
#include <filesystem>
#include <functional>
#include <string>

namespace cb::test {

// Runs `body` with `dir` read-only in a child process. Failures inside it
// are printed there and fail the calling test. Returns "" when the body
// ran, or why no read-only folder could be made (the caller skips).
std::string runWithReadOnlyDir(const std::filesystem::path& dir, const std::function<void()>& body);

}  // namespace cb::test
