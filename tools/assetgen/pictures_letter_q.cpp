// Letter q: a round wall clock, its three hands, the digital display with
// its two quarter buttons, and the display's digits.
#include <algorithm>
#include <cmath>
#include <string>

#include "layout/quarter_layout.h"
#include "registry.h"

namespace assetgen {
namespace {

using namespace cb::layout;

constexpr double kPi = 3.14159265358979;
constexpr Rgb kRim = rgb(0x1c7ed6);
constexpr Rgb kFace = rgb(0xfffdf5);
constexpr Rgb kHands = rgb(0x2a2233);
constexpr Rgb kSecondRed = rgb(0xe03131);
constexpr Rgb kPanel = rgb(0x343a40);
constexpr Rgb kScreen = rgb(0x12331f);
constexpr Rgb kLit = rgb(0x8ce99a);

// 246 by 248: the face with twelve numbers and a tick per minute.
void clockFace(Pen& pen) {
  double cx = kClockFace.w / 2, cy = kClockFace.h / 2, r = 118;
  pen.outline = 3;
  pen.circle(cx, cy, r, kRim);
  pen.circle(cx, cy, r - 12, kFace);
  pen.outline = 0;
  for (int m = 0; m < 60; ++m) {
    double a = m * 6 * kPi / 180;
    double outer = r - 16, inner = m % 5 == 0 ? r - 26 : r - 21;
    pen.stroke({{cx + std::sin(a) * inner, cy - std::cos(a) * inner}, {cx + std::sin(a) * outer, cy - std::cos(a) * outer}},
               m % 5 == 0 ? 3 : 1.2, kHands);
  }
  for (int h = 1; h <= 12; ++h) {
    double a = h * 30 * kPi / 180, at = r - 44;
    pen.text(std::to_string(h), Font::PrintBold, 24, cx + std::sin(a) * at, cy - std::cos(a) * at,
             h % 3 == 0 ? rgb(0xe8590c) : kHands);
  }
}

// A hand pointing right from its pivot, `back` units of tail behind it.
void hand(Pen& pen, double w, double h, double back, Rgb c) {
  pen.outline = 0.8;
  double mid = h / 2, tail = 0.5;
  pen.polygon({{tail, mid - h * 0.35}, {w - h * 1.6, 0.4}, {w - 0.4, mid}, {w - h * 1.6, h - 0.4}, {tail, mid + h * 0.35}}, c);
  pen.outline = 0;
  pen.dot(back, mid, h * 0.5, c);
}

void hourHand(Pen& pen) { hand(pen, kHourHand.w, kHourHand.h, kHourHand.w / 2 - kHourHand.cx, kHands); }
void minuteHand(Pen& pen) { hand(pen, kMinuteHand.w, kMinuteHand.h, kMinuteHand.w / 2 - kMinuteHand.cx, kHands); }

void secondHand(Pen& pen) {
  double w = kSecondHand.w, h = kSecondHand.h, pivot = w / 2 - kSecondHand.cx;
  pen.outline = 0;
  pen.stroke({{3, h / 2}, {w - 1, h / 2}}, 1.6, kSecondRed);
  pen.dot(6, h / 2, h / 2 - 0.3, kSecondRed);  // the counterweight behind the pivot
  pen.dot(pivot, h / 2, 1.2, kSecondRed);
}

void middlePoint(Pen& pen) {
  pen.outline = 1.2;
  pen.circle(kMiddlePoint.w / 2, kMiddlePoint.h / 2, 5.4, kSecondRed);
  pen.outline = 0;
  pen.dot(kMiddlePoint.w / 2, kMiddlePoint.h / 2, 1.8, rgb(0xffd43b));
}

// An arrow in a round button, pointing up (the quarter before) or down (the next one).
void arrowButton(Pen& pen, const Area& a, bool up, Rgb c) {
  pen.outline = 2;
  pen.roundRect(a.left() + 2, a.top() + 2, a.w - 4, a.h - 4, 9, c);
  double cx = a.cx, cy = a.cy, s = up ? -1 : 1;
  pen.outline = 1.2;
  pen.polygon({{cx - 9, cy - 4 * s}, {cx + 9, cy - 4 * s}, {cx, cy + 6 * s}}, kWhite);
}

// 150 by 88: buttons over the top, a screen with two colons below.
void timerPanel(Pen& pen) {
  double left = kTimerPanel.area().left(), top = kTimerPanel.area().top();
  pen.outline = 2.5;
  pen.roundRect(2, 14, kTimerPanel.w - 4, kTimerPanel.h - 16, 12, kPanel);
  // The buttons reach a little above the panel's top; drawn inside it.
  auto local = [&](const Area& a) { return Area{a.cx - left, std::max(a.cy - top, a.h / 2 - 1), a.w, a.h}; };
  arrowButton(pen, local(kQuarterUp), true, rgb(0x339af0));
  arrowButton(pen, local(kQuarterDown), false, rgb(0xf76707));
  // The screen behind the six digits.
  double digitsTop = kDigitBottom - kDigitSheet.frameHeight * kDigitScale - top;
  double digitsLeft = kDigitRight[0] - 2 * kDigitSheet.frameWidth * kDigitScale - left;
  pen.outline = 1.5;
  pen.roundRect(digitsLeft - 5, digitsTop - 4, kDigitRight[5] - left - digitsLeft + 10,
                kDigitSheet.frameHeight * kDigitScale + 8, 5, kScreen);
  pen.outline = 0;
  for (int gap : {1, 3}) {
    double x = (kDigitRight[gap] + kDigitRight[gap + 1] - kDigitSheet.frameWidth * kDigitScale) / 2 - left;
    double mid = kDigitBottom - kDigitSheet.frameHeight * kDigitScale / 2 - top;
    pen.dot(x, mid - 5, 2, kLit);
    pen.dot(x, mid + 5, 2, kLit);
  }
}

// Frames 1 to 10 show the digits 0 to 9 in lit green; frame 11 is dark.
void digit(Pen& pen, int frame) {
  if (frame > 10) return;
  pen.outline = 0;
  pen.text(std::to_string(frame - 1), Font::Arial, 28, kDigitSheet.frameWidth / 2.0, kDigitSheet.frameHeight / 2.0,
           kLit);
}

void addQuarterPictures(Registry& r) {
  auto add = [&](const Placed& p, DrawFn draw) { r.add(p.path, int(p.w), int(p.h), std::move(draw)); };
  add(kClockFace, clockFace);
  add(kHourHand, hourHand);
  add(kMinuteHand, minuteHand);
  add(kSecondHand, secondHand);
  add(kMiddlePoint, middlePoint);
  add(kTimerPanel, timerPanel);
  r.addSheet(kDigitSheet, digit);
}

static const PictureSource kSource("letters/q", addQuarterPictures);

}  // namespace
}  // namespace assetgen
