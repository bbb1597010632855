// Letter s: each part steps through its own frames, round and round.
#include <gtest/gtest.h>

#include <filesystem>

#include "assets/png_pixels.h"
#include "layout/superhero_layout.h"
#include "scenes/scene_test_util.h"

namespace cb::test {
namespace {

// Drives letter s through taps at fixed stage points. A table pairs each part with a point that
// hits it and with the number of its last frame, so one loop checks stepping and wrapping for the
// whole scene. Every table row gets a new harness, which keeps one part's taps from moving the
// starting frames of the next.
struct PartCase {
  const char* name;
  double x, y;
  int framesUsed;
};
const PartCase kParts[] = {
    {"boy body", 150, 200, 6},  {"girl body", 330, 230, 6}, {"boy top", 192, 40, 6},
    {"girl top", 400, 50, 6},   {"boy eyes", 192, 86.4, 5}, {"girl eyes", 345.6, 89.6, 5},
    {"boy mouth", 192, 115.2, 7}, {"girl mouth", 345.6, 118.4, 7},
};

int frameOf(Harness& h, const std::string& part) { return h.find(part).as<Sprite>()->frame(); }

TEST(LetterS, EachPartStepsOnlyItselfAndWrapsPastItsLastFrame) {
  for (const auto& p : kParts) {
    Harness h;
    h.gotoScene("scenes.letters.s");
    h.advance(200);
    h.tap(p.x, p.y);
    h.tap(p.x, p.y);  // put on twice: two steps on
    EXPECT_EQ(frameOf(h, p.name), 3) << p.name;
    for (const auto& other : kParts) {
      if (std::string(other.name) == p.name) continue;
      EXPECT_EQ(frameOf(h, other.name), 1) << p.name << " moved " << other.name;
    }
    // The part already shows frame 3, so a part with 6 frames needs three more taps to reach its
    // last, and one with 5 needs two.
    for (int i = 3; i < p.framesUsed; ++i) h.tap(p.x, p.y);
    EXPECT_EQ(frameOf(h, p.name), p.framesUsed) << p.name;
    h.tap(p.x, p.y);
    EXPECT_EQ(frameOf(h, p.name), 1) << p.name;
  }
}

TEST(LetterS, TheSoundTakesAFreeChannelAtLowVolumeOrIsSkipped) {
  Harness h;
  h.gotoScene("scenes.letters.s");
  h.advance(1500);
  h.tap(150, 200);
  // Channels count from 1, which leaves 0 free to mean that the sound was not found.
  int channel = 0;
  for (int c = 1; c <= kChannels; ++c)
    if (h.mixer().playingPath(c) == "audio/letters/letterS/superhero.mp3") channel = c;
  ASSERT_NE(channel, 0);
  EXPECT_DOUBLE_EQ(h.mixer().volume(channel), 0.3);

  // With every channel reserved the tap must still step the eyes to frame 2, though no sound
  // starts.
  h.mixer().reserveChannels(kChannels);
  int plays = playsOf(h, "letterS/superhero");
  h.tap(192, 86.4);
  EXPECT_EQ(playsOf(h, "letterS/superhero"), plays);
  EXPECT_EQ(frameOf(h, "boy eyes"), 2);
}

TEST(LetterS, TheBodiesEndAboveTheCaptionAndTheGirlFacesTheBoy) {
  Harness h;
  h.gotoScene("scenes.letters.s");
  h.advance(4000);  // the name said, so a new line is heard at once
  int names = playsOf(h, "audio/letters/EN-s.mp3");
  Vec2 caption = centreOf(h.find("caption"));
  h.tap(170, caption.y);  // the boy's shoes over the caption: the caption's
  EXPECT_EQ(frameOf(h, "boy body"), 1);
  EXPECT_EQ(playsOf(h, "audio/letters/EN-s.mp3"), names + 1);
  h.tap(170, 230);  // his legs, above it
  EXPECT_EQ(frameOf(h, "boy body"), 2);
  EXPECT_DOUBLE_EQ(h.find("girl eyes")->xScale, -1);
  EXPECT_DOUBLE_EQ(h.find("girl mouth")->xScale, -1);
  EXPECT_EQ(h.backend().missingFiles(), std::vector<std::string>{});
}

// Whether any pixel of a frame's rows from `fromRow` (frame units) down is drawn.
bool inkFromRow(const Rgba& sheet, const layout::DressSheet& s, int frame, double fromRow) {
  double k = double(sheet.width) / s.sheetWidth;  // the file may be drawn larger
  int col = (frame - 1) % s.columns(), row = (frame - 1) / s.columns();
  int x0 = int(col * s.frameWidth * k), y0 = int(row * s.frameHeight * k);
  for (int y = int(fromRow * k); y < int(s.frameHeight * k); ++y)
    for (int x = 0; x < int(s.frameWidth * k); ++x)
      if (sheet.alpha(x0 + x, y0 + y) > 8) return true;
  return false;
}

TEST(LetterS, HoodsEndInsideTheirFrameAndShoesStandAboveTheCaption) {
  namespace fs = std::filesystem;
  fs::path dir = assetDir();
  if (!fs::is_directory(dir / "images")) GTEST_SKIP() << "no generated asset tree at " << dir;
  Rgba top, boy, girl;
  ASSERT_TRUE(readPng((dir / layout::kBoyTop.path).string(), top));
  ASSERT_TRUE(readPng((dir / layout::kBoyBody.path).string(), boy));
  ASSERT_TRUE(readPng((dir / layout::kGirlBody.path).string(), girl));
  // The blue and the dark hood (frames 3 and 6) leave the frame's last rows
  // empty: nothing of them is cut flat at the chin.
  for (int f : {3, 6}) EXPECT_FALSE(inkFromRow(top, layout::kBoyTop, f, layout::kBoyTop.frameHeight - 2)) << f;
  // The caption's letters start at about y 270; every outfit's shoes end above it.
  double captionTop = 270 - (layout::kBoyBodyY - layout::kBoyBody.frameHeight / 2.0);
  for (int f = 1; f <= 6; ++f) {
    EXPECT_FALSE(inkFromRow(boy, layout::kBoyBody, f, captionTop)) << "boy " << f;
    EXPECT_FALSE(inkFromRow(girl, layout::kGirlBody, f, captionTop)) << "girl " << f;
  }
}

}  // namespace
}  // namespace cb::test
