// The generated sheets must have exactly the pixel sizes the app cuts its
// frames from: frame size times frame count, doubled at @2x, four times at @4x.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "layout/bubbles_layout.h"
#include "layout/classroom_layout.h"
#include "layout/crayon_bar_layout.h"
#include "layout/letter_d_layout.h"
#include "layout/musicroom_layout.h"

namespace {

struct PngSize {
  bool ok = false;
  std::uint32_t width = 0, height = 0;
};

// Width and height from the IHDR chunk, which a PNG always starts with.
PngSize readPngSize(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  unsigned char head[24];
  if (!in.read(reinterpret_cast<char*>(head), sizeof head)) return {};
  static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  if (!std::equal(kSignature, kSignature + 8, head) || std::string(head + 12, head + 16) != "IHDR") return {};
  auto be32 = [&](int at) {
    return std::uint32_t(head[at]) << 24 | std::uint32_t(head[at + 1]) << 16 | std::uint32_t(head[at + 2]) << 8 |
           head[at + 3];
  };
  return {true, be32(16), be32(20)};
}

struct SheetCase {
  std::string path;
  int frameWidth, frameHeight, columns, rows;
};

std::vector<SheetCase> expectedSheets() {
  std::vector<SheetCase> sheets = {
      {"images/classroom/spiderAnim.png", 68, 95, 6, 1},
      {"images/classroom/robotAnim.png", 60, 72, 6, 1},
      {"images/classroom/heliAnim.png", 60, 56, 3, 1},
      {"images/classroom/exploAnim.png", 84, 82, 3, 1},
      // 24 crayons, 13 units each, under the crayon bar's tap areas.
      {"images/generic/crayons.png", 13, 71, 24, 1},
      // Letter d: the dolphin (7 frames, two to a row), the fish; the sea's bubbles.
      {"images/letters/d/dolphinAnim.png", 185, 80, 2, 4},
      {"images/letters/d/fish.png", 60, 17, 1, 3},
      {"images/numbers/7/bubbles.png", 30, 55, 6, 1},
      // Number 4: whole balloons below, popped above; number 7: the starfish.
      {"images/numbers/4/balloons.png", 75, 109, 4, 2},
      {"images/numbers/7/stars.png", 20, 24, 7, 1},
      {"images/numbers/0/rocketAnim.png", 107, 252, 5, 1},
      {"images/numbers/1/appleAnim.png", 160, 192, 4, 1},
      {"images/numbers/2/robotAnim.png", 150, 150, 5, 4},
      {"images/numbers/3/elephantAnim.png", 125, 79, 5, 1},
      {"images/numbers/3/foxAnim.png", 150, 60, 1, 6},
      {"images/numbers/3/camelAnim.png", 100, 113, 3, 2},
      {"images/numbers/3/lightsAnim.png", 40, 144, 3, 1},
      {"images/numbers/3/starsAnim.png", 32, 30, 1, 3},
      {"images/numbers/5/leftHandAnim.png", 125, 125, 6, 1},
      {"images/numbers/5/rightHandAnim.png", 115, 85, 6, 1},
      {"images/numbers/6/stickers.png", 40, 40, 5, 5},
      {"images/numbers/6/pins.png", 19, 30, 6, 1},
      {"images/numbers/6/clips.png", 30, 70, 6, 1},
      // Letter games: sheets on a 512 square (frames of their own or a grid that leaves a margin).
      {"images/letters/v/flower.png", 512, 512, 1, 1},
      {"images/letters/b/bits.png", 512, 512, 1, 1},
      {"images/letters/b/bikeAnim.png", 100, 143, 4, 2},
      {"images/letters/w/kids.png", 512, 512, 1, 1},
      {"images/letters/y/boats.png", 170, 176, 3, 1},
      {"images/letters/y/boats2.png", 450, 140, 1, 2},
      {"images/letters/z/zebras.png", 512, 512, 1, 1},
      {"images/letters/e/kids.png", 60, 81, 8, 1},
      // Rooms: the balloons in two rows of five (69 high each), the walking spider.
      {"images/picture/balloons.png", 54, 69, 5, 2},
      {"images/spider/spiderAnim.png", 60, 100, 4, 1},
      {"images/letters/p/penguinAnim.png", 100, 160, 5, 1},
      {"images/letters/q/numbers.png", 20, 30, 11, 1},
      {"images/letters/r/shapes.png", 90, 75, 4, 3},
      // Letters m and o cut their pieces by frames of their own on a 512 square.
      {"images/letters/m/moustache.png", 512, 512, 1, 1},
      {"images/letters/o/bits.png", 512, 512, 1, 1},
      // Number 8: the pieces by frames of their own, the snowman in eight stages.
      {"images/numbers/8/snowmanBits.png", 257, 372, 1, 1},
      {"images/numbers/8/snowmanDone.png", 250, 250, 4, 2},
      // Number 9: the volcano's eruption, the flapping butterfly, the resting ones.
      {"images/numbers/9/volcanoAnim.png", 170, 125, 3, 4},
      {"images/numbers/9/butterflyAnim.png", 74, 63, 3, 2},
      {"images/numbers/9/butterflys2.png", 37, 43, 4, 1},
      // Dress-up sheets: the grid leaves a margin on the 512 squares.
      {"images/letters/s/boysBody.png", 512, 512, 1, 1},
      {"images/letters/s/girlsBody.png", 512, 512, 1, 1},
      {"images/letters/s/boy1.png", 150, 120, 4, 5},
      {"images/letters/s/girls.png", 175, 200, 4, 2},
      {"images/letters/s/eyes.png", 62, 32, 5, 1},
      {"images/letters/s/mouths.png", 40, 15, 7, 1},
      // The music room's five note symbols.
      {"images/musicroom/notes.png", 28, 35, 5, 1},
  };
  // Glyph sheets carry frame rectangles of their own on a 512 square.
  for (const char* digits : {"012", "345", "678", "9"})
    sheets.push_back({std::string("fonts/font_print_large") + digits + ".png", 512, 512, 1, 1});
  for (char l = 'A'; l <= 'Z'; ++l) sheets.push_back({std::string("fonts/font_print_large") + l + ".png", 512, 512, 1, 1});
  return sheets;
}

std::string variant(const std::string& path, int factor) {
  if (factor == 1) return path;
  auto dot = path.rfind('.');
  return path.substr(0, dot) + "@" + std::to_string(factor) + "x" + path.substr(dot);
}

TEST(SheetSizes, EverySheetMatchesItsFramesAtEachResolution) {
  const std::string dir = CB_TEST_ASSET_DIR;
  if (!std::filesystem::is_directory(dir + "/images")) GTEST_SKIP() << "no generated asset tree at " << dir;
  for (const auto& s : expectedSheets()) {
    for (int factor : {1, 2, 4}) {
      std::string file = dir + "/" + variant(s.path, factor);
      PngSize size = readPngSize(file);
      ASSERT_TRUE(size.ok) << file << " is missing or not a PNG";
      EXPECT_EQ(size.width, std::uint32_t(s.frameWidth * s.columns * factor)) << file;
      EXPECT_EQ(size.height, std::uint32_t(s.frameHeight * s.rows * factor)) << file;
    }
  }
}

// The layout tables the scenes cut their sprites with say the same as above.
TEST(SheetSizes, LayoutTablesAgreeWithTheSheetFigures) {
  using namespace cb::layout;
  const Sheet sheets[] = {kSpiderSheet,  kRobotSheet,       kHelicopterSheet, kExplosionSheet,
                          kDolphinSheet, kDolphinFishSheet, kBubblesSheet, kNoteSheet};
  const int widths[] = {408, 360, 180, 252, 370, 60, 180, 140};
  const int heights[] = {95, 72, 56, 82, 320, 51, 55, 35};
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(sheets[i].width(), widths[i]) << sheets[i].path;
    EXPECT_EQ(sheets[i].height(), heights[i]) << sheets[i].path;
  }
  // Crayon i's tap area covers x 167 + 13 (i - 1) to 180 + 13 (i - 1): the picture's crayon i.
  double pictureLeft = kCrayonBarPicture.area().left();
  EXPECT_DOUBLE_EQ(pictureLeft, 167);
  for (int i = 1; i <= 24; ++i) {
    EXPECT_DOUBLE_EQ(kCrayonBarAreas[i - 1].area().left(), pictureLeft + kCrayonPitch * (i - 1));
    EXPECT_DOUBLE_EQ(kCrayonBarAreas[i - 1].area().right(), pictureLeft + kCrayonPitch * i);
  }
}

}  // namespace
