// Letter t: a train of random cars arrives, leaves when its engine is
// touched, and the departure keeps channel 1 for the rest of the run.
#include <gtest/gtest.h>

#include <algorithm>

#include "scenes/scene_test_util.h"

namespace cb::test {
namespace {

Ref<Group> train(Harness& h) { return h.find("train").as<Group>(); }

void touchEngine(Harness& h) {
  Vec2 at = centreOf(h.find("engine"));
  // The engine's visible front, whatever part of it is on the stage.
  auto b = h.find("engine")->stageBounds();
  double x = std::min(b.xMax - 20, 460.0);
  h.tap(x, at.y);
}

TEST(LetterT, ATrainOfFourRandomCarsPullsInUntilItsEngineStandsMidStage) {
  Harness h;
  h.gotoScene("scenes.letters.t");
  EXPECT_EQ(h.mixer().reserved(), 1);
  h.advance(60);
  ASSERT_TRUE(train(h));
  EXPECT_DOUBLE_EQ(train(h)->x, -480);
  ASSERT_EQ(train(h)->numChildren(), 4u);
  int arrivalChannel = 0;
  for (int c = 1; c <= kChannels; ++c)
    if (h.mixer().playingPath(c) == "audio/letters/letterT/arrival.mp3") arrivalChannel = c;
  EXPECT_GT(arrivalChannel, 1);
  EXPECT_DOUBLE_EQ(h.mixer().volume(arrivalChannel), 0.5);
  // The engine's bottom-right corner at (480, 249.6); each car 2 units into the one before.
  double right = 480;
  for (std::size_t i = 0; i < 4; ++i) {
    auto car = train(h)->child(i).as<Image>();
    EXPECT_NEAR(car->x, right, 1e-9) << i;
    EXPECT_NEAR(car->y, 249.6, 1e-9) << i;
    right = car->x - car->width() + 2;
  }
  h.advance(2000);
  EXPECT_DOUBLE_EQ(train(h)->x, -240);
  EXPECT_NEAR(h.find("engine")->stageBounds().xMax, 240, 1e-6);
  EXPECT_EQ(h.backend().missingFiles(), std::vector<std::string>{});
}

TEST(LetterT, TheEngineStartsTheDepartureOnceAndOnlyWhenTheTrainStands) {
  Harness h;
  h.gotoScene("scenes.letters.t");
  h.advance(1000);  // still arriving
  touchEngine(h);
  EXPECT_EQ(playsOf(h, "letterT/depart.mp3"), 0);
  h.advance(1200);
  touchEngine(h);
  EXPECT_EQ(playsOf(h, "letterT/depart.mp3"), 1);
  EXPECT_EQ(h.mixer().playingPath(1), "audio/letters/letterT/depart.mp3");
  h.advance(1000);
  EXPECT_GT(train(h)->x, -240);
  touchEngine(h);  // leaving: nothing
  EXPECT_EQ(playsOf(h, "letterT/depart.mp3"), 1);
  // After ten seconds the next train comes in from the left, and channel 1 falls quiet.
  h.advance(9100);
  EXPECT_LT(train(h)->x, -240);
  EXPECT_EQ(playsOf(h, "letterT/arrival.mp3"), 2);
  EXPECT_FALSE(h.mixer().isPlaying(1));
  h.advance(2100);
  touchEngine(h);
  EXPECT_EQ(playsOf(h, "letterT/depart.mp3"), 2);
}

TEST(LetterT, TouchesOnAMovingTrainToot) {
  Harness h;
  h.gotoScene("scenes.letters.t");
  h.advance(1000);  // pulling in
  auto engine = h.find("engine");
  Vec2 at = centreOf(engine);
  h.tap(std::clamp(at.x, 10.0, 470.0), at.y);
  EXPECT_EQ(playsOf(h, "letterT/toot.mp3"), 1);
  EXPECT_EQ(playsOf(h, "letterT/depart.mp3"), 0);
  h.advance(1500);  // standing: the engine sends it off
  at = centreOf(engine);
  h.tap(std::clamp(at.x, 10.0, 470.0), at.y);
  EXPECT_EQ(playsOf(h, "letterT/depart.mp3"), 1);
  h.advance(500);  // leaving
  at = centreOf(engine);
  h.tap(std::clamp(at.x, 10.0, 470.0), at.y);
  EXPECT_EQ(playsOf(h, "letterT/toot.mp3"), 2);
  h.advance(3000);  // the cars come past
  Vec2 car = centreOf(h.find("car"));
  h.tap(std::clamp(car.x, 10.0, 470.0), car.y);
  EXPECT_EQ(playsOf(h, "letterT/toot.mp3"), 3);
  EXPECT_EQ(playsOf(h, "letterT/depart.mp3"), 1);
  EXPECT_EQ(h.backend().missingFiles(), std::vector<std::string>{});
}

TEST(LetterT, ChannelOneStaysReservedAfterLeavingAndComingBack) {
  Harness h;
  h.gotoScene("scenes.letters.t");
  h.advance(2500);
  touchEngine(h);
  Vec2 next = centreOf(h.find("next"));
  h.tap(next.x, next.y);
  h.advance(12000);
  EXPECT_EQ(h.scene(), "scenes.letters.u");
  EXPECT_EQ(h.mixer().reserved(), 1);
  EXPECT_EQ(playsOf(h, "letterT/arrival.mp3"), 1);  // no train after leaving
  EXPECT_EQ(h.mixer().findFreeChannel() == 1, false);
  h.gotoScene("scenes.letters.t");
  EXPECT_EQ(h.mixer().reserved(), 1);
  EXPECT_EQ(h.stage().staleRefUses(), 0);
  EXPECT_EQ(h.engine().clock().droppedAfterClose(), 0u);
}

}  // namespace
}  // namespace cb::test
