// Number 3: the traffic lights, the race, the lanes and the stars.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "layout/number_race_layout.h"
#include "scenes/scene_test_util.h"

namespace cb::test {
namespace {

namespace L = layout;

// Gives the light's frame in its sheet, counted from 1: an offset of one frame width gives 2. The
// lights are named "light 1" to "light 3", so i starts at 1 too.
int lightFrame(Harness& h, int i) {
  auto light = h.find("light " + std::to_string(i)).as<Image>();
  return light->source().x / L::kTrafficLightSheet.frameWidth + 1;
}

void tapLights(Harness& h) { h.tap(L::kTrafficLightTarget.cx, L::kTrafficLightTarget.cy); }

// Runs one race from the tap on the lights to the cup; returns the winner.
std::string race(Harness& h) {
  tapLights(h);
  // The countdown takes 3570 ms and the runners get 9000 ms, with 100 ms to spare. The winner is
  // then read from the log of sounds, so a caller that runs several races must clear the log
  // before each one.
  h.advance(3570 + 9000 + 100);
  for (const char* w : {"elephant", "fox", "camel"})
    if (playsOf(h, std::string("EN-3-winner") + w) > 0) return w;
  // An empty name means that no winner was announced in the time given.
  return "";
}

// At the finish every runner stands whole on the stage, under the lights
// rather than in front of them, and the cup stands just behind the winner,
// in its lane.
TEST(RaceGame, AtTheFinishTheRunnersStayOnTheStageAndTheCupStandsByTheWinner) {
  std::set<std::string> winners;
  for (std::uint32_t seed = 1; seed <= 12 && winners.size() < 3; ++seed) {
    Harness h;
    h.engine().dice().seed(seed);
    h.gotoScene("scenes.numbers.3");
    h.advance(1500);
    tapLights(h);
    h.advance(3570 + 9100);
    auto cup = h.find("cup");
    ASSERT_TRUE(cup.valid());
    double lightsBottom = h.find("light 1")->stageBounds().yMax;
    std::string winner;
    double best = -1;
    for (const char* name : {"elephant", "fox", "camel"}) {
      auto b = h.find(name)->stageBounds();
      EXPECT_LE(b.xMax, 480) << name;
      EXPECT_GE(b.yMin, 0) << name;
    }
    EXPECT_LE(lightsBottom, h.find("elephant")->stageBounds().yMin + 10);
    // The winner is the runner whose lane the cup stands in.
    auto c = cup->stageBounds();
    for (const char* name : {"elephant", "fox", "camel"}) {
      auto b = h.find(name)->stageBounds();
      double overlap = std::min(b.yMax, c.yMax) - std::max(b.yMin, c.yMin);
      if (overlap > best) best = overlap, winner = name;
    }
    auto w = h.find(winner)->stageBounds();
    EXPECT_LE(c.xMax, w.xMin);
    EXPECT_GE(c.xMax, w.xMin - 10) << winner;
    EXPECT_EQ(playsOf(h, "EN-3-winner" + winner), 1) << winner;
    winners.insert(winner);
  }
  EXPECT_EQ(winners.size(), 3u);
}

TEST(RaceGame, LightsCountDownThenTheRunnersRaceAndTheWinnerGetsTheCup) {
  Harness h;
  h.gotoScene("scenes.numbers.3");
  EXPECT_EQ(lightFrame(h, 1), 1);
  EXPECT_EQ(lightFrame(h, 2), 2);
  EXPECT_EQ(lightFrame(h, 3), 3);
  // The idle cycle turns each light on by one a second.
  h.advance(1000);
  EXPECT_EQ(lightFrame(h, 1), 2);
  EXPECT_EQ(lightFrame(h, 3), 1);

  tapLights(h);
  EXPECT_EQ(playsOf(h, "EN-3-321go"), 1);
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(lightFrame(h, i), 1);
  h.advance(1200);
  EXPECT_EQ(lightFrame(h, 2), 2);
  h.advance(1190);
  EXPECT_EQ(lightFrame(h, 2), 3);
  auto elephant = h.find("elephant").as<Sprite>();
  EXPECT_EQ(elephant->x, 80);
  EXPECT_FALSE(elephant->isPlaying());
  // No second race while one runs.
  tapLights(h);
  EXPECT_EQ(playsOf(h, "EN-3-321go"), 1);
  h.advance(1200);
  EXPECT_TRUE(elephant->isPlaying());
  EXPECT_GT(elephant->x, 80);
  h.advance(9000);
  EXPECT_EQ(elephant->x, 424);
  EXPECT_FALSE(elephant->isPlaying());
  EXPECT_EQ(h.find("fox")->x, 416);
  EXPECT_EQ(h.find("camel")->x, 432);
  auto cup = h.find("cup");
  ASSERT_TRUE(cup.valid());
  int winners = playsOf(h, "EN-3-winner");
  EXPECT_EQ(winners, 1);
  // One idle prompt 3 s after the race.
  const char* idle[] = {"EN-3-runninglanes", "EN-3-TapTrafficLights", "EN-3-countstars"};
  auto prompts = [&] {
    int n = 0;
    for (const char* p : idle) n += playsOf(h, p);
    return n;
  };
  int before = prompts();
  h.advance(3100);
  EXPECT_EQ(prompts(), before + 1);
  // The lights stay green; the next race puts the runners back first.
  h.advance(5000);
  EXPECT_EQ(lightFrame(h, 1), 3);
  tapLights(h);
  EXPECT_FALSE(cup.valid());
  EXPECT_EQ(elephant->x, 80);
}

TEST(RaceGame, EachRunnerWinsSomeRaces) {
  Harness h;
  h.engine().dice().seed(5);
  h.gotoScene("scenes.numbers.3");
  std::map<std::string, int> wins;
  for (int i = 0; i < 12; ++i) {
    h.mixer().clearLog();
    ++wins[race(h)];
  }
  EXPECT_EQ(wins.count(""), 0u);
  EXPECT_GT(wins["elephant"], 0);
  EXPECT_GT(wins["fox"], 0);
  EXPECT_GT(wins["camel"], 0);
}

TEST(RaceGame, LanesNameTheirRunnerAndTheBackButtonStillLeaves) {
  Harness h;
  h.gotoScene("scenes.numbers.3");
  const char* names[] = {"EN-3-Lane1Elephant", "EN-3-Lane2Fox", "EN-3-Lane3Camel"};
  for (int i = 0; i < 3; ++i) {
    h.tap(300, L::kLanes[i].cy);
    EXPECT_EQ(playsOf(h, names[i]), 1) << i;
  }
  // Lane 3 runs under the back button: the button wins.
  Vec2 back = centreOf(h.find("back"));
  // Makes sure that the tap really falls where lane and button overlap; otherwise the test would
  // prove nothing about which of them wins.
  ASSERT_GT(back.y, L::kLanes[2].top());
  h.tap(back.x, back.y);
  h.frames(2);
  EXPECT_EQ(h.scene(), "scenes.numbersMain");
  // Still the one play from the loop above, so the tap on the button did not reach the lane as
  // well.
  EXPECT_EQ(playsOf(h, names[2]), 1);
}

TEST(RaceGame, ThreeTapsOnOneStarCountToThreeAndSendTheStarsOff) {
  Harness h;
  h.gotoScene("scenes.numbers.3");
  Vec2 star{L::kRaceStarX[0], L::kRaceStarY[0]};
  h.tap(star.x, star.y);
  EXPECT_EQ(playsOf(h, "audio/numbers/EN-1-number.mp3"), 1);
  h.tap(star.x, star.y);
  EXPECT_EQ(playsOf(h, "audio/numbers/EN-2-number.mp3"), 1);
  h.tap(star.x, star.y);
  EXPECT_EQ(playsOf(h, "EN-3-3stars"), 1);
  // Halfway through, star 1 has gone left, star 2 straight up and star 3 right. By 1500 ms they
  // must be back exactly, with no turn left over.
  h.advance(700);
  auto s1 = h.find("star 1"), s2 = h.find("star 2"), s3 = h.find("star 3");
  EXPECT_LT(s1->x, L::kRaceStarX[0]);
  EXPECT_EQ(s2->x, L::kRaceStarX[1]);
  EXPECT_LT(s2->y, L::kRaceStarY[1]);
  EXPECT_GT(s3->x, L::kRaceStarX[2]);
  EXPECT_GT(s1->rotation, 90);
  h.advance(800);
  for (int i = 0; i < 3; ++i) {
    auto s = h.find("star " + std::to_string(i + 1));
    EXPECT_EQ(s->x, L::kRaceStarX[i]);
    EXPECT_EQ(s->y, L::kRaceStarY[i]);
    EXPECT_EQ(s->rotation, 0);
  }
  // Counting starts again at one.
  h.tap(star.x, star.y);
  EXPECT_EQ(playsOf(h, "audio/numbers/EN-1-number.mp3"), 2);
}

TEST(RaceGame, LeavingDuringTheCountdownTheRaceOrTheStarsLeavesNothingRunning) {
  // The waits fall in the countdown, in the race, which runs from 3570 to about 12570 ms, and
  // after its end.
  for (double wait : {1000.0, 6000.0, 13000.0}) {
    Harness h;
    h.gotoScene("scenes.numbers.3");
    h.tap(L::kRaceStarX[1], L::kRaceStarY[1]);
    tapLights(h);
    h.advance(wait);
    // With the tap made before the lights these are more than the three needed to send the stars
    // off, so the scene is left while they move.
    for (int i = 0; i < 3; ++i) h.tap(L::kRaceStarX[1], L::kRaceStarY[1]);
    Vec2 next = centreOf(h.find("next"));
    h.tap(next.x, next.y);
    h.frames(2);
    EXPECT_EQ(h.scene(), "scenes.numbers.4");
    // After the shortest wait about 11570 ms of countdown and race would remain, and 12000 ms
    // outlasts that.
    h.advance(12000);
    EXPECT_EQ(h.engine().clock().droppedAfterClose(), 0u) << wait;
    EXPECT_EQ(h.stage().staleRefUses(), 0) << wait;
  }
}

}  // namespace
}  // namespace cb::test
