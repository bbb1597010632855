// Hit testing, taps versus drags, focus and propagation on the real stage.
#include <gtest/gtest.h>

#include "platform/engine_fixture.h"

namespace cb::test {
namespace {

struct Hits {
  std::vector<std::string> log;
  TouchHandler touch(const std::string& who, bool handled = true) {
    return [this, who, handled](const TouchEvent& e) {
      log.push_back(who + ":" + phaseName(e.phase));
      return handled;
    };
  }
  TapHandler tap(const std::string& who) {
    return [this, who](const TapEvent&) {
      log.push_back(who + ":tap");
      return true;
    };
  }
};

TEST(HitTest, AnchorsRotationScaleAndInvisibleHitAreas) {
  EngineFixture f;
  Stage& s = f.stage();
  Hits h;
  // Anchored at its bottom-left corner: covers x 100..140, y 160..200.
  auto corner = s.newRect({}, 100, 200, 40, 40);
  corner->setAnchor(Anchor::bottomLeft());
  corner->onTouch(h.touch("corner"));
  // A 100 x 10 bar rotated by 90 degrees about its centre stands upright.
  auto bar = s.newRect({}, 300, 100, 100, 10);
  bar->rotation = 90;
  bar->onTouch(h.touch("bar"));
  // Per-axis scale doubles the width only: 20 x 20 becomes 40 x 20.
  auto wide = s.newRect({}, 400, 250, 20, 20);
  wide->setScale(2, 1);
  wide->onTouch(h.touch("wide"));
  // Alpha 0.01 still takes touches; alpha 0 and invisible objects do not.
  auto faint = s.newRect({}, 50, 50, 20, 20);
  faint->alpha = 0.01;
  faint->onTouch(h.touch("faint"));
  auto clear = s.newRect({}, 50, 100, 20, 20);
  clear->alpha = 0;
  clear->onTouch(h.touch("clear"));
  auto hidden = s.newRect({}, 50, 150, 20, 20);
  hidden->isVisible = false;
  hidden->onTouch(h.touch("hidden"));
  corner->name = "corner", bar->name = "bar", wide->name = "wide", faint->name = "faint";

  struct Case {
    double x, y;
    std::string expect;
  } cases[] = {
      {120, 180, "corner"}, {120, 210, ""},      {95, 180, ""},       {300, 140, "bar"},
      {340, 100, ""},       {418, 250, "wide"},  {376, 250, ""},      {50, 50, "faint"},
      {50, 100, ""},        {50, 150, ""},
  };
  for (const auto& c : cases) {
    auto hits = s.hitTest({c.x, c.y});
    EXPECT_EQ(hits.empty() ? "" : hits.front()->name, c.expect) << "at " << c.x << "," << c.y;
  }
}

TEST(HitTest, GroupTransformsApplyToChildrenAndUpperObjectWins) {
  EngineFixture f;
  Stage& s = f.stage();
  Hits h;
  auto g = s.newGroup();
  g->setPosition(100, 100);
  g->setScale(2, 2);
  auto child = s.newRect(g, 10, 10, 10, 10);  // on the stage: 110..130 on each axis
  child->onTouch(h.touch("child"));
  auto above = s.newRect({}, 120, 120, 4, 4);
  above->onTouch(h.touch("above", false));
  f.touch(TouchPhase::Began, 120, 120);
  // The upper object sees it first; it does not handle it, so it goes on.
  EXPECT_EQ(h.log, (std::vector<std::string>{"above:began", "child:began"}));
  f.touch(TouchPhase::Ended, 120, 120);
  h.log.clear();
  f.touch(TouchPhase::Began, 105, 105);  // outside the scaled child
  EXPECT_TRUE(h.log.empty());
  f.touch(TouchPhase::Ended, 105, 105);
}

TEST(Input, TapsAreBeganAndEndedOnOneObjectWithoutDrag) {
  EngineFixture f;
  Stage& s = f.stage();
  Hits h;
  auto a = s.newRect({}, 100, 100, 60, 60);
  a->onTap(h.tap("a"));
  auto b = s.newRect({}, 300, 100, 60, 60);
  b->onTap(h.tap("b"));

  f.tap(100, 100);
  EXPECT_EQ(h.log, (std::vector<std::string>{"a:tap"}));
  h.log.clear();
  // A drag from a to b is no tap for either.
  f.touch(TouchPhase::Began, 100, 100);
  f.touch(TouchPhase::Moved, 200, 100);
  f.touch(TouchPhase::Ended, 300, 100);
  EXPECT_TRUE(h.log.empty());
  // A drag that leaves and comes back is no tap either.
  f.touch(TouchPhase::Began, 100, 100);
  f.touch(TouchPhase::Moved, 125, 100);
  f.touch(TouchPhase::Ended, 100, 100);
  EXPECT_TRUE(h.log.empty());
  // A small wobble still taps.
  f.touch(TouchPhase::Began, 100, 100);
  f.touch(TouchPhase::Moved, 104, 103);
  f.touch(TouchPhase::Ended, 103, 101);
  EXPECT_EQ(h.log, (std::vector<std::string>{"a:tap"}));
}

TEST(Input, FocusSendsLaterPhasesToOneObject) {
  EngineFixture f;
  Stage& s = f.stage();
  Hits h;
  auto pad = s.newRect({}, 100, 100, 50, 50);
  auto other = s.newRect({}, 300, 100, 50, 50);
  other->onTouch(h.touch("other"));
  pad->onTouch([&](const TouchEvent& e) {
    h.log.push_back(std::string("pad:") + phaseName(e.phase));
    if (e.phase == TouchPhase::Began) f.input().setFocus(pad, e.id);
    return true;
  });
  f.touch(TouchPhase::Began, 100, 100);
  f.touch(TouchPhase::Moved, 300, 100);
  f.touch(TouchPhase::Ended, 300, 100);
  EXPECT_EQ(h.log, (std::vector<std::string>{"pad:began", "pad:moved", "pad:ended"}));
  // Focus ends with the touch.
  h.log.clear();
  f.touch(TouchPhase::Began, 300, 100);
  EXPECT_EQ(h.log, (std::vector<std::string>{"other:began"}));
}

TEST(Input, MultitouchOffANewFingerTakesOverAndMadeUpEventsReachHandlers) {
  EngineFixture f;
  Stage& s = f.stage();
  Hits h;
  auto a = s.newRect({}, 100, 100, 50, 50);
  a->onTouch(h.touch("a"));
  f.touch(TouchPhase::Began, 100, 100, 1);
  f.touch(TouchPhase::Began, 110, 100, 2);
  f.touch(TouchPhase::Ended, 110, 100, 2);
  EXPECT_EQ(h.log, (std::vector<std::string>{"a:began", "a:cancelled", "a:began", "a:ended"}));
  f.touch(TouchPhase::Ended, 100, 100, 1);
  f.input().setMultitouch(true);
  h.log.clear();
  f.touch(TouchPhase::Began, 100, 100, 1);
  f.touch(TouchPhase::Began, 110, 100, 2);
  EXPECT_EQ(h.log, (std::vector<std::string>{"a:began", "a:began"}));
  h.log.clear();
  TouchEvent madeUp;
  madeUp.phase = TouchPhase::Ended;
  EXPECT_TRUE(a->sendTouch(madeUp));
  EXPECT_EQ(h.log, (std::vector<std::string>{"a:ended"}));
}

// One touch, one answer: the topmost object that takes it.
TEST(Input, TheTopmostTakerIsTheOnlyAnswer) {
  EngineFixture f;
  Stage& s = f.stage();
  Hits h;
  auto pad = s.newRect({}, 240, 160, 480, 320);
  pad->onTouch(h.touch("pad"));
  int buttonTaps = 0, pieceTaps = 0;
  auto button = s.newRect({}, 100, 100, 40, 40);  // a caption or a button: taps only
  button->onTap([&](const TapEvent&) { return ++buttonTaps, true; });
  // A game piece over a button, as a drifting balloon over the next button.
  auto under = s.newRect({}, 300, 100, 40, 40);
  under->onTap([&](const TapEvent&) { return ++buttonTaps, true; });
  auto piece = s.newRect({}, 300, 100, 30, 30);
  piece->onTouch(h.touch("piece"));
  piece->onTap([&](const TapEvent&) { return ++pieceTaps, true; });
  auto balloon = s.newRect({}, 320, 100, 30, 30);
  balloon->onTouch(h.touch("balloon"));

  f.tap(100, 100);
  EXPECT_EQ(buttonTaps, 1);
  EXPECT_TRUE(h.log.empty());
  // A slide that began on the button plays nothing beneath, on it or off it.
  f.touch(TouchPhase::Began, 100, 100);
  f.touch(TouchPhase::Moved, 200, 200);
  f.touch(TouchPhase::Ended, 200, 200);
  EXPECT_TRUE(h.log.empty());

  f.tap(300, 100);  // the piece takes touch and tap; the button under it nothing
  EXPECT_EQ(pieceTaps, 1);
  f.tap(330, 100);  // the balloon takes the touch: no tap for the button under it
  EXPECT_EQ(buttonTaps, 1);
  EXPECT_EQ(h.log, (std::vector<std::string>{"piece:began", "piece:ended", "balloon:began", "balloon:ended"}));
}

// What leads away acts on "ended" only when the touch began on it.
TEST(Input, StartedHereTellsWhetherTheTouchBeganOnTheObject) {
  EngineFixture f;
  Stage& s = f.stage();
  std::vector<std::string> log;
  auto pad = s.newRect({}, 240, 160, 480, 320);
  pad->onTouch([](const TouchEvent&) { return true; });
  auto glyph = s.newRect({}, 60, 60, 80, 80);
  glyph->onTouch([&](const TouchEvent& e) {
    log.push_back(std::string(phaseName(e.phase)) + (e.startedHere ? "+" : "-"));
    return true;
  });
  f.touch(TouchPhase::Began, 300, 200);
  f.touch(TouchPhase::Moved, 60, 60);
  f.touch(TouchPhase::Ended, 60, 60);
  f.touch(TouchPhase::Began, 60, 60);
  f.touch(TouchPhase::Moved, 70, 60);
  f.touch(TouchPhase::Ended, 70, 60);
  EXPECT_EQ(log, (std::vector<std::string>{"moved-", "ended-", "began+", "moved+", "ended+"}));
}

// A touch box, larger or smaller than the picture, turns with it.
TEST(HitTest, ATouchBoxTakesTheTouchesInsteadOfThePicturesBox) {
  EngineFixture f;
  Stage& s = f.stage();
  auto small = s.newRect({}, 100, 100, 16, 16);
  small->onTap([](const TapEvent&) { return true; });
  small->setTouchBox(30, 30);
  EXPECT_EQ(s.hitTest({113, 100}).size(), 1u);
  EXPECT_EQ(s.hitTest({116, 100}).size(), 0u);
  auto wide = s.newRect({}, 300, 100, 90, 75);
  wide->onTap([](const TapEvent&) { return true; });
  wide->setTouchBox(80, 20, 0, -10);  // a strip in the upper half
  wide->rotation = 90;                // now upright, the strip on the right
  EXPECT_EQ(s.hitTest({310, 100}).size(), 1u);
  EXPECT_EQ(s.hitTest({290, 100}).size(), 0u);
  EXPECT_EQ(s.hitTest({310, 139}).size(), 1u);
}

TEST(HitTest, MaskedObjectsTakeTouchesOnlyInsideTheirMaskWhereAsked) {
  EngineFixture f;
  Stage& s = f.stage();
  // A 100 x 100 picture at (200, 160) with a 40 x 40 mask moved 30 right.
  auto pic = s.newRect({}, 200, 160, 100, 100);
  pic->name = "pic";
  pic->onTouch([](const TouchEvent&) { return true; });
  Mask m = s.newMask("images/generic/moveDot.png", 20, 20);
  m.xScale = m.yScale = 2;
  m.x = 30;
  m.hitTestMasked = true;
  pic->setMask(m);
  // A group's mask limits its children the same way.
  auto g = s.newGroup();
  auto child = s.newRect(g, 400, 100, 60, 60);
  child->name = "child";
  child->onTouch([](const TouchEvent&) { return true; });
  Mask gm = s.newMask("images/generic/moveDot.png", 20, 20);
  gm.x = 400;
  gm.y = 100;
  gm.hitTestMasked = true;
  g->setMask(gm);
  struct Case {
    double x, y;
    const char* expect;
  } cases[] = {{230, 160, "pic"}, {212, 145, "pic"}, {200, 160, ""}, {207, 160, ""},
               {400, 100, "child"}, {385, 100, ""}};
  for (const auto& c : cases) {
    auto hits = s.hitTest({c.x, c.y});
    EXPECT_EQ(hits.empty() ? "" : hits.front()->name, c.expect) << c.x << "," << c.y;
  }
  // The hit-area outline of a masked picture is its mask's box: 40 x 40 at (230, 160).
  bool outlined = false;
  for (const auto& q : s.hitAreaOutlines())
    outlined |= q[0].x == 210 && q[0].y == 140 && q[2].x == 250 && q[2].y == 180;
  EXPECT_TRUE(outlined);
  // Without the flag the whole picture takes touches again; tweens move the mask.
  pic->mask()->hitTestMasked = false;
  EXPECT_FALSE(s.hitTest({200, 160}).empty());
  f.clock().addTween(f.token(), pic, {.maskX = -30}, 100);
  f.frames(5);
  EXPECT_DOUBLE_EQ(pic->mask()->x, -30);
}

TEST(Display, RemovedObjectsTakeNoTouchesAndStaleHandlesAreHarmless) {
  EngineFixture f;
  Stage& s = f.stage();
  Hits h;
  auto g = s.newGroup();
  auto a = s.newRect(g, 100, 100, 50, 50);
  a->onTouch(h.touch("a"));
  g->removeSelf();
  EXPECT_FALSE(a.valid());
  EXPECT_FALSE(g.valid());
  f.touch(TouchPhase::Began, 100, 100);
  EXPECT_TRUE(h.log.empty());
  f.frame();  // memory goes at the end of the frame
#ifdef NDEBUG
  a->x = 5;  // a late write through a stale handle goes nowhere
  EXPECT_EQ(s.staleRefUses(), 1);
#endif
}

TEST(Display, SpritesPlaySequencesAndReportTheirEnd) {
  EngineFixture f;
  Stage& s = f.stage();
  auto sheet = ImageSheet::grid(nullptr, 60, 56, 3);
  SpriteSequence seq;
  seq.name = "move";
  seq.frames = {3, 1, 2};
  seq.timeMs = 450;
  seq.loopCount = 2;
  auto sp = s.newSprite({}, sheet, {seq});
  int ended = 0;
  sp->onSequenceEnd = [&] { ++ended; };
  EXPECT_EQ(sp->sheetFrame(), 3);
  sp->play();
  f.frames(1);  // first frame starts the clock
  f.frames(5);  // 166 ms: second frame of the list
  EXPECT_EQ(sp->sheetFrame(), 1);
  f.frames(30);  // past two passes of 450 ms
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(sp->isPlaying());
}

TEST(TextFit, ShrinkToWidthLowersTheSizeOnlyWhenTooWideAndKeepsThePosition) {
  EngineFixture f;
  auto wide = f.stage().newText({}, "a caption far too wide", 100, 50, "Print Bold", 50);
  ASSERT_GT(wide->width(), 190);
  wide->shrinkToWidth(190);
  EXPECT_LE(wide->width(), 190);
  EXPECT_GT(wide->width(), 170);  // no smaller than it needs to be
  EXPECT_LT(wide->style().size, 50);
  EXPECT_DOUBLE_EQ(wide->x, 100);
  EXPECT_DOUBLE_EQ(wide->y, 50);

  auto narrow = f.stage().newText({}, "ok", 240, 160, "Print Bold", 50);
  double before = narrow->width();
  narrow->shrinkToWidth(400);
  EXPECT_DOUBLE_EQ(narrow->style().size, 50);
  EXPECT_DOUBLE_EQ(narrow->width(), before);
}

}  // namespace
}  // namespace cb::test
