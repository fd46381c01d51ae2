#include "platform/physics/box_collider.h"

#include <cmath>

#include "platform/core/game_object.h"

namespace platform {

Transform* RaycastHit::transform() const {
  return collider ? collider->transform() : nullptr;
}

namespace {

// Slab test in the box's local space. Returns the entry parameter along the local ray (0 when
// the ray starts inside) and the local axis of the face it entered through.
bool RayBox(Vector3 o, Vector3 d, Vector3 lo, Vector3 hi, float& tHit, int& axis, float& sign) {
  float tMin = 0, tMax = std::numeric_limits<float>::infinity();
  axis = -1;
  sign = 0;
  const float oa[3] = {o.x, o.y, o.z}, da[3] = {d.x, d.y, d.z};
  const float la[3] = {lo.x, lo.y, lo.z}, ha[3] = {hi.x, hi.y, hi.z};
  for (int i = 0; i < 3; ++i) {
    if (std::fabs(da[i]) < 1e-12f) {
      if (oa[i] < la[i] || oa[i] > ha[i]) return false;
      continue;
    }
    float inv = 1.0f / da[i];
    float t1 = (la[i] - oa[i]) * inv, t2 = (ha[i] - oa[i]) * inv;
    float s = -1;
    if (t1 > t2) std::swap(t1, t2), s = 1;
    if (t1 > tMin) tMin = t1, axis = i, sign = s;
    tMax = std::min(tMax, t2);
    if (tMin > tMax) return false;
  }
  tHit = tMin;
  return true;
}

}  // namespace

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance,
                      int layerMask) {
  hit = RaycastHit{};
  Vector3 dir = direction.normalized();
  if (dir.sqrMagnitude() == 0 || !(maxDistance >= 0)) return false;
  bool found = false;
  for (BoxCollider* box : FindObjectsOfType<BoxCollider>()) {
    GameObject* go = box->gameObject();
    if (layerMask != -1 && (go->layer < 0 || go->layer > 31 ||
                            !((static_cast<unsigned>(layerMask) >> go->layer) & 1u)))
      continue;
    Transform* t = box->transform();
    Vector3 s = t->lossyScale();
    if (s.x == 0 || s.y == 0 || s.z == 0) continue;  // flattened to nothing
    // Local space keeps the box axis-aligned; distances are measured back in world space.
    Vector3 lo = t->InverseTransformPoint(origin);
    Vector3 ld = t->InverseTransformPoint(origin + dir) - lo;
    Vector3 half =
        Vector3(std::fabs(box->size.x), std::fabs(box->size.y), std::fabs(box->size.z)) * 0.5f;
    float tl;
    int axis;
    float sign;
    if (!RayBox(lo, ld, box->center - half, box->center + half, tl, axis, sign)) continue;
    Vector3 worldPoint = t->TransformPoint(lo + ld * tl);
    float dist = Vector3::Distance(origin, worldPoint);
    if (dist > maxDistance || (found && dist >= hit.distance)) continue;
    found = true;
    hit.collider = box;
    hit.point = worldPoint;
    hit.distance = dist;
    if (axis < 0) {
      hit.normal = -dir;
    } else {
      Vector3 n(axis == 0 ? sign : 0, axis == 1 ? sign : 0, axis == 2 ? sign : 0);
      // Normals move with the inverse scale; then only the direction matters.
      Vector3 scaled(n.x / s.x, n.y / s.y, n.z / s.z);
      hit.normal = (t->rotation() * scaled).normalized();
    }
  }
  return found;
}

}  // namespace platform
