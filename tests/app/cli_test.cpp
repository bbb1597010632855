// The real executable, run as a user or CI would: headless scripts with a
// trace, no display, no sound device.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "harness/harness.h"

namespace cb::test {
namespace {

struct Outcome {
  int status;
  std::string out;
};

Outcome run(const std::string& command) {
  Outcome r{-1, ""};
  FILE* p = popen((command + " 2>&1").c_str(), "r");
  if (!p) return r;
  std::array<char, 4096> buf;
  while (std::size_t n = fread(buf.data(), 1, buf.size(), p)) r.out.append(buf.data(), n);
  int s = pclose(p);
  r.status = WIFEXITED(s) ? WEXITSTATUS(s) : -1;
  return r;
}

std::string writeScript(const std::string& text) {
  auto dir = freshDir("cli");
  auto file = dir / "script.txt";
  std::ofstream(file) << text;
  return file.string();
}

// Time of the first trace line "T event...", or -1.
long timeOf(const std::string& trace, const std::string& event) {
  std::istringstream lines(trace);
  std::string line;
  while (std::getline(lines, line)) {
    auto space = line.find(' ');
    if (space == std::string::npos || space == 0) continue;
    if (line.find_first_not_of("0123456789") != space) continue;
    if (line.compare(space + 1, event.size(), event) == 0) return std::stol(line.substr(0, space));
  }
  return -1;
}

TEST(Cli, HeadlessTraceShowsSplashSoundsStoreAndTheSwitch) {
  auto docs = freshDir("cli-docs");
  auto script = writeScript("wait 1000  # the splash plays\ntap 225.6 192\nwait 1000\nquit\n");
  Outcome r = run(std::string(CB_APP_BINARY) + " --headless --trace --script " + script + " --documents " +
              docs.string());
  ASSERT_EQ(r.status, 0) << r.out;
  EXPECT_EQ(timeOf(r.out, "scene splash"), 0);
  EXPECT_GE(timeOf(r.out, "play audio/splash/chimes.mp3 channel 1 loops 0"), 0) << r.out;
  EXPECT_GE(timeOf(r.out, "play audio/school_bk.mp3 channel 2 loops -1"), 0);
  EXPECT_GE(timeOf(r.out, "store CREATE TABLE window"), 0);
  EXPECT_GE(timeOf(r.out, "store SELECT * FROM info"), 0);
  long bell = timeOf(r.out, "play audio/splash/schoolbell.mp3");
  long classroom = timeOf(r.out, "scene classroom");
  ASSERT_GE(bell, 0);
  EXPECT_EQ(classroom - bell, 500);
  // The splash's channels stop right before the switch.
  EXPECT_LT(r.out.find(" stop channel"), r.out.find(" scene classroom"));
  EXPECT_TRUE(std::filesystem::exists(docs / "appInfo.db3"));
  std::filesystem::remove_all(docs);
}

// --kiosk starts the child lock; a script opens the corner as after the
// check and ends it there, and sets a volume the trace then shows.
TEST(Cli, KioskStartsTheChildLockAndTheCornerEndsIt) {
  auto docs = freshDir("cli-kiosk");
  auto script = writeScript("scene classroom\nwait 500\nset music 2\ngrownups\nwait 400\nset childLock off\nquit\n");
  Outcome r = run(std::string(CB_APP_BINARY) + " --headless --kiosk --trace --script " + script + " --documents " +
              docs.string());
  ASSERT_EQ(r.status, 0) << r.out;
  long on = timeOf(r.out, "lock on"), off = timeOf(r.out, "lock off");
  ASSERT_GE(on, 0) << r.out;
  EXPECT_GT(off, on);
  EXPECT_GE(timeOf(r.out, "volume 1 0.5"), 0) << r.out;  // the school music at step 2
  EXPECT_GE(timeOf(r.out, "scene scenes.grownups"), 0);
  std::filesystem::remove_all(docs);
}

TEST(Cli, BadScriptsAndOptionsAreRefusedWithAReason) {
  auto script = writeScript("wait soon\n");
  Outcome r = run(std::string(CB_APP_BINARY) + " --headless --script " + script);
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.out.find("script line 1"), std::string::npos) << r.out;
  r = run(std::string(CB_APP_BINARY) + " --size big");
  EXPECT_EQ(r.status, 2);
  for (const char* time : {"25:00:00", "9:30", "noon"}) {
    r = run(std::string(CB_APP_BINARY) + " --headless --local-time " + time + " --script " + script);
    EXPECT_EQ(r.status, 2) << time;
    EXPECT_NE(r.out.find("--local-time"), std::string::npos) << r.out;
  }
}

TEST(Cli, WithoutADisplayTheMessageNamesHeadless) {
  Outcome r = run("timeout 20 env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER " + std::string(CB_APP_BINARY));
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.out.find("--headless"), std::string::npos) << r.out;
}

TEST(Cli, WithoutASoundDeviceTheAppRunsSilentAndSaysSoOnceInItsOwnWords) {
  if (run("command -v xvfb-run").status != 0) GTEST_SKIP() << "xvfb-run is not installed";
  auto docs = freshDir("cli-silent");
  auto script = writeScript("wait 700\ntap 225.6 192\nwait 700\nquit\n");
  // The window's system libraries (X11, Mesa, D-Bus) keep memory to the end
  // of the process; leaks of the app's own code are checked headless.
  // ALSA is asked for a card that no machine has, so it fails loudly on its own.
  Outcome r = run("ASAN_OPTIONS=detect_leaks=0 SDL_AUDIODRIVER=alsa ALSA_CARD=chalkboard-no-such-card xvfb-run -a " +
                  std::string(CB_APP_BINARY) +
                  " --script " + script +
              " --documents " + docs.string());
  ASSERT_EQ(r.status, 0) << r.out;
  std::size_t first = r.out.find("no sound device");
  ASSERT_NE(first, std::string::npos) << r.out;
  EXPECT_EQ(r.out.find("no sound device", first + 1), std::string::npos);
  EXPECT_EQ(r.out.find("ALSA"), std::string::npos) << r.out;
  std::filesystem::remove_all(docs);
}

}  // namespace
}  // namespace cb::test
