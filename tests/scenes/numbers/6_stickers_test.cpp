// Number 6: stickers dragged onto the board, pins and clips.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "layout/number_stickers_layout.h"
#include "scenes/scene_test_util.h"

namespace cb::test {
namespace {

namespace L = layout;

// Stickers and squares are numbered from 1, the layout tables from 0. A square's number is also
// how many stickers it holds.
Vec2 home(int sticker) { return {L::kStickerHomes[sticker - 1].x, L::kStickerHomes[sticker - 1].y}; }
Vec2 zone(int z) { return {L::kZoneCentres[z - 1].x, L::kZoneCentres[z - 1].y}; }

// Drags a sticker from where it is now to `to`.
void dragSticker(Harness& h, int sticker, Vec2 to) {
  auto s = h.find("sticker " + std::to_string(sticker));
  slide(h, {s->x, s->y}, to);
}

Vec2 at(Harness& h, int sticker) {
  auto s = h.find("sticker " + std::to_string(sticker));
  return {s->x, s->y};
}

// A sticker no square takes slides back over a quarter of a second.
void settle(Harness& h) { h.advance(300); }

std::string numberFile(int n) { return "audio/numbers/EN-" + std::to_string(n) + "-number.mp3"; }

TEST(StickersGame, ASquareTakesAsManyStickersAsItsNumberAndCountsThem) {
  Harness h;
  h.gotoScene("scenes.numbers.6");
  dragSticker(h, 1, {zone(2).x + 10, zone(2).y - 5});
  EXPECT_EQ(at(h, 1).x, zone(2).x + 10);
  EXPECT_EQ(playsOf(h, numberFile(1)), 1);
  dragSticker(h, 2, zone(2));
  EXPECT_EQ(playsOf(h, numberFile(2)), 1);
  // Square 2 is full: the third slides back home.
  dragSticker(h, 3, zone(2));
  settle(h);
  EXPECT_EQ(at(h, 3).x, home(3).x);
  EXPECT_EQ(at(h, 3).y, home(3).y);
  EXPECT_EQ(playsOf(h, numberFile(3)), 0);
  // Off the board: back home, with no number said.
  dragSticker(h, 4, {240, 170});
  settle(h);
  EXPECT_EQ(at(h, 4).x, home(4).x);
  EXPECT_EQ(playsOf(h, "-number.mp3"), 2);
}

TEST(StickersGame, ADropExactlyFortyFromTheCentreStillCounts) {
  Harness h;
  h.gotoScene("scenes.numbers.6");
  dragSticker(h, 5, {zone(4).x + 40, zone(4).y + 40});
  EXPECT_EQ(playsOf(h, numberFile(1)), 1);
  EXPECT_EQ(at(h, 5).x, zone(4).x + 40);
  dragSticker(h, 6, {zone(4).x - 40.5, zone(4).y});
  settle(h);
  EXPECT_EQ(at(h, 6).x, home(6).x);
  EXPECT_EQ(playsOf(h, numberFile(2)), 0);
}

TEST(StickersGame, APlacedStickerDroppedElsewhereGoesBackToWhereItWasPlaced) {
  Harness h;
  h.gotoScene("scenes.numbers.6");
  Vec2 placed{zone(3).x - 20, zone(3).y + 12};
  dragSticker(h, 7, placed);
  dragSticker(h, 7, {240, 300});
  settle(h);
  EXPECT_EQ(at(h, 7).x, placed.x);
  EXPECT_EQ(at(h, 7).y, placed.y);
  // Into a square with room it counts there again (once the first "one" has
  // been said: the line playing is not started over).
  h.advance(1500);
  dragSticker(h, 7, zone(5));
  EXPECT_EQ(playsOf(h, numberFile(1)), 2);
}

TEST(StickersGame, TheFullBoardIsAnnouncedOnceOneAndAHalfSecondsAfterTheLastSticker) {
  Harness h;
  h.gotoScene("scenes.numbers.6");
  int sticker = 1;
  // Squares 6 down to 1 hold 6 + 5 + 4 + 3 + 2 + 1 = 21 stickers. The loop places 20 of them and
  // leaves one gap in square 6, so `sticker` ends at 21, the one still at home.
  for (int z = 6; z >= 1; --z)
    for (int k = 0; k < z; ++k) {
      if (z == 6 && k == 5) continue;  // the last one below
      dragSticker(h, sticker++, zone(z));
    }
  // Twice the announcement's delay, to show that a board one sticker short starts no timer.
  h.advance(3000);
  EXPECT_EQ(playsOf(h, "EN-6-boardcomplete"), 0);
  dragSticker(h, sticker, zone(6));
  EXPECT_EQ(playsOf(h, numberFile(6)), 1);
  h.advance(1400);
  EXPECT_EQ(playsOf(h, "EN-6-boardcomplete"), 0);
  h.advance(200);
  EXPECT_EQ(playsOf(h, "EN-6-boardcomplete"), 1);
  // Nothing more fits; no second announcement.
  dragSticker(h, 1, zone(1));
  h.advance(3000);
  EXPECT_EQ(playsOf(h, "EN-6-boardcomplete"), 1);
}

// The k-th free spot of a square: stickers of one square lie side by side.
Vec2 spot(int z, int k) { return {zone(z).x - 25 + 25 * (k % 3), zone(z).y - 25 + 25 * (k / 3)}; }

// How many stickers lie on a square's 80 by 80 area.
int lyingOn(Harness& h, int z) {
  int n = 0;
  for (int s = 1; s <= L::kStickerCount; ++s) {
    Vec2 p = at(h, s);
    if (std::abs(p.x - zone(z).x) <= 40 && std::abs(p.y - zone(z).y) <= 40) ++n;
  }
  return n;
}

// Fills the board with every sticker but those listed, square 1 first.
void fillBoard(Harness& h, std::vector<int> keep = {}) {
  int sticker = 1;
  for (int z = 1; z <= 6; ++z)
    for (int k = lyingOn(h, z); k < z; ++k) {
      while (std::find(keep.begin(), keep.end(), sticker) != keep.end()) ++sticker;
      dragSticker(h, sticker++, spot(z, k));
    }
}

// A sticker moved from square 1 to square 6 takes its count along: square 1
// can be filled again, and the board is full only when every square holds
// its number of stickers.
TEST(StickersGame, AStickerMovedBetweenSquaresCountsWhereItLies) {
  Harness h;
  h.gotoScene("scenes.numbers.6");
  dragSticker(h, 21, spot(1, 0));
  h.advance(1000);
  dragSticker(h, 21, spot(6, 0));
  h.advance(1000);
  EXPECT_EQ(playsOf(h, numberFile(1)), 2);
  EXPECT_EQ(lyingOn(h, 1), 0);
  EXPECT_EQ(lyingOn(h, 6), 1);
  // Moved within its own square it stays and is counted again.
  dragSticker(h, 21, spot(6, 1));
  EXPECT_EQ(at(h, 21).x, spot(6, 1).x);
  EXPECT_EQ(playsOf(h, numberFile(1)), 3);
  // The other twenty fill the rest: none is refused, and only now is the
  // board complete.
  fillBoard(h, {21});
  for (int z = 1; z <= 6; ++z) EXPECT_EQ(lyingOn(h, z), z) << z;
  for (int s = 1; s <= L::kStickerCount; ++s)
    EXPECT_FALSE(at(h, s).x == home(s).x && at(h, s).y == home(s).y) << "sticker " << s << " was refused";
  h.advance(1600);
  EXPECT_EQ(playsOf(h, "EN-6-boardcomplete"), 1);
}

TEST(StickersGame, ARefusedStickerSlidesBackWithASoftSound) {
  Harness h;
  h.gotoScene("scenes.numbers.6");
  dragSticker(h, 4, {240, 170});
  EXPECT_EQ(playsOf(h, "audio/numbers/6/slideback.mp3"), 1);
  h.frames(3);
  Vec2 p = at(h, 4);
  EXPECT_TRUE(p.x < 240 && p.x > home(4).x) << p.x;  // on its way
  settle(h);
  EXPECT_EQ(at(h, 4).x, home(4).x);
  EXPECT_EQ(at(h, 4).y, home(4).y);
  // Caught on its way, it stays in the finger.
  dragSticker(h, 5, {240, 170});
  h.frames(2);
  Vec2 caught = at(h, 5);
  h.touch(TouchPhase::Began, caught.x, caught.y);
  h.touch(TouchPhase::Moved, caught.x + 2, caught.y - 20);
  h.advance(400);
  EXPECT_NEAR(at(h, 5).x, caught.x + 2, 1e-9);
  EXPECT_NEAR(at(h, 5).y, caught.y - 20, 1e-9);
  h.touch(TouchPhase::Ended, caught.x + 2, caught.y - 20);
}

// On the full board a tap on a square, or on a sticker lying there, puts
// every sticker back and starts again; before that such taps do nothing.
TEST(StickersGame, ATapOnTheFullBoardStartsANewOne) {
  for (bool onSticker : {false, true}) {
    Harness h;
    h.gotoScene("scenes.numbers.6");
    int prompts = playsOf(h, "EN-6-stickers");
    h.tap(258, 250);  // the bottom of square 5
    EXPECT_EQ(playsOf(h, "EN-6-stickers"), prompts);
    fillBoard(h);
    h.advance(1600);
    prompts = playsOf(h, "EN-6-stickers");
    if (onSticker) {
      Vec2 s = at(h, 10);
      h.tap(s.x, s.y);
    } else {
      h.tap(258, 250);
    }
    EXPECT_EQ(playsOf(h, "EN-6-stickers"), prompts + 1) << onSticker;
    for (int s = 1; s <= L::kStickerCount; ++s) {
      EXPECT_EQ(at(h, s).x, home(s).x) << s;
      EXPECT_EQ(at(h, s).y, home(s).y) << s;
    }
    // The new board fills and is announced again.
    fillBoard(h);
    h.advance(1600);
    EXPECT_EQ(playsOf(h, "EN-6-boardcomplete"), 2);
  }
}

// A pin is 16 by 26; it takes taps over 28 by 32 around it.
TEST(StickersGame, APinTakesTapsBesideItsPicture) {
  Harness h;
  h.gotoScene("scenes.numbers.6");
  auto area = h.find("pin area 2")->stageBounds();
  EXPECT_GE(area.xMax - area.xMin, 28);
  EXPECT_GE(area.yMax - area.yMin, 28);
  h.tap(L::kPins[1].x + 12, L::kPins[1].y + 14);
  EXPECT_EQ(playsOf(h, "EN-6-pins"), 1);
}

int pinFrame(Harness& h, int pin) {
  auto p = h.find("pin " + std::to_string(pin)).as<Image>();
  // Frames are counted from 1 here, to match the frame numbers in the pin layout: an offset of 0
  // is frame 1, one width is frame 2.
  return p->source().x / L::kPinSheet.frameWidth + 1;
}

TEST(StickersGame, PinsCycleTheirColoursOnceAtATime) {
  Harness h;
  h.gotoScene("scenes.numbers.6");
  Vec2 pin{L::kPins[0].x, L::kPins[0].y};
  h.tap(pin.x, pin.y);
  EXPECT_EQ(playsOf(h, "EN-6-pins"), 1);
  // One tap sets all six pins cycling together from frame 1, whatever colour each had at rest.
  for (int i = 1; i <= 6; ++i) EXPECT_EQ(pinFrame(h, i), 1);
  h.advance(100);
  for (int i = 1; i <= 6; ++i) EXPECT_EQ(pinFrame(h, i), 2);
  h.tap(pin.x, pin.y);
  EXPECT_EQ(playsOf(h, "EN-6-pins"), 1);
  h.advance(2100);
  // 2200 ms after the tap the cycle is over and each pin is back on its own resting frame, so the
  // next tap is accepted.
  for (int i = 1; i <= 6; ++i) EXPECT_EQ(pinFrame(h, i), L::kPins[i - 1].frame);
  h.tap(pin.x, pin.y);
  EXPECT_EQ(playsOf(h, "EN-6-pins"), 2);
}

TEST(StickersGame, ClipsDipAndTurnOnceAtATime) {
  Harness h;
  h.gotoScene("scenes.numbers.6");
  // The fourth clip is tapped but clips 1, 5 and 6 are looked at, because a tap on one moves the
  // others too.
  Vec2 clip{L::kClips[3].x, L::kClips[3].y};
  h.tap(clip.x, clip.y);
  EXPECT_EQ(playsOf(h, "EN-6-paperclip"), 1);
  // About halfway through the movement: the dip is at its deepest, 10 down, and the turn is near
  // 180. At 3100 ms both are back at rest.
  h.advance(1500);
  EXPECT_NEAR(h.find("clip 1")->y, L::kClips[0].y + 10, 0.5);
  EXPECT_NEAR(h.find("clip 5")->rotation, 180, 10);
  h.tap(clip.x, clip.y);
  EXPECT_EQ(playsOf(h, "EN-6-paperclip"), 1);
  h.advance(1600);
  EXPECT_NEAR(h.find("clip 1")->y, L::kClips[0].y, 1e-9);
  EXPECT_EQ(h.find("clip 6")->rotation, 0);
  h.tap(clip.x, clip.y);
  EXPECT_EQ(playsOf(h, "EN-6-paperclip"), 2);
}

TEST(StickersGame, NoIdlePromptWhileAStickerIsHeldOneAPeriodAfterTheDrop) {
  Harness h;
  h.gotoScene("scenes.numbers.6");
  h.advance(4500);
  int before = playsOf(h, "EN-6-stickers");
  Vec2 s = home(9);
  h.touch(TouchPhase::Began, s.x, s.y);
  h.touch(TouchPhase::Moved, s.x + 30, s.y - 40);
  // More than two idle periods with the finger still down, so a timer left running during the drag
  // would be heard.
  h.advance(30000);
  EXPECT_EQ(playsOf(h, "EN-6-stickers"), before);
  h.touch(TouchPhase::Ended, s.x + 30, s.y - 40);
  // 11900 ms is just short of the period and 12100 just past it, which places the prompt 12
  // seconds after the drop and not after the touch began.
  h.advance(11900);
  EXPECT_EQ(playsOf(h, "EN-6-stickers"), before);
  h.advance(200);
  EXPECT_EQ(playsOf(h, "EN-6-stickers"), before + 1);
}

TEST(StickersGame, LeavingWhilePinsAndClipsMoveLeavesNothingRunning) {
  Harness h;
  h.gotoScene("scenes.numbers.6");
  h.tap(L::kPins[2].x, L::kPins[2].y);
  h.tap(L::kClips[0].x, L::kClips[0].y);
  // Both movements are still under way at this point, and the 4000 ms after leaving outlasts what
  // remains of them.
  h.advance(300);
  Vec2 back = centreOf(h.find("back"));
  h.tap(back.x, back.y);
  h.frames(2);
  EXPECT_EQ(h.scene(), "scenes.numbersMain");
  h.advance(4000);
  EXPECT_EQ(h.engine().clock().droppedAfterClose(), 0u);
  EXPECT_EQ(h.stage().staleRefUses(), 0);
}

}  // namespace
}  // namespace cb::test
