#pragma once
// A row of scenery scrolled along x that never runs dry and never jumps: a
// span that has left the view on the trailing side is refilled (a new
// width, chosen by the caller) and placed beyond the span on the leading
// side, a gap apart, and never inside the view, so it scrolls in from the edge.
#include <functional>
#include <vector>

namespace cb {

class ScrollRow {
 public:
  struct Span {
    double left = 0, width = 0;
    double right() const { return left + width; }
  };

  // The view runs from viewLeft to viewRight (stage units).
  ScrollRow(double viewLeft, double viewRight) : viewLeft_(viewLeft), viewRight_(viewRight) {}

  // Adds a span; its slot is its index.
  int add(Span s) {
    spans_.push_back(s);
    return int(spans_.size()) - 1;
  }
  const Span& span(int slot) const { return spans_[std::size_t(slot)]; }
  int size() const { return int(spans_.size()); }

  // Moves every span by dx. Each span then wholly past the trailing side
  // (left of the view when dx < 0, right of it when dx > 0) gets the width
  // `refill(slot)` returns and goes beyond the leading span, `gap()` apart.
  // Returns the slots refilled, in order.
  std::vector<int> shift(double dx, const std::function<double(int slot)>& refill, const std::function<double()>& gap);

 private:
  double viewLeft_, viewRight_;
  std::vector<Span> spans_;
};

}  // namespace cb
