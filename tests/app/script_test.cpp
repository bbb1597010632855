// The script runner's seed command: a run that seeds the dice replays the
// same draws, and bad seeds are refused with the line named.
#include <gtest/gtest.h>

#include <sstream>

#include "app/script.h"
#include "harness/harness.h"

namespace cb::test {
namespace {

std::vector<ScriptCommand> parse(const std::string& text, std::string& error) {
  std::istringstream in(text);
  return parseScript(in, error);
}

TEST(Script, SeedMakesTheDiceReplay) {
  std::string error;
  auto commands = parse("seed 4294967295\nseed 42  # comment\n", error);
  ASSERT_TRUE(error.empty()) << error;
  ASSERT_EQ(commands.size(), 2u);
  EXPECT_EQ(commands[0].kind, ScriptCommand::Kind::Seed);
  EXPECT_DOUBLE_EQ(commands[0].a, 4294967295.0);

  Harness h;
  runScript(h.engine(), commands);
  std::vector<int> first;
  for (int i = 0; i < 20; ++i) first.push_back(h.engine().dice().between(0, 1000));
  runScript(h.engine(), commands);
  std::vector<int> again;
  for (int i = 0; i < 20; ++i) again.push_back(h.engine().dice().between(0, 1000));
  EXPECT_EQ(first, again);
  Dice expected(42);
  EXPECT_EQ(first[0], expected.between(0, 1000));
}

TEST(Script, BadSeedsAreRefused) {
  for (const char* line : {"seed", "seed -1", "seed 4294967296", "seed many"}) {
    std::string error;
    auto commands = parse(std::string("wait 10\n") + line + "\n", error);
    EXPECT_TRUE(commands.empty()) << line;
    EXPECT_NE(error.find("script line 2"), std::string::npos) << line << ": " << error;
  }
}

}  // namespace
}  // namespace cb::test
