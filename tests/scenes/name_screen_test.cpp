// The name screen: typing with the capitalisation rules, the centred word,
// the drops, crayon mode's scales, the guide dots, drawing and saving.
#include <gtest/gtest.h>

#include "glyphs/glyph_layout.h"
#include "layout/name_screen_layout.h"
#include "scenes/scene_test_util.h"
#include "store/app_store.h"

namespace cb::test {
namespace {

namespace L = layout;

// Each test gets its own Harness in h. The usual path is open(), which fills the state and enters
// the scene, then taps or keys, then a look at the objects the scene has left in its layers.
// glyphs(), word() and dots() search the layers afresh at each call, so they show the word as it
// stands after the last input.
class NameScreenTest : public ::testing::Test {
 protected:
  // The state is filled before the scene is entered because the stored name decides how it opens:
  // an empty one shows the keys, a stored one goes straight to crayon mode.
  void open(const std::string& name = "", const std::string& caps = "both") {
    h.state().childsName = name;
    h.state().childCaps = caps;
    h.gotoScene("scenes.nameScreen");
  }
  std::vector<Ref<Image>> glyphs() {
    std::vector<Ref<Image>> out;
    // The guide dots live in the same layer, so the letters are picked out by name. Their order
    // among the children is the reading order, which word() depends on.
    for (const auto& c : h.find("nameLayer").as<Group>()->children())
      if (c->name == "glyph") out.push_back(c->ref<Image>());
    return out;
  }
  // The word as shown, capitals included.
  std::string word() {
    std::string s;
    for (const auto& g : glyphs()) s += g->id;
    return s;
  }
  void tapNamed(const std::string& name) {
    auto o = h.find(name);
    // A failed ASSERT returns from this helper alone; the test that called it goes on.
    ASSERT_TRUE(o.valid()) << name;
    Vec2 at = centreOf(o);
    h.tap(at.x, at.y);
  }
  void type(const std::string& letters) {
    for (char c : letters) tapNamed(std::string("key ") + c);
  }
  std::string keyLabel(char c) { return h.find(std::string("keyLabel ") + c).as<Text>()->text(); }
  int dots() { return countNamed(h.find("nameLayer"), "guideDot"); }
  // Opens the database in the harness's documents folder again, so a test sees what was stored and
  // not what h.state() holds.
  store::SavedInfo saved() {
    auto db = store::openAppDatabase(h.documents(), h.console());
    return store::readInfo(*db);
  }
  Harness h;
};

TEST_F(NameScreenTest, TypingTomUnderBothCapitalisesTheFirstLetterAndStoresTom) {
  open();
  // With no letters yet, the next one would be the first, so under "both" the keys show capitals.
  // They turn small once a letter stands.
  EXPECT_EQ(keyLabel('t'), "T");
  EXPECT_FALSE(h.find("close").valid());
  h.advance(450);
  EXPECT_EQ(playsOf(h, "audio/nameScreen/EN-select_letters.mp3"), 1);
  type("t");
  EXPECT_EQ(word(), "T");
  EXPECT_EQ(keyLabel('t'), "t");
  for (const char* b : {"close", "play", "draw"}) EXPECT_TRUE(h.find(b).valid()) << b;
  type("om");
  EXPECT_EQ(word(), "Tom");

  tapNamed("back");
  ASSERT_TRUE(h.waitForScene("classroom", 200));
  // The name is kept in small letters; the capital is put on again for showing, from the caps
  // setting.
  EXPECT_EQ(h.state().childsName, "tom");
  EXPECT_EQ(saved().name.value_or("-"), "tom");
  EXPECT_EQ(saved().caps.value_or("-"), "both");
  EXPECT_EQ(h.find("nameLabel").as<Text>()->text(), "Tom");
}

TEST_F(NameScreenTest, DesktopKeysTypeAndBackspaceRemovesLikeTheButtons) {
  open();
  for (const char* k : {"t", "o", "m"}) h.key(k);
  EXPECT_EQ(word(), "Tom");
  h.key("backspace");
  EXPECT_EQ(word(), "To");
  h.key("backspace");
  h.key("backspace");
  EXPECT_EQ(word(), "");
  EXPECT_FALSE(h.find("close").valid());
  h.key("backspace");  // nothing left to remove
  h.key("m");
  EXPECT_EQ(word(), "M");
}

TEST_F(NameScreenTest, TheWordStaysCentredAndRemovingAWideLetterPutsTheOthersBack) {
  open("", "false");
  type("a");
  auto a = glyphs()[0];
  double aLeft = a->x, aTop = a->y;
  // x is a glyph's left edge and 234 the middle of the word.
  EXPECT_DOUBLE_EQ(aLeft, 234 - a->width() / 2);
  type("w");
  auto w = glyphs()[1];
  // The gap of 2 is left out of the centring: with widths 40 and 60, a starts at 184 and w at 184
  // + 40 + 2 = 226.
  EXPECT_DOUBLE_EQ(a->x, 234 - (a->width() + w->width()) / 2);
  EXPECT_DOUBLE_EQ(w->x, a->x + a->width() + 2);
  tapNamed("close");
  EXPECT_EQ(word(), "a");
  EXPECT_DOUBLE_EQ(a->x, aLeft);
  EXPECT_DOUBLE_EQ(a->y, aTop);
}

TEST_F(NameScreenTest, RemovingEveryLetterBringsTheCapitalBackAndHidesTheRow) {
  open();
  type("ab");
  EXPECT_EQ(word(), "Ab");
  tapNamed("close");
  tapNamed("close");
  EXPECT_EQ(word(), "");
  EXPECT_EQ(keyLabel('b'), "B");
  for (const char* b : {"close", "play", "draw"}) EXPECT_FALSE(h.find(b).valid()) << b;
  type("b");
  EXPECT_EQ(word(), "B");
}

TEST_F(NameScreenTest, LettersBelowTheLineDropAndJRises) {
  open("", "false");
  struct Drop {
    char letter;
    double drop;
  };
  // Drops are in full-size units and shrink with the word: at scale 0.3 the y sits 15.6 lower and
  // the j 12.6 higher.
  const Drop drops[] = {{'y', 52}, {'j', -42}, {'p', 58}, {'q', 58}, {'a', 0}, {'g', 0}};
  // Typed in table order, so that shown[i] below belongs to drops[i].
  for (const auto& d : drops) type(std::string(1, d.letter));
  auto shown = glyphs();
  ASSERT_EQ(shown.size(), std::size(drops));
  for (std::size_t i = 0; i < shown.size(); ++i) {
    // Gives the top the letter would have without its drop. The x passed in does not matter, as y
    // alone is compared.
    auto alone = glyphs::letterLayout(drops[i].letter, glyphs::Case::Lower, 0, 30, 0.3);
    EXPECT_NEAR(shown[i]->y, alone.top + drops[i].drop * 0.3, 1e-9) << drops[i].letter;
  }
}

TEST_F(NameScreenTest, CapitalisationButtonsRebuildTheNameAndMoveTheFrame) {
  open();
  type("ab");
  auto frame = h.find("capsFrame");
  EXPECT_EQ(frame->x, 380);
  EXPECT_EQ(frame->y, 302);
  tapNamed("caps true");
  EXPECT_EQ(word(), "AB");
  EXPECT_EQ(keyLabel('a'), "A");
  EXPECT_EQ(frame->x, 418);
  EXPECT_EQ(h.state().childCaps, "true");
  tapNamed("caps false");
  EXPECT_EQ(word(), "ab");
  EXPECT_EQ(keyLabel('a'), "a");
  EXPECT_EQ(frame->x, 456);
  tapNamed("caps both");
  EXPECT_EQ(word(), "Ab");
  // All capitals are drawn a little smaller in crayon mode.
  tapNamed("caps true");
  tapNamed("draw");
  EXPECT_EQ(word(), "AB");
  // Two letters get 0.85 under "both" and 0.10 less in all capitals, so the capital is 150 high.
  EXPECT_NEAR(glyphs()[0]->height(), 200 * 0.75, 1e-9);
}

struct ScaleCase {
  int letters;
  const char* caps;
  double scale;
};

class NameScreenCrayonScale : public NameScreenTest, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(NameScreenCrayonScale, TheNameIsDrawnAsLargeAsItsLengthAllows) {
  const ScaleCase& c = GetParam();
  // A name that isn't empty opens in crayon mode at once, so no key or button has to be tapped to
  // get the large scale.
  open(std::string(static_cast<std::size_t>(c.letters), 'a'), c.caps);
  auto first = glyphs().at(0);
  ASSERT_EQ(glyphs().size(), static_cast<std::size_t>(c.letters));
  EXPECT_EQ(first->id, "A");
  EXPECT_NEAR(first->height(), 200 * c.scale, 1e-9);
  // The top moves down by half the height lost, which keeps a capital's middle at y 130: at 0.85
  // it is 170 high with its top at 45.
  EXPECT_NEAR(first->y, 30 + 100 * (1 - c.scale), 1e-9);
}

// The scale falls with length and stops at 0.24 from 13 letters, as the row for 30 shows. The rows
// for "true" lie 0.10 below those for "both" of the same length.
INSTANTIATE_TEST_SUITE_P(Table, NameScreenCrayonScale,
                         ::testing::Values(ScaleCase{1, "both", 0.85}, ScaleCase{2, "both", 0.85},
                                           ScaleCase{3, "both", 0.70}, ScaleCase{4, "both", 0.65},
                                           ScaleCase{6, "both", 0.55}, ScaleCase{10, "both", 0.35},
                                           ScaleCase{12, "both", 0.25}, ScaleCase{13, "both", 0.24},
                                           ScaleCase{30, "both", 0.24}, ScaleCase{1, "true", 0.75},
                                           ScaleCase{3, "true", 0.60}, ScaleCase{6, "true", 0.45},
                                           ScaleCase{13, "true", 0.14}));

TEST_F(NameScreenTest, AStoredNameOpensCrayonModeAndItsDotsRunOverEveryLetter) {
  open("tom");
  EXPECT_TRUE(h.find("face").valid());
  EXPECT_FALSE(h.find("draw").valid());
  EXPECT_FALSE(h.find("key a").valid());
  EXPECT_EQ(word(), "Tom");
  // The guide leaves one dot for each path point. Scale 1 will do here, since the number of points
  // is all that is used.
  std::size_t total = glyphs::letterLayout('t', glyphs::Case::Upper, 0, 0, 1).points.size() +
                      glyphs::letterLayout('o', glyphs::Case::Lower, 0, 0, 1).points.size() +
                      glyphs::letterLayout('m', glyphs::Case::Lower, 0, 0, 1).points.size();

  // The prompt and the guide start together, somewhere between 350 and 450 ms after the scene
  // opens.
  h.advance(350);
  EXPECT_EQ(playsOf(h, "audio/nameScreen/EN-writing_name.mp3"), 0);
  EXPECT_FALSE(h.find("guideMarker").valid());
  h.advance(100);
  EXPECT_EQ(playsOf(h, "audio/nameScreen/EN-writing_name.mp3"), 1);
  EXPECT_TRUE(h.find("guideMarker").valid());
  h.frames(static_cast<int>(total) + 2);
  EXPECT_FALSE(h.find("guideMarker").valid());
  ASSERT_EQ(static_cast<std::size_t>(dots()), total);

  // Every dot lies on its letter: the path follows the glyphs' shifts.
  auto shown = glyphs();
  auto layer = h.find("nameLayer").as<Group>();
  std::size_t i = 0, letter = 0;
  // Running totals that tell which letter dot i belongs to. With 100, 50 and 80 points they would
  // be 100, 150 and 230; the middle one is filled in below because it builds on the first.
  std::size_t ends[] = {glyphs::letterLayout('t', glyphs::Case::Upper, 0, 0, 1).points.size(), 0, total};
  ends[1] = ends[0] + glyphs::letterLayout('o', glyphs::Case::Lower, 0, 0, 1).points.size();
  for (const auto& c : layer->children()) {
    if (c->name != "guideDot") continue;
    while (i >= ends[letter]) ++letter;
    auto b = shown[letter]->stageBounds();
    EXPECT_GE(c->x, b.xMin - 1) << i;
    EXPECT_LE(c->x, b.xMax + 1) << i;
    ++i;
  }
}

TEST_F(NameScreenTest, PlayDuringTheGuideStartsItOverWithNoDotsLeft) {
  open("", "false");
  type("o");
  std::size_t total = glyphs::letterLayout('o', glyphs::Case::Lower, 0, 0, 1).points.size();
  tapNamed("play");
  // Stops partway through the walk, so the second tap on play meets a guide that is still running.
  h.frames(30);
  int before = dots();
  EXPECT_GT(before, 20);
  tapNamed("play");
  EXPECT_LE(dots(), 3);  // the first frame's few points of the new walk
  h.frames(static_cast<int>(total) + 2);
  EXPECT_EQ(static_cast<std::size_t>(dots()), total);
  // Typing stops the guide and clears its dots.
  type("k");
  EXPECT_EQ(dots(), 0);
}

TEST_F(NameScreenTest, DrawingKeepsItsTouchAndUsesTheChosenCrayon) {
  open("ab", "false");
  h.advance(500);
  auto drawing = h.find("drawLayer").as<Group>();
  // A stroke that starts on the paper and slides over a crayon stays a stroke.
  const auto& crayon1 = L::kNameCrayons[0];
  slide(h, {100, 250}, {crayon1.cx + 25 * 3, crayon1.cy});
  // Also guards the index below: an empty group has no child at numChildren() - 1.
  ASSERT_GT(drawing->numChildren(), 2u);
  auto lastDot = drawing->child(drawing->numChildren() - 1).as<Circle>();
  EXPECT_EQ(lastDot->x, crayon1.cx + 25 * 3);
  // The pen is 14 wide at full size and shrinks with the name: two letters give 14 x 0.85 = 11.9,
  // a radius of 5.95.
  EXPECT_NEAR(lastDot->radius, 14 * 0.85 / 2, 1e-9);
  EXPECT_EQ(lastDot->fill.b, 247);  // the crayon in hand is still the blue one
  EXPECT_EQ(h.find("colourFrame")->x, crayon1.cx + 25 * 3);

  tapNamed("crayon 5");
  // Crayons are named from 1 and stand 25 apart, so the fifth is four steps from the first.
  EXPECT_EQ(h.find("colourFrame")->x, crayon1.cx + 25 * 4);
  slide(h, {100, 250}, {150, 250});
  lastDot = drawing->child(drawing->numChildren() - 1).as<Circle>();
  EXPECT_EQ(lastDot->fill.g, 220);

  // Close clears the drawing; the face goes back to the keys and their scale.
  tapNamed("close");
  EXPECT_EQ(drawing->numChildren(), 0u);
  // Draws once more, so that the face has something to clear.
  slide(h, {100, 250}, {150, 250});
  tapNamed("face");
  EXPECT_EQ(drawing->numChildren(), 0u);
  EXPECT_TRUE(h.find("key a").valid());
  EXPECT_FALSE(h.find("crayon 1").valid());
  EXPECT_NEAR(glyphs()[0]->height(), 200 * 0.3, 1e-9);
  slide(h, {100, 100}, {150, 100});
  EXPECT_EQ(drawing->numChildren(), 0u);  // the paper no longer takes touches
}

TEST_F(NameScreenTest, BackingOutWithoutLettersStoresAnEmptyName) {
  open("anna");
  // A stored name opens in crayon mode, where close clears the drawing. The face has to bring back
  // the keys before close removes letters.
  tapNamed("face");
  for (int i = 0; i < 4; ++i) tapNamed("close");
  EXPECT_EQ(word(), "");
  tapNamed("back");
  ASSERT_TRUE(h.waitForScene("classroom", 200));
  EXPECT_EQ(h.state().childsName, "");
  // An empty name is read back as no value at all, although the state holds an empty string.
  EXPECT_FALSE(saved().name.has_value());
  EXPECT_FALSE(h.find("nameLabel").valid());
}

TEST_F(NameScreenTest, ALongNameSurvivesTheStoreWhole) {
  const std::string longName = "abcdefghijklmnopqrstuvwxyzabcd";
  open();
  for (char c : longName) h.key(std::string(1, c));
  tapNamed("back");
  ASSERT_TRUE(h.waitForScene("classroom", 200));
  EXPECT_EQ(saved().name.value_or("-"), longName);
  // Enters the scene directly, because open() would overwrite the name that is being checked.
  h.gotoScene("scenes.nameScreen");
  EXPECT_EQ(glyphs().size(), longName.size());
}

TEST_F(NameScreenTest, AStoredNameWithAQuoteShowsItsLettersOnly) {
  open("o'neil");
  // The quote gets no glyph and starts no new word: the n after it stays small.
  EXPECT_EQ(word(), "Oneil");
}

}  // namespace
}  // namespace cb::test
