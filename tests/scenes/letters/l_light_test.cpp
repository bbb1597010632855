// Letter l: the light switch and the random lit room, driven headless.
#include <gtest/gtest.h>

#include "layout/letter_l_layout.h"
#include "platform/dice.h"
#include "scenes/scene_test_util.h"

namespace cb::test {
namespace {

// Taps the light switch and reads the result from the first child of the "rooms" group, whose name
// tells the room; no room at all means dark. The room comes from the engine's dice and the miaows
// follow the clock, so a test can pick the draws by seed and count miaows by advancing the time.
// Flicks alternate between on and off, so each test has to keep track of them.
constexpr Vec2 kSwitch{layout::kLightSwitchArea.cx, layout::kLightSwitchArea.cy};

void flick(Harness& h) { h.tap(kSwitch.x, kSwitch.y); }

std::string roomShown(Harness& h) {
  auto rooms = h.find("rooms").as<Group>();
  if (!rooms || rooms->numChildren() == 0) return "";
  return rooms->child(0)->name;
}

TEST(LetterL, TheSwitchLightsARoomNeverTheSameTwiceInARow) {
  Harness h;
  h.gotoScene("scenes.letters.l");
  EXPECT_EQ(roomShown(h), "");
  std::string last;
  for (int i = 0; i < 40; ++i) {
    flick(h);
    std::string room = roomShown(h);
    ASSERT_NE(room, "") << i;
    EXPECT_NE(room, last) << i;
    last = room;
    flick(h);
    EXPECT_EQ(roomShown(h), "") << i;
  }
  EXPECT_EQ(playsOf(h, "letterL/lightswitch.mp3"), 80);
}

// Room 5 followed by a draw of 5 wraps to room 1 (the engine's dice are
// seeded so that exactly this happens).
TEST(LetterL, ADrawEqualToTheLastRoomFiveWrapsToRoomOne) {
  std::uint32_t seed = 1;
  for (;; ++seed) {
    Dice d(seed);
    // Both draws are needed: the first lights room 5, the second equals it and has to wrap. The
    // flick between them switches off and takes no draw.
    if (d.between(1, 5) == 5 && d.between(1, 5) == 5) break;
  }
  Harness h;
  h.engine().dice().seed(seed);
  h.gotoScene("scenes.letters.l");
  flick(h);
  EXPECT_EQ(roomShown(h), "room 5");
  flick(h);
  flick(h);
  EXPECT_EQ(roomShown(h), "room 1");
}

TEST(LetterL, TheCatMiaowsAsTheLightComesOnAndEveryFourSecondsWhileItIsOn) {
  Harness h;
  h.gotoScene("scenes.letters.l");
  h.advance(8100);
  EXPECT_EQ(playsOf(h, "catmiow.mp3"), 0);
  flick(h);
  EXPECT_EQ(playsOf(h, "catmiow.mp3"), 1);
  h.advance(8000);
  EXPECT_EQ(playsOf(h, "catmiow.mp3"), 3);
  flick(h);
  h.advance(8000);
  EXPECT_EQ(playsOf(h, "catmiow.mp3"), 3);
}

// In every lit room the child taps the cat where it is drawn: it miaows.
// In the dark there is no cat to tap.
TEST(LetterL, TheCatInEachRoomMiaowsWhenTapped) {
  for (std::uint32_t seed = 1; seed <= 12; ++seed) {
    Harness h;
    h.engine().dice().seed(seed);
    h.gotoScene("scenes.letters.l");
    flick(h);
    std::string room = roomShown(h);
    int n = room.back() - '0';
    SCOPED_TRACE(room);
    const auto& cat = layout::kLitRoomCats[n - 1];
    int before = playsOf(h, "catmiow.mp3");
    h.tap(cat.x, cat.y);                     // its head
    h.tap(cat.x, cat.y + 0.8 * cat.size);  // its body
    EXPECT_EQ(playsOf(h, "catmiow.mp3"), before + 2);
    auto area = h.find("cat")->stageBounds();
    EXPECT_GE(area.xMax - area.xMin, 28);
    EXPECT_GE(area.yMax - area.yMin, 28);
    flick(h);  // lights out
    EXPECT_FALSE(h.find("cat").valid());
    h.tap(cat.x, cat.y);
    EXPECT_EQ(playsOf(h, "catmiow.mp3"), before + 2);
  }
}

TEST(LetterL, LeavingWithTheLightOnStopsTheCat) {
  Harness h;
  h.gotoScene("scenes.letters.l");
  flick(h);
  Vec2 back = centreOf(h.find("back"));
  h.tap(back.x, back.y);
  h.advance(9000);
  EXPECT_EQ(h.scene(), "scenes.lettersMain");
  EXPECT_EQ(playsOf(h, "catmiow.mp3"), 1);  // only the one as the light came on
  EXPECT_EQ(h.engine().clock().droppedAfterClose(), 0u);
}

}  // namespace
}  // namespace cb::test
