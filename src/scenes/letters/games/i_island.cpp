// Letter i: a boat rocks in the harbour of an island map. Tapping the start
// of one of four dotted routes sails it along that route, two points a
// frame, to where its track ends in view; a ship's bell rings there (route 4
// finds the treasure chest, with cheers) and the boat sails back home.
#include <array>
#include <string>

#include "glyphs/path_pieces.h"
#include "layout/letter_i_layout.h"
#include "scenes/letters/letter_frame.h"

namespace cb::scenes::letters {
namespace {

namespace L = layout;
using glyphs::arc;
using glyphs::E;
using glyphs::Ex;
using glyphs::Ey;
using glyphs::line;

// The four routes, in stage units: arcs C(cx, cy) with edge x and start ->
// end angles, and polylines; En is the last point of piece n.
constexpr glyphs::PieceRow kRoutePieces[] = {
    {"1", arc(140, 240, 40, 250, 90, 2).ys(0.6)},
    {"1", arc(340, Ey(1), Ex(1), -90, 40, 2).ys(0.5)},
    {"1", arc(380, Ey(2, -72), Ex(2, -100), 20, 170, 2)},
    {"1", line({{E(3), 100, 0.01}, {240, Ey(3, -15)}})},
    {"1", arc(Ex(4, -2), Ey(4, -40), Ex(4, -42), 0, -80, 2)},
    {"2", arc(150, 230, 70, 270, 180, 2)},
    {"2", arc(Ex(1, 4), Ey(1, 118), Ex(1, -181), 180, 92, 1).ys(0.64)},
    {"2", arc(Ex(2, -70), Ey(2), Ex(2, -140), 90, -90, 2).ys(0.64)},
    {"2", arc(Ex(3, 160), Ey(3), Ex(3), -90, -180, 1).ys(0.8)},
    {"2", line({{E(4), 50, 0.02}, {500, Ey(4, -10)}})},
    {"3", line({{80, 255, 50, 0.02}, {208, 249}})},
    {"3", arc(Ex(1, 2), Ey(1, -68), Ex(1, -104), 0, 90, 1).ys(0.64)},
    // placed from the end of piece 1, not 2
    {"3", arc(Ex(1, 168), Ey(1, -66), Ex(1, 108), -100, -260, 2).ys(0.52)},
    {"3", arc(Ex(3, 50), Ey(3), Ex(3), -90, 40, 2).ys(0.9)},
    {"4", line({{80, 280, 100, 0.01}, {260, 280}})},
    {"4", arc(Ex(1, 2), Ey(1, -68), Ex(1, -104), 0, 90, 1).ys(0.64)},
    {"4", arc(Ex(2, 30), Ey(2), Ex(2), -90, -360, 3).ys(0.9)},
    {"4", arc(Ex(3), Ey(3, -72), Ex(3, -120), 0, -90, 0.5).ys(0.6).xs(2)},
    {"4", arc(Ex(4, 50), Ey(4), Ex(4), -90, -180, 1)},
    {"4", line({{E(5), 100, 0.01}, {340, Ey(5, -15)}})},
};
constexpr const char* kRouteKeys[4] = {"1", "2", "3", "4"};
constexpr glyphs::PathFrame kStageUnits{0, 0, 1, 1, 1};
constexpr int kTreasureRoute = 4;

constexpr Color kRouteDotColor{170, 170, 170, 255};
constexpr double kRouteDotRadius = 4;
constexpr double kChestAlpha = 0.9;
constexpr double kRockDegrees = 10, kRockMs = 1000;
constexpr std::size_t kPointsPerFrame = 2;
// At a route's end the boat waits a moment, sails its track back and then
// glides from the track's start to its mooring.
constexpr double kHomeDelayMs = 1500;
constexpr double kMooringMs = 500;
constexpr const char* kCheers = "audio/letters/letterI/cheers.mp3";
constexpr const char* kBell = "audio/letters/letterI/bell.mp3";

class IslandGame : public LetterGame {
 public:
  void build(LetterFrame& frame) override;
  void stop() override;
  void clean() override;

 private:
  void buildRoutes();
  std::size_t inView(const glyphs::PointList& route, bool treasure) const;
  void buildStarts();
  void rock(double toDegrees);
  bool onStartTouch(int route, const TouchEvent& e);
  void setSail(int route);
  void sailStep();
  void arrive();
  void reachTreasure();
  void sailHome();
  void homeStep();
  void moor();
  void halt();

