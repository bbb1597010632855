#pragma once
// Shows exactly one scene at a time. Switches are requested from handlers
// and carried out after the frame's update, before it is drawn.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/scene.h"
#include "platform/scene/scope.h"

namespace cb {

class Engine;

class SceneManager {
 public:
  explicit SceneManager(Engine& engine);
  ~SceneManager();

  void registerScene(const std::string& id, SceneFactory factory);
  bool has(const std::string& id) const { return factories_.count(id) != 0; }
  std::vector<std::string> sceneIds() const;
  // Used for ids nobody registered (a console line says so).
  void setFallback(SceneFactory factory) { fallback_ = std::move(factory); }

  // The group in which the current scene's root group is shown.
  Ref<Group> view() const { return view_; }
  // Asks for a switch; the last request of a frame wins.
  void gotoScene(const std::string& id);
  bool switchPending() const { return !pending_.empty(); }
  void processPendingSwitch();
  // Ends the current scene (at shutdown).
  void shutdown();

  const std::string& currentId() const { return currentId_; }
  Scene* current() const { return current_.get(); }
  Scope* currentScope() const { return scope_.get(); }
  // Top-level objects kept across scenes (the app's root group, overlays).
  void keepAtTopLevel(Ref<DisplayObject> object) { kept_.push_back(object); }
  int switches() const { return switches_; }

 private:
  void endCurrent();
  Engine& engine_;
  std::map<std::string, SceneFactory> factories_;
  SceneFactory fallback_;
  Ref<Group> view_;
  std::string pending_;
  std::string currentId_;
  std::unique_ptr<Scene> current_;
  std::unique_ptr<Scope> scope_;
  Ref<Group> currentRoot_;
  std::vector<Ref<DisplayObject>> kept_;
  int switches_ = 0;
};

}  // namespace cb
