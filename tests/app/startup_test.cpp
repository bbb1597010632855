// Start-up and the splash scene on the headless backend.
#include <gtest/gtest.h>

#include <algorithm>
#include <sqlite3.h>

#include "app/app_state.h"
#include "harness/harness.h"
#include "store/app_store.h"

namespace cb::test {
namespace {

// The expected scales depend on proportions, not size: 960x640 and 480x320 are both 3:2 and give 1
// and 1, while 1024x768 and 2048x1536 are both 4:3 and give 0.875 for y. Wider screens such as
// 800x480 shrink x instead. The 1e-5 margin covers expectations rounded to six places.
TEST(ButtonScales, FollowTheScreenProportions) {
  struct Case {
    int w, h;
    double x, y;
  } cases[] = {
      {960, 640, 1, 1}, {480, 320, 1, 1},          {1024, 768, 1, 0.875},
      {2048, 1536, 1, 0.875}, {800, 480, 0.888889, 1}, {1136, 640, 0.816667, 1},
  };
  for (const auto& c : cases) {
    ButtonScales b = computeButtonScales(c.w, c.h);
    EXPECT_NEAR(b.x, c.x, 1e-5) << c.w << "x" << c.h;
    EXPECT_NEAR(b.y, c.y, 1e-5) << c.w << "x" << c.h;
  }
}

TEST(StartUp, DefaultsLanguageLineAndSplashPicture) {
  HarnessOptions o;
  o.language = "fr";
  o.screenWidth = 1024;
  o.screenHeight = 768;
  Harness h(o);
  const AppState& s = h.state();
  EXPECT_EQ(s.childsName, "");
  EXPECT_EQ(s.childCaps, "both");
  EXPECT_EQ(s.soundSuffix, "EN-");  // a French device still hears English
  EXPECT_EQ(s.chosenNumLetter, "a");
  EXPECT_EQ(s.chosenNumText, "Aircraft");
  EXPECT_EQ(s.fromScene, "scenes.numbers.1");
  EXPECT_DOUBLE_EQ(s.buttonYScale, 0.875);
  EXPECT_TRUE(s.appleGoogleMarket);
  EXPECT_FALSE(s.otherMarket);
  EXPECT_EQ(s.nookAppId, "0987654321");
  EXPECT_EQ(s.supportedStores, (std::vector<std::string>{"google", "amazon", "nook"}));
  ASSERT_FALSE(h.console().lines().empty());
  // rfind with position 0 can match only at the very start, so 0 means the line begins with this
  // text and anything after it is left open.
  EXPECT_EQ(h.console().lines()[0].rfind("*** Language Suffix being used is: fr", 0), 0u);
  EXPECT_EQ(h.scene(), "splash");
  // The start-up picture lies under the scene for 200 ms, then goes.
  EXPECT_TRUE(h.find("start-up splash").valid());
  h.advance(200);
  EXPECT_FALSE(h.find("start-up splash").valid());
}

TEST(Splash, FirstRunSetsUpTheStoreAndPlaysChimesAndMusic) {
  Harness h;
  EXPECT_TRUE(std::filesystem::exists(h.documents() / "appInfo.db3"));
  std::vector<std::string> played;
  // Log order is kept and the whole list compared, so an extra, missing or swapped play fails the
  // test.
  for (const auto& r : h.mixer().log())
    if (r.op == "play") played.push_back(r.path + ":" + std::to_string(r.loops));
  EXPECT_EQ(played, (std::vector<std::string>{"audio/splash/chimes.mp3:0", "audio/school_bk.mp3:-1"}));
  EXPECT_NE(h.trace().find("store CREATE TABLE info"), std::string::npos);
}

TEST(Splash, TwoQuickTapsLeadToOneSwitch500msAfterTheFirst) {
  Harness h;
  h.advance(300);
  double tapped = h.now();
  h.tap(225.6, 192);
  h.advance(100);
  h.tap(225.6, 192);
  ASSERT_TRUE(h.waitForScene("classroom", 1000));
  // The accepted span runs from 499 ms to 501 ms plus two frames, since the switch is noticed on
  // frame steps. A delay restarted by the second tap would end near 600 ms.
  EXPECT_NEAR(h.now() - tapped, 500 + kFrameMs, kFrameMs + 1);
  EXPECT_EQ(h.engine().scenes().switches(), 2);  // splash, then classroom once
  // Waits well past the moment when a switch of the second tap's own would have come.
  h.advance(1000);
  EXPECT_EQ(h.engine().scenes().switches(), 2);
  // Nothing of the splash stays: its play button is gone with it.
  EXPECT_FALSE(h.find("play").valid());
}

// The play button breathes so a child sees it is the thing to tap; once
// tapped it stands still at its own size.
TEST(Splash, ThePlayButtonBreathesUntilItIsTapped) {
  Harness h;
  auto play = h.find("play");
  ASSERT_TRUE(play.valid());
  // The extremes start at 10 and 0 so that the first frame's scale replaces both.
  double base = play->yScale, smallest = 10, largest = 0;
  for (int i = 0; i < 60; ++i) {
    h.frames(1);
    smallest = std::min(smallest, play->yScale);
    largest = std::max(largest, play->yScale);
  }
  // The smallest scale equals the resting one, so the button only swells, up to 12 % more, and
  // never shrinks below its own size.
  EXPECT_NEAR(smallest, base, 0.01);
  EXPECT_NEAR(largest, base * 1.12, 0.01);
  h.tap(225.6, 192);
  EXPECT_DOUBLE_EQ(play->yScale, base);
  // A pulse still running would move the scale again within these frames.
  h.frames(5);
  EXPECT_DOUBLE_EQ(play->yScale, base);
}

TEST(Splash, ATouchThatEndsElsewhereKeepsTheButtonPressedAndStays) {
  Harness h;
  h.touch(TouchPhase::Began, 225.6, 192);
  auto play = h.find("play");
  ASSERT_TRUE(play.valid());
  EXPECT_DOUBLE_EQ(play->alpha, 0.8);
  h.touch(TouchPhase::Moved, 400, 50);
  h.touch(TouchPhase::Ended, 400, 50);
  // Twice the 500 ms a completed tap needs to switch scenes.
  h.advance(1000);
  EXPECT_EQ(h.scene(), "splash");
  EXPECT_DOUBLE_EQ(play->alpha, 0.8);
}

TEST(Splash, ASavedNameAndCapitalisationAreLoaded) {
  auto docs = freshDir("splash");
  {
    // The inner block ends this first run before the database is edited; the run has to leave rows
    // 1 and 3 behind, because an UPDATE adds none.
    Harness first({.documentsDir = docs});
  }
  sqlite3* db = nullptr;
  sqlite3_open((docs / "appInfo.db3").c_str(), &db);
  sqlite3_exec(db, "UPDATE info SET value = 'anna' WHERE id = 1; UPDATE info SET value = 'true' WHERE id = 3",
               nullptr, nullptr, nullptr);
  sqlite3_close(db);
  // The same folder is passed again, so this start reads the edited rows: id 1 becomes the name,
  // id 3 the capitalisation.
  Harness second({.documentsDir = docs});
  EXPECT_EQ(second.state().childsName, "anna");
  EXPECT_EQ(second.state().childCaps, "true");
  std::filesystem::remove_all(docs);
}

}  // namespace
}  // namespace cb::test
