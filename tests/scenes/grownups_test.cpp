// The grown-ups' check, the way to it from the classroom, the corner's
// settings (volumes per kind of sound, the child lock, the resets) and
// their table in the store.
#include <gtest/gtest.h>

#include <random>
#include <set>

#include "app/grownups.h"
#include "layout/classroom_layout.h"
#include "platform/headless/headless_backend.h"
#include "scenes/scene_test_util.h"
#include "store/app_store.h"
#include "store/stars.h"

namespace cb::test {
namespace {

// Options for a run on a given documents folder. Giving the same folder to a second Harness acts
// as a restart, since the new one reads what the first one stored.
HarnessOptions in(const std::filesystem::path& dir, const std::string& scene = "classroom") {
  HarnessOptions o;
  o.firstScene = scene;
  o.documentsDir = dir;
  return o;
}

// Taps the check's digit buttons where they are drawn.
void tapDigits(Harness& h, const std::vector<int>& digits) {
  for (int d : digits) {
    // The centre is asked for before each tap and the tap goes in as a touch, so digits pass
    // through hit testing like a real finger's.
    Vec2 at = h.engine().grownupsCheck().buttonCentre(d);
    h.tap(at.x, at.y);
  }
}

// Tallies of how openings end. They add up over several openings with the same run, and the
// callbacks hold a reference to it, so it must outlive any check still open.
struct CheckRun {
  int passed = 0, closed = 0;
};

// Opens the check on the current scene's scope, counting how it ends.
CheckRun& openCheck(Harness& h, CheckRun& run) {
  // The check is tied to the current scene's scope token: when that scene goes, the check goes
  // with it and neither callback runs. It must therefore be opened after the scene it belongs to
  // has been entered.
  h.engine().grownupsCheck().open(
      h.engine().scenes().currentScope()->token(), [&run] { ++run.passed; }, [&run] { ++run.closed; });
  h.frames(1);
  return run;
}

TEST(GrownupsCheck, TheDigitsInOrderPassAndNothingElseDoes) {
  Harness h(in(freshDir("check")));
  h.advance(400);
  GrownupsCheck& check = h.engine().grownupsCheck();
  CheckRun run;
  openCheck(h, run);
  ASSERT_EQ(check.task().size(), 4u);
  // rfind with start 0 can only match at the very beginning, so this asks whether the text starts
  // with the phrase.
  EXPECT_EQ(check.taskText().rfind("Tap the numbers ", 0), 0u);
  // Wrong order: the first two swapped. Each wrong tap starts the digits again.
  std::vector<int> t = check.task();
  // The check expects t[0] first, so t[1] is wrong at once. Next, t[0] is accepted but t[2] comes
  // where t[1] is due: the second wrong answer, one short of the three that close the check.
  tapDigits(h, {t[1]});
  EXPECT_EQ(check.wrongAnswers(), 1);
  tapDigits(h, {t[0], t[2]});
  EXPECT_EQ(check.wrongAnswers(), 2);
  EXPECT_EQ(run.passed, 0);
  // The whole task is needed here: the wrong t[2] threw away the t[0] tapped before it.
  tapDigits(h, t);
  EXPECT_EQ(run.passed, 1);
  EXPECT_FALSE(check.isOpen());
  EXPECT_NE(h.trace().find("check passed"), std::string::npos);
}

TEST(GrownupsCheck, ThreeWrongAnswersCloseItAndTheCloseButtonDoesToo) {
  Harness h(in(freshDir("check-wrong")));
  h.advance(400);
  GrownupsCheck& check = h.engine().grownupsCheck();
  CheckRun run;
  openCheck(h, run);
  // One above the first digit, wrapping round: 3 gives 4, 9 gives 0. As a wrong tap starts the
  // digits again, this same digit stays wrong however often it is tapped.
  int wrong = (check.task()[0] + 1) % 10;
  while (wrong == check.task()[0]) wrong = (wrong + 1) % 10;
  tapDigits(h, {wrong, wrong});
  EXPECT_TRUE(check.isOpen());
  tapDigits(h, {wrong});
  EXPECT_FALSE(check.isOpen());
  EXPECT_EQ(run.closed, 1);
  EXPECT_EQ(run.passed, 0);

  // The same run is used again, so the close button brings the closed count from 1 to 2.
  openCheck(h, run);
  Vec2 close = check.closeButtonCentre();
  h.tap(close.x, close.y);
  EXPECT_FALSE(check.isOpen());
  EXPECT_EQ(run.closed, 2);
}

TEST(GrownupsCheck, EachOpeningAsksAFreshTask) {
  Harness h(in(freshDir("check-fresh")));
  GrownupsCheck& check = h.engine().grownupsCheck();
  std::set<std::vector<int>> tasks;
  CheckRun run;
  for (int i = 0; i < 6; ++i) {
    openCheck(h, run);
    tasks.insert(check.task());
    check.close();
  }
  // The tasks are random and two may happen to be equal; five different ones out of six openings
  // allow for one such repeat.
  EXPECT_GE(tasks.size(), 5u);
}

// A child's random tapping, on the digits or anywhere on the check, never
// passes it: a thousand sequences, each until the check closes itself.
TEST(GrownupsCheck, AThousandRandomTapSequencesNeverPass) {
  Harness h(in(freshDir("check-random")));
  h.advance(400);
  GrownupsCheck& check = h.engine().grownupsCheck();
  // A fixed seed makes the generator give the same numbers on each run, so a failure can be looked
  // into again.
  std::mt19937 dice(2027);
  CheckRun run;
  int taps = 0;
  for (int sequence = 0; sequence < 1000; ++sequence) {
    openCheck(h, run);
    // Three wrong answers or a hit on the close button end a sequence early; 60 taps is the limit
    // for one that does neither.
    for (int i = 0; i < 60 && check.isOpen(); ++i, ++taps) {
      // About one tap in four lands anywhere on the 480 by 320 stage, the rest on a random digit
      // button.
      if (dice() % 4 == 0) {
        h.tap(std::uniform_real_distribution<double>(0, 480)(dice), std::uniform_real_distribution<double>(0, 320)(dice));
      } else {
        Vec2 at = check.buttonCentre(static_cast<int>(dice() % 10));
        h.tap(at.x, at.y);
      }
    }
    if (check.isOpen()) check.close();
  }
  EXPECT_EQ(run.passed, 0);
  // Guards against an empty success: if the check closed at once or failed to open, nothing would
  // pass either, but the tap count would stay low. A thousand sequences must average more than
  // three taps each.
  EXPECT_GT(taps, 3000);
}

TEST(GrownupsCheck, NothingUnderItTakesATouchAndItGoesWithItsScene) {
  Harness h(in(freshDir("check-veil")));
  h.advance(400);
  CheckRun run;
  openCheck(h, run);
  // The letters hotspot lies under the veil.
  h.tap(312, 30);
  h.frames(2);
  EXPECT_EQ(h.scene(), "classroom");
  h.gotoScene("scenes.picture");
  EXPECT_FALSE(h.engine().grownupsCheck().isOpen());
  // Leaving the scene counts as neither a pass nor a close, so no callback acts on a scene that is
  // gone.
  EXPECT_EQ(run.passed + run.closed, 0);
  EXPECT_FALSE(h.find("grownups check").valid());
}

// --- The way in from the classroom ---

struct HoldCase {
  // How long the finger stays down. The cases use 1900 and 2100, 100 ms on either side of the two
  // seconds.
  double holdMs;
  bool slideOff;
  bool opens;
};
class ClassroomGrownupsButton : public ::testing::TestWithParam<HoldCase> {};

TEST_P(ClassroomGrownupsButton, OpensTheCheckOnlyAfterATwoSecondHold) {
  const HoldCase& c = GetParam();
  Harness h(in(freshDir("hold")));
  h.advance(400);
  const auto& b = layout::kGrownupsButton;
  h.touch(TouchPhase::Began, b.cx, b.cy);
  // The finger moves off the button but stays on the screen, so time alone must not open the
  // check.
  if (c.slideOff) h.touch(TouchPhase::Moved, b.cx + 60, b.cy + 40);
  h.advance(c.holdMs);
  // Asked while the finger is still down: the check opens when the two seconds are up, not on
  // release.
  EXPECT_EQ(h.engine().grownupsCheck().isOpen(), c.opens);
  // A held disc swells as the hold goes on; slid off, it does not.
  auto disc = h.find("grownups");
  if (c.holdMs < 2000) {
    // One comparison covers both ways: after 1900 ms a steady hold must be past 1.3, and a hold
    // that slid off must not be.
    EXPECT_EQ(disc->xScale > 1.3, !c.slideOff);
  }
  h.touch(TouchPhase::Ended, b.cx, b.cy);
  h.advance(200);
  EXPECT_DOUBLE_EQ(disc->xScale, 1);
  EXPECT_EQ(h.scene(), "classroom");
}

INSTANTIATE_TEST_SUITE_P(Holds, ClassroomGrownupsButton,
                         ::testing::Values(HoldCase{1900, false, false}, HoldCase{2100, false, true},
                                           HoldCase{2100, true, false}, HoldCase{1900, true, false}));

TEST(GrownupsCorner, ReachedThroughTheCheckAndNeverWithoutIt) {
  Harness h(in(freshDir("corner-way")));
  // Entering the corner with no pass granted leads back to the classroom within two frames.
  h.gotoScene("scenes.grownups");
  h.frames(2);
  EXPECT_EQ(h.scene(), "classroom");
  h.advance(400);
  const auto& b = layout::kGrownupsButton;
  h.touch(TouchPhase::Began, b.cx, b.cy);
  h.advance(2100);
  // The holding finger is lifted before the digits are tapped, so that each digit is a touch of
  // its own.
  h.touch(TouchPhase::Ended, b.cx, b.cy);
  tapDigits(h, h.engine().grownupsCheck().task());
  EXPECT_TRUE(h.waitForScene("scenes.grownups"));
  EXPECT_TRUE(h.find("childLock").valid());
}

// --- No page outside the app without the check ---

TEST(LinksOut, NoBuildOpensAPageWithoutAPassedCheck) {
  // A desktop build has no store page: ten entries and more show no prompt.
  {
    auto dir = freshDir("links-desktop");
    Harness h(in(dir));
    // With the entry made when the harness starts, this makes thirteen, well past the tenth, which
    // brings up the prompt in a store build.
    for (int i = 0; i < 12; ++i) {
      h.gotoScene("scenes.picture");
      h.gotoScene("classroom");
      EXPECT_FALSE(h.engine().alerts().isOpen());
    }
    EXPECT_EQ(h.trace().find("alert"), std::string::npos);
    // Without a store page the entries are not even counted, so the rate counter is never written.
    EXPECT_EQ(h.trace().find(" store UPDATE rated"), std::string::npos);
    EXPECT_TRUE(h.backend().openedUrls().empty());
  }
  // A store build: the prompt's "OK" opens the page only after the check;
  // a closed check opens nothing.
  for (bool pass : {false, true}) {
    auto dir = freshDir("links-store");
    {
      Console console;
      auto db = store::openAppDatabase(dir, console);
      store::setUpSchema(*db);
      // Nine entries are stored, so the harness's own first entry is the tenth and the alert is
      // open as soon as it is built.
      store::writeRatedCounter(*db, 9);
    }
    HarnessOptions o = in(dir);
    o.store.itunesAppId = "123456789";
    Harness h(o);
    ASSERT_TRUE(h.engine().alerts().isOpen());
    h.engine().alerts().answer(1);
    h.frames(2);
    EXPECT_TRUE(h.backend().openedUrls().empty());
    // answer() passes the check without tapping digits; close() ends it as the close button would.
    if (pass) h.engine().grownupsCheck().answer();
    else h.engine().grownupsCheck().close();
    h.frames(1);
    EXPECT_EQ(h.backend().openedUrls().size(), pass ? 1u : 0u);
    auto url = h.trace().find(" url ");
    if (pass) {
      ASSERT_NE(url, std::string::npos);
      // The trace grows in order, so a smaller position means the check was passed before the page
      // was opened.
      EXPECT_LT(h.trace().find("check passed"), url);
    } else {
      EXPECT_EQ(url, std::string::npos);
    }
  }
}

TEST(LinksOut, APlaceholderStoreIdCountsAsNoStorePage) {
  HarnessOptions o = in(freshDir("links-placeholder"));
  o.store.itunesAppId = "000000000";
  Harness h(o);
  EXPECT_FALSE(h.state().hasStorePage());
  o.store.itunesAppId = "";
  o.store.isNabi = true;
  // The Nabi flag is set with no nabiURL given here, and the flag alone does not make a store
  // page.
  EXPECT_FALSE(AppState::defaults(o.store).hasStorePage());
}

// --- Volumes per kind of sound ---

struct VolumeCase {
  // The name changeSetting takes; the level it moves is the one of the kind below.
  const char* setting;
  VolumeKind kind;
  const char* scene;
  const char* path;  // a sound of that kind the scene plays at entry or on a tap
};

class VolumeSteps : public ::testing::TestWithParam<VolumeCase> {};

// The last volume the trace shows for the channel playing `path`.
double tracedVolumeOf(Harness& h, const std::string& path) {
  // Looks through all channels and keeps the last one playing the path, then reads the mixer's
  // present volume. A sound that is not playing gives -1, which no level can equal, so silence at
  // step 0 is told apart from a sound that has ended.
  int channel = 0;
  for (int c = 1; c <= kChannels; ++c)
    if (h.mixer().playingPath(c) == path) channel = c;
  if (!channel) return -1;
  return h.mixer().volume(channel);
}

TEST_P(VolumeSteps, EachStepChangesTheChannelsOfItsKindAtOnce) {
  const VolumeCase& c = GetParam();
  Harness h(in(freshDir("volumes"), c.scene));
  // A minute's length keeps the sound going through all the steps. It is set before the scene is
  // entered again below, so that the play under test starts with it.
  h.mixer().setLength(c.path, 60000);
  EXPECT_EQ(classifySound(c.path, "EN-"), c.kind);
  ASSERT_TRUE(changeSetting(h.app().context(), c.setting, "4"));
  h.gotoScene(c.scene);
  h.advance(1500);
  ASSERT_GT(tracedVolumeOf(h, c.path), 0) << c.path << " is not playing";
  // Goes down to silence and then straight to full: the sound must keep playing at 0 and come back
  // to 1, which it could not if each step scaled the volume before it. Step 3 gives 0.75, step 1
  // gives 0.25.
  for (int step : {3, 2, 1, 0, 4}) {
    ASSERT_TRUE(changeSetting(h.app().context(), c.setting, std::to_string(step)));
    EXPECT_DOUBLE_EQ(tracedVolumeOf(h, c.path), step / 4.0) << c.setting << " " << step;
  }
  // The other kinds are left as they were.
  ASSERT_TRUE(changeSetting(h.app().context(), c.setting, "1"));
  for (VolumeKind k : {VolumeKind::Voice, VolumeKind::Music, VolumeKind::Effect})
    if (k != c.kind) {
      // Level 1 is step 4, the default, which the other kinds must keep while this one stands at
      // 0.25.
      EXPECT_DOUBLE_EQ(h.engine().soundLevels().level(k), 1);
    }
  // The trace shows each step.
  EXPECT_NE(h.trace().find("volume "), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, VolumeSteps,
    ::testing::Values(VolumeCase{"music", VolumeKind::Music, "classroom", "audio/school_bk.mp3"},
                      VolumeCase{"voices", VolumeKind::Voice, "scenes.letters.a", "audio/letters/EN-a.mp3"},
                      VolumeCase{"effects", VolumeKind::Effect, "splash", "audio/splash/chimes.mp3"}));

TEST(VolumeSteps, ASoundStartedLaterTakesItsKindsLevelAndScenesKeepTheirOwnVolumes) {
  Harness h(in(freshDir("volumes-later"), "scenes.picture"));
  ASSERT_TRUE(changeSetting(h.app().context(), "music", "1"));
  h.gotoScene("classroom");
  // The backend's channel carries the scene's volume times the level: 1 x 1/4 = 0.25. The engine's
  // mixer, asked below, gives back the scene's part alone.
  EXPECT_DOUBLE_EQ(h.mixer().volume(1), 0.25);
  // The scene sees the volume it set itself.
  EXPECT_DOUBLE_EQ(h.engine().mixer().volume(1), 1);
}

// --- Settings in the store ---

TEST(GrownupsSettings, SurviveARestartAndALockStartsAgain) {
  auto dir = freshDir("settings-restart");
  {
    Harness h(in(dir));
    // The first entry spells out std::pair so that the list's type can be deduced; the others
    // convert to it.
    for (auto [name, value] : {std::pair{"voices", "1"}, {"music", "0"}, {"effects", "3"}, {"childLock", "on"}})
      ASSERT_TRUE(changeSetting(h.app().context(), name, value));
    EXPECT_NE(h.trace().find("lock on"), std::string::npos);
    // Steps end at 4 and "volume" names no setting, so both are refused. The restart below still
    // finds voices at 1, so the refused value was not stored either.
    EXPECT_FALSE(changeSetting(h.app().context(), "voices", "5"));
    EXPECT_FALSE(changeSetting(h.app().context(), "volume", "1"));
  }
  Harness h(in(dir));
  const auto& s = h.state().settings;
  EXPECT_EQ(s.voices, 1);
  EXPECT_EQ(s.music, 0);
  EXPECT_EQ(s.effects, 3);
  EXPECT_TRUE(s.childLock);
  EXPECT_TRUE(h.engine().device().childLocked());
  EXPECT_DOUBLE_EQ(h.engine().soundLevels().level(VolumeKind::Voice), 0.25);
  EXPECT_DOUBLE_EQ(h.mixer().volume(1), 0);  // the school music, off
}

TEST(GrownupsSettings, ADamagedRowFallsBackToItsDefaultWithOneLine) {
  auto dir = freshDir("settings-damaged");
  {
    Console console;
    auto db = store::openAppDatabase(dir, console);
    store::setUpSchema(*db);
    store::setUpSettings(*db);
    store::writeSetting(*db, "voices", "loud");
    // A good row between two damaged ones: it must be read as it stands, since each row falls back
    // on its own.
    store::writeSetting(*db, "music", "2");
    store::writeSetting(*db, "childLock", "maybe");
  }
  Harness h(in(dir));
  EXPECT_EQ(h.state().settings.voices, 4);
  EXPECT_EQ(h.state().settings.music, 2);
  EXPECT_FALSE(h.state().settings.childLock);
  int lines = 0;
  for (const auto& l : h.console().lines()) lines += l.find("the setting voices") != std::string::npos;
  EXPECT_EQ(lines, 1);
}

// A file of today's app (three tables) opens with the defaults; today's
// statements on a file the new app wrote find everything they wrote.
TEST(GrownupsSettings, TodaysFilesOpenAndTodaysAppLosesNothingOnTheNewFile) {
  auto dir = freshDir("settings-compat");
  {
    Console console;
    auto db = store::openAppDatabase(dir, console);
    store::setUpSchema(*db);
    store::saveNameAndCaps(*db, "anna", "true");
    store::markPuzzleDone(*db, 2);
    store::writeRatedCounter(*db, 4);
  }
  {
    Harness h(in(dir, "splash"));
    h.frames(2);
    EXPECT_EQ(h.state().settings.voices, 4);
    EXPECT_EQ(h.state().childsName, "anna");
    ASSERT_TRUE(changeSetting(h.app().context(), "effects", "2"));
  }
  // What today's app runs: its set-up and its reads.
  Console console;
  auto db = store::openAppDatabase(dir, console);
  // Runs on a file that already has its tables and must leave their rows in place.
  store::setUpSchema(*db);
  EXPECT_EQ(store::readInfo(*db).name.value_or(""), "anna");
  EXPECT_EQ(store::readInfo(*db).caps.value_or(""), "true");
  EXPECT_TRUE(store::readPuzzlesDone(*db)[2]);
  EXPECT_EQ(store::readRatedCounter(*db), 4);
  EXPECT_EQ(store::readSettings(*db).effects, 2);
  // Covers the statements run on this handle, including those whose results would look the same
  // after a failure.
  EXPECT_FALSE(db->hadFailure());
}

// --- The corner itself ---

class CornerTest : public ::testing::Test {
 protected:
  // dir is declared before h and so is ready when h is built from it. The harness is therefore
  // already running when the rows below are written, which is why the body sets the child's name
  // in the state by hand.
  CornerTest() : dir(freshDir("corner")), h(in(dir)) {
    {
      Console console;
      auto db = store::openAppDatabase(dir, console);
      store::setUpSchema(*db);
      store::saveNameAndCaps(*db, "christopher", "both");
      for (std::size_t i = 0; i < 3; ++i) store::markPuzzleDone(*db, i);
      store::addStar(*db, 'a', store::StarCase::Upper);
      store::addStar(*db, '3', store::StarCase::Digit);
    }
    h.state().childsName = "christopher";
    // Without a pass the corner sends its visitor back to the classroom, so it has to be granted
    // before the scene is entered.
    h.engine().grownupsCheck().grantPass();
    h.gotoScene("scenes.grownups");
    h.advance(400);
  }
  void tapNamed(const std::string& name) {
    auto o = h.find(name);
    // A failed ASSERT leaves only this helper; the test that called it goes on without the tap.
    ASSERT_TRUE(o.valid()) << name;
    Vec2 at = centreOf(o);
    h.tap(at.x, at.y);
  }
  std::filesystem::path dir;
  Harness h;
};

TEST_F(CornerTest, AVolumeStepIsAppliedAndKept) {
  // The buttons are named by setting and step: step 2 of 4 gives the level 0.5.
  tapNamed("voices 2");
  EXPECT_EQ(h.state().settings.voices, 2);
  EXPECT_DOUBLE_EQ(h.engine().soundLevels().level(VolumeKind::Voice), 0.5);
  tapNamed("effects 0");
  EXPECT_DOUBLE_EQ(h.engine().soundLevels().level(VolumeKind::Effect), 0);
  Console console;
  // A handle of its own reads the file, so the step must have been stored and not only kept in the
  // state.
  auto db = store::openAppDatabase(dir, console);
  EXPECT_EQ(store::readSettings(*db).voices, 2);
  EXPECT_EQ(store::readSettings(*db).effects, 0);
}

TEST_F(CornerTest, ShowsWhichGlyphsEarnedAStarAndClearsThemOnlyWhenAsked) {
  EXPECT_EQ(h.find("star A")->id, "starred");
  EXPECT_EQ(h.find("star a")->id, "");
  EXPECT_EQ(h.find("star 3")->id, "starred");
  tapNamed("clearStars");
  // The first button keeps the stars, the second clears them. The answer takes effect by the next
  // frame, hence the frame run before looking.
  h.engine().alerts().answer(1);
  h.frames(1);
  EXPECT_EQ(h.find("star A")->id, "starred");
  tapNamed("clearStars");
  h.engine().alerts().answer(2);
  h.frames(1);
  EXPECT_EQ(h.find("star A")->id, "");
  Console console;
  auto db = store::openAppDatabase(dir, console);
  EXPECT_EQ(store::readStars(*db).size(), 0u);
}

TEST_F(CornerTest, TheChildLockStartsAndEndsHere) {
  tapNamed("childLock");
  EXPECT_TRUE(h.engine().device().childLocked());
  tapNamed("childLock");
  EXPECT_FALSE(h.engine().device().childLocked());
  EXPECT_NE(h.trace().find("lock off"), std::string::npos);
}

TEST_F(CornerTest, ResetsAskFirstAndCancelKeepsEverything) {
  tapNamed("resetPuzzles");
  ASSERT_TRUE(h.engine().alerts().isOpen());
  h.engine().alerts().answer(1);  // Cancel
  h.frames(1);
  tapNamed("clearName");
  // Dismissing the alert must count as a refusal, just as Cancel does.
  h.engine().alerts().answer(0);  // dismissed
  h.frames(1);
  {
    Console console;
    auto db = store::openAppDatabase(dir, console);
    EXPECT_TRUE(store::readPuzzlesDone(*db)[0]);
    EXPECT_EQ(store::readInfo(*db).name.value_or(""), "christopher");
  }
  tapNamed("resetPuzzles");
  h.engine().alerts().answer(2);
  h.frames(1);
  tapNamed("clearName");
  h.engine().alerts().answer(2);
  h.frames(1);
  Console console;
  auto db = store::openAppDatabase(dir, console);
  for (bool done : store::readPuzzlesDone(*db)) EXPECT_FALSE(done);
  // A cleared name reads as absent, not as an empty text, and the copy in the running state is
  // emptied as well.
  EXPECT_FALSE(store::readInfo(*db).name.has_value());
  EXPECT_EQ(h.state().childsName, "");
}

}  // namespace
}  // namespace cb::test
