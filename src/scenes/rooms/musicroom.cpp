// The music room: a one-octave keyboard heard with five instruments. Each
// key played is written as a note onto two staves; the play button plays
// the sheet back under a moving bar, and five songs write themselves onto
// the sheet and play.
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "app/app_scene.h"
#include "layout/musicroom_layout.h"
#include "scenes/scenes.h"

namespace cb::scenes {
namespace {

using layout::kKeys;

// Sliding: a move this far from the last x looks for a key; a key is
// reached nearer than these to its centre (white keys on their lower half).
constexpr double kSlideStep = 10;
constexpr double kReachX = 10, kWhiteReachDown = 60, kBlackReachY = 30;
constexpr double kDotFadeMs = 400, kDotFadedAlpha = 0.01;
constexpr double kStepMs = 280;  // every note of the sheet, rest included
// The note an instrument plays when it is chosen: G5, the middle of the keyboard.
constexpr int kSampleKey = 5;
constexpr Color kFrameColour{180, 180, 180, 255};
constexpr Color kBlack{0, 0, 0, 255};

const layout::MusicKey& keyOf(int key) { return kKeys[key - 1]; }

std::string soundPath(int instrument, int key) {
  return std::string("audio/musicroom/") + layout::kInstruments[instrument].name + "/" + keyOf(key).note + ".mp3";
}

class MusicRoom : public AppScene {
 public:
  explicit MusicRoom(AppContext& ctx) : AppScene(ctx) {}

  Ref<Group> create(Scope& scope) override {
    scope_ = &scope;
    root_ = stage().newGroup();
    root_->name = "music room";
    stage().newImage(root_, layout::kMusicRoomPicture, 480, 320, 240, 160);
    setFullVolume(mixer());
    loadInstrument(0);
    noteSheet_ = stage().newImageSheet(layout::kNoteSheet.path, layout::kNoteSheet.frameWidth,
                                       layout::kNoteSheet.frameHeight, layout::kNoteSheet.frames());
    notes_ = stage().newGroup(root_);
    notes_->name = "sheet";
    buildKeys();
    buildSelectors();
    buildButtons();
    buildSongs();
    return root_;
  }

  void clean() override {
    stopPlayback();
    for (auto& instrument : sounds_)
      for (SoundId& s : instrument) scope().disposeSound(s);
    if (root_) root_->removeSelf();
  }

  // For tests: the chosen instrument, the keys on the sheet, playback.
  const char* instrument() const { return layout::kInstruments[chosen_].name; }
  std::vector<int> sheetKeys() const {
    std::vector<int> keys;
    for (const auto& n : sheet_) keys.push_back(n.key);
    return keys;
  }
  int nextNote() const { return next_; }
  bool playing() const { return playing_; }

 private:
  struct Note {
    int key;
    Ref<Image> image;
  };

  // ---- Build.

  // Keys 9 to 13 come after the white keys, so a black key takes the touch
  // where it lies over a white one.
  void buildKeys() {
    for (int k = 1; k <= layout::kMusicKeys; ++k) {
      auto area = newHitArea(root_, keyOf(k).area, std::string("key ") + (k == layout::kRestKey ? "rest" : keyOf(k).note));
      area->onTouch([this, k](const TouchEvent& t) { return onKeyTouch(k, t); });
    }
  }

  void buildSelectors() {
    for (int i = 0; i < 5; ++i) {
      const auto& in = layout::kInstruments[i];
      auto r = newHitArea(root_, {in.top, 0, layout::kSelectorWidth, in.height}, std::string("instrument ") + in.name);
      r->setAnchor(Anchor::topRight());
      r->setPosition(layout::kSelectorRight, in.top);
      r->id = in.name;
      r->onTouch([this, i](const TouchEvent& t) {
        if (t.phase == TouchPhase::Ended) chooseInstrument(i);
        return true;
      });
    }
    frame_ = stage().newRect(root_, 0, 0, 1, 1);
    frame_->hasFill = false;
    frame_->strokeWidth = 1;
    frame_->setStrokeColor(kFrameColour);
    frame_->setAnchor(Anchor::topRight());
    frame_->name = "instrument frame";
    placeFrame(0);
  }

