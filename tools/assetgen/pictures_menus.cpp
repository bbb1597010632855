// The letters menu (the alphabet on tiles) and the numbers menu (a pyramid
// of toy blocks), each glyph drawn under its hotspot.
#include <string>

#include "layout/buttons_layout.h"
#include "layout/letters_menu_layout.h"
#include "layout/numbers_menu_layout.h"
#include "registry.h"

namespace assetgen {
namespace {

using namespace cb::layout;

// Both menus index this palette modulo 8, so a change in the number of colours must be matched in
// both loops.
constexpr Rgb kTileColours[] = {rgb(0xff6b6b), rgb(0xffa94d), rgb(0xfcc419), rgb(0x69db7c),
                                rgb(0x38d9a9), rgb(0x4dabf7), rgb(0x9775fa), rgb(0xf783ac)};

// Text as large as fits the box, at most `size`.
void fittedText(Pen& pen, const std::string& s, double size, double maxW, double cx, double cy, Rgb fill,
                double outlineWidth) {
  // Width is measured at the full size and the size is then scaled by the overshoot: 60 wide in a
  // box of 48 turns size 36 into 28.8. Height is not checked.
  Pt box = pen.textSize(s, Font::PrintBold, size);
  if (box.x > maxW) size *= maxW / box.x;
  pen.text(s, Font::PrintBold, size, cx, cy, fill, outlineWidth);
}

void lettersMenu(Pen& pen) {
  pen.fillAll(rgb(0xfff4d6));
  pen.outline = 0;
  for (double y = 0; y < 320; y += 20) pen.stroke({{0, y}, {480, y}}, 1, rgb(0xffe8b0));
  pen.outline = 2.5;
  for (int i = 0; i < 26; ++i) {
    const auto& h = kLetterHotspots[i];
    const Area& a = h.area;
    Rgb c = kTileColours[i % 8];
    pen.roundRect(a.left() + 3, a.top() + 3, a.w - 6, a.h - 6, 10, c);
    pen.outline = 0;
    pen.roundRect(a.left() + 7, a.top() + 7, a.w - 14, a.h * 0.32, 7, lighter(c, 0.35));
    pen.outline = 2.5;
    // The braces make a two-character string, 'c' giving "Cc"; parentheses would select the
    // count-and-fill constructor. The capital is worked out by offset, so the layout's letters
    // must be lowercase.
    std::string label{char(h.letter - 'a' + 'A'), h.letter};
    fittedText(pen, label, 36, a.w - 12, a.cx, a.cy + 2, kWhite, 2.2);
  }
}

void numbersMenu(Pen& pen) {
  const double b = kPictureBleed;
  pen.translate(b, b);  // stage units from here, the bleed round them
  // Starts at -b to cover the bleed, and its height of 256 + b ends it at y = 256, exactly where
  // the ground begins.
  pen.gradientRect(-b, -b, 480 + 2 * b, 256 + b, rgb(0x74c0fc), rgb(0xe7f5ff));
  pen.outline = 2;
  pen.cloud(70, 50, 64);
  pen.cloud(410, 80, 54);
  pen.sun(420, 30, 14);
  pen.fillRect(-b, 256, 480 + 2 * b, 64 + b, rgb(0x69db7c));
  pen.outline = 0;
  pen.grassTufts(330, 470, 300);
  pen.outline = 2;
  pen.tree(40, 262, 120);
  pen.tree(440, 262, 100, rgb(0x37b24d));
  // Blocks stand on the ground; each digit's block fills its hotspot.
  int i = 0;
  for (const auto& h : kDigitHotspots) {
    const Area& a = h.area;
    // As 3 and 8 share no factor, steps of three visit all eight colours (0, 3, 6, 1, 4, 7, 2, 5)
    // before one repeats.
    Rgb c = kTileColours[(i * 3) % 8];
    pen.outline = 2.5;
    pen.roundRect(a.left() + 1, a.top() + 1, a.w - 2, a.h - 2, 6, c);
    pen.outline = 0;
    pen.fillRect(a.left() + 5, a.top() + 5, a.w - 10, 5, lighter(c, 0.4));
    pen.outline = 2.5;
    fittedText(pen, std::string(1, h.digit), 44, a.w - 12, a.cx, a.cy + 1, kWhite, 2.2);
    ++i;
  }
}

}  // namespace

void addMenuPictures(Registry& r) {
  auto& letters = r.add(kLettersMenuPicture.path, 480, 320, lettersMenu);
  for (const auto& h : kLetterHotspots) letters.debugAreas.push_back(h.area);
  letters.debugAreas.push_back(kBackButtonPlace.area());
  auto& numbers = r.add(kNumbersMenuPicture.path, int(kNumbersMenuPicture.w), int(kNumbersMenuPicture.h), numbersMenu);
  // Hotspots are in stage units, so their centres move by the bleed to match the translate in
  // numbersMenu; sizes stay the same.
  for (const auto& h : kDigitHotspots)
    numbers.debugAreas.push_back({h.area.cx + kPictureBleed, h.area.cy + kPictureBleed, h.area.w, h.area.h});
}

}  // namespace assetgen
