// A node's field that reads and writes like a plain value. A node on its own keeps the value
// itself; once the node joins a strand, the value lives in the strand's flat arrays (so the strand
// can step every node from its own data) and the field only points there.
#pragma once

#include "platform/core/math.h"

namespace salon {

template <class T>
class NodeField {
 public:
  NodeField() = default;
  NodeField(T v) : own_(v) {}  // NOLINT(google-explicit-constructor): reads like the plain value
  NodeField(const NodeField&) = delete;
  NodeField& operator=(const NodeField&) = delete;

  operator T() const { return at_ ? *at_ : own_; }  // NOLINT(google-explicit-constructor)
  T get() const { return at_ ? *at_ : own_; }
  NodeField& operator=(T v) {
    ref() = v;
    return *this;
  }
  NodeField& operator+=(T v) {
    ref() += v;
    return *this;
  }
  NodeField& operator-=(T v) {
    ref() -= v;
    return *this;
  }

  // From now on the value lives at `storage`, which takes the value held so far.
  void Bind(T* storage) {
    *storage = get();
    at_ = storage;
  }

 private:
  T& ref() { return at_ ? *at_ : own_; }
  T own_{};
  T* at_ = nullptr;
};

// A 2D field whose x and y read and write like plain floats, so `field.x` still works.
template <>
class NodeField<platform::Vector2> {
 public:
  NodeField() = default;
  NodeField(const NodeField&) = delete;
  NodeField& operator=(const NodeField&) = delete;

  operator platform::Vector2() const { return {x, y}; }  // NOLINT(google-explicit-constructor)
  platform::Vector2 get() const { return {x, y}; }
  NodeField& operator=(platform::Vector2 v) {
    x = v.x;
    y = v.y;
    return *this;
  }
  void Bind(platform::Vector2* storage) {
    x.Bind(&storage->x);
    y.Bind(&storage->y);
  }

  NodeField<float> x{0.0f};
  NodeField<float> y{0.0f};
};

}  // namespace salon