  void buildButtons() {
    const auto& b = layout::kMusicBack;
    auto back = newButton(root_, b.path, Anchor::bottomLeft(), b.x, b.y, layout::kButtonSize);
    back->name = "back";
    back->setTouchBox(32, 32);
    back->onTap([this](const TapEvent&) {
      leave();
      return true;
    });
    auto clear = newButton(root_, layout::kMusicClear.path, Anchor::bottomRight(), layout::kMusicClear.x,
                           layout::kMusicClear.y, layout::kButtonSize);
    clear->name = "clear";
    clear->setTouchBox(32, 32);
    clear->onTap([this](const TapEvent&) {
      clearSheet();
      return true;
    });
    auto play = newButton(root_, layout::kMusicPlay.path, Anchor::bottomRight(), layout::kMusicPlay.x,
                          layout::kMusicPlay.y, layout::kButtonSize);
    play->name = "play";
    play->setTouchBox(32, 32);
    play->onTap([this](const TapEvent&) {
      if (playing_) stopPlayback();
      else startPlayback();
      return true;
    });
  }

  void buildSongs() {
    for (int s = 0; s < layout::kSongs; ++s) {
      const auto& song = layout::kSongList[s];
      auto area = newHitArea(root_, {song.cx, song.cy, layout::kSongAreaSize, layout::kSongAreaSize},
                             std::string("song ") + song.title);
      area->onTouch([this, s](const TouchEvent& t) {
        if (t.phase == TouchPhase::Ended) playSong(s);
        return true;
      });
    }
  }

  void loadInstrument(int i) {
    if (loaded_[i]) return;
    loaded_[i] = true;
    for (int k = 1; k <= 13; ++k) sounds_[i][k - 1] = scope().loadSound(soundPath(i, k));
  }

  // ---- Handlers.

  // The key the finger still lies on is not struck again: a touch that begins
  // beside a key's centre would otherwise sound it twice at its first move.
  bool onKeyTouch(int key, const TouchEvent& t) {
    if (t.phase == TouchPhase::Began) {
      soundKey(key);
      lastX_ = t.x;
      lastKey_ = key;
    } else if (t.phase == TouchPhase::Moved && std::abs(t.x - lastX_) >= kSlideStep) {
      int reached = keyReached(t.x, t.y);
      if (reached && reached != lastKey_) {
        soundKey(reached);
        lastX_ = keyOf(reached).area.cx;
        lastKey_ = reached;
      }
    } else if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Cancelled) {
      lastX_ = -1000;
      lastKey_ = 0;
    }
    return true;
  }

  // The key a sliding finger reaches, 0 for none. One key a move: where a
  // white and a black key are both in reach, the black one, as for touches.
  static int keyReached(double x, double y) {
    for (int k = layout::kWhiteKeys + 1; k < layout::kRestKey; ++k) {
      const auto& a = keyOf(k).area;
      if (std::abs(x - a.cx) < kReachX && std::abs(y - a.cy) < kBlackReachY) return k;
    }
    for (int k = 1; k <= layout::kWhiteKeys; ++k) {
      const auto& a = keyOf(k).area;
      if (std::abs(x - a.cx) < kReachX && y >= a.cy && y <= a.cy + kWhiteReachDown) return k;
    }
    return 0;
  }

  void soundKey(int key) {
    removeTitle();
    writeNote(key);
    playKey(key);
  }

  void playKey(int key) {
    if (key != layout::kRestKey) scope().play(sounds_[chosen_][key - 1]);
    flashDot(key);
  }

  // One red dot: a new flash takes the place of one still fading.
  void flashDot(int key) {
    if (dot_) {
      scope().cancel(dotTween_);
      dot_->removeSelf();
    }
    const auto& red = layout::kRedDot;
    dot_ = stage().newImage(root_, red.path, red.w, red.h, keyOf(key).area.cx, keyOf(key).dotY);
    dot_->setScale(state().buttonXScale, state().buttonYScale);
    dot_->name = "red dot";
    dotTween_ = scope().tween(dot_, {.alpha = kDotFadedAlpha}, kDotFadeMs, [this] {
      dot_->removeSelf();
      dot_.reset();
    });
  }

  // The new instrument answers at once with a note of its own.
  void chooseInstrument(int i) {
    placeFrame(i);
    chosen_ = i;
    loadInstrument(i);
    scope().play(sounds_[i][kSampleKey - 1]);
  }

  void placeFrame(int i) {
    const auto& in = layout::kInstruments[i];
    frame_->w = layout::kSelectorWidth - 12;
    frame_->h = in.height - 2;
    frame_->setPosition(layout::kFrameRight, in.top + (i == 0 ? layout::kPianoFrameDrop : 0));
  }

  void playSong(int s) {
    const auto& song = layout::kSongList[s];
    if (playing_) stopPlayback();
    removeNotes();
    removeTitle();
    title_ = stage().newText(root_, song.title, layout::kTitleX, layout::kTitleY, "", layout::kTitleSize);
    title_->setFillColor(kBlack);
    title_->name = "title";
    for (int i = 0; i < song.length; ++i) writeNote(song.keys[i]);
    startPlayback();
  }

