// Tracing in the notebook, as a child does it: the dots the finger covers
// brighten, a traced glyph earns a cheer, its name and a star that the
// letters menu still shows after a restart; lifting again and again without
// getting further brings the guide dots back; a scribble earns nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "glyphs/glyph_layout.h"
#include "layout/stars_layout.h"
#include "scenes/scene_test_util.h"
#include "store/app_store.h"
#include "store/stars.h"

namespace cb::test {
namespace {

namespace fs = std::filesystem;

class NotebookTracingTest : public ::testing::Test {
 protected:
  void TearDown() override { fs::remove_all(docs); }
  std::unique_ptr<Harness> start() {
    HarnessOptions o;
    o.documentsDir = docs;
    return std::make_unique<Harness>(o);
  }
  static void open(Harness& h, const std::string& glyph, const std::string& from = "scenes.letters.a") {
    h.state().chosenNumLetter = glyph;
    h.state().chosenNumText = "for Aircraft";
    h.state().fromScene = from;
    h.gotoScene("scenes.notebook");
    h.advance(1100);
  }
  // One stroke through the points, a touch phase per point.
  static void stroke(Harness& h, const glyphs::PointList& pts) {
    h.touch(TouchPhase::Began, pts.front().x, pts.front().y);
    for (std::size_t i = 1; i < pts.size(); ++i) h.touch(TouchPhase::Moved, pts[i].x, pts[i].y);
    h.touch(TouchPhase::Ended, pts.back().x, pts.back().y);
  }
  static int reachedDots(Harness& h) { return countNamed(h.find("reached"), "reached dot"); }
  static store::Stars storedStars(const fs::path& dir) {
    Console console;
    auto db = store::openAppDatabase(dir, console);
    return db ? store::readStars(*db) : store::Stars{};
  }
  fs::path docs = freshDir("notebook-stars");
};

TEST_F(NotebookTracingTest, TracingCapitalAEarnsACheerItsNameAndAStarTheMenuShowsAfterARestart) {
  {
    auto h = start();
    open(*h, "a");
    // The notebook's capital A: the left slant, a lift, then the right slant and the bar.
    glyphs::GlyphLayout a = glyphs::letterLayout('a', glyphs::Case::Upper, 182.4, 40, 1);
    const auto& slants = a.pieces[0];
    stroke(*h, glyphs::PointList(slants.begin(), slants.begin() + 50));
    int midway = reachedDots(*h);
    EXPECT_GT(midway, 40);
    EXPECT_FALSE(h->find("star").valid());
    EXPECT_EQ(playsOf(*h, layout::kTracedCheerSound), 0);
    stroke(*h, glyphs::PointList(slants.begin() + 49, slants.end()));
    stroke(*h, a.pieces[1]);
    EXPECT_GT(reachedDots(*h), midway);
    EXPECT_EQ(playsOf(*h, layout::kTracedCheerSound), 1);
    auto star = h->find("star");
    ASSERT_TRUE(star.valid());
    // Over the glyph, on top of the ink.
    EXPECT_NEAR(centreOf(star).x, 182.4 + 85, 1);
    EXPECT_EQ(playsOf(*h, "audio/letters/EN-a.mp3"), 0);
    h->advance(4000);
    EXPECT_EQ(playsOf(*h, "audio/letters/EN-a.mp3"), 1);  // the name, after the cheer
    // Drawing on over a traced glyph cheers no more.
    stroke(*h, a.pieces[0]);
    EXPECT_EQ(playsOf(*h, layout::kTracedCheerSound), 1);
    store::Stars stars = storedStars(docs);
    EXPECT_EQ(stars.size(), 1u);
    EXPECT_TRUE(stars.has('a', store::StarCase::Upper));
  }
  auto h = start();
  h->gotoScene("scenes.lettersMain");
  auto star = h->find("star a");
  ASSERT_TRUE(star.valid());
  // In the top-right corner of the a tile (centre 52, 36; 62 by 68).
  Vec2 c = centreOf(star);
  EXPECT_GT(c.x, 52);
  EXPECT_LT(c.x, 52 + 31);
  EXPECT_LT(c.y, 36);
  EXPECT_FALSE(h->find("star b").valid());
  // The tile still opens its letter through the star.
  h->tap(c.x, c.y);
  EXPECT_TRUE(h->waitForScene("scenes.letters.a"));
}

TEST_F(NotebookTracingTest, ADigitAndTheOtherCaseEachEarnTheirOwnStar) {
  auto h = start();
  open(*h, "7", "scenes.numbers.7");
  glyphs::GlyphLayout seven = glyphs::digitLayout('7', 196.8, 40, 1);
  auto back = seven.points;
  std::reverse(back.begin(), back.end());  // drawn backwards
  stroke(*h, back);
  EXPECT_EQ(playsOf(*h, layout::kTracedCheerSound), 1);
  h->advance(4000);
  EXPECT_EQ(playsOf(*h, "audio/numbers/EN-7-number.mp3"), 1);

  open(*h, "q");
  Vec2 at = centreOf(h->find("case"));
  h->tap(at.x, at.y);  // lower case q
  glyphs::GlyphLayout q = glyphs::letterLayout('q', glyphs::Case::Lower, 182.4, 40, 1);
  for (const auto& piece : q.pieces) stroke(*h, piece);
  EXPECT_EQ(playsOf(*h, layout::kTracedCheerSound), 2);
  store::Stars stars = storedStars(docs);
  EXPECT_TRUE(stars.has('7', store::StarCase::Digit));
  EXPECT_TRUE(stars.has('q', store::StarCase::Lower));
  EXPECT_FALSE(stars.has('q', store::StarCase::Upper));

  h->gotoScene("scenes.numbersMain");
  EXPECT_TRUE(h->find("star 7").valid());
  EXPECT_FALSE(h->find("star 1").valid());
  h->gotoScene("scenes.lettersMain");
  EXPECT_TRUE(h->find("star q").valid());  // a letter's star, in either case
}

TEST_F(NotebookTracingTest, AScribbleEarnsNothingAndThreeIdleLiftsBringTheDotsBack) {
  auto h = start();
  open(*h, "a");
  h->advance(5000);  // the first walk is over
  int sounds = int(h->mixer().log().size());
  // A zigzag over the whole glyph: it crosses the path, but it is no A.
  glyphs::PointList zigzag;
  for (int row = 0; row <= 20; ++row) {
    double y = 40 + row * 10;
    zigzag.push_back({row % 2 ? 352.4 : 182.4, y});
    zigzag.push_back({row % 2 ? 182.4 : 352.4, y});
  }
  stroke(*h, zigzag);
  EXPECT_FALSE(h->find("star").valid());
  EXPECT_EQ(playsOf(*h, layout::kTracedCheerSound), 0);
  h->gotoScene("scenes.notebook");  // a fresh page
  h->advance(6000);
  EXPECT_EQ(countNamed(h->find("front"), "guide dot"), 130);
  sounds = int(h->mixer().log().size());
  // Three taps far from the glyph reach nothing: the dots walk again from the start.
  for (int i = 0; i < 2; ++i) stroke(*h, {{120, 280}, {125, 282}});
  EXPECT_EQ(countNamed(h->find("front"), "guide dot"), 130);
  stroke(*h, {{120, 280}, {125, 282}});
  EXPECT_EQ(playsOf(*h, "audio/notebook/EN-followdotletter.mp3"), 1);
  h->frames(1);
  EXPECT_LT(countNamed(h->find("front"), "guide dot"), 5);
  EXPECT_EQ(h->find("drawing").as<Group>()->numChildren(), 3u);  // the drawing stays
  // Nothing said "wrong": the only sounds since are the hint.
  for (std::size_t i = std::size_t(sounds); i < h->mixer().log().size(); ++i) {
    if (h->mixer().log()[i].op == "play") {
      EXPECT_NE(h->mixer().log()[i].path.find("followdot"), std::string::npos);
    }
  }
}

TEST_F(NotebookTracingTest, ReachedDotsBrightenAndClearForgetsThem) {
  auto h = start();
  open(*h, "l");
  h->advance(3000);
  glyphs::GlyphLayout l = glyphs::letterLayout('l', glyphs::Case::Upper, 182.4, 40, 1);
  glyphs::PointList half(l.pieces[0].begin(), l.pieces[0].begin() + 40);
  stroke(*h, half);
  EXPECT_GT(reachedDots(*h), 30);
  int gold = 0;
  for (const auto& c : h->find("front").as<Group>()->children())
    if (c->name == "guide dot" && static_cast<Circle*>(c.get())->fill.r == 255) ++gold;
  EXPECT_EQ(gold, reachedDots(*h));
  Vec2 at = centreOf(h->find("clear"));
  h->tap(at.x, at.y);
  EXPECT_EQ(reachedDots(*h), 0);
  // A crayon picked up answers with a soft tick.
  h->tap(40, 14 + 13 * 5);
  EXPECT_EQ(playsOf(*h, layout::kCrayonTickSound), 1);
}

TEST_F(NotebookTracingTest, ADamagedFileStillCheersAndKeepsItsBytes) {
  const std::string junk = "a drawing, not a database";
  std::ofstream(docs / "appInfo.db3") << junk;
  {
    auto h = start();
    open(*h, "a");
    glyphs::GlyphLayout a = glyphs::letterLayout('a', glyphs::Case::Upper, 182.4, 40, 1);
    for (const auto& piece : a.pieces) stroke(*h, piece);
    EXPECT_EQ(playsOf(*h, layout::kTracedCheerSound), 1);
    EXPECT_TRUE(h->find("star").valid());
    h->gotoScene("scenes.lettersMain");
    EXPECT_FALSE(h->find("star a").valid());
    EXPECT_EQ(h->scene(), "scenes.lettersMain");
  }
  std::ifstream in(docs / "appInfo.db3");
  std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(content, junk);
}

}  // namespace
}  // namespace cb::test
