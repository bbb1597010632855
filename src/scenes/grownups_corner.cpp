// The grown-ups' corner, reached from the classroom through the grown-ups'
// check: the volume of voices, music and effects, the child lock, resetting
// the farm puzzles and clearing the child's name, and what the app keeps.
// Written for an adult to read; nothing here speaks or chimes.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "app/app_scene.h"
#include "app/grownups.h"
#include "scenes/scenes.h"
#include "store/app_store.h"
#include "store/stars.h"

namespace cb::scenes {
namespace {

constexpr Color kPaper{246, 242, 232, 255};
constexpr Color kBand{64, 96, 84, 255};
constexpr Color kInk{38, 42, 48, 255};
constexpr Color kQuiet{96, 100, 108, 255};
constexpr Color kOn{58, 128, 96, 255};
constexpr Color kOff{214, 210, 200, 255};
constexpr Color kButtonFill{255, 253, 248, 255};
constexpr Color kButtonLine{120, 124, 130, 255};
constexpr const char* kFont = "Arial";
constexpr const char* kTitleFont = "Print Bold";

// Left column: the three volumes and the lock; right column: the child's things.
constexpr double kLeftLabelX = 22, kStepsX = 92, kStepW = 22, kStepGap = 4;
constexpr double kRightLabelX = 250, kRightButtonX = 440, kRightButtonW = 56;
// `setting` is the key the store and changeSetting() use, `label` the word shown, and `y` the
// height the row is laid out around.
struct VolumeRow {
  const char* setting;
  const char* label;
  double y;
};
constexpr std::array<VolumeRow, 3> kVolumeRows{{{store::kSettingVoices, "Voices", 80},
                                                {store::kSettingMusic, "Music", 110},
                                                {store::kSettingEffects, "Effects", 140}}};
constexpr double kLockY = 186;
constexpr double kPuzzlesY = 80, kNameY = 112, kStarsY = 150;
// Ten digits, 26 capitals and 26 small letters: 62 stars in all.
constexpr int kAllStars = 10 + 26 + 26;
constexpr Color kStarred{58, 128, 96, 255};
constexpr Color kNotYet{196, 192, 182, 255};
constexpr double kAboutY = 232;
constexpr const char* kAbout[] = {
    "What this app keeps: the child's name, the finished farm puzzles, the tracing stars, the",
    "rate-prompt counter and these settings, in one file on this device. Nothing leaves the",
    "device: no accounts, no ads, no tracking. A link out of the app asks for the check first.",
};

Anchor leftMiddle() { return Anchor::centerLeft(); }

// create() draws the fixed parts once into root_. What can change lives in groups of its own, one
// for each volume row, one for the lock and one for the child's things; each draw method empties
// its group and builds it again from the settings or the store. Tap handlers change the setting or
// the store first and redraw after, so the screen shows what was kept.
class GrownupsCorner : public AppScene {
 public:
  explicit GrownupsCorner(AppContext& ctx) : AppScene(ctx) {}

  Ref<Group> create(Scope& scope) override {
    scope_ = &scope;
    root_ = stage().newGroup();
    // Only through the check: anything else goes back to the classroom.
    if (!engine().grownupsCheck().takePass()) {
      // The empty group is returned because create() must return one. watch_ stays unset on this
      // path, which is why clean() tests it.
      gotoScene("classroom");
      return root_;
    }
    mixer().stopAll();
    setFullVolume(mixer());
    auto paper = stage().newRect(root_, 240, 160, 480, 320);
    paper->setFillColor(kPaper);
    auto band = stage().newRect(root_, 240, 20, 480, 40);
    band->setFillColor(kBand);
    auto title = stage().newText(root_, "Grown-ups' corner", 240, 21, kTitleFont, 20);
    title->setFillColor({255, 255, 255, 255});

    heading("Sound", kLeftLabelX, 56);
    for (const auto& row : kVolumeRows) addVolumeRow(row);
    heading("Child lock", kLeftLabelX, 166);
    // A group apart from root_ lets drawLock() throw away its old label and button without
    // touching the rest of the page.
    lockGroup_ = stage().newGroup(root_);
    drawLock();

    heading("The child's things", kRightLabelX, 56);
    thingsGroup_ = stage().newGroup(root_);
    drawThings();

    auto rule = stage().newRect(root_, 240, 212, 440, 1);
    rule->setFillColor(kOff);
    for (std::size_t i = 0; i < std::size(kAbout); ++i)
      label(root_, kAbout[i], 240 - 210, kAboutY + 16 * static_cast<double>(i), 10, kQuiet);

    newBackButton(root_, [this] { gotoScene("classroom"); });
    // Settings changed from outside (a script's `set`) show at once.
    shown_ = state().settings;
    watch_ = scope.onFrame([this] { redrawIfChanged(); });
    return root_;
  }

