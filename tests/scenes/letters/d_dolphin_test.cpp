// Letter d: the dolphin, driven headless.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "assets/png_pixels.h"
#include "layout/letter_d_layout.h"
#include "scenes/letters/letter_table.h"
#include "scenes/scene_test_util.h"

namespace cb::test {
namespace {

std::vector<Ref<Image>> fishOf(Harness& h) {
  std::vector<Ref<Image>> out;
  auto layer = h.find("swimmers").as<Group>();
  for (std::size_t i = 0; layer && i < layer->numChildren(); ++i)
    if (auto f = layer->child(i).as<Image>(); f && f->name == "fish") out.push_back(f);
  return out;
}

Ref<Sprite> dolphin(Harness& h) { return h.find("dolphin").as<Sprite>(); }

TEST(LetterD, WavesRockTheDolphinSwimsAndTheFirstFishComesAtFrame40) {
  Harness h;
  h.gotoScene("scenes.letters.d");
  auto waves = h.find("waves").as<Group>();
  ASSERT_EQ(waves->numChildren(), 5u);
  EXPECT_DOUBLE_EQ(waves->child(0)->x, 30);
  EXPECT_DOUBLE_EQ(waves->child(4)->x, 430);
  EXPECT_DOUBLE_EQ(waves->child(2)->y, 190);
  auto d = dolphin(h);
  ASSERT_TRUE(d);
  EXPECT_DOUBLE_EQ(d->x, 390);
  EXPECT_DOUBLE_EQ(d->y, 172.8);
  EXPECT_EQ(d->sequence(), "move");
  EXPECT_TRUE(d->isPlaying());
  EXPECT_TRUE(d->parent() == h.find("foreground").get());

  h.frames(39);
  EXPECT_TRUE(fishOf(h).empty());
  h.frames(1);
  auto fish = fishOf(h);
  ASSERT_EQ(fish.size(), 1u);
  EXPECT_DOUBLE_EQ(fish[0]->x, -23);  // in at -30, moved once in the same frame
  EXPECT_GE(fish[0]->y, 80);
  EXPECT_LE(fish[0]->y, 280);
  EXPECT_EQ(fish[0]->width(), 60);
  h.frames(1);
  EXPECT_DOUBLE_EQ(fish[0]->x, -16);
}

// The waves glide 20 units right over a second and back over the next, a
// little each frame: never standing still for most of a second and then
// jumping.
TEST(LetterD, TheWavesRockSmoothly) {
  Harness h;
  h.gotoScene("scenes.letters.d");
  auto waves = h.find("waves").as<Group>();
  auto at = [&] { return waves->x + waves->child(0)->x; };
  double lo = at(), hi = at(), prev = at(), biggestStep = 0;
  int still = 0, longestStill = 0;
  for (int i = 0; i < 120; ++i) {
    h.frames(1);
    double x = at();
    biggestStep = std::max(biggestStep, std::abs(x - prev));
    still = x == prev ? still + 1 : 0;
    longestStill = std::max(longestStill, still);
    lo = std::min(lo, x), hi = std::max(hi, x);
    prev = x;
  }
  EXPECT_NEAR(lo, 30, 0.5);
  EXPECT_NEAR(hi, 50, 0.5);
  EXPECT_LT(biggestStep, 1.5);
  EXPECT_LE(longestStill, 1);
}

TEST(LetterD, TheFingerSteersTheDolphinBetweenItsBounds) {
  Harness h;
  h.gotoScene("scenes.letters.d");
  auto d = dolphin(h);
  h.touch(TouchPhase::Began, 420, 300);  // beside the caption, which takes its own touches
  h.frames(2);
  EXPECT_NEAR(d->y, 180.8, 1e-9);  // 4 a frame, from the frame after the touch
  h.frames(60);
  EXPECT_NEAR(d->y, 284.8, 1e-9);  // the lowest it goes: the whole dolphin on the stage
  EXPECT_LE(d->y + layout::kDolphinReachBelow, 320);
  h.touch(TouchPhase::Moved, 420, 10);
  h.frames(60);
  EXPECT_NEAR(d->y, 76.8, 1e-9);  // the highest
  h.touch(TouchPhase::Moved, 420, 150);
  h.frames(40);
  EXPECT_NEAR(d->y, 148.8, 1e-9);  // within 2 of the finger, at rest
  h.touch(TouchPhase::Ended, 420, 150);
  h.touch(TouchPhase::Began, 200, 250);
  h.touch(TouchPhase::Ended, 200, 250);
  double y = d->y;
  h.frames(10);
  EXPECT_EQ(d->y, y);  // no finger, no steering
}

// No frame of the dolphin has ink further below its centre than the layout
// says (the bound that keeps it on the stage at its lowest).
TEST(LetterD, TheDolphinsInkEndsWhereTheLayoutSays) {
  Rgba sheet;
  const auto& s = layout::kDolphinSheet;
  ASSERT_TRUE(readPng((assetDir() / s.path).string(), sheet));
  int lowest = 0;
  for (int f = 0; f < layout::kDolphinFrames; ++f) {
    int top = (f / s.columns) * s.frameHeight, left = (f % s.columns) * s.frameWidth;
    for (int y = 0; y < s.frameHeight; ++y)
      for (int x = 0; x < s.frameWidth; ++x)
        if (sheet.at(left + x, top + y, 3) > 16) lowest = std::max(lowest, y);
  }
  EXPECT_LE(lowest + 1 - s.frameHeight / 2.0, layout::kDolphinReachBelow);
  EXPECT_GT(lowest + 1 - s.frameHeight / 2.0, layout::kDolphinReachBelow - 3);
}

// Over a long swim with the dolphin held still: every fish that visibly
// touches its head (snout to eye, not only the snout's tip) vanishes there
// with a click; the others swim on to x 500 and go.
TEST(LetterD, FishThatTouchTheHeadAreCaughtOthersPassAndGo) {
  Harness h;
  h.gotoScene("scenes.letters.d");
  double dolphinY = dolphin(h)->y;
  // The head's outline reaches from 27 above the centre to 22 below; a fish's
  // body is 13 high.
  double headTop = -27, headBottom = 22, fishHalf = layout::kDolphinFishBody.h / 2;
  struct Seen {
    double y = 0, lastX = 0;
  };
  int caught = 0, passed = 0, caughtAwayFromSnout = 0;
  std::vector<std::pair<Ref<Image>, Seen>> live;
  for (int frame = 0; frame < 1500; ++frame) {
    h.frames(1);
    for (auto& [ref, s] : live) {
      if (ref) {
        s.lastX = ref->x;
        continue;
      }
      double dy = s.y - dolphinY;
      bool meetsHead = dy + fishHalf > headTop + 1 && dy - fishHalf < headBottom - 1;
      bool nearMeets = dy + fishHalf > headTop - 1 && dy - fishHalf < headBottom + 1;
      if (s.lastX < 340) {
        EXPECT_TRUE(nearMeets) << "a fish away from the head vanished at " << s.lastX << ", dy " << dy;
        ++caught;
        if (std::abs(dy) > 10) ++caughtAwayFromSnout;
      } else {
        EXPECT_GE(s.lastX, 493) << "a fish vanished mid-sea at " << s.lastX;
        EXPECT_FALSE(meetsHead) << "a fish touching the head swam past it, dy " << dy;
        ++passed;
      }
    }
    std::erase_if(live, [](const auto& p) { return !p.first; });
    for (auto& f : fishOf(h)) {
      bool known = std::any_of(live.begin(), live.end(), [&](const auto& p) { return p.first == f; });
      if (!known) live.push_back({f, {f->y, f->x}});
    }
  }
  EXPECT_GT(passed, 10);
  ASSERT_GT(caught, 0) << "no fish swam at the dolphin's height in 1500 frames";
  EXPECT_GT(caughtAwayFromSnout, 0) << "no fish met the head above or below the snout";
  int clicks = 0;
  const auto& log = h.mixer().log();
  for (std::size_t i = 0; i < log.size(); ++i) {
    if (log[i].op != "play" || log[i].path.find("dolphinclicks") == std::string::npos) continue;
    ++clicks;
    ASSERT_GT(i, 0u);
    EXPECT_EQ(log[i - 1].op, "volume");
    EXPECT_EQ(log[i - 1].channel, log[i].channel);
    EXPECT_DOUBLE_EQ(log[i - 1].volume, 0.3);
  }
  EXPECT_EQ(clicks, caught);
  EXPECT_EQ(h.stage().staleRefUses(), 0);
}

TEST(LetterD, BubblesRiseTurningAndGoAbove80) {
  Harness h;
  h.gotoScene("scenes.letters.d");
  // With the first fish at frame 40, a bubble comes at frame 30.
  h.frames(30);
  auto bubble = h.find("bubble");
  ASSERT_TRUE(bubble);
  double y = bubble->y;
  EXPECT_TRUE(y == 359 || y == 358);
  double speed = 360 - y;
  h.frames(10);
  EXPECT_NEAR(bubble->y, y - 10 * speed, 1e-9);
  EXPECT_NEAR(bubble->rotation, 5.5, 1e-9);
  h.frames(int(281 / speed));
  EXPECT_FALSE(bubble.valid());
}

// The engine's dice pick each fish's picture and height and the gap to the
// next: the same seed sends the same fish.
TEST(LetterD, TheSameSeedSendsTheSameFish) {
  auto arrivals = [](std::uint32_t seed) {
    Harness h;
    h.engine().dice().seed(seed);
    h.gotoScene("scenes.letters.d");
    std::vector<double> ys;
    for (int i = 0; i < 400; ++i) {
      h.frames(1);
      for (auto& f : fishOf(h))
        if (f->x == -23) ys.push_back(f->y);
    }
    return ys;
  };
  auto first = arrivals(3);
  EXPECT_GE(first.size(), 5u);
  EXPECT_EQ(first, arrivals(3));
  EXPECT_NE(first, arrivals(4));
}

double luminance(int r, int g, int b) {
  auto lin = [](int c) {
    double v = c / 255.0;
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * lin(r) + 0.7152 * lin(g) + 0.0722 * lin(b);
}

// The caption stands on the deep sea at the bottom: every pixel of the sea
// strip behind its letters is dark enough for the light-blue text to read
// (3:1, for large letters).
TEST(LetterD, TheCaptionReadsOnTheSeaBehindIt) {
  const auto& row = scenes::letters::letterRow('d');
  double text = luminance(row.captionColor.r, row.captionColor.g, row.captionColor.b);
  Rgba sea;
  ASSERT_TRUE(readPng((assetDir() / layout::kDolphinSea).string(), sea));
  ASSERT_EQ(sea.height, layout::kDolphinSeaHeight);
  // The strips' top is at stage y 190 - 130 = 60; the letters' body spans
  // about 0.45 of the size either side of the caption's centre.
  double stripTop = 190 - layout::kDolphinSeaHeight / 2.0;
  int from = int(row.captionY - 0.45 * row.captionSize - stripTop);
  int to = std::min(sea.height - 1, int(row.captionY + 0.45 * row.captionSize - stripTop));
  double worst = 100;
  for (int y = from; y <= to; ++y)
    for (int x = 0; x < sea.width; ++x) {
      double back = luminance(sea.at(x, y, 0), sea.at(x, y, 1), sea.at(x, y, 2));
      worst = std::min(worst, (text + 0.05) / (back + 0.05));
    }
  EXPECT_GE(worst, 3.0);
}

TEST(LetterD, LeavingMidGameStopsEverything) {
  Harness h;
  h.gotoScene("scenes.letters.d");
  h.frames(60);
  h.touch(TouchPhase::Began, 200, 300);  // steering held, fish swimming
  ASSERT_FALSE(fishOf(h).empty());
  h.gotoScene("scenes.letters.e");
  h.touch(TouchPhase::Ended, 200, 300);  // the finger lifts in the next scene
  h.frames(30);
  EXPECT_EQ(h.stage().staleRefUses(), 0);
  EXPECT_EQ(h.engine().clock().droppedAfterClose(), 0u);

  // The back button's way out, with a fish at the snout.
  h.gotoScene("scenes.letters.d");
  h.frames(60);
  auto back = h.find("back");
  Vec2 at = centreOf(back);
  h.tap(at.x, at.y);
  ASSERT_TRUE(h.waitForScene("scenes.lettersMain"));
  h.frames(30);
  EXPECT_EQ(h.stage().staleRefUses(), 0);
  EXPECT_EQ(h.engine().clock().droppedAfterClose(), 0u);
  EXPECT_EQ(playsOf(h, "dolphinclicks"), 0);
}

// A child drags without pausing: a move every frame still steers.
TEST(LetterD, AFingerMovingEveryFrameSteersAllTheWay) {
  Harness h;
  h.gotoScene("scenes.letters.d");
  auto d = dolphin(h);
  double start = d->y;
  h.touch(TouchPhase::Began, 370, 170);
  for (int i = 1; i <= 20; ++i) h.touch(TouchPhase::Moved, 370 - i * 15, 170 + i * 6.5);
  EXPECT_GE(d->y, start + 60);  // about 4 a frame towards the finger at 300
  h.touch(TouchPhase::Ended, 70, 300);
}

// Steered to its lowest, the dolphin swims under the caption, which stays
// whole on top of it.
TEST(LetterD, AtItsLowestTheDolphinSwimsUnderTheCaption) {
  Harness h;
  h.gotoScene("scenes.letters.d");
  auto d = dolphin(h);
  h.touch(TouchPhase::Began, 370, 300);
  h.frames(60);
  ASSERT_NEAR(d->y, 284.8, 1e-9);
  auto caption = h.find("caption");
  auto a = d->stageBounds(), b = caption->stageBounds();
  ASSERT_TRUE(a.xMin < b.xMax && a.yMax > b.yMin);  // they do overlap there
  // Drawn later means drawn on top.
  Group* layer = caption->parent();
  ASSERT_EQ(d->parent(), layer);
  auto indexOf = [layer](const DisplayObject* o) {
    for (std::size_t i = 0; i < layer->numChildren(); ++i)
      if (layer->child(i).get() == o) return int(i);
    return -1;
  };
  EXPECT_LT(indexOf(d.get()), indexOf(caption.get()));
  h.touch(TouchPhase::Ended, 370, 300);
}

}  // namespace
}  // namespace cb::test
