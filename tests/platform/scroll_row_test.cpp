// The scrolling row: spans that leave at the trailing side come back beyond
// the leading one, never inside the view.
#include <gtest/gtest.h>

#include "platform/display/scroll_row.h"

namespace cb {
namespace {

TEST(ScrollRow, RefillsBesideTheLeadingSpanAndOutsideTheView) {
  ScrollRow row(0, 480);
  row.add({-100, 50});   // 0: right edge -50, about to be gone
  row.add({100, 100});   // 1
  row.add({600, 120});   // 2: already beyond the right edge
  int widths = 70;
  auto refill = [&](int) { return double(widths); };
  auto gap = [] { return 30.0; };

  // Moving left: slot 0 goes after slot 2 (its right edge 710, plus the gap).
  auto refilled = row.shift(-10, refill, gap);
  ASSERT_EQ(refilled, std::vector<int>{0});
  EXPECT_DOUBLE_EQ(row.span(0).left, 710 + 30);
  EXPECT_DOUBLE_EQ(row.span(0).width, 70);
  EXPECT_DOUBLE_EQ(row.span(1).left, 90);
  EXPECT_DOUBLE_EQ(row.span(2).left, 590);

  // Moving right: slots 0 and 2 are past the right edge and go before
  // slot 1; slot 1 lies inside the view, so slot 0 ends at the view's edge.
  refilled = row.shift(10, refill, gap);
  ASSERT_EQ(refilled, (std::vector<int>{0, 2}));
  EXPECT_DOUBLE_EQ(row.span(0).right(), 0);
  EXPECT_DOUBLE_EQ(row.span(2).right(), row.span(0).left - 30);
  // Nothing moves, nothing changes.
  EXPECT_TRUE(row.shift(0, refill, gap).empty());
}

TEST(ScrollRow, ASpanStillPartlyInViewStays) {
  ScrollRow row(0, 480);
  row.add({-60, 80});  // right edge 20
  auto refilled = row.shift(-19, [](int) { return 10.0; }, [] { return 0.0; });
  EXPECT_TRUE(refilled.empty());
  refilled = row.shift(-2, [](int) { return 10.0; }, [] { return 0.0; });
  ASSERT_EQ(refilled.size(), 1u);
  EXPECT_DOUBLE_EQ(row.span(0).left, 480);
}

}  // namespace
}  // namespace cb