  void clearSheet() {
    stopPlayback();
    removeNotes();
  }

  void leave() {
    stopPlayback();
    stopActiveChannels(mixer());
    gotoScene("classroom");
  }

  // ---- The sheet.

  // Where note number m (from 1) stands: 20 on each staff, at its key's row.
  static Vec2 notePlace(int m, int key) {
    int staff = m <= layout::kStaffNotes ? 0 : 1;
    double x = layout::kNoteStartX + layout::kNoteStep * (m - staff * layout::kStaffNotes);
    return {x, layout::kStaffRowY[staff][keyOf(key).staffRow - 1]};
  }

  // A full sheet drops its first note and every note moves up one place;
  // each stands at its own row, so the one that becomes the 20th goes to
  // the end of staff 1 on its row.
  void writeNote(int key) {
    if (static_cast<int>(sheet_.size()) == layout::kSheetNotes) {
      sheet_.front().image->removeSelf();
      sheet_.erase(sheet_.begin());
      // The playhead keeps heading for the same note.
      if (playing_ && next_ > 1) --next_;
      for (std::size_t i = 0; i < sheet_.size(); ++i) placeNote(static_cast<int>(i) + 1);
    }
    auto image = stage().newImageFromSheet(notes_, noteSheet_, keyOf(key).noteFrame, layout::kNoteWidth,
                                           layout::kNoteHeight);
    image->name = "note";
    if (key == layout::kRestKey) image->setScale(layout::kRestScale, layout::kRestScale);
    sheet_.push_back({key, image});
    placeNote(static_cast<int>(sheet_.size()));
    // A sheet that was empty while playing plays what is written now.
    if (playing_ && !stepping_) {
      dueMs_ = engine().clock().now();
      playbackStep();
    }
  }

  void placeNote(int m) {
    const Note& n = sheet_[static_cast<std::size_t>(m - 1)];
    Vec2 at = notePlace(m, n.key);
    n.image->setPosition(at.x, at.y);
  }

  void removeNotes() {
    for (auto& n : sheet_) n.image->removeSelf();
    sheet_.clear();
  }

  void removeTitle() {
    if (title_) title_->removeSelf();
    title_.reset();
  }

  // ---- Playback.

  void startPlayback() {
    playhead_ = stage().newRect(root_, layout::kPlayheadX, layout::kPlayheadY[0], layout::kPlayheadW,
                                layout::kPlayheadH);
    playhead_->setFillColor(kBlack);
    playhead_->name = "playhead";
    playing_ = true;
    dueMs_ = engine().clock().now();
    playbackStep();
  }

  // Each step ends 280 ms after the one before it was due, so frames that
  // fall between never slow a song down.
  void playbackStep() {
    if (sheet_.empty()) {
      stepping_ = false;
      return;
    }
    if (next_ == layout::kStaffNotes + 1) playhead_->setPosition(layout::kPlayheadX, layout::kPlayheadY[1]);
    stepping_ = true;
    dueMs_ += kStepMs;
    double ms = std::max(0.0, dueMs_ - engine().clock().now());
    double x = sheet_[static_cast<std::size_t>(next_ - 1)].image->x;
    tween_ = scope().tween(playhead_, {.x = x}, ms, [this] { onStepDone(); });
  }

  void onStepDone() {
    playKey(sheet_[static_cast<std::size_t>(next_ - 1)].key);
    if (next_ < static_cast<int>(sheet_.size())) {
      ++next_;
      playbackStep();
      return;
    }
    next_ = 1;
    playing_ = false;
    stepping_ = false;
    playhead_->removeSelf();
    playhead_.reset();
  }

  void stopPlayback() {
    next_ = 1;
    playing_ = false;
    stepping_ = false;
    scope().cancel(tween_);
    if (playhead_) playhead_->removeSelf();
    playhead_.reset();
  }

  Ref<Group> root_, notes_;
  SheetPtr noteSheet_;
  std::vector<Note> sheet_;
  std::array<std::array<SoundId, 13>, 5> sounds_{};
  std::array<bool, 5> loaded_{};
  int chosen_ = 0;
  double lastX_ = -1000;  // a slide that begins off the keys checks at its first move
  int lastKey_ = 0;       // the key the sliding finger last sounded
  Ref<Rect> frame_, playhead_;
  Ref<Image> dot_;
  TweenId dotTween_, tween_;
  Ref<Text> title_;
  bool playing_ = false, stepping_ = false;
  int next_ = 1;
  double dueMs_ = 0;
};

}  // namespace

std::unique_ptr<Scene> makeMusicRoom(AppContext& ctx) { return std::make_unique<MusicRoom>(ctx); }

}  // namespace cb::scenes
