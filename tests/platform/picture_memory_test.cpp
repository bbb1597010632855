// Picture memory: a picture two scenes show is read once, a scene's own
// pictures go when it is left, and entering a scene again holds no more
// than the first time. Sounds follow their scene the same way.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/engine_fixture.h"

namespace cb::test {
namespace {

constexpr const char* kShared = "images/generic/backBtn.png";

// Shows the pictures it is given; `sheet` also keeps one in a member only.
class PictureScene : public Scene {
 public:
  PictureScene(Engine& e, std::vector<std::string> pictures, std::string sheet = {})
      : engine_(e), pictures_(std::move(pictures)), sheetPath_(std::move(sheet)) {}
  Ref<Group> create(Scope&) override {
    auto root = engine_.stage().newGroup();
    for (const auto& p : pictures_) engine_.stage().newImage(root, p, 20, 20, 100, 100);
    if (!sheetPath_.empty()) sheet_ = engine_.stage().newImageSheet(sheetPath_, 10, 10, 4);
    return root;
  }
  void clean() override {}

 private:
  Engine& engine_;
  std::vector<std::string> pictures_;
  std::string sheetPath_;
  SheetPtr sheet_;
};

class PictureMemoryTest : public ::testing::Test, public EngineFixture {
 protected:
  Resources& res() { return engine().backend().resources(); }
  void add(const std::string& id, std::vector<std::string> pictures, std::string sheet = {}) {
    engine().scenes().registerScene(id, [this, pictures, sheet] {
      return std::make_unique<PictureScene>(engine(), pictures, sheet);
    });
  }
  void go(const std::string& id) {
    engine().scenes().gotoScene(id);
    frames(2);
  }
  bool held(const std::string& path) {
    auto h = res().heldPictures();
    return std::find(h.begin(), h.end(), path) != h.end();
  }
};

TEST_F(PictureMemoryTest, SharedPicturesStayAndOwnPicturesGoAtTheSwitch) {
  add("a", {kShared, "images/generic/close.png"}, "images/generic/crayons.png");
  add("b", {kShared, "images/generic/draw.png"});
  go("a");
  EXPECT_TRUE(held("images/generic/crayons.png"));  // the sheet is held by the scene
  go("b");
  EXPECT_EQ(res().pictureReads(kShared), 1);
  EXPECT_TRUE(held(kShared));
  EXPECT_FALSE(held("images/generic/close.png"));
  EXPECT_FALSE(held("images/generic/crayons.png"));
  EXPECT_EQ(res().heldPictures().size(), 2u);
  go("a");
  EXPECT_EQ(res().pictureReads(kShared), 1);
  EXPECT_EQ(res().pictureReads("images/generic/close.png"), 2);
  EXPECT_FALSE(held("images/generic/draw.png"));
}

TEST_F(PictureMemoryTest, APictureRemovedAndShownAgainInOneSceneIsReadOnce) {
  add("a", {});
  go("a");
  for (int i = 0; i < 3; ++i) {
    auto img = stage().newImage({}, kShared, 20, 20, 50, 50);
    frames(1);
    img->removeSelf();
    frames(1);
  }
  EXPECT_EQ(res().pictureReads(kShared), 1);
}

TEST_F(PictureMemoryTest, AMissingPictureIsReportedOnceHoweverOftenItIsShown) {
  add("a", {"images/generic/noSuchPicture.png"});
  add("b", {});
  for (int i = 0; i < 3; ++i) {
    go("a");
    go("b");
  }
  auto lines = console().lines();
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                          [](const std::string& l) { return l.find("noSuchPicture") != std::string::npos; }),
            1);
}

// The real app: after any scene, the classroom holds what it held the first
// time, and a second entry of a scene holds no more than the first.
TEST(PictureMemory, EveryRegisteredSceneLetsGoOfItsPicturesAndSounds) {
  Harness h({.firstScene = "classroom"});
  Resources& res = h.engine().backend().resources();
  // Entered anew once the start-up picture is gone.
  h.advance(500);
  h.gotoScene("classroom");
  h.advance(500);
  auto classroomPictures = res.heldPictures();
  std::size_t classroomSounds = h.mixer().loadedSounds();
  for (const auto& id : h.engine().scenes().sceneIds()) {
    if (id == "classroom") continue;
    // The same dice both times, so a game shows the same pictures.
    h.engine().dice().seed(7);
    h.gotoScene(id);
    h.advance(500);
    std::size_t first = res.pictureBytes();
    h.gotoScene("classroom");
    h.advance(500);
    EXPECT_EQ(res.heldPictures(), classroomPictures) << "after " << id;
    EXPECT_EQ(h.mixer().loadedSounds(), classroomSounds) << "after " << id;
    h.engine().dice().seed(7);
    h.gotoScene(id);
    h.advance(500);
    EXPECT_LE(res.pictureBytes(), first) << id << " entered a second time";
    h.gotoScene("classroom");
    h.advance(500);
  }
}

}  // namespace
}  // namespace cb::test
