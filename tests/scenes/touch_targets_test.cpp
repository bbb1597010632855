// Every registered scene as it opens: each target a child must hit takes
// touches over at least 28 x 28 units, and no game target lies under or over
// the back or next button, the caption or the glyph.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <sstream>

#include "scenes/scene_test_util.h"

namespace cb::test {
namespace {

constexpr double kMinTarget = 28;
// A touch area this large is a surface the game is played on, not a target.
constexpr double kSurfaceArea = 0.3 * 480 * 320;

using Quad = std::array<Vec2, 4>;

bool isFrameObject(const std::string& name) {
  static const std::set<std::string> frame{"back",        "next",        "next label", "caption",
                                           "upper glyph", "lower glyph", "glyph"};
  return frame.count(name) != 0;
}

// Targets laid edge to edge on purpose, each as wide as the row allows
// (crayon strips, the name screen's keys, the music room's keys), and the
// grown-ups' button, small and held on purpose, no target of the child's.
bool packedEdgeToEdge(const std::string& name) {
  if (name == "grownupsButton") return true;
  for (const char* prefix : {"strip ", "key ", "white key", "black key"})
    if (name.rfind(prefix, 0) == 0) return true;
  return false;
}

double side(Vec2 a, Vec2 b) { return std::hypot(b.x - a.x, b.y - a.y); }
double area(const Quad& q) { return side(q[0], q[1]) * side(q[1], q[2]); }

// Separating axes of two convex quads: they overlap by more than `slack`
// along every edge normal of both.
bool overlap(const Quad& a, const Quad& b, double slack = 0.5) {
  for (const Quad* q : {&a, &b}) {
    for (int i = 0; i < 4; ++i) {
      Vec2 p = (*q)[i], r = (*q)[(i + 1) % 4];
      Vec2 n{-(r.y - p.y), r.x - p.x};
      double len = std::hypot(n.x, n.y);
      if (len < 1e-9) continue;
      n = {n.x / len, n.y / len};
      auto project = [&](const Quad& s) {
        double lo = 1e18, hi = -1e18;
        for (Vec2 v : s) {
          double d = v.x * n.x + v.y * n.y;
          lo = std::min(lo, d), hi = std::max(hi, d);
        }
        return std::pair{lo, hi};
      };
      auto [alo, ahi] = project(a);
      auto [blo, bhi] = project(b);
      if (std::min(ahi, bhi) - std::max(alo, blo) <= slack) return false;
    }
  }
  return true;
}

std::string describe(const Stage::HitArea& h) {
  const auto& q = h.corners;
  std::ostringstream s;
  double x = (q[0].x + q[2].x) / 2, y = (q[0].y + q[2].y) / 2;
  s << "'" << h.object->name << "' at " << std::lround(x) << "," << std::lround(y) << " ("
    << std::lround(side(q[0], q[1])) << " x " << std::lround(side(q[1], q[2])) << ")";
  return s.str();
}

// Faults another change is to mend, by scene and object: number 7's fish,
// smaller than a fingertip, swim over its jellyfish; letter u's big utensil
// slides in over the upper glyph.
bool knownFault(const std::string& id, const std::string& object) {
  return (id == "scenes.numbers.7" && object == "fish") || (id == "scenes.letters.u" && object == "big utensil");
}

// Faults of one scene, one line each.
std::vector<std::string> faultsOf(Harness& h, const std::string& id, std::set<std::string>& known) {
  std::vector<std::string> faults;
  auto areas = h.stage().hitAreas();
  std::vector<Stage::HitArea> frame, targets;
  for (const auto& a : areas) {
    if (!a.object.valid()) continue;
    if (isFrameObject(a.object->name)) frame.push_back(a);
    else if (area(a.corners) < kSurfaceArea) targets.push_back(a);
  }
  for (const auto& t : targets) {
    double w = side(t.corners[0], t.corners[1]), hgt = side(t.corners[1], t.corners[2]);
    if (knownFault(id, t.object->name)) {
      known.insert(id + " " + t.object->name);
      continue;
    }
    if ((w < kMinTarget - 1e-6 || hgt < kMinTarget - 1e-6) && !packedEdgeToEdge(t.object->name))
      faults.push_back(id + ": small " + describe(t));
    for (const auto& f : frame)
      if (overlap(t.corners, f.corners)) faults.push_back(id + ": " + describe(t) + " meets " + describe(f));
  }
  for (const auto& f : frame) {
    double w = side(f.corners[0], f.corners[1]), hgt = side(f.corners[1], f.corners[2]);
    if (w < kMinTarget - 1e-6 || hgt < kMinTarget - 1e-6) faults.push_back(id + ": small " + describe(f));
  }
  return faults;
}

TEST(TouchTargets, EveryTargetIsLargeEnoughAndClearOfTheFrame) {
  for (auto [w, hgt] : {std::pair{960, 640}, std::pair{1024, 768}}) {
    HarnessOptions o;
    o.screenWidth = w;
    o.screenHeight = hgt;
    Harness h(o);
    std::vector<std::string> all;
    std::set<std::string> known;
    for (const auto& id : h.engine().scenes().sceneIds()) {
      h.gotoScene(id);
      h.advance(500);
      for (auto& f : faultsOf(h, id, known)) all.push_back(f);
    }
    // A known fault that is gone is to be struck from the list.
    EXPECT_EQ(known, (std::set<std::string>{"scenes.letters.u big utensil", "scenes.numbers.7 fish"}));
    std::ostringstream list;
    for (const auto& f : all) list << "  " << f << "\n";
    EXPECT_TRUE(all.empty()) << w << "x" << hgt << ":\n" << list.str();
  }
}

}  // namespace
}  // namespace cb::test
