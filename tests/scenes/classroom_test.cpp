// The classroom: the rate prompt's counter, the ways out, the toys that
// ignore taps while they play, the helicopter's clean end and the name tag.
#include <gtest/gtest.h>

#include "layout/classroom_layout.h"
#include "platform/device/device.h"
#include "platform/headless/headless_backend.h"
#include "scenes/scene_test_util.h"
#include "store/app_store.h"

namespace cb::test {
namespace {

namespace L = layout;

// A documents folder whose database holds the given rate counter.
std::filesystem::path documentsWithCounter(int counter) {
  auto dir = freshDir("classroom");
  Console console;
  // The database is held only inside this function, so it is let go before a harness opens the
  // same folder.
  auto db = store::openAppDatabase(dir, console);
  store::setUpSchema(*db);
  store::writeRatedCounter(*db, counter);
  return dir;
}

// Opens the database afresh on each call, so it sees what the classroom has really stored, not a
// value held in memory.
int storedCounter(const std::filesystem::path& dir) {
  Console console;
  auto db = store::openAppDatabase(dir, console);
  return store::readRatedCounter(*db);
}

// A build for a store, with its page configured (desktop builds have none).
StoreSettings storeBuild() {
  StoreSettings s;
  s.itunesAppId = "123456789";
  return s;
}

HarnessOptions classroomIn(const std::filesystem::path& dir, StoreSettings store = storeBuild()) {
  HarnessOptions o;
  o.firstScene = "classroom";
  o.documentsDir = dir;
  o.store = store;
  return o;
}

// Leaves the classroom and comes back: one more entry.
void reenter(Harness& h) {
  h.gotoScene("scenes.picture");
  h.gotoScene("classroom");
}

// Taps where the object is now, so it also works on things that have moved. The object must exist.
void tapNamed(Harness& h, const std::string& name) {
  Vec2 at = centreOf(h.find(name));
  h.tap(at.x, at.y);
}

TEST(ClassroomRate, EntriesCountUpToTheAlert) {
  auto dir = documentsWithCounter(0);
  Harness h(classroomIn(dir));
  EXPECT_FALSE(h.engine().alerts().isOpen());
  // Building the harness is itself the first entry, which takes the counter from 0 to 1.
  EXPECT_EQ(storedCounter(dir), 1);
  // Entries 2 to 9 bring the counter to 9 in silence; the tenth entry, below, raises the alert.
  for (int entry = 2; entry <= 9; ++entry) reenter(h);
  EXPECT_FALSE(h.engine().alerts().isOpen());
  EXPECT_EQ(storedCounter(dir), 9);
  reenter(h);
  ASSERT_TRUE(h.engine().alerts().isOpen());
  EXPECT_EQ(h.engine().alerts().title(), "Rate This App?");
  EXPECT_EQ(h.engine().alerts().buttons(), (std::vector<std::string>{"OK", "Remind Me Later", "Never"}));
  // The room is built under the waiting alert.
  EXPECT_TRUE(h.find("hotspot scenes.nameScreen").valid());
}

// One answer to the prompt. The answer is the button's place counted from 1, as in OK, Remind Me
// Later, Never, and 0 means the alert was dismissed without a button. The counter is given before
// the entry and after the answer.
struct RateCase {
  int stored;
  int answer;
  int storedAfter;
  int popups;
  bool alertOnNextEntry;
};

class ClassroomRateAnswer : public ::testing::TestWithParam<RateCase> {};

TEST_P(ClassroomRateAnswer, StoresTheAnswerAndOpensTheStoreOnOk) {
  const RateCase& c = GetParam();
  auto dir = documentsWithCounter(c.stored);
  Harness h(classroomIn(dir));
  ASSERT_TRUE(h.engine().alerts().isOpen());
  h.engine().alerts().answer(c.answer);
  h.frames(1);
  // "OK" asks a grown-up first; the page opens once the check is passed.
  EXPECT_EQ(h.engine().grownupsCheck().isOpen(), c.answer == 1);
  EXPECT_TRUE(h.backend().openedUrls().empty());
  h.engine().grownupsCheck().answer();
  h.frames(1);
  EXPECT_EQ(storedCounter(dir), c.storedAfter);
  EXPECT_EQ(h.backend().ratePopups(), c.popups);
  // The headless popup stands in as the store page it would open.
  std::vector<std::string> pages;
  if (c.popups)
    pages.push_back(ratePageUrl(RateRequest{h.state().itunesAppId, h.state().nookAppId, h.state().supportedStores}));
  EXPECT_EQ(h.backend().openedUrls(), pages);
  reenter(h);
  EXPECT_EQ(h.engine().alerts().isOpen(), c.alertOnNextEntry);
}

INSTANTIATE_TEST_SUITE_P(Answers, ClassroomRateAnswer,
                         ::testing::Values(RateCase{9, 1, 10, 1, true},    // OK
                                           RateCase{10, 1, 10, 1, true},   // OK again, after an earlier OK
                                           RateCase{9, 2, 0, 0, false},    // Remind Me Later
                                           RateCase{9, 0, 10, 0, true}));  // dismissed

TEST(ClassroomRate, NeverSilencesThePromptForGood) {
  auto dir = documentsWithCounter(9);
  Harness h(classroomIn(dir));
  // Button 3 is Never. It stores 20, a value from which entries neither count on nor prompt.
  h.engine().alerts().answer(3);
  h.frames(1);
  EXPECT_EQ(storedCounter(dir), 20);
  // Twelve entries are more than the ten that lead from 0 to the alert, so a counter that had
  // merely been reset would be noticed here.
  for (int i = 0; i < 12; ++i) {
    reenter(h);
    EXPECT_FALSE(h.engine().alerts().isOpen());
  }
  EXPECT_EQ(storedCounter(dir), 20);
}

TEST(ClassroomRate, NoMarketLeavesTheCounterAlone) {
  auto dir = documentsWithCounter(9);
  StoreSettings store = storeBuild();
  store.appleGoogleMarket = false;
  store.otherMarket = false;
  Harness h(classroomIn(dir, store));
  reenter(h);
  EXPECT_FALSE(h.engine().alerts().isOpen());
  EXPECT_EQ(storedCounter(dir), 9);
}

TEST(ClassroomRate, OtherMarketAloneCounts) {
  auto dir = documentsWithCounter(3);
  StoreSettings store = storeBuild();
  store.appleGoogleMarket = false;
  store.otherMarket = true;
  Harness h(classroomIn(dir, store));
  EXPECT_EQ(storedCounter(dir), 4);
}

TEST(ClassroomRate, NabiOpensItsPageInsteadOfThePopup) {
  auto dir = documentsWithCounter(9);
  StoreSettings store;
  store.isNabi = true;
  store.nabiURL = "https://example.org/nabi/chalkboard";
  Harness h(classroomIn(dir, store));
  h.engine().alerts().answer(1);
  h.frames(1);
  h.engine().grownupsCheck().answer();
  h.frames(1);
  EXPECT_EQ(h.backend().openedUrls(), (std::vector<std::string>{"https://example.org/nabi/chalkboard"}));
  EXPECT_EQ(h.backend().ratePopups(), 0);
}

TEST(ClassroomRate, NoDatabaseRowCountsFromZero) {
  // A fresh folder: no tables at all, as when the classroom is opened straight away.
  Harness h(classroomIn(freshDir("classroom-empty")));
  EXPECT_FALSE(h.engine().alerts().isOpen());
  EXPECT_EQ(h.scene(), "classroom");
}

class ClassroomTest : public ::testing::Test {
 protected:
  // Starting from 0 keeps the rate alert closed on this first entry, so it can't get in the way of
  // the taps. Each test gets a fresh fixture and so a fresh harness.
  ClassroomTest() : h(classroomIn(documentsWithCounter(0))) {}
  Harness h;
};

TEST_F(ClassroomTest, EntryPlaysTheSchoolMusicOnChannelOne) {
  EXPECT_EQ(h.mixer().playingPath(1), "audio/school_bk.mp3");
  // The first logged operation must be stopAll: sound left from before is silenced ahead of the
  // music, not after it.
  EXPECT_EQ(h.mixer().log().front().op, "stopAll");
  EXPECT_EQ(h.find("nameLabel").valid(), false);  // no name yet
}

TEST_F(ClassroomTest, EveryHotspotOpensItsSceneAndStopsTheSound) {
  for (const auto& spot : L::kClassroomHotspots) {
    h.gotoScene("classroom");
    ASSERT_TRUE(h.mixer().isPlaying(1));
    h.tap(spot.area.cx, spot.area.cy);
    EXPECT_TRUE(h.waitForScene(spot.sceneId, 200)) << spot.sceneId;
    EXPECT_FALSE(h.mixer().isPlaying(1)) << spot.sceneId;
    // A real scene, not the placeholder for ids nobody registered.
    EXPECT_TRUE(h.engine().scenes().has(spot.sceneId)) << spot.sceneId;
  }
  // The spider and the open cupboard lead to rooms of their own.
  for (const char* id : {"scenes.spider", "scenes.caterpillar"}) EXPECT_TRUE(h.engine().scenes().has(id)) << id;
  // The picture room's back button returns here.
  h.gotoScene("classroom");
  h.tap(L::kClassroomHotspots[0].area.cx, L::kClassroomHotspots[0].area.cy);
  ASSERT_TRUE(h.waitForScene("scenes.picture", 200));
  ASSERT_TRUE(h.find("back").valid());
  h.advance(300);  // a scene opened by a tap takes touches after 300 ms
  Vec2 at = centreOf(h.find("back"));
  h.tap(at.x, at.y);
  EXPECT_TRUE(h.waitForScene("classroom", 200));
}

TEST_F(ClassroomTest, TheSpiderLeadsToItsSceneAndPlaysAgainEveryEightSeconds) {
  auto spider = h.find("spider").as<Sprite>();
  EXPECT_TRUE(spider->isPlaying());
  // Forward and back takes a little under two seconds.
  h.advance(2000);
  EXPECT_FALSE(spider->isPlaying());
  // Brings the time since entry to 7900 ms, just short of the repeat; the next 200 ms cross the
  // 8000 ms mark.
  h.advance(8000 - 2000 - 100);
  EXPECT_FALSE(spider->isPlaying());
  h.advance(200);
  EXPECT_TRUE(spider->isPlaying());
  h.tap(20, 20);
  EXPECT_TRUE(h.waitForScene("scenes.spider", 200));
}

TEST_F(ClassroomTest, TheCupboardOpensLeadsToTheCaterpillarAndClosesItself) {
  tapNamed(h, "cupboard");
  EXPECT_TRUE(h.find("cupboardOpen").valid());
  EXPECT_FALSE(h.find("cupboard").valid());
  EXPECT_EQ(playsOf(h, "audio/classroom/cupboard.mp3"), 1);
  // Open for five seconds: time to see the caterpillar and tap it.
  h.advance(4800);
  EXPECT_TRUE(h.find("cupboardOpen").valid());
  h.advance(300);
  EXPECT_TRUE(h.find("cupboard").valid());
  EXPECT_FALSE(h.find("cupboardOpen").valid());
  EXPECT_EQ(playsOf(h, "audio/classroom/cupboard.mp3"), 2);
  // The horse and the robot stay in front of the door.
  auto toys = h.find("cupboard")->parent();
  EXPECT_EQ(toys->child(toys->numChildren() - 1)->name, "robot");

  tapNamed(h, "cupboard");
  h.advance(1000);
  tapNamed(h, "cupboardOpen");
  EXPECT_TRUE(h.waitForScene("scenes.caterpillar", 200));
}

TEST_F(ClassroomTest, TheHorseRidesSixSwingsAndIgnoresTapsMeanwhile) {
  const auto& area = L::kHorseHitArea;
  auto horse = h.find("horse");
  h.tap(area.cx, area.cy);
  h.advance(200);
  EXPECT_NEAR(horse->rotation, -12, 1.5);
  double maxRotation = 0;
  // These 60 frames last two seconds, which is the 2000 subtracted below; change both together.
  // The tap halfway through must neither restart the ride nor play the sound again.
  for (int i = 0; i < 60; ++i) {
    h.frames(1);
    maxRotation = std::max(maxRotation, horse->rotation);
    if (i == 30) h.tap(area.cx, area.cy);
  }
  EXPECT_NEAR(maxRotation, 12, 1.5);
  // The ride lasts 4800 ms. This stops at 4700 ms, with the horse still tilted, and the next 200
  // ms go past the end.
  h.advance(4800 - 200 - 2000 - 100);
  EXPECT_NE(horse->rotation, 0);
  h.advance(200);
  // An exact comparison: the ride must end on 0 itself, not on a small remainder of the last
  // swing.
  EXPECT_EQ(horse->rotation, 0);
  EXPECT_EQ(playsOf(h, "audio/classroom/horse.mp3"), 1);
  h.tap(area.cx, area.cy);
  EXPECT_EQ(playsOf(h, "audio/classroom/horse.mp3"), 2);
}

TEST_F(ClassroomTest, TheRobotWalksItsLoopOnceAndComesHome) {
  auto robot = h.find("robot").as<Sprite>();
  h.tap(L::kRobot.cx, L::kRobot.cy);
  EXPECT_TRUE(robot->isPlaying());
  h.advance(2200);
  EXPECT_NEAR(robot->y, L::kRobot.cy - 40, 1);
  Vec2 at = centreOf(robot);
  // The robot has walked away from its starting place, so the tap has to follow it to show that it
  // is ignored.
  h.tap(at.x, at.y);
  EXPECT_EQ(playsOf(h, "audio/classroom/robot.mp3"), 1);
  h.advance(1100);
  EXPECT_NEAR(robot->x, L::kRobot.cx + 25, 1);
  // 5600 ms after the first tap the walk is over. Position is compared exactly, so repeated walks
  // can't drift.
  h.advance(2300);
  EXPECT_EQ(robot->x, L::kRobot.cx);
  EXPECT_EQ(robot->y, L::kRobot.cy);
  EXPECT_FALSE(robot->isPlaying());
  EXPECT_EQ(robot->frame(), 1);
}

TEST_F(ClassroomTest, AnExplosionShowsOnePuffAtATime) {
  const auto& area = L::kExplosionHitArea;
  h.tap(area.cx, area.cy);
  auto puff = h.find("explosion");
  ASSERT_TRUE(puff.valid());
  EXPECT_EQ(playsOf(h, "audio/classroom/explosion" + puff->id + ".mp3"), 1);
  h.tap(area.cx, area.cy);
  EXPECT_EQ(playsOf(h, "audio/classroom/explosion"), 1);
  // A real burst: it grows past its 64-unit frame and sparks fly out.
  h.advance(400);
  ASSERT_TRUE(puff.valid());
  EXPECT_GT(puff->stageBounds().xMax - puff->stageBounds().xMin, 90);
  EXPECT_GE(countNamed(puff->parent()->ref<Group>(), "spark"), 10);
  h.advance(300);
  EXPECT_FALSE(puff.valid());
  EXPECT_EQ(countNamed(h.find("helicopter")->parent()->ref<Group>(), "spark"), 0);
  h.tap(area.cx, area.cy);
  EXPECT_EQ(playsOf(h, "audio/classroom/explosion"), 2);
}

TEST_F(ClassroomTest, TheHelicopterFliesOneCircleAndLandsWhereItStarted) {
  auto heli = h.find("helicopter");
  h.tap(L::kHelicopter.cx, L::kHelicopter.cy);
  EXPECT_EQ(h.mixer().playingPath(32), "audio/classroom/helicopter.mp3");
  // Y grows downwards, so the highest point of the flight is the smallest y.
  double topmost = heli->y;
  for (int i = 0; i < 115; ++i) {
    h.frames(1);
    topmost = std::min(topmost, heli->y);
  }
  // The circle's top: y0 / 2 + 40 - 100.
  EXPECT_NEAR(topmost, L::kHelicopter.cy / 2 + 40 - 100, 1);
  // Near the end of the turn, clear of the hotspots that lie above it.
  Vec2 at = centreOf(heli);
  h.tap(at.x, at.y);
  EXPECT_EQ(playsOf(h, "helicopter.mp3"), 1);
  EXPECT_TRUE(h.mixer().isPlaying(32));
  // Ten more frames after the 115 above make 125, by which the helicopter has landed and its sound
  // has stopped.
  h.frames(125 - 116 + 1);
  EXPECT_EQ(heli->x, L::kHelicopter.cx);
  EXPECT_EQ(heli->y, L::kHelicopter.cy);
  EXPECT_FALSE(h.mixer().isPlaying(32));
  h.tap(L::kHelicopter.cx, L::kHelicopter.cy);
  EXPECT_EQ(playsOf(h, "helicopter.mp3"), 2);
}

TEST_F(ClassroomTest, LeavingMidFlightLeavesChannel32OfTheNextSceneAlone) {
  h.tap(L::kHelicopter.cx, L::kHelicopter.cy);
  h.frames(20);
  h.tap(L::kClassroomHotspots[0].area.cx, L::kClassroomHotspots[0].area.cy);
  ASSERT_TRUE(h.waitForScene("scenes.picture", 200));
  SoundId next = h.mixer().load("audio/school_bk.mp3");
  h.mixer().play(next, 32, kLoopForever, {});
  // Six seconds outlast the whole flight of about 125 frames, or 4.2 s. A landing still pending
  // from the classroom would stop channel 32 here and cut off a sound that is no longer its own.
  h.advance(6000);
  EXPECT_TRUE(h.mixer().isPlaying(32));
}

// The capitals setting is a string with three values: "both" makes the first letter a capital,
// "true" all of them, and "false" leaves the name as typed.
struct LabelCase {
  const char* name;
  const char* caps;
  const char* shown;
};

class ClassroomNameLabel : public ::testing::TestWithParam<LabelCase> {};

TEST_P(ClassroomNameLabel, ShowsTheNameCutAndCapitalised) {
  const LabelCase& c = GetParam();
  Harness h;
  h.state().childsName = c.name;
  h.state().childCaps = c.caps;
  h.gotoScene("classroom");
  auto label = h.find("nameLabel").as<Text>();
  ASSERT_TRUE(label.valid());
  EXPECT_EQ(label->text(), c.shown);
  EXPECT_EQ(label->x, L::kNameLabelX);
  EXPECT_EQ(label->y, L::kNameLabelY);
  // On the tag's white strip, whatever its length, and dark.
  auto b = label->stageBounds();
  EXPECT_LE(b.xMax - b.xMin, L::kNameLabelMaxWidth + 0.5);
  EXPECT_LT(label->color.r, 60);
}

INSTANTIATE_TEST_SUITE_P(Cases, ClassroomNameLabel,
                         ::testing::Values(LabelCase{"anna", "both", "Anna"}, LabelCase{"anna", "true", "ANNA"},
                                           LabelCase{"anna", "false", "anna"},
                                           LabelCase{"abcdefghij", "both", "Abcdefghij"},
                                           LabelCase{"abcdefghijk", "both", "Abcdefghij..."},
                                           LabelCase{"abcdefghijk", "true", "ABCDEFGHIJ..."},
                                           LabelCase{"christopher", "true", "CHRISTOPHE..."},
                                           LabelCase{"wwwwwwwwww", "true", "WWWWWWWWWW"}));

}  // namespace
}  // namespace cb::test
