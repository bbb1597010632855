// A seeded random walk over every registered scene (tests/soak/walker.h).
// It fails on a crash, on a stale handle used, and on anything of a scene
// left running after its clean (the closed scope had to swallow it). Two
// fault runs play the same way on an asset tree with a tenth of its files
// gone and with a documents folder that cannot be written.
//   CB_SOAK_SEED, CB_SOAK_FRAMES   seed and length (scripts/soak runs long ones)
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <random>
#include <set>

#include "harness/harness.h"
#include "harness/read_only_dir.h"
#include "soak/walker.h"
#include "store/app_store.h"

namespace cb::test {
namespace {

namespace fs = std::filesystem;

constexpr unsigned kSeed = 20240611;
constexpr long kFrames = 18000;      // ten minutes of play at 30 frames a second
constexpr long kFaultFrames = 6000;  // each fault run

long fromEnvironment(const char* name, long fallback) {
  const char* v = std::getenv(name);
  return v && *v ? std::strtol(v, nullptr, 10) : fallback;
}
unsigned seed() { return static_cast<unsigned>(fromEnvironment("CB_SOAK_SEED", kSeed)); }

// Plays `frames` frames and checks every scene switch on the way.
void soak(Harness& h, long frames, std::map<std::string, int>* visits = nullptr) {
  Walker walker(h.engine(), seed(), [&h] { h.frames(1); });
  Clock& clock = h.engine().clock();
  SceneManager& scenes = h.engine().scenes();
  std::map<std::string, std::size_t> leftRunning;
  std::string current = scenes.currentId();
  TokenPtr token = scenes.currentScope() ? scenes.currentScope()->token() : nullptr;
  int switches = scenes.switches();
  std::size_t dropped = clock.droppedAfterClose();
  long until = h.engine().frameCount() + frames;

  while (h.engine().frameCount() < until) {
    walker.step();
    if (scenes.switches() != switches) {
      // The old scene's scope is closed; let the clock sweep once, then see
      // whether it had to swallow anything of the old scene.
      ASSERT_TRUE(!token || !token->open) << current;
      h.frames(1);
      std::size_t now = clock.droppedAfterClose();
      if (now != dropped) leftRunning[current] += now - dropped;
      dropped = now;
      switches = scenes.switches();
      current = scenes.currentId();
      token = scenes.currentScope() ? scenes.currentScope()->token() : nullptr;
      if (visits) ++(*visits)[current];
    }
    ASSERT_EQ(h.stage().staleRefUses(), 0) << "in " << current << " (seed " << seed() << ")";
  }
  for (const auto& [id, n] : leftRunning)
    ADD_FAILURE() << id << " left " << n << " timers/tweens/listeners running after its clean (seed " << seed()
                  << ")";
}

TEST(Soak, RandomPlayOverEverySceneLeavesNothingBehind) {
  Harness h;
  std::map<std::string, int> visits;
  soak(h, fromEnvironment("CB_SOAK_FRAMES", kFrames), &visits);
  for (const auto& id : h.engine().scenes().sceneIds()) EXPECT_GT(visits[id], 0) << id << " never visited";
}

// The asset tree with a seeded tenth of its files left out (the rest are
// links to the real files).
fs::path thinnedAssets(unsigned seed, std::set<std::string>& removed) {
  fs::path root = freshDir("thin-assets");
  std::mt19937 dice(seed);
  std::vector<fs::path> files;
  for (const auto& e : fs::recursive_directory_iterator(assetDir()))
    if (e.is_regular_file()) files.push_back(e.path());
  std::sort(files.begin(), files.end());
  std::shuffle(files.begin(), files.end(), dice);
  std::size_t drop = files.size() / 10;
  for (std::size_t i = 0; i < files.size(); ++i) {
    fs::path rel = fs::relative(files[i], assetDir());
    if (i < drop) {
      removed.insert(rel.string());
      continue;
    }
    fs::create_directories((root / rel).parent_path());
    fs::create_symlink(files[i], root / rel);
  }
  return root;
}

TEST(Soak, ATenthOfTheAssetFilesMissingIsToldOncePerFile) {
  std::set<std::string> removed;
  fs::path assets = thinnedAssets(seed(), removed);
  {
    Harness h({.assets = assets});
    soak(h, fromEnvironment("CB_SOAK_FAULT_FRAMES", kFaultFrames));
    std::map<std::string, int> told;
    for (const auto& line : h.console().lines())
      if (line.rfind("missing", 0) == 0 || line.rfind("unreadable", 0) == 0) ++told[line];
    for (const auto& [line, n] : told) EXPECT_EQ(n, 1) << line;
    EXPECT_FALSE(told.empty()) << "nothing of " << removed.size() << " removed files was missed";
  }
  fs::remove_all(assets);
}

std::string fileBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(Soak, AReadOnlyDocumentsFolderLosesNothingAndSaysSoOnce) {
  fs::path docs = freshDir("soak-docs");
  {
    Console quiet;
    auto db = store::openAppDatabase(docs, quiet);
    ASSERT_TRUE(db);
    store::setUpSchema(*db);
    store::saveNameAndCaps(*db, "mia", "true");
  }
  std::string before = fileBytes(docs / "appInfo.db3");
  std::string skipped = runWithReadOnlyDir(docs, [&] {
    Harness h({.documentsDir = docs});
    h.advance(1000);
    EXPECT_EQ(h.state().childsName, "mia");
    soak(h, fromEnvironment("CB_SOAK_FAULT_FRAMES", kFaultFrames));
    int storeLines = 0;
    for (const auto& line : h.console().lines()) storeLines += line.rfind("store:", 0) == 0;
    EXPECT_LE(storeLines, 1);
  });
  if (skipped.empty()) {
    EXPECT_EQ(fileBytes(docs / "appInfo.db3"), before);
    EXPECT_EQ(std::distance(fs::directory_iterator(docs), fs::directory_iterator()), 1);
  }
  fs::remove_all(docs);
  if (!skipped.empty()) GTEST_SKIP() << skipped;
}

}  // namespace
}  // namespace cb::test
