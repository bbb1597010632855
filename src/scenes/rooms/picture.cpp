// The picture on the classroom wall: a meadow where waves of thirty
// balloons on strings rise away one by one or pop under a finger, while
// birds sing now and then. When a wave is gone the next one is tied on.
#include <map>
#include <string>
#include <vector>

#include "app/app_scene.h"
#include "layout/picture_layout.h"
#include "platform/engine.h"
#include "scenes/common/birdsong.h"
#include "scenes/scenes.h"

namespace cb::scenes {
namespace {

namespace L = layout;

constexpr const char* kPop = "audio/picture/balloon_pop2.mp3";
constexpr double kFirstBirdMs = 200;
constexpr int kBirdMaxMs = 3000;
constexpr int kWaveSize = 30;
constexpr double kStringWidth = 1;
constexpr double kStringAlpha = 0.6;
constexpr int kRiseMinMs = 300, kRiseMaxMs = 30000;
constexpr double kRiseToY = -160;
constexpr double kRiseMs = 3500;

class Picture : public AppScene {
 public:
  explicit Picture(AppContext& ctx) : AppScene(ctx) {}

  Ref<Group> create(Scope& scope) override;
  void clean() override;

 private:
  struct Balloon {
    Ref<Image> picture;
    Ref<Rect> string;
    TimerId rise;
    TweenId up, stringUp;
  };
  void startWave();
  void addBalloon();
  void rise(int id);
  void risenAway(int id);
  void pop(int id);
  void remove(int id);
  void countGone();
  int draw(int lo, int hi) { return engine().dice().between(lo, hi); }

  Ref<Group> root_, buttons_, balloons_;
  SheetPtr sheet_;
  Birdsong birds_;
  SoundId pop_ = 0;
  // The balloons still there, by a number that is never reused, so a
  // late callback of a balloon that has gone finds nothing.
  std::map<int, Balloon> wave_;
  int nextId_ = 1;
  int present_ = 0;
};

Ref<Group> Picture::create(Scope& scope) {
  scope_ = &scope;
  mixer().stopAll();
  setFullVolume(mixer());
  birds_.load(scope);
  pop_ = scope.loadSound(kPop);

  root_ = stage().newGroup();
  const auto& bg = L::kPictureBackground;
  stage().newImage(root_, bg.path, bg.w, bg.h, bg.cx, bg.cy);
  buttons_ = stage().newGroup(root_);
  balloons_ = stage().newGroup(root_);
  balloons_->name = "balloons";
  const auto& s = L::kBalloonSheet;
  sheet_ = stage().newImageSheet(s.path, s.frameWidth, s.frameHeight, s.frames());

  birds_.start(kFirstBirdMs, kBirdMaxMs);
  startWave();
  newBackButton(buttons_, [this] {
    stopActiveChannels(mixer());
    gotoScene("classroom");
  });
  return root_;
}

void Picture::startWave() {
  present_ = kWaveSize;
  for (int i = 0; i < kWaveSize; ++i) addBalloon();
}

// A balloon on its string, tied to the rail, waiting for its moment to rise.
void Picture::addBalloon() {
  int frame = draw(1, L::kBalloonSheet.frames());
  double x = draw(L::kBalloonMinX, L::kBalloonMaxX), y = draw(L::kBalloonMinY, L::kBalloonMaxY);
  int id = nextId_++;
  Balloon& b = wave_[id];
  b.string = stage().newRect(balloons_, x, L::kBalloonStringBottom, kStringWidth, L::kBalloonStringBottom - y);
  b.string->setAnchor(Anchor::bottomCenter());
  b.string->setFillColor({255, 255, 255, 255});
  b.string->alpha = kStringAlpha;
  b.string->name = "string";
  b.picture = stage().newImageFromSheet(balloons_, sheet_, frame, L::kBalloonSheet.frameWidth,
                                        L::kBalloonSheet.frameHeight);
  b.picture->setPosition(x, y);
  b.picture->name = "balloon";
  b.picture->onTouch([this, id](const TouchEvent& e) {
    if (e.phase == TouchPhase::Ended) pop(id);
    return true;
  });
  b.rise = scope().timer(draw(kRiseMinMs, kRiseMaxMs), [this, id] { rise(id); });
}

// Balloon and string go up together and leave the top of the stage.
void Picture::rise(int id) {
  auto it = wave_.find(id);
  if (it == wave_.end()) return;
  Balloon& b = it->second;
  b.rise = {};
  double stringTo = kRiseToY + b.string->height();
  b.up = scope().tween(b.picture, {.y = kRiseToY}, kRiseMs, [this, id] { risenAway(id); });
  b.stringUp = scope().tween(b.string, {.y = stringTo}, kRiseMs);
}

void Picture::risenAway(int id) {
  if (!wave_.count(id)) return;
  remove(id);
  countGone();
}

void Picture::pop(int id) {
  if (!wave_.count(id)) return;
  scope().play(pop_);
  remove(id);
  countGone();
}

void Picture::remove(int id) {
  auto it = wave_.find(id);
  Balloon& b = it->second;
  scope().cancel(b.rise);
  scope().cancel(b.up);
  scope().cancel(b.stringUp);
  if (b.picture) b.picture->removeSelf();
  if (b.string) b.string->removeSelf();
  wave_.erase(it);
}

void Picture::countGone() {
  if (--present_ == 0) startWave();
}

void Picture::clean() {
  birds_.stop();
  for (auto& [id, b] : wave_) {
    scope().cancel(b.rise);
    scope().cancel(b.up);
    scope().cancel(b.stringUp);
  }
  wave_.clear();
  birds_.dispose();
  scope().disposeSound(pop_);
  if (buttons_) buttons_->removeSelf();
  if (balloons_) balloons_->removeSelf();
  if (root_) root_->removeSelf();
}

}  // namespace

std::unique_ptr<Scene> makePicture(AppContext& ctx) { return std::make_unique<Picture>(ctx); }

}  // namespace cb::scenes
