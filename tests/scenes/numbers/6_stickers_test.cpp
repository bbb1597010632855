// Number 6: stickers dragged onto the board, pins and clips.
#include <gtest/gtest.h>

#include <string>

#include "layout/number_stickers_layout.h"
#include "scenes/scene_test_util.h"

namespace cb::test {
namespace {

namespace L = layout;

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

std::string numberFile(int n) { return "audio/numbers/EN-" + std::to_string(n) + "-number.mp3"; }

TEST(StickersGame, ASquareTakesAsManyStickersAsItsNumberAndCountsThem) {
  Harness h;
  h.gotoScene("scenes.numbers.6");
  dragSticker(h, 1, {zone(2).x + 10, zone(2).y - 5});
  EXPECT_EQ(at(h, 1).x, zone(2).x + 10);
  EXPECT_EQ(playsOf(h, numberFile(1)), 1);
  dragSticker(h, 2, zone(2));
  EXPECT_EQ(playsOf(h, numberFile(2)), 1);
  // Square 2 is full: the third goes back home.
  dragSticker(h, 3, zone(2));
  EXPECT_EQ(at(h, 3).x, home(3).x);
  EXPECT_EQ(at(h, 3).y, home(3).y);
  EXPECT_EQ(playsOf(h, numberFile(3)), 0);
  // Off the board: back home, silently.
  dragSticker(h, 4, {240, 170});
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
  EXPECT_EQ(at(h, 6).x, home(6).x);
  EXPECT_EQ(playsOf(h, numberFile(2)), 0);
}

TEST(StickersGame, APlacedStickerDroppedElsewhereGoesBackToWhereItWasPlaced) {
  Harness h;
  h.gotoScene("scenes.numbers.6");
  Vec2 placed{zone(3).x - 20, zone(3).y + 12};
  dragSticker(h, 7, placed);
  dragSticker(h, 7, {240, 300});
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
  for (int z = 6; z >= 1; --z)
    for (int k = 0; k < z; ++k) {
      if (z == 6 && k == 5) continue;  // the last one below
      dragSticker(h, sticker++, zone(z));
    }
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

int pinFrame(Harness& h, int pin) {
  auto p = h.find("pin " + std::to_string(pin)).as<Image>();
  return p->source().x / L::kPinSheet.frameWidth + 1;
}

TEST(StickersGame, PinsCycleTheirColoursOnceAtATime) {
  Harness h;
  h.gotoScene("scenes.numbers.6");
  Vec2 pin{L::kPins[0].x, L::kPins[0].y};
  h.tap(pin.x, pin.y);
  EXPECT_EQ(playsOf(h, "EN-6-pins"), 1);
  for (int i = 1; i <= 6; ++i) EXPECT_EQ(pinFrame(h, i), 1);
  h.advance(100);
  for (int i = 1; i <= 6; ++i) EXPECT_EQ(pinFrame(h, i), 2);
  h.tap(pin.x, pin.y);
  EXPECT_EQ(playsOf(h, "EN-6-pins"), 1);
  h.advance(2100);
  for (int i = 1; i <= 6; ++i) EXPECT_EQ(pinFrame(h, i), L::kPins[i - 1].frame);
  h.tap(pin.x, pin.y);
  EXPECT_EQ(playsOf(h, "EN-6-pins"), 2);
}

TEST(StickersGame, ClipsDipAndTurnOnceAtATime) {
  Harness h;
  h.gotoScene("scenes.numbers.6");
  Vec2 clip{L::kClips[3].x, L::kClips[3].y};
  h.tap(clip.x, clip.y);
  EXPECT_EQ(playsOf(h, "EN-6-paperclip"), 1);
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
  h.advance(30000);
  EXPECT_EQ(playsOf(h, "EN-6-stickers"), before);
  h.touch(TouchPhase::Ended, s.x + 30, s.y - 40);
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
