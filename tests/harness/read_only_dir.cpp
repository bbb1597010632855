/*
 * Forks a child that makes the folder read-only, checks that with a probe file, and only then runs
 * the body. A pipe carries the reason back when the setup fails, and the exit code tells the
 * parent whether the body passed, failed or never ran. The setup happens in the child so that its
 * mounts and namespaces end with it.
 */
#include "harness/read_only_dir.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>

namespace cb::test {

namespace fs = std::filesystem;

namespace {

constexpr int kCannot = 77;  // the child's exit code: no read-only folder could be made

bool writeFile(const char* path, const std::string& text) {
  std::ofstream out(path);
  out << text;
  // The text may still sit in the stream's buffer, so a refusal by the kernel shows only after the
  // flush.
  return bool(out.flush());
}

// A mount namespace of our own; without the right to make one directly, a
// user namespace in which we are root gives it.
bool privateMounts(std::string& why) {
  if (unshare(CLONE_NEWNS) == 0) return true;
  // Read before unshare: inside a new user namespace the ids show as unmapped until the maps are
  // written.
  uid_t uid = geteuid();
  gid_t gid = getegid();
  if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) {
    why = std::string("no mount namespace (") + std::strerror(errno) + ")";
    return false;
  }
  // Without privileges the kernel refuses a gid_map until setgroups is denied. The result is not
  // checked here, as a refusal shows up in the gid_map write below.
  writeFile("/proc/self/setgroups", "deny");
  if (!writeFile("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") ||
      !writeFile("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1")) {
    why = "no user namespace mapping";
    return false;
  }
  return true;
}

bool makeReadOnly(const fs::path& dir, std::string& why) {
  if (geteuid() != 0) {
    if (chmod(dir.c_str(), 0555) == 0) return true;
    why = std::string("chmod failed (") + std::strerror(errno) + ")";
    return false;
  }
  if (!privateMounts(why)) return false;
  // The order matters: private propagation keeps the mounts from spreading to the parent's
  // namespace, the bind turns the folder into a mount point, and the remount sets the read-only
  // flag, which a first bind ignores. The chain stops at the first failure, so errno belongs to
  // it.
  if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
      mount(dir.c_str(), dir.c_str(), nullptr, MS_BIND, nullptr) != 0 ||
      mount(nullptr, dir.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0) {
    why = std::string("no read-only bind mount (") + std::strerror(errno) + ")";
    return false;
  }
  return true;
}

// Whether a file can still be made in `dir`.
bool writable(const fs::path& dir) {
  fs::path probe = dir / ".write-probe";
  int fd = open(probe.c_str(), O_CREAT | O_WRONLY, 0644);
  if (fd < 0) return false;
  close(fd);
  unlink(probe.c_str());
  return true;
}

}  // namespace

std::string runWithReadOnlyDir(const fs::path& dir, const std::function<void()>& body) {
  int channel[2];
  if (pipe(channel) != 0) return "no pipe";
  // Output still buffered at the fork would be printed by both processes.
  std::fflush(stdout);
  pid_t child = fork();
  if (child < 0) return "no fork";
  if (child == 0) {
    close(channel[0]);
    std::string why;
    if (makeReadOnly(dir, why) && writable(dir)) why = "the read-only folder still takes files";
    if (!why.empty()) {
      (void)!write(channel[1], why.data(), why.size());
      // _exit skips the exit handlers and static destructors copied from the parent, and also the
      // stdio flush, hence the explicit one after the body.
      _exit(kCannot);
    }
    body();
    std::fflush(stdout);
    _exit(::testing::Test::HasFailure() ? 1 : 0);
  }
  // While the parent holds a write end, the read loop below would never see the end of the pipe.
  close(channel[1]);
  std::string why;
  char buf[256];
  for (ssize_t n; (n = read(channel[0], buf, sizeof buf)) > 0;) why.append(buf, std::size_t(n));
  close(channel[0]);
  int status = 0;
  waitpid(child, &status, 0);
  // The chmod changed the real folder, not a private view, so the parent restores the write bits
  // before the caller cleans up.
  if (geteuid() != 0) chmod(dir.c_str(), 0755);
  if (WIFEXITED(status) && WEXITSTATUS(status) == kCannot) return why.empty() ? "no read-only folder" : why;
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
      << "the run with a read-only folder failed (its failures are above), status " << status;
  return "";
}

}  // namespace cb::test
