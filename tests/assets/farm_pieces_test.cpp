// The farm's jigsaw pictures: the five snapped pieces of each animal cover
// every point of the board they share without a seam, at every picture size.
#include <gtest/gtest.h>

#include <string>

#include "assets/png_pixels.h"
#include "harness/harness.h"
#include "layout/window_layout.h"

namespace cb::test {
namespace {

std::string variant(const std::string& path, int factor) {
  if (factor == 1) return path;
  auto dot = path.rfind('.');
  return path.substr(0, dot) + "@" + std::to_string(factor) + "x" + path.substr(dot);
}

TEST(FarmPieces, SnappedPiecesLeaveNoSeamOnTheBoard) {
  if (!std::filesystem::exists(assetDir() / "images" / "window")) GTEST_SKIP() << "no generated asset tree";
  for (const auto& a : layout::kFarmAnimals) {
    for (int factor : {1, 2, 4}) {
      std::string base = std::string("images/window/") + a.name;
      // The empty board's ghost is the covered part at 0.3: full there means inside.
      Rgba ghost;
      ASSERT_TRUE(readPng((assetDir() / variant(base + "_empty.png", factor)).string(), ghost)) << base;
      Rgba pieces[5];
      for (int n = 0; n < 5; ++n)
        ASSERT_TRUE(readPng((assetDir() / variant(base + "_p" + std::to_string(n + 1) + ".png", factor)).string(),
                            pieces[n]));
      int inside = 0, thin = 0;
      for (int y = 1; y < ghost.height - 1; ++y)
        for (int x = 1; x < ghost.width - 1; ++x) {
          // Inside the covered part, a pixel away from its outer outline.
          bool deep = true;
          for (int dy = -1; dy <= 1 && deep; ++dy)
            for (int dx = -1; dx <= 1 && deep; ++dx) deep = ghost.alpha(x + dx, y + dy) >= 76;
          if (!deep) continue;
          ++inside;
          double clear = 1;
          for (const auto& p : pieces) clear *= 1 - p.alpha(x, y) / 255.0;
          if (clear > 2 / 255.0) ++thin;
        }
      EXPECT_GT(inside, 1000) << a.name << " @" << factor;
      EXPECT_EQ(thin, 0) << a.name << " @" << factor << "x: pixels where the snapped pieces let the board through";
    }
  }
}

}  // namespace
}  // namespace cb::test
