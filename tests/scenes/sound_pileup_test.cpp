// A child tapping fast, replayed on the real scenes: no sounds pile up, one
// line at a time, no line lost, prompts that wait for their moment, volumes
// that come back.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "layout/number_apple_layout.h"
#include "layout/number_fingers_layout.h"
#include "layout/number_race_layout.h"
#include "layout/number_rocket_layout.h"
#include "scenes/scene_test_util.h"

namespace cb::test {
namespace {

// Tells spoken lines from other sounds by the file name: "audio/window/EN-bull.mp3" gives
// "EN-bull.mp3", a line. In letterQ/ a name that begins with a digit counts too. Without a slash,
// npos + 1 wraps to 0 and the whole path is taken as the file name.
bool isLine(const std::string& path) {
  std::size_t slash = path.find_last_of('/');
  std::string file = path.substr(slash + 1);
  return file.rfind("EN-", 0) == 0 ||
         (path.find("letterQ/") != std::string::npos && std::isdigit(static_cast<unsigned char>(file[0])));
}

// sounds and lines are the highest numbers heard at one moment, while lost is a total over the
// whole record.
struct Peak {
  int sounds = 0, lines = 0, lost = 0;
};

// Replays the mixer's record: the most sounds and lines at once.
Peak peak(Harness& h) {
  Peak p;
  // Maps a channel to the path it is playing, so the map's size is the number of sounds at that
  // moment. A play on a channel already listed replaces its entry.
  std::map<int, std::string> playing;
  for (const auto& e : h.mixer().log()) {
    if (e.op == "play") {
      playing[e.channel] = e.path;
      int lines = 0;
      // Lines are counted afresh at each play, the one event that can raise a peak. For play EN-a,
      // play ping, finished EN-a, play EN-b the result is 2 sounds but 1 line.
      for (const auto& [c, path] : playing) lines += isLine(path);
      p.sounds = std::max(p.sounds, int(playing.size()));
      p.lines = std::max(p.lines, lines);
    } else if (e.op == "stop" || e.op == "finished") {
      playing.erase(e.channel);
    } else if (e.op == "stopAll") {
      playing.clear();
    } else if (e.op == "nochannel" && isLine(e.path)) {
      // Only a spoken line that found no channel counts as lost; other sounds may be turned away.
      ++p.lost;
    }
  }
  return p;
}

void taps(Harness& h, Vec2 at, int n) {
  for (int i = 0; i < n; ++i) h.tap(at.x, at.y);
}
// Looks the object up at the moment of the call. taps() then repeats that one point, even if the
// object moves meanwhile.
Vec2 centreOfNamed(Harness& h, const std::string& name) { return centreOf(h.find(name)); }

struct Storm {
  const char* name;
  const char* scene;
  std::function<void(Harness&)> play;
};

// gtest finds this by argument lookup and prints the storm's name in its messages instead of the
// raw bytes of the struct.
void PrintTo(const Storm& s, std::ostream* os) { *os << s.name; }

// The cases a child's play showed piling up.
const Storm kStorms[] = {
    {"s: 60 taps on the boy", "scenes.letters.s", [](Harness& h) { taps(h, {150, 200}, 60); }},
    {"f: a held finger, then two", "scenes.letters.f",
     [](Harness& h) {
       // Finger 1 stays down for 6000 ms and finger 2 joins it for the last 3000; the ids keep the
       // two touches apart.
       h.touch(TouchPhase::Began, 240, 100, 1);
       h.advance(3000);
       h.touch(TouchPhase::Began, 120, 80, 2);
       h.advance(3000);
       h.touch(TouchPhase::Ended, 240, 100, 1);
       h.touch(TouchPhase::Ended, 120, 80, 2);
       taps(h, {300, 90}, 60);
     }},
    {"w: 70 taps on the page", "scenes.letters.w", [](Harness& h) { taps(h, {200, 120}, 70); }},
    {"n: 40 taps below the centre", "scenes.letters.n", [](Harness& h) { taps(h, {240, 250}, 40); }},
    {"o: 120 zip taps", "scenes.letters.o", [](Harness& h) { taps(h, centreOfNamed(h, "zip pull"), 120); }},
    {"q: 20 arrow taps", "scenes.letters.q", [](Harness& h) { taps(h, centreOfNamed(h, "quarter down"), 20); }},
    {"r: 30 shape taps", "scenes.letters.r", [](Harness& h) { taps(h, centreOfNamed(h, "shape 1"), 30); }},
    {"j: 10 caption taps", "scenes.letters.j", [](Harness& h) { taps(h, centreOfNamed(h, "caption"), 10); }},
    {"d: 10 caption taps", "scenes.letters.d", [](Harness& h) { taps(h, centreOfNamed(h, "caption"), 10); }},
    {"z: 10 caption taps", "scenes.letters.z", [](Harness& h) { taps(h, centreOfNamed(h, "caption"), 10); }},
    {"5: 20 taps on a wrong finger", "scenes.numbers.5",
     [](Harness& h) {
       h.advance(4000);
       taps(h, {layout::fingerTargetX(1), layout::kFingerTargetY}, 20);
     }},
    {"1: bird, cat and horse", "scenes.numbers.1",
     [](Harness& h) {
       for (const auto& a : {layout::kOrchardBird, layout::kOrchardBird, layout::kOrchardBird, layout::kOrchardCat,
                             layout::kOrchardHorse})
         h.tap(a.cx, a.cy);
     }},
    {"0: the spaceman on the moon", "scenes.numbers.0",
     [](Harness& h) {
       h.tap(layout::kRocketTarget.cx, layout::kRocketTarget.cy);
       // Integer arithmetic makes this 8000 + 23333 = 31333 ms.
       h.advance(8000 + 700 * 1000 / 30);
       // The spaceman goes by one of two names, so each tap looks up the one on stage now.
       for (int i = 0; i < 6; ++i) taps(h, centreOfNamed(h, h.find("spaceman").valid() ? "spaceman" : "spaceman waving"), 1);
     }},
    {"notebook: 5 replay taps", "scenes.notebook",
     [](Harness& h) {
       h.advance(500);
       taps(h, centreOfNamed(h, "replay"), 5);
     }},
    {"name screen: modes every 600 ms", "scenes.nameScreen",
     [](Harness& h) {
       for (char c : std::string("tom")) taps(h, centreOfNamed(h, std::string("key ") + c), 1);
       for (int i = 0; i < 8; ++i) {
         // Whichever of the two mode buttons is on stage gets the tap.
         const char* b = h.find("draw").valid() ? "draw" : "face";
         taps(h, centreOfNamed(h, b), 1);
         h.advance(600);
       }
     }},
};

class SoundStormCase : public ::testing::TestWithParam<Storm> {};

// Each storm runs on a fresh harness: 1200 ms for the scene to open, the taps, then 4000 ms for
// late sounds to start. The peak is taken over the whole record, so the scene's own opening sounds
// count as well.
TEST_P(SoundStormCase, FastTapsNeverPileSoundsUpNorLoseALine) {
  const Storm& s = GetParam();
  Harness h;
  h.gotoScene(s.scene);
  h.advance(1200);
  s.play(h);
  h.advance(4000);
  Peak p = peak(h);
  EXPECT_LE(p.sounds, SoundPolicy::kMaxSounds) << s.name;
  EXPECT_LE(p.lines, 1) << s.name;
  EXPECT_EQ(p.lost, 0) << s.name;
  EXPECT_EQ(h.backend().missingFiles(), std::vector<std::string>{}) << s.name;
}

// gtest allows only letters, digits and underscores in these names, so the dots of the scene id
// are dropped. The index keeps names unique: "scenes.letters.s" at index 0 becomes
// "scenesletterss_0".
INSTANTIATE_TEST_SUITE_P(Screens, SoundStormCase, ::testing::ValuesIn(kStorms),
                         [](const ::testing::TestParamInfo<Storm>& info) {
                           std::string n;
                           for (const char* c = info.param.scene; *c; ++c)
                             if (std::isalnum(static_cast<unsigned char>(*c))) n += *c;
                           return n + "_" + std::to_string(info.index);
                         });

// Lines that start while another one of the scene's plays.
int playsDuring(Harness& h, const std::string& prompt, const std::string& from, const std::string& to) {
  // True from a play whose path contains `from` until one that contains `to`. Those two plays are
  // not counted themselves, and if `to` does not follow, the span stays open to the end of the
  // record.
  bool inside = false;
  int n = 0;
  for (const auto& e : h.mixer().log()) {
    if (e.op != "play") continue;
    if (e.path.find(from) != std::string::npos) inside = true;
    else if (e.path.find(to) != std::string::npos) inside = false;
    else if (inside && e.path.find(prompt) != std::string::npos) ++n;
  }
  return n;
}

TEST(SoundStorm, RaceAdviceWaitsOutTheCountdownAndTheRace) {
  Harness h;
  h.gotoScene("scenes.numbers.3");
  // Races one after another for two minutes: the lights tapped as soon as
  // they take taps again, the idle prompt coming due in the middle of them.
  const auto& lights = layout::kTrafficLightTarget;
  for (int i = 0; i < 10; ++i) {
    h.tap(lights.cx, lights.cy);
    // The waits run 12, 13 and 14 s in turn, about 129 s over the ten races, which shifts the idle
    // prompt to a different point of each race.
    h.advance(3000 + 9000 + (i % 3) * 1000);
  }
  EXPECT_EQ(playsDuring(h, "3-TapTrafficLights", "3-321go", "3-winner"), 0);
  EXPECT_EQ(playsDuring(h, "3-runninglanes", "3-321go", "3-winner"), 0);
  // Proves that races really ran; without a winner the two zero counts above would mean little.
  EXPECT_GT(playsOf(h, "3-winner"), 5);
  EXPECT_LE(peak(h).lines, 1);
}

TEST(SoundStorm, AFinishedSnowmanIsNotAskedForAgain) {
  Harness h;
  h.gotoScene("scenes.numbers.8");
  h.advance(1200);
  for (int n = 1; n <= 8; ++n) {
    h.advance(1500);
    auto piece = h.find("piece " + std::to_string(n));
    ASSERT_TRUE(piece.valid()) << n;
    Vec2 at = centreOf(piece);
    h.touch(TouchPhase::Began, at.x, at.y);
    h.touch(TouchPhase::Ended, at.x, at.y);
  }
  // Requests made while the snowman was being built are allowed, so only the count from here on
  // must stand still for a minute.
  int asks = playsOf(h, "8-buildsnowman");
  h.advance(60000);
  EXPECT_EQ(playsOf(h, "8-buildsnowman"), asks);
}

TEST(SoundStorm, ChannelsLoweredForOneSoundAreBackAtFullVolume) {
  struct Case {
    const char* scene;
    Vec2 at;
    const char* sound;
  };
  for (const Case& c : {Case{"scenes.letters.s", {150, 200}, "letterS/superhero"},
                        Case{"scenes.letters.w", {200, 120}, "letterW/laugh"}}) {
    Harness h;
    h.gotoScene(c.scene);
    h.advance(3000);
    taps(h, c.at, 8);
    h.advance(8000);
    // Channels count from 1. One that is still playing is passed over, since its volume may
    // rightly be lowered at this moment.
    for (int ch = 1; ch <= kChannels; ++ch)
      if (!h.mixer().isPlaying(ch)) {
        EXPECT_DOUBLE_EQ(h.mixer().volume(ch), 1) << c.scene << " channel " << ch;
      }
    // The letter's name said now plays at full volume.
    taps(h, centreOfNamed(h, "caption"), 1);
    for (int ch = 1; ch <= kChannels; ++ch)
      if (h.mixer().playingPath(ch).find("EN-") != std::string::npos) {
        EXPECT_DOUBLE_EQ(h.mixer().volume(ch), 1);
      }
  }
}

}  // namespace
}  // namespace cb::test