  void clean() override {
    // The listener goes first, since redrawIfChanged() draws into groups that hang under root_.
    if (watch_) scope().remove(watch_);
    if (root_) root_->removeSelf();
  }

 private:
  // The anchor is changed before the position is set again, so `x` is the text's left edge and `y`
  // its middle.
  Ref<Text> label(Ref<Group> parent, const std::string& text, double x, double y, double size, Color c) {
    auto t = stage().newText(parent, text, x, y, kFont, size);
    t->setAnchor(leftMiddle());
    t->setPosition(x, y);
    t->setFillColor(c);
    return t;
  }
  void heading(const std::string& text, double x, double y) { label(root_, text, x, y, 13, kBand); }

  // A plain labelled button; taps run `onTap`.
  Ref<Rect> button(Ref<Group> parent, const std::string& text, double cx, double cy, double w,
                   std::function<void()> onTap, const std::string& name) {
    auto b = stage().newRect(parent, cx, cy, w, 26);
    b->setFillColor(kButtonFill);
    b->setStrokeColor(kButtonLine);
    b->strokeWidth = 1;
    b->name = name;
    // `onTap` is called without a test, so it must not be empty.
    b->onTap([onTap = std::move(onTap)](const TapEvent&) {
      onTap();
      return true;
    });
    auto t = stage().newText(parent, text, cx, cy, kFont, 11);
    t->setFillColor(kInk);
    // Leaves 3 units free on each side: a button 56 wide gives its text 50.
    t->shrinkToWidth(w - 6);
    return b;
  }

  void redrawIfChanged() {
    // Runs every frame, so it returns early unless one of the four settings shown here differs
    // from the last snapshot. A new setting on this page must be added to the comparison, or
    // outside changes to it will not show. The child's things are not watched; they are redrawn
    // only after a confirmed reset or clear.
    const store::Settings& s = state().settings;
    if (s.voices == shown_.voices && s.music == shown_.music && s.effects == shown_.effects &&
        s.childLock == shown_.childLock)
      return;
    shown_ = s;
    for (auto& v : rows_) drawSteps(v);
    drawLock();
  }

  // --- Volumes: five steps from off to full, applied at once and kept ---

  int& stepOf(const std::string& setting) {
    // Returns a reference into the live settings. Any key other than voices or music gives the
    // effects step.
    auto& s = state().settings;
    return setting == store::kSettingVoices ? s.voices : setting == store::kSettingMusic ? s.music : s.effects;
  }

  void addVolumeRow(const VolumeRow& row) {
    label(root_, row.label, kLeftLabelX + 8, row.y, 12, kInk);
    auto group = stage().newGroup(root_);
    // The row must be in rows_ before it is drawn, so that later redraws by setVolume() and
    // redrawIfChanged() find the same group.
    rows_.push_back({row, group});
    drawSteps(rows_.back());
  }

  struct RowView {
    VolumeRow row;
    Ref<Group> group;
  };

