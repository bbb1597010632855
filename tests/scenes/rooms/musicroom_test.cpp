// The music room: notes written by keys and slides, the full sheet's shift,
// playback under the playhead, songs, instruments and the rest key.
#include <gtest/gtest.h>

#include "layout/musicroom_layout.h"
#include "scenes/scene_test_util.h"

namespace cb::test {
namespace {

using layout::kKeys;

struct Played {
  double timeMs;
  std::string path;
};

struct MusicRoomTest : ::testing::Test {
  Harness h;
  void SetUp() override {
    h.gotoScene("scenes.musicroom");
    h.mixer().clearLog();
  }

  // A touch on key k (white keys on their lower half), then its end.
  void press(int k) {
    const auto& a = kKeys[k - 1].area;
    double y = k <= layout::kWhiteKeys ? a.cy + 30 : a.cy;
    h.touch(TouchPhase::Began, a.cx, y);
    h.touch(TouchPhase::Ended, a.cx, y);
  }
  void tapSong(int s) { h.tap(layout::kSongList[s].cx, layout::kSongList[s].cy); }
  void tapInstrument(int i) {
    const auto& in = layout::kInstruments[i];
    h.tap(layout::kSelectorRight - layout::kSelectorWidth / 2, in.top + in.height / 2);
  }
  void tapPlay() { h.tap(layout::kMusicPlay.area().cx, layout::kMusicPlay.area().cy); }

