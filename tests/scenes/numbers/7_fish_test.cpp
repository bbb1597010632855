// Number 7: the fish and the jellyfish, driven headless.
#include <gtest/gtest.h>

#include <algorithm>

#include "scenes/scene_test_util.h"

namespace cb::test {
namespace {

std::vector<Ref<Image>> named(Harness& h, const std::string& group, const std::string& name) {
  std::vector<Ref<Image>> out;
  auto g = h.find(group).as<Group>();
  for (std::size_t i = 0; g && i < g->numChildren(); ++i)
    if (auto c = g->child(i).as<Image>(); c && c->name == name) out.push_back(c);
  return out;
}

std::vector<Ref<Image>> fish(Harness& h) { return named(h, "sea group", "fish"); }

Ref<Image> fishNumber(Harness& h, int n) {
  for (auto& f : fish(h))
    if (f->id == std::to_string(n)) return f;
  return {};
}

// The jellyfish, each a group of its picture and its touch area.
std::vector<Ref<Group>> jellies(Harness& h) {
  std::vector<Ref<Group>> out;
  auto g = h.find("jellyfish layer").as<Group>();
  for (std::size_t i = 0; g && i < g->numChildren(); ++i)
    if (auto c = g->child(i).as<Group>(); c && c->name == "jellyfish") out.push_back(c);
  return out;
}

int schoolPrompts(Harness& h) { return playsOf(h, "7-eatfish") + playsOf(h, "7-countjellyfish"); }

TEST(Number7, ASchoolOfSevenSwimsInFromTheRight) {
  Harness h;
  h.gotoScene("scenes.numbers.7");
  auto school = fish(h);
  ASSERT_EQ(school.size(), 7u);
  const double xs[7] = {500, 580, 690, 830, 1000, 1220, 1440};
  const double widths[7] = {41, 46, 93, 100, 133, 212, 200};
  for (int n = 1; n <= 7; ++n) {
    auto f = fishNumber(h, n);
    ASSERT_TRUE(f) << n;
    EXPECT_DOUBLE_EQ(f->x, xs[n - 1]);
    EXPECT_DOUBLE_EQ(f->y, 160);
    EXPECT_DOUBLE_EQ(f->width(), widths[n - 1]);
  }
  h.frames(10);
  EXPECT_DOUBLE_EQ(fishNumber(h, 1)->x, 480);
  EXPECT_EQ(jellies(h).size(), 7u);
  EXPECT_EQ(named(h, "scene", "starfish").size(), 7u);
  // A bubble every 60 frames, rising from below the stage.
  h.frames(50);
  auto bubbles = named(h, "sea group", "bubble");
  ASSERT_EQ(bubbles.size(), 1u);
  EXPECT_GE(bubbles[0]->y, 358);
}

// Left alone: the smallest turns at the left edge and meets the others
// head-on; each meeting eats one of the two, so one fish is left and,
// back at x 600, it brings a whole new school with a prompt.
TEST(Number7, LeftAloneFishEatEachOtherAndTheLastBringsANewSchool) {
  Harness h;
  h.gotoScene("scenes.numbers.7");
  h.frames(239);
  auto first = fishNumber(h, 1);
  EXPECT_DOUBLE_EQ(first->x, 22);
  EXPECT_DOUBLE_EQ(first->xScale, 1);
  h.frames(1);
  EXPECT_DOUBLE_EQ(first->x, 20);  // turned, mirrored, swimming right
  EXPECT_DOUBLE_EQ(first->xScale, -1);
  bool sawBurst = false;
  int frames = 0, promptsBefore = 0;
  for (; frames < 1500; ++frames) {
    promptsBefore = schoolPrompts(h);
    h.frames(1);
    sawBurst |= h.find("burst")->isVisible;
    if (playsOf(h, "crunch") > 0 && fish(h).size() == 7) break;
  }
  ASSERT_LT(frames, 1500) << "no new school came";
  EXPECT_EQ(playsOf(h, "crunch"), 6);  // seven fish, one left
  EXPECT_TRUE(sawBurst);
  EXPECT_DOUBLE_EQ(fishNumber(h, 7)->x, 1440);
  // The new school's prompt, as soon as the sea is quiet.
  h.frames(3);
  EXPECT_EQ(schoolPrompts(h), promptsBefore + 1);
  EXPECT_EQ(h.stage().staleRefUses(), 0);
}

// Tapped three times, fish 2 swims at 5 and catches fish 1 from behind;
// swimming the same way, the one further left (fish 1) is eaten.
TEST(Number7, ATappedFishOvertakesAndTheOneFurtherLeftIsEaten) {
  Harness h;
  h.gotoScene("scenes.numbers.7");
  h.frames(60);  // fish 1 at 380, fish 2 at 460
  auto f1 = fishNumber(h, 1), f2 = fishNumber(h, 2);
  for (int i = 0; i < 3; ++i) h.tap(f2->x, f2->y);
  double x = f2->x;
  h.frames(1);
  EXPECT_DOUBLE_EQ(f2->x, x - 5);
  for (int i = 0; i < 30 && f1.valid(); ++i) h.frames(1);
  EXPECT_FALSE(f1.valid());
  EXPECT_TRUE(f2.valid());
  EXPECT_EQ(playsOf(h, "crunch"), 1);
  auto burst = h.find("burst");
  EXPECT_TRUE(burst->isVisible);
  h.advance(400);
  EXPECT_FALSE(burst->isVisible);  // shown for 300 ms
}

// Three fish meeting in one step: each meeting eats one, and a meeting that
// names a fish already eaten is dropped, so two go and one swims on.
TEST(Number7, ThreeFishMeetingAtOnceLeaveOne) {
  Harness h;
  h.gotoScene("scenes.numbers.7");
  h.frames(5);
  auto f1 = fishNumber(h, 1), f2 = fishNumber(h, 2), f3 = fishNumber(h, 3);
  for (auto& f : {f1, f2, f3}) f->setPosition(300, 160);
  h.frames(1);
  EXPECT_EQ(playsOf(h, "crunch"), 2);
  EXPECT_EQ(int(f1.valid()) + int(f2.valid()) + int(f3.valid()), 1);
  h.frames(30);
  EXPECT_EQ(playsOf(h, "crunch"), 2);
  EXPECT_EQ(fish(h).size(), 5u);
  EXPECT_EQ(h.stage().staleRefUses(), 0);
}

// Fish 1 turned back meets fish 2 head-on: the engine's dice pick which is
// eaten, so a seed replays the choice and other seeds make the other one.
TEST(Number7, WhoIsEatenHeadOnFollowsTheSeed) {
  auto survivor = [](std::uint32_t seed) {
    Harness h;
    h.engine().dice().seed(seed);
    h.gotoScene("scenes.numbers.7");
    h.frames(240);  // fish 1 has turned at the left edge
    auto f1 = fishNumber(h, 1), f2 = fishNumber(h, 2);
    EXPECT_DOUBLE_EQ(f1->xScale, -1);
    f2->setPosition(f1->x + 10, f1->y);
    h.frames(1);
    EXPECT_EQ(playsOf(h, "crunch"), 1);
    return f1.valid() ? 1 : 2;
  };
  std::vector<int> seen;
  for (std::uint32_t seed = 1; seed <= 8; ++seed) {
    int s = survivor(seed);
    EXPECT_EQ(s, survivor(seed)) << seed;
    seen.push_back(s);
  }
  EXPECT_NE(std::count(seen.begin(), seen.end(), 1), 0);
  EXPECT_NE(std::count(seen.begin(), seen.end(), 2), 0);
}

TEST(Number7, SevenJellyfishCountedComeBackWhenTheSongEnds) {
  Harness h;
  h.gotoScene("scenes.numbers.7");
  for (int n = 1; n <= 7; ++n) {
    auto jelly = jellies(h);
    ASSERT_EQ(jelly.size(), std::size_t(8 - n));
    auto j = jelly.front();
    h.tap(j->x, j->y);
    EXPECT_FALSE(j.valid());
    if (n < 7) {
      EXPECT_EQ(playsOf(h, "EN-" + std::to_string(n) + "-number"), 1) << n;
    }
  }
  EXPECT_EQ(playsOf(h, "7-7jellyfish"), 1);
  EXPECT_EQ(playsOf(h, "EN-7-number"), 0);
  h.frames(5);
  EXPECT_TRUE(jellies(h).empty());  // not while it plays
  h.advance(8000);
  auto back = jellies(h);
  ASSERT_EQ(back.size(), 7u);
  EXPECT_DOUBLE_EQ(back[0]->x, 20);
  EXPECT_DOUBLE_EQ(back[0]->rotation, 5);
  // The count starts again from one.
  h.tap(back[3]->x, back[3]->y);
  EXPECT_EQ(playsOf(h, "EN-1-number"), 2);
}

// A fish swimming over a jellyfish never hides it from the finger, and a
// jellyfish takes touches beside its small picture; a tap on a fish makes
// it dart off with a little sound.
TEST(Number7, JellyfishFloatInFrontOfTheFishAndAFishTapAnswers) {
  Harness h;
  h.gotoScene("scenes.numbers.7");
  auto big = fishNumber(h, 7);
  big->setPosition(200, 190);  // right over jellyfish 4, at (200, 220)
  h.frames(1);
  auto four = jellies(h)[3];
  auto area = four->child(1)->stageBounds();
  EXPECT_GE(area.xMax - area.xMin, 28);
  EXPECT_GE(area.yMax - area.yMin, 28);
  h.tap(200 + 11, 220 + 12);  // outside the 16 by 23 picture, inside its area
  EXPECT_FALSE(four.valid());
  EXPECT_EQ(playsOf(h, "EN-1-number"), 1);
  EXPECT_EQ(playsOf(h, "blub"), 0);
  // Beside the jellyfish the big fish takes the tap.
  h.tap(200 - 60, 190);
  EXPECT_EQ(playsOf(h, "audio/numbers/7/blub.mp3"), 1);
  double was = big->x;
  h.frames(1);
  EXPECT_DOUBLE_EQ(was - big->x, 3);
}

TEST(Number7, LeavingMidGameStopsEverything) {
  Harness h;
  h.gotoScene("scenes.numbers.7");
  h.frames(60);
  auto f2 = fishNumber(h, 2);
  for (int i = 0; i < 3; ++i) h.tap(f2->x, f2->y);
  for (int i = 0; i < 30 && playsOf(h, "crunch") == 0; ++i) h.frames(1);
  ASSERT_EQ(playsOf(h, "crunch"), 1);  // the burst's timer runs
  h.gotoScene("scenes.numbers.8");
  h.frames(30);
  EXPECT_EQ(h.engine().clock().droppedAfterClose(), 0u);
  EXPECT_EQ(h.stage().staleRefUses(), 0);
}

}  // namespace
}  // namespace cb::test
