// Weak reference to a scene object or component: reads as empty once the target is destroyed.
#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>

#include "platform/core/object.h"

namespace platform {

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}  // NOLINT: reads like assigning null
  Ref(T* p) : ptr_(p) {   // NOLINT: implicit so that `Ref<T> r = obj;` works
    if (p) handle_ = static_cast<const Object*>(p)->Handle();
  }
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& o) : Ref(static_cast<T*>(o.get())) {}  // NOLINT

  T* get() const { return (handle_ && handle_->object) ? ptr_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool alive() const { return get() != nullptr; }
  void reset() {
    handle_.reset();
    ptr_ = nullptr;
  }

  // Same target (two empty references are equal, like two destroyed objects).
  template <class U>
  bool operator==(const Ref<U>& o) const {
    return static_cast<const void*>(get()) == static_cast<const void*>(o.get());
  }
  bool operator==(const T* p) const { return get() == p; }
  bool operator==(std::nullptr_t) const { return get() == nullptr; }

  template <class U>
  Ref<U> As() const {
    return Ref<U>(dynamic_cast<U*>(get()));
  }

 private:
  std::shared_ptr<ObjectHandle> handle_;
  T* ptr_ = nullptr;
};

}  // namespace platform