  std::vector<Ref<Image>> notes() {
    std::vector<Ref<Image>> out;
    auto sheet = h.find("sheet").as<Group>();
    for (const auto& c : sheet->children()) out.push_back(c->ref<Image>());
    return out;
  }
  std::vector<Played> plays() {
    std::vector<Played> out;
    for (const auto& r : h.mixer().log())
      if (r.op == "play") out.push_back({r.timeMs, r.path});
    return out;
  }
  static std::string sound(const char* instrument, int k) {
    return std::string("audio/musicroom/") + instrument + "/" + kKeys[k - 1].note + ".mp3";
  }
  // Where note m (from 1) of key k belongs.
  static Vec2 place(int m, int k) {
    int staff = m <= 20 ? 0 : 1;
    return {24.0 + 18 * (m - 20 * staff), layout::kStaffRowY[staff][kKeys[k - 1].staffRow - 1]};
  }
};

TEST_F(MusicRoomTest, TheFortyFirstNoteDropsTheFirstAndEveryNoteKeepsItsRow) {
  std::vector<int> pressed;
  // Chosen so that A5, on the row where the staves are not 61 apart, becomes the 20th.
  for (int i = 0; i < 41; ++i) pressed.push_back((i + 13) % 14 + 1);
  ASSERT_EQ(pressed[20], 6);
  for (int k : pressed) press(k);
  auto n = notes();
  ASSERT_EQ(n.size(), 40u);
  for (int m = 1; m <= 40; ++m) {
    int k = pressed[static_cast<std::size_t>(m)];
    Vec2 want = place(m, k);
    EXPECT_DOUBLE_EQ(n[std::size_t(m - 1)]->x, want.x) << "note " << m;
    EXPECT_DOUBLE_EQ(n[std::size_t(m - 1)]->y, want.y) << "note " << m;
    EXPECT_EQ(n[std::size_t(m - 1)]->source().x, (kKeys[k - 1].noteFrame - 1) * 28) << "note " << m;
  }
  EXPECT_EQ(n[19]->y, 45);  // A5 at the end of staff 1, on its row
}

TEST_F(MusicRoomTest, SlidingFromC5ToC6SoundsEachNoteOnceInOrder) {
  h.touch(TouchPhase::Began, 136, 250);
  for (double x = 139; x <= 353; x += 3) h.touch(TouchPhase::Moved, x, 250);
  h.touch(TouchPhase::Ended, 353, 250);
  std::vector<std::string> heard;
  for (const auto& p : plays()) heard.push_back(p.path);
  std::vector<std::string> want;
  for (int k = 1; k <= 8; ++k) want.push_back(sound("piano", k));
  EXPECT_EQ(heard, want);
  EXPECT_EQ(notes().size(), 8u);
}

TEST_F(MusicRoomTest, AMoveWhereAWhiteAndABlackKeyMeetSoundsTheBlackOneOnly) {
  h.touch(TouchPhase::Began, 240, 305);  // off the keys: the first move looks for one
  h.touch(TouchPhase::Moved, 144, 226);
  h.touch(TouchPhase::Ended, 144, 226);
  ASSERT_EQ(plays().size(), 1u);
  EXPECT_EQ(plays()[0].path, sound("piano", 9));
}

TEST_F(MusicRoomTest, JingleBellsEndsAfter7840MsWithSilentRests) {
  double start = h.now();  // the frame that takes the tap
  tapSong(0);
  EXPECT_EQ(notes().size(), 28u);
  h.advance(7800);
  EXPECT_TRUE(h.find("playhead").valid());
  h.advance(400);
  EXPECT_FALSE(h.find("playhead").valid());
  const auto& song = layout::kSongList[0];
  std::vector<std::string> want;
  for (int i = 0; i < song.length; ++i)
    if (song.keys[i] != layout::kRestKey) want.push_back(sound("piano", song.keys[i]));
  auto p = plays();
  std::vector<std::string> heard;
  for (const auto& x : p) heard.push_back(x.path);
  EXPECT_EQ(heard, want);
  ASSERT_FALSE(p.empty());
  EXPECT_GE(p.back().timeMs - start, 7840 - 1e-6);
  EXPECT_LT(p.back().timeMs - start, 7840 + kFrameMs);
  EXPECT_EQ(h.find("title").as<Text>()->text(), "Jingle Bells");
}

TEST_F(MusicRoomTest, ASongTouchedDuringAnotherReplacesItAndPlaysFromItsFirstNote) {
  tapSong(0);
  h.advance(1000);
  double start = h.now();
  tapSong(1);
  h.mixer().clearLog();
  EXPECT_EQ(notes().size(), 29u);
  EXPECT_EQ(h.find("title").as<Text>()->text(), "Mary Had a Little Lamb");
  h.advance(900);
  auto p = plays();
  ASSERT_GE(p.size(), 3u);
  EXPECT_EQ(p[0].path, sound("piano", 3));  // E5, D5, C5
  EXPECT_EQ(p[1].path, sound("piano", 2));
  EXPECT_EQ(p[2].path, sound("piano", 1));
  EXPECT_NEAR(p[0].timeMs - start, 280, kFrameMs);
}

TEST_F(MusicRoomTest, AnInstrumentChosenDuringPlaybackPlaysTheNotesStillToCome) {
  tapSong(3);  // Ode to Joy: no rest before its 16th note
  h.advance(1000);
  std::size_t before = plays().size();
  tapInstrument(3);
  // The guitar answers the choice with its G5.
  ASSERT_EQ(plays().size(), before + 1);
  EXPECT_EQ(plays().back().path, sound("guitar", 5));
  h.advance(1000);
  auto p = plays();
  ASSERT_GT(p.size(), before + 1);
  for (std::size_t i = 0; i < before; ++i) EXPECT_NE(p[i].path.find("/piano/"), std::string::npos) << p[i].path;
  for (std::size_t i = before; i < p.size(); ++i) EXPECT_NE(p[i].path.find("/guitar/"), std::string::npos) << p[i].path;
  auto frame = h.find("instrument frame");
  EXPECT_DOUBLE_EQ(frame->y, layout::kInstruments[3].top);
}

TEST_F(MusicRoomTest, TheRestKeyWritesARestAndFlashesTheDotWithoutASound) {
  press(layout::kRestKey);
  EXPECT_TRUE(plays().empty());
  auto n = notes();
  ASSERT_EQ(n.size(), 1u);
  EXPECT_EQ(n[0]->source().x, 4 * 28);
  EXPECT_DOUBLE_EQ(n[0]->xScale, 0.8);
  EXPECT_DOUBLE_EQ(n[0]->y, layout::kStaffRowY[0][4]);
  auto dot = h.find("red dot");
  ASSERT_TRUE(dot.valid());
  EXPECT_DOUBLE_EQ(dot->x, 383);
  EXPECT_DOUBLE_EQ(dot->y, 268);
  h.advance(500);
  EXPECT_FALSE(h.find("red dot").valid());
}

// A key played while a full sheet plays drops note 1; playback goes on with
// the note it was heading for, so nothing is skipped.
TEST_F(MusicRoomTest, AKeyDuringPlaybackOfAFullSheetSkipsNoNote) {
  std::vector<int> pressed;
  for (int i = 0; i < 40; ++i) pressed.push_back(i % 8 + 1);
  for (int k : pressed) press(k);
  h.mixer().clearLog();
  tapPlay();
  h.advance(3 * 280 + 100);  // three notes played, the fourth on its way
  press(layout::kRestKey);
  h.advance(3 * 280);
  std::vector<std::string> heard;
  for (const auto& p : plays()) heard.push_back(p.path);
  ASSERT_GE(heard.size(), 6u);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(heard[std::size_t(i)], sound("piano", pressed[std::size_t(i)])) << i;
}

TEST_F(MusicRoomTest, NotesWrittenWhilePlayingAnEmptySheetArePlayed) {
  tapPlay();
  h.advance(500);
  press(5);
  h.advance(400);
  auto p = plays();
  ASSERT_EQ(p.size(), 2u);  // the key itself, then the playhead reaching it
  EXPECT_EQ(p[1].path, sound("piano", 5));
  EXPECT_FALSE(h.find("playhead").valid());
}

TEST_F(MusicRoomTest, ClearEmptiesTheSheetAndKeepsTheTitleAndBackLeaves) {
  tapSong(4);
  h.advance(600);
  h.tap(layout::kMusicClear.area().cx, layout::kMusicClear.area().cy);
  EXPECT_TRUE(notes().empty());
  EXPECT_FALSE(h.find("playhead").valid());
  EXPECT_TRUE(h.find("title").valid());
  h.tap(layout::kMusicBack.area().cx, layout::kMusicBack.area().cy);
  EXPECT_TRUE(h.waitForScene("classroom"));
}

// A slide that begins beside a key's centre does not strike that key again at
// its first move; along the band where white and black keys are both in reach
// it plays the chromatic scale, one key a move.
TEST_F(MusicRoomTest, ASlideBegunBesideAKeysCentreSoundsEveryKeyOnce) {
  h.touch(TouchPhase::Began, 128, 250);
  for (double x = 129; x <= 353; x += 1) h.touch(TouchPhase::Moved, x, 250);
  h.touch(TouchPhase::Ended, 353, 250);
  std::vector<std::string> want;
  for (int k = 1; k <= 8; ++k) want.push_back(sound("piano", k));
  std::vector<std::string> heard;
  for (const auto& p : plays()) heard.push_back(p.path);
  EXPECT_EQ(heard, want);

  h.mixer().clearLog();
  h.touch(TouchPhase::Began, 128, 226);
  for (double x = 129; x <= 353; x += 1) h.touch(TouchPhase::Moved, x, 226);
  h.touch(TouchPhase::Ended, 353, 226);
  want.clear();
  for (int k : {1, 9, 2, 10, 3, 4, 11, 5, 12, 6, 13, 7, 8}) want.push_back(sound("piano", k));
  heard.clear();
  for (const auto& p : plays()) heard.push_back(p.path);
  EXPECT_EQ(heard, want);
}

// All 65 notes, the 25 with "#" in their names among them, are found, and each
// is a short note that has died away within two seconds.
TEST_F(MusicRoomTest, EveryInstrumentFindsAllItsShortNotes) {
  for (int i = 0; i < 5; ++i) {
    tapInstrument(i);
    // Each choice sounds the instrument's G5 once.
    EXPECT_EQ(plays().back().path, sound(layout::kInstruments[i].name, 5));
    for (int k = 1; k <= 13; ++k) {
      press(k);
      EXPECT_EQ(plays().back().path, sound(layout::kInstruments[i].name, k));
    }
  }
  EXPECT_EQ(plays().size(), 65u + 5u);
  EXPECT_EQ(h.backend().missingFiles(), std::vector<std::string>{});
  h.advance(2000);
  for (int c = 1; c <= kChannels; ++c) EXPECT_FALSE(h.mixer().isPlaying(c)) << "channel " << c;
}

TEST(MusicRoomVisit, TheMusicCornerOpensTheRoomAndLeavingLetsGoOfEverything) {
  Harness h;
  h.gotoScene("classroom");
  h.advance(500);
  auto classroomSounds = h.mixer().loadedSounds();
  h.tap(430, 217.6);  // the music corner
  ASSERT_TRUE(h.waitForScene("scenes.musicroom"));
  auto back = h.find("back");
  ASSERT_TRUE(back.valid());
  EXPECT_DOUBLE_EQ(back->stageBounds().xMax - back->stageBounds().xMin, 30 * h.state().buttonXScale);
  const auto& key = kKeys[0].area;
  h.tap(key.cx, key.cy + 30);
  h.tap(layout::kSongList[2].cx, layout::kSongList[2].cy);
  h.tap(layout::kSelectorRight - 35, layout::kInstruments[4].top + 30);  // the choir, loaded now
  h.advance(700);
  Vec2 b = centreOf(back);
  h.tap(b.x, b.y);
  ASSERT_TRUE(h.waitForScene("classroom"));
  h.advance(1000);
  EXPECT_EQ(h.mixer().loadedSounds(), classroomSounds);
  EXPECT_EQ(h.engine().clock().droppedAfterClose(), 0u);
  EXPECT_EQ(h.engine().stage().staleRefUses(), 0);
}

}  // namespace
}  // namespace cb::test
