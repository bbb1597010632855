// The name screen played as a child plays it: type a name, play the dots,
// draw over it with crayons, trace it letter by letter.
#include <gtest/gtest.h>

#include <algorithm>

#include "glyphs/glyph_layout.h"
#include "layout/name_screen_layout.h"
#include "layout/stars_layout.h"
#include "scenes/scene_test_util.h"

namespace cb::test {
namespace {

namespace L = layout;

class NameScreenPlayTest : public ::testing::Test {
 protected:
  void open(const std::string& name = "", const std::string& caps = "both") {
    h.state().childsName = name;
    h.state().childCaps = caps;
    h.gotoScene("scenes.nameScreen");
  }
  void tapNamed(const std::string& name) {
    auto o = h.find(name);
    ASSERT_TRUE(o.valid()) << name;
    Vec2 at = centreOf(o);
    h.tap(at.x, at.y);
  }
  std::vector<Ref<DisplayObject>> named(const std::string& layer, const std::string& name) {
    std::vector<Ref<DisplayObject>> out;
    for (const auto& c : h.find(layer).as<Group>()->children())
      if (c->name == name) out.push_back(c->ref<DisplayObject>());
    return out;
  }
  // Waits for the guide to walk the whole name; the dots are its path.
  std::vector<Vec2> walkedPath() {
    for (int i = 0; i < 600 && !(h.find("guideMarker").valid() == false && !named("nameLayer", "guideDot").empty()); ++i)
      h.frames(1);
    std::vector<Vec2> path;
    for (const auto& d : named("nameLayer", "guideDot")) path.push_back({d->x, d->y});
    return path;
  }
  void stroke(const std::vector<Vec2>& pts) {
    h.touch(TouchPhase::Began, pts.front().x, pts.front().y);
    for (std::size_t i = 1; i < pts.size(); ++i) h.touch(TouchPhase::Moved, pts[i].x, pts[i].y);
    h.touch(TouchPhase::Ended, pts.back().x, pts.back().y);
  }
  Harness h;
};

TEST_F(NameScreenPlayTest, PlayThenDrawLeavesNoGhostOfTheSmallWord) {
  open();
  for (const char* k : {"t", "o", "m"}) tapNamed(std::string("key ") + k);
  tapNamed("play");
  h.frames(10);
  ASSERT_FALSE(named("nameLayer", "guideDot").empty());
  tapNamed("draw");
  EXPECT_TRUE(named("nameLayer", "guideDot").empty());
  EXPECT_FALSE(h.find("guideMarker").valid());
  // The new guide walks the large name only: every dot lies on a large glyph.
  auto path = walkedPath();
  ASSERT_FALSE(path.empty());
  auto glyphs = named("nameLayer", "glyph");
  for (Vec2 p : path) {
    bool onGlyph = false;
    for (const auto& g : glyphs) {
      auto b = g->stageBounds();
      onGlyph = onGlyph || (p.x >= b.xMin - 1 && p.x <= b.xMax + 1 && p.y >= b.yMin - 1 && p.y <= b.yMax + 1);
    }
    EXPECT_TRUE(onGlyph) << p.x << "," << p.y;
    EXPECT_GT(p.y, 40);  // the small word stood at y 30 to 90
  }
}

TEST_F(NameScreenPlayTest, EveryKeySaysItsLetterAndWideCapitalsKeepApart) {
  open("", "true");
  auto label = [&](char c) { return h.find(std::string("keyLabel ") + c)->stageBounds(); };
  for (auto [a, b] : {std::pair{'m', 'n'}, {'v', 'w'}, {'w', 'x'}, {'l', 'm'}, {'n', 'o'}}) {
    EXPECT_LT(label(a).xMax, label(b).xMin) << a << b;
  }
  for (char c : std::string("vwx")) tapNamed(std::string("key ") + c);
  for (char c : std::string("vwx")) EXPECT_EQ(playsOf(h, std::string("audio/letters/EN-") + c + ".mp3"), 1) << c;
}

TEST_F(NameScreenPlayTest, TheDotsOfTomTakeAFewSecondsAndStrokesStayUnderTheButtons) {
  open("tom");
  h.advance(450);
  ASSERT_TRUE(h.find("guideMarker").valid());
  h.advance(4000);
  EXPECT_FALSE(h.find("guideMarker").valid());
  std::size_t total = glyphs::letterLayout('t', glyphs::Case::Upper, 0, 0, 1).points.size() +
                      glyphs::letterLayout('o', glyphs::Case::Lower, 0, 0, 1).points.size() +
                      glyphs::letterLayout('m', glyphs::Case::Lower, 0, 0, 1).points.size();
  EXPECT_EQ(named("nameLayer", "guideDot").size(), total);

  // A stroke across the bottom row lies under the buttons and the crayons, which still answer.
  stroke({{60, 200}, {60, 300}, {150, 302}, {300, 300}});
  EXPECT_GT(h.find("drawLayer").as<Group>()->numChildren(), 0u);
  Group* root = h.find("drawLayer")->parent();
  auto indexOf = [root](const std::string& name) {
    for (std::size_t i = 0; i < root->numChildren(); ++i)
      if (root->child(i)->name == name) return i;
    return std::size_t(999);
  };
  EXPECT_LT(indexOf("drawLayer"), indexOf("buttonsLayer"));
  EXPECT_LT(indexOf("drawLayer"), indexOf("crayonLayer"));
  EXPECT_EQ(h.find("back")->parent()->name, "buttonsLayer");
  EXPECT_EQ(h.find("play")->parent()->name, "buttonsLayer");
  tapNamed("crayon 6");
  EXPECT_EQ(playsOf(h, L::kCrayonTickSound), 1);
  tapNamed("close");
  EXPECT_EQ(h.find("drawLayer").as<Group>()->numChildren(), 0u);
}

TEST_F(NameScreenPlayTest, CrayonsAreWideStartBrightAndAPenForALongNameStaysVisible) {
  open("christopher");
  h.advance(500);
  // The crayon in hand at first is the bright blue one, and the frame says so.
  EXPECT_EQ(h.find("colourFrame")->x, L::kNameCrayons[3].cx);
  stroke({{100, 250}, {140, 250}});
  auto dot = h.find("drawLayer").as<Group>()->child(0).as<Circle>();
  EXPECT_EQ(dot->fill.b, 247);
  EXPECT_EQ(dot->fill.r, 0);
  EXPECT_GE(dot->radius * 2, 6);  // 14 x 0.3 would be 4.2
  // A touch at the edge of a crayon's column picks that crayon.
  h.tap(L::kNameCrayons[5].cx + 11, 300);
  EXPECT_EQ(h.find("colourFrame")->x, L::kNameCrayons[5].cx);
  for (const auto& c : L::kNameCrayons) EXPECT_EQ(c.w, 18);
}

TEST_F(NameScreenPlayTest, TracingTheNameLetterByLetterRingsForEachAndCheersForTheWhole) {
  open("tom");
  auto path = walkedPath();
  std::size_t nT = glyphs::letterLayout('t', glyphs::Case::Upper, 0, 0, 1).points.size();
  std::size_t nO = glyphs::letterLayout('o', glyphs::Case::Lower, 0, 0, 1).points.size();
  ASSERT_GT(path.size(), nT + nO);
  std::vector<Vec2> t(path.begin(), path.begin() + nT), o(path.begin() + nT, path.begin() + nT + nO),
      m(path.begin() + nT + nO, path.end());
  // A scribble over the whole name earns nothing.
  stroke({{150, 100}, {330, 110}, {150, 130}, {330, 140}, {150, 160}, {330, 170}, {150, 190}, {330, 200}});
  EXPECT_TRUE(named("starsLayer", "letterStar").empty());
  tapNamed("close");
  stroke(t);
  EXPECT_EQ(named("starsLayer", "letterStar").size(), 1u);
  EXPECT_EQ(playsOf(h, L::kLetterTracedSound), 1);
  stroke(o);
  std::reverse(m.begin(), m.end());  // backwards is fine
  stroke(m);
  EXPECT_EQ(named("starsLayer", "letterStar").size(), 3u);
  EXPECT_EQ(playsOf(h, L::kTracedCheerSound), 1);
  // Clearing the drawing takes the stars away, so the name can be traced again.
  tapNamed("close");
  EXPECT_TRUE(named("starsLayer", "letterStar").empty());
}

}  // namespace
}  // namespace cb::test
