// Position, rotation and scale of an object and its place in the hierarchy. World values are
// cached and recomputed lazily when this transform or an ancestor changed.
#pragma once

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace platform {

class Transform : public Component {
 public:
  Transform() = default;
  ~Transform() override;
  bool IsBehaviour() const override { return false; }

  Vector3 localPosition() const { return localPosition_; }
  void SetLocalPosition(Vector3 p);
  Quaternion localRotation() const { return localRotation_; }
  void SetLocalRotation(Quaternion q);
  // For a caller that already holds a unit quaternion (a turn worked out from its half-angle
  // cosine and sine): kept as given, without normalising it again.
  void SetLocalUnitRotation(Quaternion q) {
    localRotation_ = q;
    MarkDirty();
  }
  Vector3 localScale() const { return localScale_; }
  void SetLocalScale(Vector3 s);

  Vector3 position() const {
    UpdateWorld();
    return worldPosition_;
  }
  void SetPosition(Vector3 p);
  Quaternion rotation() const {
    UpdateWorld();
    return worldRotation_;
  }
  void SetRotation(Quaternion q);
  Vector3 lossyScale() const {
    UpdateWorld();
    return worldScale_;
  }

  Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
  void SetLocalEulerAngles(Vector3 e) { SetLocalRotation(Quaternion::Euler(e)); }
  Vector3 eulerAngles() const { return rotation().eulerAngles(); }
  void SetEulerAngles(Vector3 e) { SetRotation(Quaternion::Euler(e)); }
  // The local angle about z read as a value in [0, 360): the one reading every caller uses.
  float LocalZAngle() const { return localEulerAngles().z; }
  float WorldZAngle() const { return eulerAngles().z; }
  // Sets the local rotation to a pure z rotation.
  void SetLocalZAngle(float degrees);
  // Turns about the object's own z axis (counter-clockwise positive).
  void RotateZ(float degrees);
  // Turns by Euler angles about the own axes.
  void Rotate(Vector3 euler);
  void Translate(Vector3 delta) { SetPosition(position() + delta); }

  Vector3 right() const { return rotation() * Vector3::right(); }
  Vector3 up() const { return rotation() * Vector3::up(); }
  Vector3 TransformPoint(Vector3 local) const;
  Vector3 InverseTransformPoint(Vector3 world) const;
  Vector3 TransformDirection(Vector3 d) const { return rotation() * d; }

  // From now on a change of the local position counts as a layout change (the UI asks this for
  // the objects it places, so that a position set directly is taken over on the next pass).
  void WatchForLayout() { layoutWatched_ = true; }

  Transform* parent() const { return parent_; }
  // Keeps the world position, rotation and scale unless told otherwise.
  void SetParent(Transform* newParent, bool worldPositionStays = true);
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int i) const { return children_.at(static_cast<size_t>(i)); }
  const std::vector<Transform*>& children() const { return children_; }
  // A direct child by name, or a path "a/b/c" of names.
  Transform* Find(const std::string& path) const;
  Transform* root() const;
  bool IsChildOf(const Transform* other) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  void SetAsFirstSibling() { SetSiblingIndex(0); }

 private:
  friend class GameObject;
  friend class Runtime;
  // The clean-or-dirty checks are inline: most reads find the world values up to date and most
  // changes find the children already marked.
  void MarkDirty() {
    if (!dirty_) MarkSubtreeDirty();
  }
  void UpdateWorld() const {
    if (dirty_) RecomputeWorld();
  }
  void MarkSubtreeDirty();
  void RecomputeWorld() const;
  void DetachFromParent();

  Vector3 localPosition_;
  Quaternion localRotation_;
  Vector3 localScale_{1, 1, 1};
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;

  bool layoutWatched_ = false;
  mutable bool dirty_ = true;
  mutable Vector3 worldPosition_;
  mutable Quaternion worldRotation_;
  mutable Vector3 worldScale_{1, 1, 1};
};

}  // namespace platform
