// A loaded scene: a name and the objects it owns.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace platform {

class GameObject;

class Scene {
 public:
  explicit Scene(std::string name) : name_(std::move(name)) {}
  ~Scene();
  const std::string& name() const { return name_; }
  bool isLoaded() const { return loaded_; }
  std::vector<GameObject*> GetRootGameObjects() const;
  int rootCount() const { return static_cast<int>(GetRootGameObjects().size()); }
  const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }

 private:
  friend class GameObject;
  friend class SceneManager;
  friend class Runtime;
  friend struct SceneAccess;
  void Adopt(std::unique_ptr<GameObject> obj);
  std::unique_ptr<GameObject> Release(GameObject* obj);

  std::string name_;
  bool loaded_ = false;
  std::vector<std::unique_ptr<GameObject>> objects_;
};

}  // namespace platform

namespace platform {
// Moves ownership of one object between scenes (the hierarchy is handled by the caller).
struct SceneAccess {
  static void Move(GameObject* go, Scene* from, Scene* to);
};
}  // namespace platform
