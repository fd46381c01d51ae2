/*
 * Picks the main camera and converts between world and screen points. Both conversions take their
 * centre and scale from view(), which is rebuilt on every call, so they stay inverse to each other
 * and follow changes to the transform, size or target at once.
 */
#include "platform/render/camera.h"

#include "platform/core/game_object.h"
#include "platform/core/runtime.h"
#include "platform/core/transform.h"

namespace platform {

Camera* Camera::main() {
  Camera* best = nullptr;
  for (Camera* c : FindObjectsOfType<Camera>()) {
    if (c->CompareTag("MainCamera")) return c;
    // The strict comparison keeps the first camera found when depths are equal.
    if (!c->targetTexture && (!best || c->depth < best->depth)) best = c;
  }
  return best;
}

int Camera::pixelWidth() const {
  if (targetTexture) return targetTexture->width();
  Runtime* rt = Runtime::Current();
  return rt ? rt->screen().width : 1080;
}

int Camera::pixelHeight() const {
  if (targetTexture) return targetTexture->height();
  Runtime* rt = Runtime::Current();
  return rt ? rt->screen().height : 1920;
}

float Camera::aspect() const {
  int h = pixelHeight();
  return h > 0 ? static_cast<float>(pixelWidth()) / static_cast<float>(h) : 1.0f;
}

CameraView Camera::view() const {
  CameraView v;
  Vector3 p = transform()->position();
  v.center = {p.x, p.y};
  v.width = pixelWidth();
  v.height = pixelHeight();
  // Zero, negative and NaN sizes all become 1e-4, keeping the division below valid.
  float size = orthographicSize > 1e-4f ? orthographicSize : 1e-4f;
  // A height of 1920 and a size of 5 give 1920 / 10 = 192 pixels per unit.
  v.pixelsPerUnit = static_cast<float>(v.height) / (2 * size);
  v.cullingMask = cullingMask;
  return v;
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  CameraView v = view();
  Vector3 cam = transform()->position();
  // With a 1080x1920 target at 192 pixels per unit and the camera at the origin, world (1, 2)
  // lands on (732, 1344).
  return {(world.x - v.center.x) * v.pixelsPerUnit + static_cast<float>(v.width) * 0.5f,
          (world.y - v.center.y) * v.pixelsPerUnit + static_cast<float>(v.height) * 0.5f,
          world.z - cam.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
  CameraView v = view();
  Vector3 cam = transform()->position();
  return {(screen.x - static_cast<float>(v.width) * 0.5f) / v.pixelsPerUnit + v.center.x,
          (screen.y - static_cast<float>(v.height) * 0.5f) / v.pixelsPerUnit + v.center.y,
          cam.z + screen.z};
}

Ray Camera::ScreenPointToRay(Vector3 screen) const {
  // A z of 0 puts the origin on the camera's own plane.
  return Ray{ScreenToWorldPoint({screen.x, screen.y, 0}), Vector3::forward()};
}

}  // namespace platform
