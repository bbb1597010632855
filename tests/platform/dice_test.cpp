// The games' random draws: every value of the range comes up, nothing
// outside it, and a seed replays the same draws.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "platform/dice.h"

namespace cb {
namespace {

TEST(Dice, DrawsEveryWholeNumberOfTheRangeAndNothingElse) {
  Dice dice(7);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    int v = dice.between(1, 24);
    ASSERT_GE(v, 1);
    ASSERT_LE(v, 24);
    seen.insert(v);
  }
  EXPECT_EQ(seen.size(), 24u);
  EXPECT_EQ(dice.between(5, 5), 5);
  EXPECT_EQ(dice.between(5, 2), 5);  // an empty range gives its lower bound
}

TEST(Dice, ASeedReplaysTheSameDraws) {
  Dice a(42), b(1);
  b.seed(42);
  std::vector<int> first, second;
  for (int i = 0; i < 50; ++i) first.push_back(a.between(1, 40)), second.push_back(b.between(1, 40));
  EXPECT_EQ(first, second);
}

}  // namespace
}  // namespace cb
