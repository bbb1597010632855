// The sound rules under every scope: one line at a time, capped effects,
// queued sequences, prompts that wait for quiet, volumes that come back.
#include <gtest/gtest.h>

#include "app/audio.h"
#include "platform/engine_fixture.h"

namespace cb::test {
namespace {

// A bare engine with made-up sounds of fixed lengths (no files needed).
class SoundPolicyTest : public ::testing::Test {
 protected:
  SoundPolicyTest() : scope_(f_.engine()) {}

  SoundId sound(const std::string& path, double ms, SoundKind kind = SoundKind::ByPath) {
    f_.mixer().setLength(path, ms);
    return scope_.loadSound(path, kind);
  }
  // Paths playing now, by channel order.
  std::vector<std::string> playing() {
    std::vector<std::string> out;
    for (int c = 1; c <= kChannels; ++c)
      if (f_.mixer().isPlaying(c)) out.push_back(f_.mixer().playingPath(c));
    return out;
  }
  int count(const std::string& path) {
    int n = 0;
    for (const auto& p : playing()) n += p == path;
    return n;
  }

  EngineFixture f_;
  Scope scope_;
};

TEST_F(SoundPolicyTest, OneLineAtATimeAndTheLinePlayingIsNotRestarted) {
  SoundId a = sound("audio/x/EN-a.mp3", 1000), b = sound("audio/x/EN-b.mp3", 1000);
  EXPECT_EQ(f_.engine().sound().kindOf(a), SoundKind::Narration);
  std::vector<std::string> done;
  scope_.play(a, 0, 0, [&](bool completed) { done.push_back(completed ? "a done" : "a stopped"); });
  f_.frames(3);
  // Asked again while it plays: the same line goes on, not a second copy.
  int channel = f_.mixer().log().back().channel;
  EXPECT_EQ(scope_.play(a, 0, 0, [&](bool completed) { done.push_back(completed ? "a2 done" : "a2 stopped"); }),
            channel);
  EXPECT_EQ(playing(), (std::vector<std::string>{"audio/x/EN-a.mp3"}));
  // A new line stops the old one; both callers of the old line hear of it.
  scope_.play(b);
  EXPECT_EQ(playing(), (std::vector<std::string>{"audio/x/EN-b.mp3"}));
  f_.frame();
  EXPECT_EQ(done, (std::vector<std::string>{"a stopped", "a2 stopped"}));
}

TEST_F(SoundPolicyTest, AQueuedCountPlaysInOrderAndANewLineEndsIt) {
  SoundId n[3] = {sound("audio/x/EN-1.mp3", 300), sound("audio/x/EN-2.mp3", 300), sound("audio/x/EN-3.mp3", 300)};
  for (SoundId s : n) scope_.queue(s);
  std::vector<std::string> order;
  for (int i = 0; i < 40; ++i) {
    auto now = playing();
    EXPECT_LE(now.size(), 1u);
    if (!now.empty() && (order.empty() || order.back() != now[0])) order.push_back(now[0]);
    f_.frame();
  }
  EXPECT_EQ(order, (std::vector<std::string>{"audio/x/EN-1.mp3", "audio/x/EN-2.mp3", "audio/x/EN-3.mp3"}));

  // A line asked for in the middle of a sequence ends it.
  for (SoundId s : n) scope_.queue(s);
  f_.frames(2);
  SoundId other = sound("audio/x/EN-other.mp3", 300);
  f_.mixer().clearLog();
  scope_.play(other);
  f_.frames(30);
  std::vector<std::string> played;
  for (const auto& r : f_.mixer().log())
    if (r.op == "play") played.push_back(r.path);
  EXPECT_EQ(played, (std::vector<std::string>{"audio/x/EN-other.mp3"}));
  EXPECT_EQ(f_.engine().sound().queued(), 0u);
}

TEST_F(SoundPolicyTest, AFourthPlayOfOneEffectReplacesTheOldest) {
  SoundId pop = sound("audio/x/pop.mp3", 2000);
  int channels[4];
  for (int& c : channels) {
    c = scope_.play(pop);
    f_.frame();
  }
  EXPECT_EQ(count("audio/x/pop.mp3"), 3);
  // The first one was stopped for the fourth; the second and third go on.
  int stops = 0;
  for (const auto& r : f_.mixer().log())
    if (r.op == "stop") {
      ++stops;
      EXPECT_EQ(r.channel, channels[0]);
    }
  EXPECT_EQ(stops, 1);
  EXPECT_TRUE(f_.mixer().isPlaying(channels[1]));
  EXPECT_TRUE(f_.mixer().isPlaying(channels[2]));
  EXPECT_TRUE(f_.mixer().isPlaying(channels[3]));
}

TEST_F(SoundPolicyTest, ASeventhSoundReplacesTheOldestEffectNeverTheLine) {
  SoundId sea = sound("audio/x/sea.mp3", 5000), line = sound("audio/x/EN-line.mp3", 5000);
  std::vector<SoundId> fx;
  for (int i = 0; i < 8; ++i) fx.push_back(sound("audio/x/fx" + std::to_string(i) + ".mp3", 5000));
  EXPECT_NE(scope_.playAmbient(sea, 0.4), 0);
  scope_.play(line);
  for (SoundId s : fx) {
    scope_.play(s);
    EXPECT_LE(playing().size(), std::size_t(SoundPolicy::kMaxSounds));
    f_.frame();
  }
  auto now = playing();
  EXPECT_EQ(now.size(), 6u);
  EXPECT_EQ(count("audio/x/EN-line.mp3"), 1);
  EXPECT_EQ(count("audio/x/sea.mp3"), 1);
  // The newest four effects remain.
  for (int i = 4; i < 8; ++i) EXPECT_EQ(count("audio/x/fx" + std::to_string(i) + ".mp3"), 1) << i;

  // With six sounds going a new line still finds a channel.
  SoundId other = sound("audio/x/EN-other.mp3", 500);
  EXPECT_NE(scope_.play(other), 0);
  EXPECT_EQ(playing().size(), 6u);
  EXPECT_EQ(f_.engine().sound().linesLost(), 0);
}

TEST_F(SoundPolicyTest, APromptDueWhileALinePlaysOrAFingerIsDownWaits) {
  SoundId line = sound("audio/x/EN-line.mp3", 2500), prompt = sound("audio/x/EN-prompt.mp3", 5000);
  bool blocked = false;
  scope_.setPromptBlocker([&] { return blocked; });
  double spokeAt = -1;
  scope_.play(line);
  scope_.prompt(1000, [&] {
    spokeAt = f_.clock().now();
    scope_.play(prompt);
  });
  f_.frames(45);  // 1.5 s: the line still plays
  EXPECT_LT(spokeAt, 0);
  EXPECT_EQ(count("audio/x/EN-line.mp3"), 1);
  // A finger on the screen, then the scene's phase, hold it off further.
  f_.input().queueTouch(TouchPhase::Began, 100, 100);
  blocked = true;
  f_.frames(60);  // 3.5 s: the line has ended
  EXPECT_LT(spokeAt, 0);
  f_.input().queueTouch(TouchPhase::Ended, 100, 100);
  f_.frames(40);
  EXPECT_LT(spokeAt, 0);
  blocked = false;
  f_.frames(40);
  EXPECT_GT(spokeAt, 0);
  EXPECT_EQ(count("audio/x/EN-prompt.mp3"), 1);
  // Spoken once only.
  double first = spokeAt;
  f_.frames(120);
  EXPECT_EQ(spokeAt, first);
  // Due at once in a quiet scene: said in the same frame, as a plain line would be.
  f_.mixer().stop(f_.mixer().log().back().channel);
  bool said = false;
  EXPECT_FALSE(scope_.prompt(0, [&] { said = true; }));
  EXPECT_TRUE(said);
}

TEST_F(SoundPolicyTest, ALoweredChannelIsBackAtOneAfterItsSound) {
  SoundId click = sound("audio/x/click.mp3", 300), name = sound("audio/x/EN-name.mp3", 300);
  int c = scope_.play(click, {.volume = 0.3});
  EXPECT_DOUBLE_EQ(f_.mixer().volume(c), 0.3);
  f_.frames(12);  // ended
  EXPECT_DOUBLE_EQ(f_.mixer().volume(c), 1);
  EXPECT_EQ(scope_.play(name), c);
  EXPECT_DOUBLE_EQ(f_.mixer().volume(c), 1);
  f_.frames(12);

  // Stopped from outside (a scene leaving) it comes back too.
  c = scope_.play(click, {.volume = 0.3});
  stopActiveChannels(f_.mixer());
  f_.frame();
  EXPECT_DOUBLE_EQ(f_.mixer().volume(c), 1);

  // Replaced by the rules, the channel is at the new sound's volume.
  SoundId sea = sound("audio/x/sea.mp3", 5000);
  c = scope_.playAmbient(sea, 0.2);
  EXPECT_DOUBLE_EQ(f_.mixer().volume(c), 0.2);
  f_.mixer().stop(c);
  EXPECT_EQ(scope_.play(name), c);
  EXPECT_DOUBLE_EQ(f_.mixer().volume(c), 1);
  f_.frame();
  EXPECT_DOUBLE_EQ(f_.mixer().volume(c), 1);
}

}  // namespace
}  // namespace cb::test
