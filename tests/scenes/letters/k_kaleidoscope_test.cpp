// Letter k: the kaleidoscope, driven headless.
#include <gtest/gtest.h>

#include "scenes/scene_test_util.h"

namespace cb::test {
namespace {

std::vector<Ref<Group>> wheels(Harness& h) {
  std::vector<Ref<Group>> out;
  auto layer = h.find("game").as<Group>();
  for (std::size_t i = 0; layer && i < layer->numChildren(); ++i)
    if (auto g = layer->child(i).as<Group>(); g && g->name == "pinwheel") out.push_back(g);
  return out;
}

Ref<Image> blade(Harness& h, int wheel, int index) { return wheels(h)[wheel]->child(index).as<Image>(); }

// A drag over the background in `steps` moves of (dx, dy) each.
void dragBy(Harness& h, Vec2 from, double dx, double dy, int steps) {
  h.touch(TouchPhase::Began, from.x, from.y);
  for (int i = 1; i <= steps; ++i) h.touch(TouchPhase::Moved, from.x + dx * i, from.y + dy * i);
  h.touch(TouchPhase::Ended, from.x + dx * steps, from.y + dy * steps);
}

TEST(LetterK, FourPinwheelsOfFourTintedBladesSpinInPairs) {
  Harness h;
  h.gotoScene("scenes.letters.k");
  auto w = wheels(h);
  ASSERT_EQ(w.size(), 4u);
  for (auto& g : w) ASSERT_EQ(g->numChildren(), 4u);
  EXPECT_EQ(blade(h, 0, 0)->tint.r, 255);
  EXPECT_EQ(blade(h, 0, 0)->tint.a, 204);
  EXPECT_EQ(blade(h, 0, 1)->tint.b, 255);
  EXPECT_EQ(blade(h, 0, 2)->tint.g, 255);
  EXPECT_EQ(blade(h, 0, 3)->tint.r, 204);
  EXPECT_EQ(blade(h, 0, 1)->blendMode, BlendMode::Add);
  EXPECT_DOUBLE_EQ(blade(h, 0, 1)->rotation, 90);
  double r0 = w[0]->rotation, r1 = w[1]->rotation;
  h.frames(10);
  EXPECT_NEAR(w[0]->rotation - r0, 25, 1e-9);
  EXPECT_NEAR(w[1]->rotation - r1, -25, 1e-9);
  EXPECT_NEAR(w[2]->rotation, w[0]->rotation, 1e-9);
  // A full turn starts again from 0.
  h.frames(150);
  EXPECT_GT(w[0]->rotation, 0);
  EXPECT_LT(w[0]->rotation, 360);
}

TEST(LetterK, ALongDragRightGrowsAndReddensUpwardShrinksTheShapes) {
  Harness h;
  h.gotoScene("scenes.letters.k");
  dragBy(h, {40, 150}, 5, 0, 80);
  for (auto& g : wheels(h)) EXPECT_NEAR(g->xScale, 1.4, 1e-9);
  EXPECT_EQ(blade(h, 2, 0)->tint.r, 255);  // tint 1 full red
  EXPECT_EQ(blade(h, 2, 1)->tint.r, 128);  // tints 2 and 3 up to half
  EXPECT_EQ(blade(h, 2, 2)->tint.r, 128);
  EXPECT_EQ(blade(h, 2, 3)->tint.r, 204);  // tint 4 no more than 0.8
  EXPECT_EQ(blade(h, 2, 0)->tint.b, 0);   // blue never changes
  EXPECT_NEAR(blade(h, 0, 0)->xScale, 1, 1e-9);

  // Twice up from above the caption (which takes its own touches).
  dragBy(h, {200, 250}, 0, -4, 60);
  dragBy(h, {200, 250}, 0, -4, 60);
  EXPECT_NEAR(blade(h, 1, 2)->xScale, 0.5, 1e-9);
  EXPECT_EQ(blade(h, 1, 2)->tint.g, 128);  // tint 3 green no lower than half
  EXPECT_EQ(blade(h, 1, 0)->tint.g, 0);
  for (auto& g : wheels(h)) EXPECT_NEAR(g->xScale, 1.4, 1e-9);
}

// The child drags as far as the stage allows each way: the pinwheels stay
// pinwheels, neither specks on the black nor a whited-out stage.
TEST(LetterK, LongDragsEachWayKeepThePinwheelsVisible) {
  struct Case {
    Vec2 from, by;
    double groupScale, shapeScale;
  } cases[] = {{{470, 150}, {-6, 0}, 0.5, 1},
               {{10, 150}, {6, 0}, 1.4, 1},
               {{240, 5}, {0, 4}, 1, 1.4},
               {{240, 255}, {0, -3}, 1, 0.5}};  // from above the caption
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "by " << c.by.x << ", " << c.by.y);
    Harness h;
    h.gotoScene("scenes.letters.k");
    dragBy(h, c.from, c.by.x, c.by.y, 75);
    EXPECT_NEAR(wheels(h)[0]->xScale, c.groupScale, 1e-9);
    EXPECT_NEAR(blade(h, 0, 0)->xScale, c.shapeScale, 1e-9);
    for (auto& g : wheels(h)) {
      auto b = g->stageBounds();
      EXPECT_GE(b.xMax - b.xMin, 60);
      EXPECT_LE(b.xMax - b.xMin, 260);
    }
  }
}

TEST(LetterK, TheSizeFollowsTheDistanceDraggedNotTheNumberOfMoves) {
  double scales[2];
  for (int steps : {1, 40}) {
    Harness h;
    h.gotoScene("scenes.letters.k");
    dragBy(h, {100, 150}, 120.0 / steps, 0, steps);
    scales[steps == 1 ? 0 : 1] = wheels(h)[0]->xScale;
  }
  EXPECT_NEAR(scales[0], 1.4, 1e-9);  // 120 units: ten steps of 0.04
  EXPECT_NEAR(scales[1], scales[0], 1e-9);
}

TEST(LetterK, TheCaptionSpellsKaleidoscope) {
  Harness h;
  h.gotoScene("scenes.letters.k");
  EXPECT_EQ(h.find("caption").as<Text>()->text(), "for Kaleidoscope");
}

TEST(LetterK, TheShapeButtonCyclesShapesKeepingColoursAndSizes) {
  Harness h;
  h.gotoScene("scenes.letters.k");
  dragBy(h, {40, 150}, 4, 4, 10);
  double groupScale = wheels(h)[0]->xScale;
  Color before = blade(h, 3, 0)->tint;
  auto button = h.find("shape button");
  for (int i = 0; i < 6; ++i) {
    auto onButton = h.find("next shape").as<Image>();
    ASSERT_TRUE(onButton);
    std::string shown = onButton->texture()->path;
    Vec2 at = centreOf(button);
    h.tap(at.x, at.y);
    // The wheels now show what the button showed; the button shows the shape after it.
    EXPECT_EQ(blade(h, 0, 0)->texture()->path, shown) << i;
    EXPECT_NE(h.find("next shape").as<Image>()->texture()->path, shown) << i;
    for (auto& g : wheels(h)) EXPECT_EQ(g->numChildren(), 4u);
    EXPECT_NEAR(blade(h, 1, 1)->xScale, 1, 1e-9);  // natural size until the next move
    EXPECT_NEAR(wheels(h)[1]->xScale, groupScale, 1e-9);
    Color now = blade(h, 3, 0)->tint;
    EXPECT_EQ(now.r, before.r);
    EXPECT_EQ(now.g, before.g);
  }
  EXPECT_EQ(h.stage().staleRefUses(), 0);
}

}  // namespace
}  // namespace cb::test
