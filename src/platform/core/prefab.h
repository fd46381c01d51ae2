// A template for objects: a name and a builder that fills a fresh object with components and
// children. Instances are made with Instantiate(); the prefab itself lives outside any scene.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/core/object.h"

namespace platform {

class GameObject;

class Prefab : public Object {
 public:
  using Builder = std::function<void(GameObject&)>;
  Prefab(std::string name, Builder build) : name_(std::move(name)), build_(std::move(build)) {}
  const std::string& name() const { return name_; }
  void Build(GameObject& root) const {
    if (build_) build_(root);
  }

 private:
  std::string name_;
  Builder build_;
};

using PrefabRef = std::shared_ptr<Prefab>;

inline PrefabRef MakePrefab(std::string name, Prefab::Builder build) {
  return std::make_shared<Prefab>(std::move(name), std::move(build));
}

}  // namespace platform
