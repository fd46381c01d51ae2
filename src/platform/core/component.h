// A behaviour attached to a GameObject. Overrides what it needs of the lifecycle; the runtime
// calls Awake, OnEnable, Start, Update, LateUpdate, FixedUpdate, OnDisable and OnDestroy.
#pragma once

#include <string>
#include <vector>

#include "platform/core/object.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

namespace platform {

class GameObject;
class Transform;
class Collider2D;
struct PointerEventData;

class Component : public Object {
 public:
  Component() = default;
  ~Component() override;

  GameObject* gameObject() const { return gameObject_; }
  // Set with the object; an object keeps its transform for life.
  Transform* transform() const { return transform_; }
  const std::string& name() const;
  bool CompareTag(const std::string& tag) const;

  // Behaviour's own switch; a disabled component gets no Start, Update or LateUpdate.
  bool enabled() const { return enabled_; }
  void SetEnabled(bool on);
  bool isActiveAndEnabled() const;

  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;

  // Routines: the body runs at once up to its first wait. They end with this object's
  // deactivation or destruction.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(const RoutineHandle& handle);
  void StopAllRoutines();

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void FixedUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  // Pointer on an object with a 2D collider.
  virtual void OnMouseDown() {}
  virtual void OnMouseDrag() {}
  virtual void OnMouseUp() {}
  virtual void OnMouseUpAsButton() {}
  // UI drags.
  virtual void OnBeginDrag(const PointerEventData&) {}
  virtual void OnDrag(const PointerEventData&) {}
  virtual void OnEndDrag(const PointerEventData&) {}
  virtual void OnPointerDown(const PointerEventData&) {}
  virtual void OnPointerUp(const PointerEventData&) {}
  virtual void OnPointerClick(const PointerEventData&) {}
  // 2D triggers, delivered to components on both objects.
  virtual void OnTriggerEnter2D(Collider2D*) {}
  virtual void OnTriggerStay2D(Collider2D*) {}
  virtual void OnTriggerExit2D(Collider2D*) {}
  // The RectTransform of this object changed size.
  virtual void OnRectTransformDimensionsChange() {}

  // Transforms are not behaviours: they are never updated or disabled.
  virtual bool IsBehaviour() const { return true; }

 private:
  friend class GameObject;
  friend class Runtime;
  GameObject* gameObject_ = nullptr;
  Transform* transform_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enableCalled_ = false;  // OnEnable ran and OnDisable has not yet
  int registryIndex_ = -1;
};

}  // namespace platform
