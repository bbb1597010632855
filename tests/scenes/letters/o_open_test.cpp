// Letter o: the zip, the tent and the box with its surprise, driven headless.
#include <gtest/gtest.h>

#include "scenes/scene_test_util.h"

namespace cb::test {
namespace {

constexpr Vec2 kTent{330, 180};  // on the tent, clear of the box and the zip
constexpr Vec2 kBox{240, 99.2};

void pullZip(Harness& h) {
  Vec2 at = centreOf(h.find("zip pull"));
  h.tap(at.x, at.y);
}

TEST(LetterO, ZipThenTentThenBoxShowTheSurpriseInOrderOnly) {
  Harness h;
  h.gotoScene("scenes.letters.o");
  // With the zip closed, touching the tent or the box opens nothing.
  h.tap(kTent.x, kTent.y);
  h.tap(kBox.x, kBox.y);
  EXPECT_TRUE(h.find("tent closed").valid());
  EXPECT_EQ(playsOf(h, "letterO/open.mp3"), 0);

  pullZip(h);
  EXPECT_EQ(playsOf(h, "letterO/zip.mp3"), 1);
  EXPECT_DOUBLE_EQ(h.find("zip pull")->y, 224);
  h.tap(kTent.x, kTent.y);
  EXPECT_TRUE(h.find("tent open").valid());
  EXPECT_EQ(playsOf(h, "letterO/open.mp3"), 1);
  auto lid = h.find("lid");
  ASSERT_TRUE(lid.valid());

  h.tap(kBox.x, kBox.y);
  EXPECT_TRUE(h.find("surprise").valid());
  EXPECT_EQ(playsOf(h, "letterO/wow.mp3"), 1);
  EXPECT_DOUBLE_EQ(lid->alpha, 0.01);
  int toy = std::stoi(h.find("surprise")->id);
  EXPECT_GE(toy, 6);
  EXPECT_LE(toy, 11);
  h.tap(kBox.x, kBox.y);
  EXPECT_FALSE(h.find("surprise").valid());
  EXPECT_DOUBLE_EQ(lid->alpha, 1);
}

TEST(LetterO, ClosingTheTentPutsTheSurpriseAwayAndTheNextBoxHasANewOne) {
  Harness h;
  h.gotoScene("scenes.letters.o");
  pullZip(h);
  h.tap(kTent.x, kTent.y);
  h.tap(kBox.x, kBox.y);
  ASSERT_TRUE(h.find("surprise").valid());
  h.tap(kTent.x, kTent.y);
  EXPECT_TRUE(h.find("tent closed").valid());
  EXPECT_FALSE(h.find("surprise").valid());
  EXPECT_FALSE(h.find("lid").valid());
  EXPECT_EQ(playsOf(h, "letterO/close.mp3"), 1);
  h.tap(kTent.x, kTent.y);
  h.tap(kBox.x, kBox.y);
  EXPECT_TRUE(h.find("surprise").valid());
  EXPECT_EQ(playsOf(h, "letterO/wow.mp3"), 2);
  // The pull stays in front of the tent and takes taps there.
  pullZip(h);
  EXPECT_DOUBLE_EQ(h.find("zip pull")->y, 30);
}

TEST(LetterO, ClosingTheZipOverTheOpenTentClosesTheTentAndTheBoxWithIt) {
  Harness h;
  h.gotoScene("scenes.letters.o");
  pullZip(h);
  h.tap(kTent.x, kTent.y);
  h.tap(kBox.x, kBox.y);
  ASSERT_TRUE(h.find("surprise").valid());
  pullZip(h);  // zipped up over the open tent
  EXPECT_DOUBLE_EQ(h.find("zip pull")->y, 30);
  EXPECT_TRUE(h.find("tent closed").valid());
  EXPECT_FALSE(h.find("tent open").valid());
  EXPECT_FALSE(h.find("lid").valid());
  EXPECT_FALSE(h.find("surprise").valid());
  // The closed zip lies over the closed tent, and the pull over both.
  auto layer = h.find("sky")->parent()->ref<Group>();
  const auto& kids = layer->children();
  EXPECT_EQ(kids.back()->name, "zip pull");
  EXPECT_EQ(kids[kids.size() - 2]->name, "zip");
  // The game goes on from the start: zip, tent, box, surprise.
  pullZip(h);
  h.tap(kTent.x, kTent.y);
  EXPECT_TRUE(h.find("tent open").valid());
  h.tap(kBox.x, kBox.y);
  EXPECT_TRUE(h.find("surprise").valid());
  EXPECT_EQ(playsOf(h, "letterO/wow.mp3"), 2);
  // Leaving in the middle of the game leaves nothing behind.
  Vec2 back = centreOf(h.find("back"));
  h.tap(back.x, back.y);
  h.advance(500);
  EXPECT_EQ(h.scene(), "scenes.lettersMain");
  EXPECT_EQ(h.stage().staleRefUses(), 0);
}

TEST(LetterO, ATouchOnTheZippedTentWigglesTheZip) {
  Harness h;
  h.gotoScene("scenes.letters.o");
  auto zip = h.find("zip");
  h.tap(kTent.x, kTent.y);
  h.advance(60);
  EXPECT_NE(zip->x, 240);  // shaking
  h.tap(kTent.x, kTent.y);  // a second touch mid-shake does not pile up
  h.advance(500);
  EXPECT_DOUBLE_EQ(zip->x, 240);
  EXPECT_TRUE(h.find("tent closed").valid());
  // Pulled open mid-shake, the new zip stands still in its place.
  h.tap(kTent.x, kTent.y);
  h.advance(30);
  pullZip(h);
  h.advance(500);
  EXPECT_DOUBLE_EQ(h.find("zip")->x, 240);
  EXPECT_EQ(h.stage().staleRefUses(), 0);
}

}  // namespace
}  // namespace cb::test
