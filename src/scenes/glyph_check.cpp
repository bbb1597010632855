// Development pages that show every glyph with its guide dots over it, for
// checking by eye that the dots lie on the strokes ("dev.glyphs.1" the
// digits, "dev.glyphs.2" to "dev.glyphs.6" the letters, six pairs a page).
#include <string>

#include "app/app_scene.h"
#include "glyphs/tracer.h"
#include "scenes/scenes.h"

namespace cb::scenes {
namespace {

constexpr int kLetterPages = 5;
constexpr int kPairsPerPage = 6;
constexpr Color kDotColor{230, 40, 40, 255};

class GlyphCheck : public AppScene {
 public:
  GlyphCheck(AppContext& ctx, int page) : AppScene(ctx), page_(page) {}

  Ref<Group> create(Scope& scope) override {
    scope_ = &scope;
    root_ = stage().newGroup();
    auto bg = stage().newRect(root_, 240, 160, 480, 320);
    bg->setFillColor({255, 255, 255, 255});
    // Page 2 becomes letter index 0 (a to f) and page 6 becomes index 4 (y and z).
    if (page_ == 1) showDigits();
    else showLetters(page_ - 2);
    // The button steps on through the pages: page 5 leads to "dev.glyphs.6", and page 6, being
    // above kLetterPages, leads to the classroom.
    newBackButton(root_, [this] {
      gotoScene(page_ > kLetterPages ? "classroom" : "dev.glyphs." + std::to_string(page_ + 1));
    });
    return root_;
  }

  void clean() override {
    if (root_) root_->removeSelf();
  }

 private:
  void showDigits() {
    for (int d = 0; d < 10; ++d) {
      // Five columns and two rows: digit 7 falls in column 2 of row 1, so x = 204 and y = 160.
      double x = 20 + (d % 5) * 92, y = 20 + (d / 5) * 140;
      auto g = tracer::create(stage(), std::string(1, char('0' + d)), x, y, 0.55);
      place(g.picture, g.points);
    }
  }

  void showLetters(int index) {
    for (int i = 0; i < kPairsPerPage; ++i) {
      int letter = index * kPairsPerPage + i;
      // On the last page i = 2 gives letter 26, so only y and z are drawn there.
      if (letter >= 26) break;
      double x = 12 + (i % 3) * 156, y = 20 + (i / 3) * 145;
      auto p = tracerLetters::createPair(stage(), std::string(1, char('a' + letter)), x, y, 0.42);
      place(p.upper, p.upperPoints);
      place(p.lower, p.lowerPoints);
    }
  }

  // The picture goes in first so that the dots lie over it. The points are used unchanged as root
  // coordinates, so root_ must keep the space the tracer placed them in.
  void place(Ref<Image> picture, const glyphs::PointList& points) {
    root_->insert(picture);
    for (const auto& pt : points) {
      auto dot = stage().newCircle(root_, pt.x, pt.y, 1.3);
      dot->setFillColor(kDotColor);
    }
  }

  int page_;
  Ref<Group> root_;
};

}  // namespace

std::unique_ptr<Scene> makeGlyphCheck(AppContext& ctx, int page) {
  return std::make_unique<GlyphCheck>(ctx, page);
}

}  // namespace cb::scenes
