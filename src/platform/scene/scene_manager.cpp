#include "platform/scene/scene_manager.h"

#include "platform/asset_files.h"
#include "platform/engine.h"

namespace cb {

// Pictures the old scene showed that may stay for the new one while it is
// built (buttons, crayons, shared frames and backgrounds); everything else
// of the old scene is freed first, so two scenes' big pictures never meet.
constexpr std::size_t kPicturesKeptAcrossSwitch = 24u << 20;

SceneManager::SceneManager(Engine& engine) : engine_(engine) {
  view_ = engine_.stage().newGroup();
  view_->name = "scene view";
}

SceneManager::~SceneManager() = default;

void SceneManager::registerScene(const std::string& id, SceneFactory factory) {
  factories_[id] = std::move(factory);
}

std::vector<std::string> SceneManager::sceneIds() const {
  std::vector<std::string> ids;
  for (const auto& [id, f] : factories_) ids.push_back(id);
  return ids;
}

void SceneManager::gotoScene(const std::string& id) { pending_ = id; }

void SceneManager::endCurrent() {
  if (!current_) return;
  current_->clean();
  scope_->close();
  if (currentRoot_) currentRoot_->removeSelf();
  // Pictures a scene made at the top level and never placed go with it.
  Stage& stage = engine_.stage();
  std::vector<Ref<DisplayObject>> stray;
  auto root = stage.root();
  for (std::size_t i = 0; i < root->numChildren(); ++i) {
    auto c = root->child(i);
    bool kept = c == Ref<DisplayObject>(view_);
    for (const auto& k : kept_) kept = kept || k == c;
    if (c.get()->name == "alert") kept = true;
    if (!kept) stray.push_back(c);
  }
  for (auto& s : stray) s->removeSelf();
  // The scene object itself goes after the frame's callbacks are done with it.
  current_.reset();
  scope_.reset();
  currentRoot_.reset();
}

void SceneManager::processPendingSwitch() {
  if (pending_.empty()) return;
  // Until its files are in, the current scene goes on and the request waits.
  if (!sceneFilesReady(pending_)) return;
  std::string id = std::move(pending_);
  pending_.clear();
  SceneFactory factory;
  if (auto it = factories_.find(id); it != factories_.end()) factory = it->second;
  else if (fallback_) {
    engine_.console().line("scene " + id + " is not built yet; showing a placeholder");
    factory = fallback_;
  } else {
    engine_.console().line("unknown scene " + id);
    return;
  }
  endCurrent();
  // The old scene's objects are done with; freeing them now leaves its
  // pictures in the cache's hands only.
  engine_.stage().sweep();
  engine_.backend().resources().releaseBeforeScene(kPicturesKeptAcrossSwitch);
  currentId_ = id;
  ++switches_;
  engine_.input().sceneSwitched(engine_.clock().now());
  engine_.console().trace("scene " + id);
  scope_ = std::make_unique<Scope>(engine_);
  current_ = factory();
  currentRoot_ = current_->create(*scope_);
  if (currentRoot_) view_->insert(currentRoot_);
}

void SceneManager::shutdown() {
  pending_.clear();
  endCurrent();
  currentId_.clear();
}

}  // namespace cb
