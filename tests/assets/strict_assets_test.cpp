// Every registered scene, entered headless, finds every picture and sound
// it asks for in the generated asset tree.
#include <gtest/gtest.h>

#include <filesystem>

#include "harness/harness.h"

namespace cb::test {
namespace {

TEST(StrictAssets, EveryRegisteredSceneFindsAllItsFiles) {
  if (!std::filesystem::exists(assetDir() / "images") || !std::filesystem::exists(assetDir() / "audio"))
    GTEST_SKIP() << "no generated asset tree at " << assetDir();
  Harness h;
  std::vector<std::string> ids = h.engine().scenes().sceneIds();
  ASSERT_GT(ids.size(), 1u);
  for (const auto& id : ids) {
    h.gotoScene(id);
    h.advance(2500);  // past every start timer and first prompt
  }
  EXPECT_EQ(h.backend().missingFiles(), std::vector<std::string>{});
}

}  // namespace
}  // namespace cb::test
