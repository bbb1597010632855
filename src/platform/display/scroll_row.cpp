/*
 * Moves the spans by dx, then goes over them in slot order, so a span refilled earlier in the same
 * call already counts when the next one looks for the leading edge.
 */
#include "platform/display/scroll_row.h"

#include <algorithm>

namespace cb {

std::vector<int> ScrollRow::shift(double dx, const std::function<double(int)>& refill,
                                  const std::function<double()>& gap) {
  std::vector<int> refilled;
  if (dx == 0 || spans_.empty()) return refilled;
  for (auto& s : spans_) s.left += dx;
  for (int i = 0; i < size(); ++i) {
    Span& s = spans_[std::size_t(i)];
    bool gone = dx < 0 ? s.right() < viewLeft_ : s.left > viewRight_;
    if (!gone) continue;
    // The new width comes first, because on the left side the span is placed by its right end.
    // Starting edge at the view's border covers a row with one span.
    s.width = refill(i);
    if (dx < 0) {
      // Beyond the rightmost span, outside the view.
      double edge = viewLeft_;
      for (const auto& o : spans_)
        if (&o != &s) edge = std::max(edge, o.right());
      s.left = std::max(edge + gap(), viewRight_);
    } else {
      double edge = viewRight_;
      for (const auto& o : spans_)
        if (&o != &s) edge = std::min(edge, o.left);
      s.left = std::min(edge - gap(), viewLeft_) - s.width;
    }
    refilled.push_back(i);
  }
  return refilled;
}

}  // namespace cb
