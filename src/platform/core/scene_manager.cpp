/*
 * Queues scene loads and unloads by name and carries them out in request order when ProcessPending
 * runs. A load finds the registered builder, makes a Scene and runs the builder while building_
 * points at it, so objects created meanwhile can be placed there. An unload destroys the scene's
 * objects through the current Runtime, then drops the Scene from scenes_. The persistent scene
 * lives outside scenes_, so name lookups and Single loads pass it by.
 */
#include "platform/core/scene_manager.h"

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/runtime.h"
#include "platform/core/scene.h"

namespace platform {

SceneManager::SceneManager() : persistent_(std::make_unique<Scene>("DontDestroyOnLoad")) {
  persistent_->loaded_ = true;
}

SceneManager::~SceneManager() = default;

void SceneManager::RegisterScene(const std::string& name, Builder builder) {
  // Registering a name again replaces its builder, also for a load already queued, since the
  // lookup happens in DoLoad.
  builders_[name] = std::move(builder);
}

bool SceneManager::HasScene(const std::string& name) const {
  return builders_.count(name) > 0;
}

std::vector<std::string> SceneManager::SceneNames() const {
  std::vector<std::string> names;
  names.reserve(builders_.size());
  for (const auto& [name, builder] : builders_) names.push_back(name);
  return names;
}

AsyncOperationRef SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) {
  auto op = std::make_shared<AsyncOperation>();
  pending_.push_back(Pending{false, name, mode, op});
  return op;
}

AsyncOperationRef SceneManager::UnloadSceneAsync(const std::string& name) {
  auto op = std::make_shared<AsyncOperation>();
  pending_.push_back(Pending{true, name, LoadSceneMode::Single, op});
  return op;
}

bool SceneManager::UnloadSceneImmediate(const std::string& name) {
  Scene* s = GetSceneByName(name);
  if (!s) return false;
  DoUnload(s);
  return true;
}

bool SceneManager::SetActiveScene(Scene* scene) {
  // A scene still being built is refused too, because loaded_ turns true after its builder
  // returns.
  if (!scene || !scene->isLoaded() || scene == persistent_.get()) return false;
  Scene* old = active_;
  active_ = scene;
  if (old != scene) activeSceneChanged.Raise(old, scene);
  return true;
}

Scene* SceneManager::GetSceneByName(const std::string& name) const {
  for (auto& s : scenes_)
    if (s->name() == name) return s.get();
  return nullptr;
}

Scene* SceneManager::sceneForNewObjects() const {
  // The scene under construction wins over the active one, so an Additive load fills its own
  // scene.
  if (building_) return building_;
  if (active_) return active_;
  // No scene yet (tests, start-up): an empty one to hold objects.
  auto* self = const_cast<SceneManager*>(this);
  self->scenes_.push_back(std::make_unique<Scene>("Untitled"));
  self->scenes_.back()->loaded_ = true;
  self->active_ = self->scenes_.back().get();
  return self->active_;
}

std::vector<Scene*> SceneManager::AllScenes() const {
  std::vector<Scene*> out;
  for (auto& s : scenes_) out.push_back(s.get());
  out.push_back(persistent_.get());
  return out;
}

void SceneManager::ProcessPending() {
  std::vector<Pending> todo;
  // Requests made by builders or event handlers during the loop land in the emptied pending_ and
  // wait for the next call.
  todo.swap(pending_);
  for (auto& p : todo) {
    if (p.unload) {
      if (Scene* s = GetSceneByName(p.name)) {
        DoUnload(s);
      } else {
        Log::Warning("Scene to unload '" + p.name + "' is not loaded");
      }
    } else {
      DoLoad(p);
    }
    // Set for an unregistered or not loaded name as well: done means handled, not succeeded.
    p.op->done_ = true;
    p.op->completed.Raise(p.op.get());
  }
}

void SceneManager::DoLoad(const Pending& p) {
  auto it = builders_.find(p.name);
  if (it == builders_.end()) {
    Log::Error("Scene '" + p.name + "' couldn't be loaded because it is not registered");
    // Leaving before the Single unload keeps the current scenes when the name is unknown.
    return;
  }
  if (p.mode == LoadSceneMode::Single) {
    while (!scenes_.empty()) DoUnload(scenes_.back().get());
  }
  scenes_.push_back(std::make_unique<Scene>(p.name));
  Scene* scene = scenes_.back().get();
  if (p.mode == LoadSceneMode::Single || !active_) {
    Scene* old = active_;
    active_ = scene;
    if (old != scene) activeSceneChanged.Raise(old, scene);
  }
  Scene* outer = building_;
  building_ = scene;
  it->second(*scene);
  building_ = outer;
  scene->loaded_ = true;
  // A press on the scene that went away must not act on this one.
  if (p.mode == LoadSceneMode::Single)
    if (Runtime* rt = Runtime::Current()) rt->input().ForgetPress();
  sceneLoaded.Raise(scene, p.mode);
}

void SceneManager::DoUnload(Scene* scene) {
  Runtime* rt = Runtime::Current();
  scene->loaded_ = false;
  for (GameObject* root : scene->GetRootGameObjects())
    if (rt) rt->DestroyNow(root);
  // Whatever is left (objects already marked for destruction) goes too.
  std::vector<GameObject*> rest;
  for (auto& o : scene->objects_) rest.push_back(o.get());
  for (GameObject* g : rest)
    if (rt && g->transform()->parent() == nullptr) rt->DestroyNow(g);
  // Keeps the Scene alive after it leaves scenes_, so sceneUnloaded handlers get a valid pointer.
  std::unique_ptr<Scene> owned;
  for (auto i = scenes_.begin(); i != scenes_.end(); ++i)
    if (i->get() == scene) {
      owned = std::move(*i);
      scenes_.erase(i);
      break;
    }
  // The earliest loaded scene left takes over: with A, B, C and A active, unloading A makes B
  // active, without raising activeSceneChanged.
  if (active_ == scene) active_ = scenes_.empty() ? nullptr : scenes_.front().get();
  sceneUnloaded.Raise(scene);
}

void SceneManager::UnloadEverything() {
  // Operations dropped here stay not done, and their completed event is not raised.
  pending_.clear();
  while (!scenes_.empty()) DoUnload(scenes_.back().get());
  Runtime* rt = Runtime::Current();
  for (GameObject* root : persistent_->GetRootGameObjects())
    if (rt) rt->DestroyNow(root);
  persistent_->objects_.clear();
}

}  // namespace platform
