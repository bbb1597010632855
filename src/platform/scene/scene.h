#pragma once
// The scene contract: `create` builds the scene and returns its root group
// (the scene's `new`), `clean` tears it down before the root is removed.
#include <functional>
#include <memory>

#include "platform/display/display.h"

namespace cb {

class Scope;

class Scene {
 public:
  virtual ~Scene() = default;
  virtual Ref<Group> create(Scope& scope) = 0;
  virtual void clean() = 0;
};

using SceneFactory = std::function<std::unique_ptr<Scene>()>;

}  // namespace cb
