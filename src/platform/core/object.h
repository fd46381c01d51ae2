// Base of everything that lives in a scene: an identity and a handle that weak references watch.
#pragma once

#include <memory>

namespace platform {

class Object;

// Shared between an object and every Ref to it; cleared when the object is destroyed.
struct ObjectHandle {
  Object* object = nullptr;
};

class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  // Unique per object for the whole run (never reused).
  int GetInstanceID() const { return instanceId_; }
  const std::shared_ptr<ObjectHandle>& Handle() const { return handle_; }
  // True once destruction was requested (Destroy) even if the object still exists this frame.
  bool IsDestroyRequested() const { return destroyRequested_; }

 protected:
  friend class Runtime;
  friend class Scene;
  friend class GameObject;
  bool destroyRequested_ = false;

 private:
  int instanceId_;
  std::shared_ptr<ObjectHandle> handle_;
};

}  // namespace platform