  void drawSteps(RowView& view) {
    while (view.group->numChildren() > 0) view.group->child(0)->removeSelf();
    // The level is read from the live settings each time, so changes must be made before this is
    // called.
    int level = stepOf(view.row.setting);
    // Both ends are included: step 0 is "off" and the last step is full volume.
    for (int step = 0; step <= store::Settings::kVolumeSteps; ++step) {
      // Steps stand 26 units apart: step 0 is centred at 92, step 1 at 118, step 3 at 170.
      double cx = kStepsX + step * (kStepW + kStepGap);
      // Bars grow with the step; "off" is a crossed box.
      double barH = step == 0 ? 6 : 6 + 4 * step;
      // The rectangle is placed by its centre, so half the height is taken off to stand all bars
      // on one line, 11 below the row's `y`. In the row at 80, step 3 is 18 high and centred at
      // 82, so its foot is at 91.
      auto bar = stage().newRect(view.group, cx, view.row.y + 11 - barH / 2, kStepW - 6, barH);
      // At level 3, bars 1 to 3 are green and the higher ones pale. Step 0 is never green; its
      // colour is set again just below.
      bar->setFillColor(step <= level && level > 0 && step > 0 ? kOn : kOff);
      if (step == 0) {
        auto off = stage().newText(view.group, "off", cx, view.row.y - 6, kFont, 8);
        off->setFillColor(level == 0 ? kInk : kQuiet);
        bar->setFillColor(level == 0 ? kInk : kOff);
      }
      // The tap area has the same height for every step, so the short bars are as easy to hit as
      // the tall ones. Areas are 22 wide in steps of 26, leaving 4 units between neighbours.
      auto hit = newHitArea(view.group, {cx, view.row.y, kStepW, 28},
                            std::string(view.row.setting) + " " + std::to_string(step));
      // The handler keeps its own copy of the key and not a reference to the view, because rows_
      // can move its elements when another row is added.
      std::string setting = view.row.setting;
      hit->onTap([this, setting, step](const TapEvent&) {
        setVolume(setting, step);
        return true;
      });
    }
    // Multiplying before the whole-number division matters: the other way round, every level below
    // full would give 0 %.
    std::string percent = level == 0 ? "off" : std::to_string(level * 100 / store::Settings::kVolumeSteps) + " %";
    label(view.group, percent, kStepsX + 5 * (kStepW + kStepGap) - 8, view.row.y + 4, 10, kQuiet);
  }

  void setVolume(const std::string& setting, int step) {
    // The step goes through changeSetting() as text, and only then is the matching row drawn again
    // from the settings.
    changeSetting(ctx_, setting, std::to_string(step));
    for (auto& v : rows_)
      if (setting == v.row.setting) drawSteps(v);
  }

  // --- Child lock ---

  void drawLock() {
    while (lockGroup_->numChildren() > 0) lockGroup_->child(0)->removeSelf();
    bool on = state().settings.childLock;
    label(lockGroup_, on ? "On: full screen; the window's close and Escape are ignored."
                         : "Off: the app can be left as usual.",
          kLeftLabelX + 8, kLockY + 2, 9, kQuiet)
        ->shrinkToWidth(150);
    // The button asks for the opposite of the state it was drawn with. That holds because the
    // group is rebuilt, with a fresh `on`, whenever the lock changes here or redrawIfChanged()
    // sees a change.
    button(lockGroup_, on ? "Turn off" : "Turn on", 200, kLockY + 2, 60, [this, on] {
      changeSetting(ctx_, store::kSettingChildLock, on ? "off" : "on");
      drawLock();
    }, "childLock");
  }

  // --- The child's things, each with a confirmation ---

  void drawThings() {
    while (thingsGroup_->numChildren() > 0) thingsGroup_->child(0)->removeSelf();
    // These values stand when the store cannot be opened: the page then shows no puzzles done and
    // no name.
    int done = 0;
    std::string name;
    if (auto db = openStore()) {
      // Each true adds 1, so the sum is the number of finished puzzles.
      for (bool d : store::readPuzzlesDone(*db)) done += d;
      name = store::readInfo(*db).name.value_or("");
    }
    // The room from the label's left edge at 258 to 8 units before the button, whose left edge is
    // at 412: 146 units. A long name shrinks to fit instead of running under the button.
    double textRoom = kRightButtonX - kRightButtonW / 2 - 8 - (kRightLabelX + 8);
    label(thingsGroup_, "Farm puzzles: " + std::to_string(done) + " of 8 done", kRightLabelX + 8, kPuzzlesY, 10,
          kInk)
        ->shrinkToWidth(textRoom);
    button(thingsGroup_, "Reset", kRightButtonX, kPuzzlesY, kRightButtonW, [this] { confirmResetPuzzles(); },
           "resetPuzzles");
    label(thingsGroup_, name.empty() ? "Name: none written yet" : "Name: " + name, kRightLabelX + 8, kNameY, 10,
          kInk)
        ->shrinkToWidth(textRoom);
    button(thingsGroup_, "Clear", kRightButtonX, kNameY, kRightButtonW, [this] { confirmClearName(); }, "clearName");
    drawStars();
  }

