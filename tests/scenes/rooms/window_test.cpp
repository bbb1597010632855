// The farm window: ellipses from the store, five-piece jigsaws with snap,
// completion stored for that animal only, reset, and a damaged database.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "layout/window_layout.h"
#include "scenes/scene_test_util.h"
#include "store/app_store.h"

namespace cb::test {
namespace {

using layout::kFarmAnimals;
using layout::kPieceStarts;

// The fixture gives a test its own documents folder and removes it afterwards. start() opens the
// window scene on a new Harness over that folder, so a second start() in one test acts as a
// restart that finds the first run's database. The helpers play by touch: open a puzzle, drop
// pieces, close it. stored() then reads back what reached the database. Animals k count from 0 and
// pieces n from 1, hence the n - 1 at the tables.
struct WindowTest : ::testing::Test {
  void SetUp() override { docs = freshDir("window"); }
  void TearDown() override { std::filesystem::remove_all(docs); }

  std::unique_ptr<Harness> start() {
    HarnessOptions o;
    o.documentsDir = docs;
    auto h = std::make_unique<Harness>(o);
    h->gotoScene("scenes.window");
    return h;
  }
  static Ref<Circle> ellipse(Harness& h, int k) {
    return h.find(std::string("ellipse ") + kFarmAnimals[k].name).as<Circle>();
  }
  static void openPuzzle(Harness& h, int k) {
    const auto& a = kFarmAnimals[k];
    h.tap(a.ellipseX, a.ellipseY);
    // A failed ASSERT returns from this helper alone, so the calling test runs on. gtest also
    // requires a function that uses it to return void.
    ASSERT_TRUE(h.find("puzzle cover").valid()) << a.name;
  }
  // Drags piece n (1-based) from its start by (dx, dy) and lets go.
  static void dragPiece(Harness& h, int n, double dx, double dy) {
    const auto& s = kPieceStarts[n - 1];
    h.touch(TouchPhase::Began, s[0], s[1]);
    // The halfway move makes this a drag in two steps, and the release comes at the same point as
    // the last move.
    h.touch(TouchPhase::Moved, s[0] + dx / 2, s[1] + dy / 2);
    h.touch(TouchPhase::Moved, s[0] + dx, s[1] + dy);
    h.touch(TouchPhase::Ended, s[0] + dx, s[1] + dy);
  }
  // Drops piece n of animal k with its centre off its target by (ox, oy).
  static void dropNear(Harness& h, int k, int n, double ox, double oy) {
    const auto& t = kFarmAnimals[k].targets[n - 1];
    const auto& s = kPieceStarts[n - 1];
    // The drag is the wanted drop point less the start. With a target x of 200, an ox of 15 and a
    // start x of 50, the piece travels 165.
    dragPiece(h, n, t[0] + ox - s[0], t[1] + oy - s[1]);
  }
  static void solve(Harness& h, int k) {
    for (int n = 1; n <= 5; ++n) dropNear(h, k, n, 0, 0);
  }
  // Opens the database anew on each call, so the answer comes from what is stored and not from the
  // running scene's state.
  std::array<bool, 8> stored(Harness& h) {
    auto db = store::openAppDatabase(docs, h.console());
    return store::readPuzzlesDone(*db);
  }
  void closePuzzle(Harness& h) {
    Vec2 at = centreOf(h.find("puzzle back"));
    h.tap(at.x, at.y);
  }
  std::filesystem::path docs;
};

TEST_F(WindowTest, AFreshFarmHidesEveryAnimalAndAPuzzleOpensOnRelease) {
  auto h = start();
  for (int k = 0; k < 8; ++k) {
    auto e = ellipse(*h, k);
    ASSERT_TRUE(e) << k;
    // Alpha 1 means the animal is still covered; a solved one has its ellipse at 0.01.
    EXPECT_EQ(e->alpha, 1);
    EXPECT_EQ(e->radius, kFarmAnimals[k].radius);
    EXPECT_EQ(e->xScale, kFarmAnimals[k].xScale);
    EXPECT_EQ(e->rotation, kFarmAnimals[k].rotation);
  }
  openPuzzle(*h, 5);
  EXPECT_EQ(h->find("board").as<Image>()->texture()->path, "images/window/sheep_empty.png");
  for (int n = 1; n <= 5; ++n) {
    auto piece = h->find("piece " + std::to_string(n)).as<Image>();
    ASSERT_TRUE(piece);
    EXPECT_EQ(piece->width(), 117);
    EXPECT_EQ(piece->height(), 104);
    EXPECT_EQ(piece->x, kPieceStarts[n - 1][0]);
  }
  // Nothing of the farm can be reached through the puzzle: the reset corner does nothing.
  h->tap(470, 310);
  EXPECT_TRUE(h->find("puzzle cover").valid());
  EXPECT_EQ(h->scene(), "scenes.window");
}

TEST_F(WindowTest, APieceSnapsWithinFifteenUnitsOfItsOwnPlaceOnly) {
  auto h = start();
  openPuzzle(*h, 0);
  // The limit holds for each axis by itself and includes 15: a drop off by (15, 15) is about 21
  // units away in a straight line and still snaps, while 15.5 on one axis alone does not. The
  // cases share one puzzle and run in order. Pieces 3 and 4 can be tried twice because a missed
  // drop puts them back at their start, where the next drag picks them up.
  struct Case {
    int piece;
    double ox, oy;
    bool snaps;
  } cases[] = {
      {1, 15, 15, true},  {2, -15, -15, true}, {3, 16, 0, false}, {3, 0, -16, false},
      {4, 15.5, 0, false}, {4, 0, 0, true},
  };
  int placed = 0;
  for (const auto& c : cases) {
    // The mixer's record grows through the whole test, so each case compares the count before and
    // after its own drop.
    int before = playsOf(*h, "puzzle_ping");
    dropNear(*h, 0, c.piece, c.ox, c.oy);
    auto piece = h->find("piece " + std::to_string(c.piece));
    // A snapped piece is no longer found under its old name; an object called "placed n" stands in
    // its place.
    EXPECT_EQ(!piece.valid(), c.snaps) << c.piece << " off " << c.ox << "," << c.oy;
    EXPECT_EQ(playsOf(*h, "puzzle_ping") - before, c.snaps ? 1 : 0);
    if (c.snaps) {
      ++placed;
      EXPECT_TRUE(h->find("placed " + std::to_string(c.piece)).valid());
    } else {
      EXPECT_EQ(piece->x, kPieceStarts[c.piece - 1][0]);  // back at its start
      EXPECT_EQ(piece->y, kPieceStarts[c.piece - 1][1]);
    }
  }
  // Piece 5 dropped on piece 1's place goes back.
  const auto& other = kFarmAnimals[0].targets[0];
  // dropNear aims at a piece's own target, so this drag is worked out by hand, from the start of
  // piece 5 to the target of piece 1.
  dragPiece(*h, 5, other[0] - kPieceStarts[4][0], other[1] - kPieceStarts[4][1]);
  EXPECT_TRUE(h->find("piece 5").valid());
  // Pieces 1, 2 and 4 are in place while 3 and 5 are still loose, so the full picture must not
  // show yet.
  EXPECT_EQ(placed, 3);
  EXPECT_FALSE(h->find("full").valid());
}

TEST_F(WindowTest, TheFifthPieceCompletesStoresThatAnimalAndSurvivesARestart) {
  {
    // This harness lives in the inner block, so the first run has ended before the second one
    // opens the same folder.
    auto h = start();
    openPuzzle(*h, 3);
    for (int n = 1; n <= 4; ++n) dropNear(*h, 3, n, 0, 0);
    EXPECT_FALSE(h->find("full").valid());
    EXPECT_EQ(playsOf(*h, "puzzle_completed"), 0);
    EXPECT_EQ(stored(*h), (std::array<bool, 8>{}));
    dropNear(*h, 3, 5, 0, 0);
    EXPECT_TRUE(h->find("full").valid());
    for (int n = 1; n <= 5; ++n) EXPECT_FALSE(h->find("placed " + std::to_string(n)).valid());
    EXPECT_EQ(playsOf(*h, "puzzle_completed"), 1);
    EXPECT_EQ(stored(*h), (std::array<bool, 8>{false, false, false, true, false, false, false, false}));
    EXPECT_NE(h->trace().find("UPDATE window SET bull='yes' WHERE id=1"), std::string::npos);
    // The name rises from below the stage and is spoken 1800 ms after it arrived.
    auto name = h->find("animal name").as<Text>();
    ASSERT_TRUE(name);
    EXPECT_EQ(name->text(), "Bull");
    EXPECT_EQ(name->x, 120);
    h->advance(470);
    EXPECT_EQ(name->y, 160);
    // This reaches 470 + 1700 = 2170 ms after the last drop, too early for the voice. The name has
    // arrived by 470 ms, so its 1800 ms wait is over by 2270 ms, and the next step to 2370 ms must
    // find it spoken once.
    h->advance(1700);
    EXPECT_EQ(playsOf(*h, "audio/window/EN-bull.mp3"), 0);
    h->advance(200);
    EXPECT_EQ(playsOf(*h, "audio/window/EN-bull.mp3"), 1);
    closePuzzle(*h);
    // The uncovered ellipse is nearly clear but still takes touches: a tap on it opens the puzzle
    // again at the end of this test.
    EXPECT_EQ(ellipse(*h, 3)->alpha, 0.01);
    EXPECT_EQ(ellipse(*h, 2)->alpha, 1);
  }
  // A new run with the same documents folder finds the bull uncovered.
  auto h = start();
  EXPECT_EQ(ellipse(*h, 3)->alpha, 0.01);
  for (int k : {0, 1, 2, 4, 5, 6, 7}) EXPECT_EQ(ellipse(*h, k)->alpha, 1) << k;
  // A done animal's puzzle still opens and plays.
  openPuzzle(*h, 3);
  EXPECT_TRUE(h->find("piece 1").valid());
}

TEST_F(WindowTest, LeavingAPuzzleUnfinishedRecordsNothingAndItStartsAfresh) {
  auto h = start();
  openPuzzle(*h, 7);
  dropNear(*h, 7, 1, 0, 0);
  dropNear(*h, 7, 2, 0, 0);
  closePuzzle(*h);
  EXPECT_FALSE(h->find("puzzle cover").valid());
  EXPECT_EQ(stored(*h), (std::array<bool, 8>{}));
  EXPECT_EQ(ellipse(*h, 7)->alpha, 1);
  openPuzzle(*h, 7);
  // Pieces 1 and 2 had been placed before the puzzle was closed, so finding all five at their
  // starts shows that the placing was forgotten.
  for (int n = 1; n <= 5; ++n) {
    auto piece = h->find("piece " + std::to_string(n));
    ASSERT_TRUE(piece) << n;
    EXPECT_EQ(piece->x, kPieceStarts[n - 1][0]);
  }
}

TEST_F(WindowTest, ClosingWhileTheNameRisesSpeaksNoName) {
  auto h = start();
  openPuzzle(*h, 6);
  solve(*h, 6);
  // At 200 ms the name is still on its way up, so closing here has to stop the rise as well as the
  // voice that would follow it.
  h->advance(200);
  closePuzzle(*h);
  // Longer than the rise and the 1800 ms wait together, so a timer left running would have spoken
  // by now.
  h->advance(4000);
  EXPECT_EQ(playsOf(*h, "audio/window/EN-duck.mp3"), 0);
  EXPECT_EQ(ellipse(*h, 6)->alpha, 0.01);
  // Leaving the scene while the name waits to be spoken runs nothing late either.
  openPuzzle(*h, 1);
  solve(*h, 1);
  // At 600 ms the name has arrived and its 1800 ms wait is running, which is the other moment at
  // which a close must cancel the voice.
  h->advance(600);
  closePuzzle(*h);
  Vec2 back = centreOf(h->find("back"));
  h->tap(back.x, back.y);
  h->advance(3000);
  EXPECT_EQ(h->scene(), "classroom");
  EXPECT_EQ(playsOf(*h, "audio/window/EN-cow.mp3"), 0);
  EXPECT_EQ(h->engine().clock().droppedAfterClose(), 0u);
}

TEST_F(WindowTest, ResetCoversAllEightAgainInTheStore) {
  auto h = start();
  for (int k : {0, 4, 7}) {
    openPuzzle(*h, k);
    solve(*h, k);
    closePuzzle(*h);
  }
  EXPECT_EQ(stored(*h), (std::array<bool, 8>{true, false, false, false, true, false, false, true}));
  const std::array<bool, 8> three{true, false, false, false, true, false, false, true};
  // Found animals show in colour; the others show their silhouette on the ellipse.
  for (int k = 0; k < 8; ++k)
    EXPECT_EQ(h->find(std::string("silhouette ") + kFarmAnimals[k].name).valid(), !three[std::size_t(k)]) << k;
  // A child's tap on the reset asks a grown-up; closing the check keeps all.
  Vec2 reset = centreOf(h->find("reset"));
  h->tap(reset.x, reset.y);
  GrownupsCheck& check = h->engine().grownupsCheck();
  ASSERT_TRUE(check.isOpen());
  check.close();
  h->frames(1);
  EXPECT_EQ(stored(*h), three);
  h->tap(reset.x, reset.y);
  // The loop walks its own copy of the task, so the list stays whole while the taps change the
  // check or close it.
  for (int d : std::vector<int>(check.task())) {
    Vec2 at = check.buttonCentre(d);
    h->tap(at.x, at.y);
  }
  EXPECT_EQ(stored(*h), (std::array<bool, 8>{}));
  for (int k = 0; k < 8; ++k) EXPECT_EQ(ellipse(*h, k)->alpha, 1) << k;
}

TEST_F(WindowTest, EveryAnimalsPuzzleSolvesAndFindsAllItsFiles) {
  if (!std::filesystem::exists(assetDir() / "images" / "window")) GTEST_SKIP() << "no generated asset tree";
  auto h = start();
  for (int k = 0; k < 8; ++k) {
    openPuzzle(*h, k);
    solve(*h, k);
    EXPECT_TRUE(h->find("full").valid()) << kFarmAnimals[k].name;
    // Past the 2270 ms by which the name has risen and been spoken, so both can be checked.
    h->advance(2400);
    // The risen name stands whole on the stage, clear of its edge and of the board.
    auto b = h->find("animal name")->stageBounds();
    EXPECT_GE(b.xMin, 6) << kFarmAnimals[k].caption;
    // The right-hand limit is the left edge of the board: its centre less half its size.
    EXPECT_LE(b.xMax, layout::kBoardX - layout::kBoardSize / 2) << kFarmAnimals[k].caption;
    EXPECT_EQ(playsOf(*h, std::string("audio/window/EN-") + kFarmAnimals[k].name + ".mp3"), 1);
    closePuzzle(*h);
  }
  EXPECT_EQ(stored(*h), (std::array<bool, 8>{true, true, true, true, true, true, true, true}));
  EXPECT_EQ(h->backend().missingFiles(), std::vector<std::string>{});
}

TEST_F(WindowTest, ADamagedDatabaseStillPlaysSaysSoOnceAndIsLeftAlone) {
  const std::string junk = "not a database: a page of a colouring book";
  std::filesystem::create_directories(docs);
  {
    // The junk must be on disk before start() opens the folder. The block closes the stream, which
    // flushes it, and binary mode keeps the bytes exact for the comparison at the end.
    std::ofstream out(docs / store::kFileName, std::ios::binary);
    out << junk;
  }
  auto h = start();
  openPuzzle(*h, 0);
  solve(*h, 0);
  EXPECT_TRUE(h->find("full").valid());
  closePuzzle(*h);
  // Not remembered: the rabbit is covered again.
  EXPECT_EQ(ellipse(*h, 0)->alpha, 1);
  // A second solved puzzle and then a reset give the store further chances to complain, so the
  // single line expected below covers the whole run.
  openPuzzle(*h, 2);
  solve(*h, 2);
  closePuzzle(*h);
  Vec2 reset = centreOf(h->find("reset"));
  h->tap(reset.x, reset.y);
  h->engine().grownupsCheck().answer();
  h->frames(1);
  int storeLines = 0;
  // rfind with position 0 matches only at the start of the line, so a line that mentions the store
  // further on is not counted.
  for (const auto& l : h->console().lines()) storeLines += l.rfind("store", 0) == 0;
  EXPECT_EQ(storeLines, 1);
  std::ifstream in(docs / store::kFileName, std::ios::binary);
  std::stringstream kept;
  kept << in.rdbuf();
  EXPECT_EQ(kept.str(), junk);
}

}  // namespace
}  // namespace cb::test
