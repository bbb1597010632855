// Checks the generated sound tree: every narration file the letter, number and
// notebook frames load is in the phrase table and was rendered, the frames' other
// sounds exist, and every file is MPEG audio at the mixer's 22050 Hz, mono.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Checks the asset tree from two sides, by name and by format. The name tests build the expected
// paths in code, read the first column of the phrase table into a set, and look for both under the
// asset directory. The format test walks that directory instead and decodes the first frame header
// of each .mp3 it meets. Tests on the AudioTree fixture are skipped when the generated directory
// is absent, while the header decoder is tested on literal bytes and runs without assets.
const std::string kSuffix = "EN-";

fs::path audioRoot() { return fs::path(CB_TEST_ASSET_DIR); }

// The table is read from the source tree, not from the asset directory. The three parent_path
// calls strip the file name, "audio" and "tests", so the path given by __FILE__ must still resolve
// where the test runs.
fs::path phraseTable() {
  return fs::path(__FILE__).parent_path().parent_path().parent_path() / "assets" / "narration" /
         "phrases.tsv";
}

// A row without a tab is taken whole, because find then gives npos and substr runs to the end. A
// file that cannot be opened yields an empty set, which the caller has to test for.
std::set<std::string> tablePaths() {
  std::set<std::string> paths;
  std::ifstream in(phraseTable());
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    paths.insert(line.substr(0, line.find('\t')));
  }
  return paths;
}

// The narration that the letter frame, the number frame and the notebook load.
std::vector<std::string> frameNarration() {
  std::vector<std::string> paths;
  for (char c = 'a'; c <= 'z'; ++c) {
    paths.push_back("audio/letters/" + kSuffix + c + ".mp3");
    // The sum is an int and must become a char again before it can be appended: 'c' gives
    // "practiceC".
    paths.push_back("audio/notebook/" + kSuffix + "practice" + char(c - 'a' + 'A') + ".mp3");
  }
  for (char d = '0'; d <= '9'; ++d) {
    // A string is needed here because "audio/numbers/" + d would move a pointer, not join text.
    std::string digit(1, d);
    paths.push_back("audio/numbers/" + digit + "/" + kSuffix + digit + "-thisis.mp3");
    paths.push_back("audio/notebook/" + kSuffix + "practice" + digit + ".mp3");
  }
  // This range stops at 8, unlike the loop above, so no "-number" file is expected for 9.
  for (char n = '0'; n <= '8'; ++n)
    paths.push_back("audio/numbers/" + kSuffix + n + "-number.mp3");
  paths.push_back("audio/notebook/" + kSuffix + "followdotletter.mp3");
  paths.push_back("audio/notebook/" + kSuffix + "followdotnumber.mp3");
  // The number frame's intro and idle prompts.
  const std::array<const char*, 24> prompts = {
      "0/0-gotomoon", "1/1-wouldyoueatapple", "1/1-spotthehorse", "1/1-isthebirdsinging",
      "1/1-whereisthecat", "2/2-footprints", "2/2-handprints", "2/2-rotaterobot",
      "3/3-runninglanes", "3/3-TapTrafficLights", "3/3-countstars", "4/4-poptheballoons",
      "4/4-howmanybirds", "4/4-countthetrees", "5/5-howmanyfingers", "6/6-stickers",
      "7/7-eatfish", "7/7-countjellyfish", "8/8-buildsnowman", "8/8-letscontinue",
      "8/8-almostdone", "9/9-countbutterflies", "9/9-countflowers", "9/9-volcano"};
  // The suffix goes between folder and name, so the slash stays with the first half:
  // "0/0-gotomoon" becomes "audio/numbers/0/EN-0-gotomoon.mp3".
  for (const char* p : prompts) {
    std::string s(p);
    auto slash = s.find('/');
    paths.push_back("audio/numbers/" + s.substr(0, slash + 1) + kSuffix + s.substr(slash + 1) +
                    ".mp3");
  }
  return paths;
}

// The frames' ambient loops and birdsong, and the school tune of splash and classroom.
const std::array<const char*, 14> kFrameSounds = {
    "audio/letters/generic.mp3",        "audio/letters/letterB/b.mp3",
    "audio/numbers/7/7-water_bk.mp3",   "audio/letters/letterH/background.mp3",
    "audio/letters/letterY/sea14.mp3",  "audio/letters/letterN/night.mp3",
    "audio/numbers/0/0-space_bk.mp3",   "audio/numbers/9/tropical_forest.mp3",
    "audio/picture/bird2.mp3",          "audio/picture/bird4.mp3",
    "audio/picture/bird6.mp3",          "audio/school_bk.mp3",
    "audio/splash/schoolbell.mp3",      "audio/splash/chimes.mp3"};

// A false mono covers stereo, joint stereo and dual channel alike, and a false layer3 covers any
// other value of the layer bits.
struct FrameHeader {
  int sampleRate;
  bool layer3;
  bool mono;
};