  LetterFrame* frame_ = nullptr;
  std::array<glyphs::PointList, 4> routes_;
  Ref<Image> boat_, chest_;
  int route_ = 0;
  std::size_t index_ = 0;  // next point to visit (0-based)
  FrameListenerId sailing_;
  TimerId homeTimer_;
  TweenId rocking_, mooring_;
  SoundId cheers_ = 0, bell_ = 0;
};

void IslandGame::build(LetterFrame& frame) {
  frame_ = &frame;
  cheers_ = frame.scope().loadSound(kCheers);
  bell_ = frame.scope().loadSound(kBell);
  buildRoutes();
  const auto& b = L::kBoat;
  boat_ = frame.stage().newImage(frame.foreground(), b.path, b.w, b.h);
  boat_->name = "boat";
  boat_->setAnchor(Anchor::bottomCenter());
  boat_->setPosition(b.x, b.y);
  rock(-kRockDegrees);
  buildStarts();
}

// A route is kept up to its last point the boat visits in view (it steps
// two points a frame from the first), and every point kept is drawn: the
// routes show as dotted tracks that end where the boat stops.
void IslandGame::buildRoutes() {
  for (int r = 0; r < 4; ++r) {
    auto& route = routes_[r];
    route = glyphs::concatenate(glyphs::buildPieces(kRoutePieces, kRouteKeys[r], kStageUnits));
    std::size_t kept = inView(route, r + 1 == kTreasureRoute);
    if (kept > 0) kept -= (kept - 1) % kPointsPerFrame;
    route.resize(kept);
    for (const auto& p : route) {
      auto dot = frame_->stage().newCircle(frame_->foreground(), p.x, p.y, kRouteDotRadius);
      dot->setFillColor(kRouteDotColor);
    }
  }
}

// How many points from the first the boat sails: up to where the route
// leaves the stage (routes 2 and 3 run off the right edge), less a last
// stretch that runs up under the caption's words (route 1). Route 4 sails
// on to its treasure, passing just under the end of the words.
std::size_t IslandGame::inView(const glyphs::PointList& route, bool treasure) const {
  const auto& b = L::kBoat;
  // The picture upright (rocking swings only its empty top corners out).
  double halfWidth = b.w / 2;
  auto onStage = [&](const glyphs::Point& p) {
    return p.x - halfWidth >= 0 && p.x + halfWidth <= kStageWidth && p.y - b.h >= 0 && p.y <= kStageHeight;
  };
  std::size_t n = 0;
  while (n < route.size() && onStage(route[n])) ++n;
  auto caption = frame_->captionText();
  if (!caption || treasure) return n;
  auto words = caption->stageBounds();
  // The letters' ink reaches about half the font size below the centre.
  double inkBottom = caption->y + caption->style().size / 2;
  auto covers = [&](const glyphs::Point& p) {
    return p.x + halfWidth > words.xMin && p.x - halfWidth < words.xMax && p.y - b.h < inkBottom;
  };
  while (n > 0 && covers(route[n - 1])) --n;
  return n;
}

void IslandGame::buildStarts() {
  for (int r = 0; r < 4; ++r) {
    auto start = frame_->newHitArea(frame_->foreground(), L::kRouteStarts[r].area.area(),
                                    "route " + std::string(kRouteKeys[r]));
    int route = r + 1;
    start->onTouch([this, route](const TouchEvent& e) { return onStartTouch(route, e); });
  }
}

// To one side, then the other, for ever.
void IslandGame::rock(double toDegrees) {
  rocking_ = frame_->scope().tween(boat_, {.rotation = toDegrees}, kRockMs, [this, toDegrees] { rock(-toDegrees); });
}

bool IslandGame::onStartTouch(int route, const TouchEvent& e) {
  if (e.phase == TouchPhase::Ended) setSail(route);
  return true;
}

void IslandGame::setSail(int route) {
  if (chest_) chest_->removeSelf();
  halt();
  route_ = route;
  index_ = 0;
  sailing_ = frame_->scope().onFrame([this] { sailStep(); });
}

// Whatever the boat is doing (sailing out, waiting, going home) ends here.
void IslandGame::halt() {
  auto& scope = frame_->scope();
  if (sailing_) scope.remove(sailing_);
  scope.cancel(homeTimer_);
  scope.cancel(mooring_);
  if (boat_) boat_->xScale = 1;
}

void IslandGame::sailStep() {
  const auto& points = routes_[std::size_t(route_ - 1)];
  if (index_ < points.size()) {
    boat_->setPosition(points[index_].x, points[index_].y);
    index_ += kPointsPerFrame;
    return;
  }
  frame_->scope().remove(sailing_);
  arrive();
}

// The end of the track: a ship's bell, or the treasure with cheers; then home.
void IslandGame::arrive() {
  if (route_ == kTreasureRoute) reachTreasure();
  else frame_->scope().play(bell_);
  homeTimer_ = frame_->scope().timer(kHomeDelayMs, [this] { sailHome(); });
}

void IslandGame::reachTreasure() {
  const auto& c = L::kChest;
  chest_ = frame_->stage().newImage(frame_->foreground(), c.path, c.w, c.h, c.cx, c.cy);
  chest_->name = "chest";
  chest_->alpha = kChestAlpha;
  boat_->toFront();  // the boat stays in sight in front of its treasure
  frame_->scope().play(cheers_);
}

// Back along the same track, bow first (the picture turned round), two
// points a frame.
void IslandGame::sailHome() {
  homeTimer_ = {};
  const auto& points = routes_[std::size_t(route_ - 1)];
  if (points.empty()) return moor();
  index_ = points.size() - 1;
  boat_->xScale = -1;
  sailing_ = frame_->scope().onFrame([this] { homeStep(); });
}

void IslandGame::homeStep() {
  const auto& points = routes_[std::size_t(route_ - 1)];
  if (index_ >= kPointsPerFrame) {
    index_ -= kPointsPerFrame;
    boat_->setPosition(points[index_].x, points[index_].y);
    return;
  }
  frame_->scope().remove(sailing_);
  moor();
}

void IslandGame::moor() {
  const auto& b = L::kBoat;
  mooring_ = frame_->scope().tween(boat_, {.x = b.x, .y = b.y}, kMooringMs, [this] {
    mooring_ = {};
    boat_->xScale = 1;
  });
}

void IslandGame::stop() {
  if (frame_) halt();
}

void IslandGame::clean() {
  frame_->scope().cancel(rocking_);
  frame_->scope().disposeSound(cheers_);
  frame_->scope().disposeSound(bell_);
}

}  // namespace

std::unique_ptr<LetterGame> makeIslandGame() { return std::make_unique<IslandGame>(); }

}  // namespace cb::scenes::letters
