// The colouring book: one of six line pictures made of regions. The child
// picks a crayon and touches a region, which takes its colour; a button
// turns to the next picture, clear makes the picture white again.
// The pictures' regions and touch shapes are in colouring_book_layout.h
// (shared with the pictures drawn for them), in the order they are stacked.
#include <string>
#include <vector>

#include "app/app_scene.h"
#include "layout/colouring_book_layout.h"
#include "layout/stars_layout.h"
#include "scenes/common/crayons.h"
#include "scenes/scenes.h"

namespace cb::scenes {
namespace {

using layout::BookPicture;
using layout::kBookPictures;

constexpr int kPictureCount = 6;
constexpr const char* kFillSound = "audio/colouringbook/fill.mp3";
constexpr Color kUncoloured{255, 255, 255, 255};
constexpr Color kButtonOutline{0, 0, 0, 255};
constexpr double kButtonOutlineWidth = 2;
constexpr double kHitAlpha = 0.01;

std::string regionPath(const BookPicture& p, int region) {
  return std::string(layout::kBookFolder) + p.name + std::to_string(region) + ".png";
}

std::string previewPath(const BookPicture& p) { return std::string(layout::kBookFolder) + p.name + ".png"; }

class ColouringBook : public AppScene {
 public:
  explicit ColouringBook(AppContext& ctx) : AppScene(ctx) {}

  Ref<Group> create(Scope& scope) override {
    scope_ = &scope;
    root_ = stage().newGroup();
    auto blank = stage().newRect(root_, 0, 0, layout::kStageWidth, layout::kStageHeight);
    blank->setAnchor(Anchor::topLeft());
    controls_ = stage().newGroup(root_);
    controls_->name = "controls";
    picture_ = stage().newGroup(root_);
    picture_->name = "picture";
    setFullVolume(mixer());
    // Quiet answers: a tick for a crayon picked up, a soft swish for a region coloured.
    tick_ = scope.loadSound(layout::kCrayonTickSound);
    fill_ = scope.loadSound(kFillSound);

    buildNextButton();
    showPicture();
    crayons_.buildAlongBottom(*this, controls_, [this] { clearColours(); });
    crayons_.onChoose = [this](int) { this->scope().play(tick_); };
    newBackButton(controls_, [this] { gotoScene("classroom"); });
    return root_;
  }

  void clean() override {
    scope().disposeSound(tick_);
    scope().disposeSound(fill_);
    if (controls_) controls_->removeSelf();
  }

  // For tests.
  int current() const { return current_; }

 private:
  void buildNextButton() {
    next_ = stage().newRect(controls_, layout::kNextButtonX, layout::kNextButtonY, layout::kNextButtonSize,
                            layout::kNextButtonSize);
    next_->strokeWidth = kButtonOutlineWidth;
    next_->setStrokeColor(kButtonOutline);
    next_->name = "next picture";
    next_->onTap([this](const TapEvent&) {
      current_ = current_ % kPictureCount + 1;
      showPicture();
      return true;
    });
  }

  const BookPicture& picture() const { return kBookPictures[current_ - 1]; }

  // Drops the previous picture with its colours, then stacks the current
  // one region by region, each region's touch shapes right after its image.
  void showPicture() {
    if (preview_) preview_->removeSelf();
    if (nextImage_) nextImage_->removeSelf();
    while (picture_->numChildren() > 0) picture_->child(0)->removeSelf();
    regions_.clear();

    const auto& pv = layout::kBookPreview;
    preview_ = stage().newImage(controls_, previewPath(picture()), pv.w, pv.h, pv.cx, pv.cy);
    preview_->name = "preview";
    const BookPicture& following = kBookPictures[current_ % kPictureCount];
    nextImage_ = stage().newImage(controls_, previewPath(following), layout::kNextPictureSize,
                                  layout::kNextPictureSize, layout::kNextButtonX, layout::kNextButtonY);
    nextImage_->name = "next picture image";

    const BookPicture& p = picture();
    for (int i = 1; i <= p.regions; ++i) {
      const auto& r = p.region[i - 1];
      auto image = stage().newImage(picture_, regionPath(p, i), r.w, r.h, r.cx, r.cy);
      image->name = "region " + std::to_string(i);
      regions_.push_back(image);
      for (int s = 0; s < r.shapes; ++s) addShape(r, r.shape[s], i);
    }
  }

  // An invisible touch shape: a turned ellipse or a turned rectangle.
  void addShape(const layout::Region& r, const layout::TouchShape& s, int region) {
    Ref<Shape> shape;
    if (s.ellipse) {
      auto c = stage().newCircle(picture_, r.cx + s.dx, r.cy + s.dy, s.a);
      c->setScale(1, s.scale);
      shape = c;
    } else {
      shape = stage().newRect(picture_, r.cx + s.dx, r.cy + s.dy, s.a, s.b);
    }
    shape->rotation = s.rotation;
    shape->alpha = kHitAlpha;
    shape->name = "shape of region " + std::to_string(region);
    shape->onTouch([this, region](const TouchEvent& e) {
      if (e.phase == TouchPhase::Ended) colour(region, crayons_.color());
      return true;
    });
  }

  void colour(int region, Color c) {
    if (auto& image = regions_[std::size_t(region - 1)]) {
      image->setFillColor(c);
      scope().play(fill_);
    }
  }

  void clearColours() {
    for (auto& image : regions_) image->setFillColor(kUncoloured);
  }

  Ref<Group> root_, controls_, picture_;
  Ref<Rect> next_;
  Ref<Image> preview_, nextImage_;
  std::vector<Ref<Image>> regions_;
  CrayonBar crayons_;
  int current_ = 1;
  SoundId tick_ = 0, fill_ = 0;
};

}  // namespace

std::unique_ptr<Scene> makeColouringBook(AppContext& ctx) { return std::make_unique<ColouringBook>(ctx); }

}  // namespace cb::scenes
