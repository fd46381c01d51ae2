// Scene registry and loading. A scene is a name and a builder that creates its objects. Loads
// and unloads are asynchronous: they complete at the end of the frame they were asked in, so
// the new scene plays from the next frame.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/event.h"

namespace platform {

class Scene;
class GameObject;

enum class LoadSceneMode { Single, Additive };

class AsyncOperation {
 public:
  bool isDone() const { return done_; }
  float progress() const { return done_ ? 1.0f : 0.0f; }
  bool allowSceneActivation = true;
  Event<AsyncOperation*> completed;

 private:
  friend class SceneManager;
  bool done_ = false;
};
using AsyncOperationRef = std::shared_ptr<AsyncOperation>;

class SceneManager {
 public:
  using Builder = std::function<void(Scene&)>;
  SceneManager();
  ~SceneManager();

  void RegisterScene(const std::string& name, Builder builder);
  bool HasScene(const std::string& name) const;
  // The registered scene names, in alphabetical order.
  std::vector<std::string> SceneNames() const;

  AsyncOperationRef LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
  AsyncOperationRef LoadSceneAsync(const std::string& name,
                                   LoadSceneMode mode = LoadSceneMode::Single) {
    return LoadScene(name, mode);
  }
  AsyncOperationRef UnloadSceneAsync(const std::string& name);
  // Unloads at once (the objects are destroyed now).
  bool UnloadSceneImmediate(const std::string& name);

  Scene* GetActiveScene() const { return active_; }
  bool SetActiveScene(Scene* scene);
  Scene* GetSceneByName(const std::string& name) const;
  int sceneCount() const { return static_cast<int>(scenes_.size()); }
  Scene* GetSceneAt(int i) const { return scenes_.at(static_cast<size_t>(i)).get(); }
  // The scene that holds persistent objects.
  Scene* persistentScene() const { return persistent_.get(); }
  // Where GameObject::Create puts new root objects.
  Scene* sceneForNewObjects() const;

  // Every loaded scene plus the persistent one, in load order.
  std::vector<Scene*> AllScenes() const;

  Event<Scene*, LoadSceneMode> sceneLoaded;
  Event<Scene*> sceneUnloaded;
  Event<Scene*, Scene*> activeSceneChanged;

  // Runtime: completes the loads and unloads asked for so far.
  void ProcessPending();
  // Runtime shutdown: destroys every scene.
  void UnloadEverything();

 private:
  struct Pending {
    bool unload = false;
    std::string name;
    LoadSceneMode mode = LoadSceneMode::Single;
    AsyncOperationRef op;
  };
  void DoLoad(const Pending& p);
  void DoUnload(Scene* scene);

  std::map<std::string, Builder> builders_;
  std::vector<std::unique_ptr<Scene>> scenes_;
  std::unique_ptr<Scene> persistent_;
  Scene* active_ = nullptr;
  Scene* building_ = nullptr;
  std::vector<Pending> pending_;
};

}  // namespace platform
