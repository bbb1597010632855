// Letter u: the big utensil slides in, six windows show six different
// utensils through their masks, the right window brings the next turn.
#include <gtest/gtest.h>

#include <set>

#include "layout/utensil_layout.h"
#include "scenes/scene_test_util.h"

namespace cb::test {
namespace {

// Plays letter u by touch and checks what stands on the stage between the slides. Windows are told
// apart by their id: the one whose id equals that of the big utensil is the right answer, any
// other is a wrong one. Since many objects share a name, they are gathered from a parent's direct
// children, while a reference taken earlier follows the old big utensil after a new one has taken
// over its name.
std::vector<Ref<DisplayObject>> named(Harness& h, const std::string& parent, const std::string& name) {
  std::vector<Ref<DisplayObject>> out;
  for (const auto& c : h.find(parent).as<Group>()->children())
    if (c->name == name) out.push_back(c->ref());
  return out;
}

// The window carrying `utensil`, or the first one that does not.
Ref<DisplayObject> window(Harness& h, const std::string& utensil, bool matching) {
  // The order of the children decides which wrong window is returned. If none qualifies the caller
  // gets an empty reference.
  for (auto& w : named(h, "foreground", "window"))
    if ((w->id == utensil) == matching) return w;
  return {};
}

void touch(Harness& h, const Ref<DisplayObject>& o) {
  Vec2 at = centreOf(o);
  h.tap(at.x, at.y);
}

TEST(LetterU, ATurnBringsTheBigUtensilAndSixDifferentUtensilsBehindMasks) {
  Harness h;
  h.gotoScene("scenes.letters.u");
  h.advance(120);
  auto big = h.find("big utensil");
  ASSERT_TRUE(big);
  // Coming in from off the stage: 20 ms into its slide, its right end has
  // only just come past the edge.
  EXPECT_LT(big->stageBounds().xMax, 4);
  EXPECT_NEAR(big->y, 128, 1e-9);
  // Behind everything else of the foreground.
  EXPECT_EQ(h.find("foreground").as<Group>()->child(0).get(), big.get());
  std::set<std::string> shown;
  for (auto& w : named(h, "foreground", "window")) shown.insert(w->id);
  EXPECT_EQ(shown.size(), 6u);
  EXPECT_EQ(shown.count(big->id), 1u);

  auto cells = named(h, "game", "cell");
  auto windows = named(h, "foreground", "window");
  ASSERT_EQ(cells.size(), 6u);
  for (std::size_t i = 0; i < cells.size(); ++i) {
    auto g = cells[i].as<Group>();
    ASSERT_EQ(g->numChildren(), 1u);
    const Mask* m = g->mask();
    ASSERT_NE(m, nullptr);
    EXPECT_DOUBLE_EQ(m->xScale, 0.82);
    EXPECT_DOUBLE_EQ(m->yScale, 0.8);
    EXPECT_DOUBLE_EQ(m->x, 67);
    EXPECT_DOUBLE_EQ(m->y, 66);
    // The window's centre lies near the part that tells its utensil apart.
    auto picture = g->child(0);
    const auto& tell = layout::kUtensilTells[std::size_t(std::stoi(windows[i]->id) - 1)];
    EXPECT_NEAR(67 - picture->x, tell.x, 6) << "window " << i;
    EXPECT_NEAR(66 - picture->y, tell.y, 6) << "window " << i;
    EXPECT_DOUBLE_EQ(picture->width(), 110);
    EXPECT_DOUBLE_EQ(picture->height(), 115);
  }
  h.advance(1800);
  EXPECT_NEAR(big->x, 240, 1e-9);
  EXPECT_EQ(h.backend().missingFiles(), std::vector<std::string>{});
}

TEST(LetterU, OnlyTheRightWindowAfterTheArrivalStartsTheNextTurn) {
  Harness h;
  h.gotoScene("scenes.letters.u");
  h.advance(500);  // sliding in
  auto big = h.find("big utensil");
  // Even the right window must do nothing while the utensil is still arriving.
  touch(h, window(h, big->id, true));
  EXPECT_EQ(h.find("big utensil").get(), big.get());
  h.advance(1500);
  touch(h, window(h, big->id, false));
  EXPECT_EQ(h.find("big utensil").get(), big.get());

  auto firstCells = named(h, "game", "cell");
  // These addresses are only compared later, not followed, because the pictures themselves are due
  // to be replaced.
  std::vector<DisplayObject*> oldPictures;
  for (auto& c : firstCells) oldPictures.push_back(c.as<Group>()->child(0).get());
  touch(h, window(h, big->id, true));
  // The lookup by name now yields the new utensil, while the old one is still on the stage and
  // held by its earlier reference.
  auto next = h.find("big utensil");
  ASSERT_TRUE(next);
  EXPECT_NE(next.get(), big.get());
  EXPECT_LT(next->x, 0);
  h.advance(900);
  EXPECT_GT(big->x, 240);  // the found one leaves to the right
  EXPECT_GT(next->x, -30);
  for (std::size_t i = 0; i < firstCells.size(); ++i) {
    auto g = firstCells[i].as<Group>();
    ASSERT_EQ(g->numChildren(), 1u);
    EXPECT_NE(g->child(0).get(), oldPictures[i]) << "window " << i << " kept its picture";
    EXPECT_NE(g->mask(), nullptr);
  }
  h.advance(1000);
  // 1900 ms after the touch the old utensil has left the stage and been destroyed, so its
  // reference has gone invalid.
  EXPECT_FALSE(big.valid());
  EXPECT_EQ(h.stage().staleRefUses(), 0);
}

TEST(LetterU, EveryWindowAndTheBigUtensilAnswerATouch) {
  Harness h;
  h.gotoScene("scenes.letters.u");
  h.advance(500);  // sliding in: the right window waits quietly, the others say no
  auto big = h.find("big utensil");
  touch(h, window(h, big->id, true));
  EXPECT_EQ(playsOf(h, "letterU/right.mp3"), 0);
  touch(h, window(h, big->id, false));
  EXPECT_EQ(playsOf(h, "letterU/notThatOne.mp3"), 1);
  h.advance(1500);
  touch(h, big);
  EXPECT_EQ(playsOf(h, "letterU/clink.mp3"), 1);
  h.advance(40);
  EXPECT_NE(big->rotation, 0);  // it wobbles
  h.advance(400);
  EXPECT_DOUBLE_EQ(big->rotation, 0);
  touch(h, window(h, big->id, true));
  EXPECT_EQ(playsOf(h, "letterU/right.mp3"), 1);
  EXPECT_EQ(h.backend().missingFiles(), std::vector<std::string>{});
}

TEST(LetterU, LeavingWhileTwoUtensilsSlideIsClean) {
  Harness h;
  h.gotoScene("scenes.letters.u");
  h.advance(2000);
  touch(h, window(h, h.find("big utensil")->id, true));
  // 300 ms is short enough that both the leaving and the arriving utensil are still moving when
  // the back button is tapped.
  h.advance(300);
  Vec2 back = centreOf(h.find("back"));
  h.tap(back.x, back.y);
  h.advance(3000);
  EXPECT_EQ(h.scene(), "scenes.lettersMain");
  EXPECT_EQ(h.stage().staleRefUses(), 0);
  EXPECT_EQ(h.engine().clock().droppedAfterClose(), 0u);
}

}  // namespace
}  // namespace cb::test