  // Which glyphs earned a star in the notebook: green, the others pale.
  void drawStars() {
    // Stays empty when the store does not open, so the count is 0 and all glyphs are pale.
    store::Stars stars;
    if (auto db = openStore()) stars = store::readStars(*db);
    label(thingsGroup_, "Tracing stars: " + std::to_string(stars.size()) + " of " + std::to_string(kAllStars),
          kRightLabelX + 8, kStarsY, 10, kInk);
    button(thingsGroup_, "Clear", kRightButtonX, kStarsY, kRightButtonW, [this] { confirmClearStars(); },
           "clearStars");
    // Draws one line of glyphs one by one, so that each can have its own colour; `starred` says
    // which are green.
    auto row = [&](const std::string& title, double y, const std::string& glyphs, auto starred) {
      label(thingsGroup_, title, kRightLabelX + 8, y, 8, kQuiet);
      double x = kRightLabelX + 46;
      // Letters stand closer than digits: 26 of them from x 296 in steps of 6.6 end at 461, while
      // steps of 10 would run past the stage's 480.
      double step = glyphs.size() > 10 ? 6.6 : 10;
      for (char g : glyphs) {
        auto t = stage().newText(thingsGroup_, std::string(1, g), x, y, kFont, 8);
        t->setFillColor(starred(g) ? kStarred : kNotYet);
        t->name = std::string("star ") + g;
        t->id = starred(g) ? "starred" : "";
        x += step;
      }
    };
    row("Numbers", kStarsY + 20, "0123456789", [&](char g) { return stars.has(g, store::StarCase::Digit); });
    // Stars for capitals are looked up by the small letter together with the Upper case, so 'C' is
    // turned into 'c' first.
    row("Capitals", kStarsY + 32, "ABCDEFGHIJKLMNOPQRSTUVWXYZ",
        [&](char g) { return stars.has(static_cast<char>(g - 'A' + 'a'), store::StarCase::Upper); });
    row("Small", kStarsY + 44, "abcdefghijklmnopqrstuvwxyz",
        [&](char g) { return stars.has(g, store::StarCase::Lower); });
  }

  void confirmClearStars() {
    scope().showAlert("Clear the tracing stars?", "Every glyph will be without its star again.", {"Cancel", "Clear"},
                      [this](int answer) {
                        // Answers count from 1 in the order of the buttons: 1 is Cancel, 2 is
                        // Clear. Anything but 2 changes nothing.
                        if (answer != 2) return;
                        if (auto db = openStore()) store::clearStars(*db);
                        drawThings();
                      });
  }

  void confirmResetPuzzles() {
    scope().showAlert("Reset the farm puzzles?", "All eight animals will be covered again.", {"Cancel", "Reset"},
                      [this](int answer) {
                        if (answer != 2) return;
                        if (auto db = openStore()) store::resetPuzzles(*db);
                        drawThings();
                      });
  }

  void confirmClearName() {
    scope().showAlert("Clear the child's name?", "The classroom's name tag will be empty.", {"Cancel", "Clear"},
                      [this](int answer) {
                        if (answer != 2) return;
                        if (auto db = openStore()) store::clearName(*db);
                        // The running app holds the name in its state as well as in the store, so
                        // it is emptied in both places.
                        state().childsName.clear();
                        drawThings();
                      });
  }

  // The corner may be the first to open the file: its tables are made when missing.
  std::unique_ptr<Database> openStore() {
    // Gives null when the file does not open, and each caller tests for that. The handle belongs
    // to the caller and goes when its `if` block ends.
    auto db = store::openAppDatabase(engine().device().documentsDirectory(), engine().console());
    if (db) store::setUpSchema(*db);
    return db;
  }

  Ref<Group> root_, lockGroup_, thingsGroup_;
  std::vector<RowView> rows_;
  store::Settings shown_;
  FrameListenerId watch_;
};

}  // namespace

std::unique_ptr<Scene> makeGrownupsCorner(AppContext& ctx) { return std::make_unique<GrownupsCorner>(ctx); }

}  // namespace cb::scenes