// Decodes the four bytes of an MPEG audio frame header; nothing when there is no sync.
std::optional<FrameHeader> decodeHeader(const std::uint8_t* b) {
  // Sync is eleven set bits: the whole first byte and the top three of the second. Asking for
  // twelve would turn away MPEG 2.5, whose second byte can be 0xE3.
  if (b[0] != 0xFF || (b[1] & 0xE0) != 0xE0) return std::nullopt;
  int version = (b[1] >> 3) & 3;  // 0: MPEG 2.5, 2: MPEG 2, 3: MPEG 1
  int rateIndex = (b[2] >> 2) & 3;
  // Both values are reserved in the format. Refusing rate index 3 also keeps the lookup below
  // inside its three entries.
  if (version == 1 || rateIndex == 3) return std::nullopt;
  static constexpr int kMpeg1Rates[] = {44100, 48000, 32000};
  // The lower versions halve or quarter the MPEG 1 rate: index 0 gives 44100, 22050 or 11025.
  int rate = kMpeg1Rates[rateIndex] / (version == 3 ? 1 : version == 2 ? 2 : 4);
  return FrameHeader{rate, ((b[1] >> 1) & 3) == 1, (b[3] >> 6) == 3};
}

// The header of the first frame of a file, past an ID3v2 tag if there is one.
std::optional<FrameHeader> firstFrame(const fs::path& file) {
  // A file shorter than the buffer ends the read early, so gcount decides how many bytes are real.
  // A file that cannot be opened leaves none, and the result is nullopt.
  std::ifstream in(file, std::ios::binary);
  std::vector<std::uint8_t> bytes(16384);
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  std::size_t start = 0;
  // The tag size holds seven bits per byte, and its own ten-byte header is not counted in it. Size
  // bytes 0, 0, 2, 1 mean 2 * 128 + 1 = 257, so the scan starts at 267.
  if (bytes.size() >= 10 && bytes[0] == 'I' && bytes[1] == 'D' && bytes[2] == '3')
    start = 10 + ((bytes[6] & 0x7F) << 21 | (bytes[7] & 0x7F) << 14 | (bytes[8] & 0x7F) << 7 |
                  (bytes[9] & 0x7F));
  // Four bytes must remain for decodeHeader. The test adds to i because subtracting 4 from a small
  // unsigned size would wrap round. If the tag reaches past the bytes read, the loop does not run.
  for (std::size_t i = start; i + 4 <= bytes.size(); ++i)
    if (auto h = decodeHeader(&bytes[i])) return h;
  return std::nullopt;
}

class AudioTree : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!fs::is_directory(audioRoot() / "audio"))
      GTEST_SKIP() << "no generated audio under " << audioRoot();
  }
  // An empty file counts as absent. The error code must be checked too: for a missing file
  // file_size returns the largest unsigned value, which is also greater than 0.
  static bool present(const std::string& rel) {
    std::error_code ec;
    return fs::file_size(audioRoot() / rel, ec) > 0 && !ec;
  }
};

TEST(Mp3Header, DecodesRateLayerAndChannels) {
  struct Case {
    std::array<std::uint8_t, 4> bytes;
    int rate;
    bool layer3;
    bool mono;
  };
  const Case cases[] = {
      {{0xFF, 0xF3, 0x60, 0xC4}, 22050, true, true},   // MPEG 2, layer III, mono
      {{0xFF, 0xFB, 0x90, 0x64}, 44100, true, false},  // MPEG 1, layer III, joint stereo
      {{0xFF, 0xE3, 0x10, 0xC4}, 11025, true, true},   // MPEG 2.5
      {{0xFF, 0xF5, 0x60, 0xC4}, 22050, false, true},  // layer II
  };
  for (const auto& c : cases) {
    auto h = decodeHeader(c.bytes.data());
    ASSERT_TRUE(h);
    EXPECT_EQ(h->sampleRate, c.rate);
    EXPECT_EQ(h->layer3, c.layer3);
    EXPECT_EQ(h->mono, c.mono);
  }
  const std::uint8_t noSync[] = {0x49, 0x44, 0x33, 0x04};
  // 0x6C has both rate bits set, the reserved index 3, although the sync before it is good.
  const std::uint8_t badRate[] = {0xFF, 0xF3, 0x6C, 0xC4};
  EXPECT_FALSE(decodeHeader(noSync));
  EXPECT_FALSE(decodeHeader(badRate));
}

TEST_F(AudioTree, FrameNarrationIsInTheTableAndWasRendered) {
  const auto table = tablePaths();
  // Stops here on an unreadable table, which would otherwise report each expected path as a
  // missing row.
  ASSERT_FALSE(table.empty()) << "cannot read " << phraseTable();
  for (const auto& path : frameNarration()) {
    EXPECT_TRUE(table.count(path)) << "no phrase row for " << path;
    EXPECT_TRUE(present(path)) << "not rendered: " << path;
  }
  // Rows that the frames do not load are allowed, but they must have been rendered as well.
  for (const auto& path : table) EXPECT_TRUE(present(path)) << "row not rendered: " << path;
}

TEST_F(AudioTree, FrameAmbienceAndSchoolSoundsExist) {
  for (const char* path : kFrameSounds) EXPECT_TRUE(present(path)) << path;
}

TEST_F(AudioTree, EveryFileIsMonoLayer3At22050Hz) {
  // Counted so that a directory without any .mp3 fails instead of passing with nothing checked.
  int files = 0;
  for (const auto& entry : fs::recursive_directory_iterator(audioRoot() / "audio")) {
    if (entry.path().extension() != ".mp3") continue;
    ++files;
    auto h = firstFrame(entry.path());
    // Fatal, because the lines below dereference the optional.
    ASSERT_TRUE(h) << "no MPEG frame in " << entry.path();
    EXPECT_EQ(h->sampleRate, 22050) << entry.path();
    EXPECT_TRUE(h->layer3) << entry.path();
    EXPECT_TRUE(h->mono) << entry.path();
  }
  EXPECT_GT(files, 0);
}

}  // namespace
