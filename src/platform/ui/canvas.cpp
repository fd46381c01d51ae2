/*
 * Fits a canvas to the screen and converts between world and screen points. The outermost canvas
 * in the parent chain decides the scale, and nested canvases defer to it. DriveRootTransform
 * places that root in pixels or in front of a camera, and both conversions call it first so that
 * they work with the present screen and camera.
 */
#include "platform/ui/canvas.h"

#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/input_state.h"
#include "platform/render/camera.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"

namespace platform {

float Canvas::ScaleFor(Vector2 screen, Vector2 reference, ScreenMatchMode mode, float match,
                       float constant) {
  if (mode == ScreenMatchMode::ConstantPixelSize) return constant > 0 ? constant : 1;
  // Returns a neutral scale for empty sizes, which would otherwise lead to a division by zero or
  // the logarithm of zero.
  if (reference.x <= 0 || reference.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1;
  const float rx = screen.x / reference.x, ry = screen.y / reference.y;
  switch (mode) {
    case ScreenMatchMode::Expand:
      return std::min(rx, ry);
    case ScreenMatchMode::Shrink:
      return std::max(rx, ry);
    default: {
      const float m = mathf::Clamp01(match);
      // Blends in log space so that doubling and halving cancel out: rx = 2, ry = 0.5 and match
      // 0.5 give 1, where a plain average would give 1.25.
      return std::exp2(std::log2(rx) * (1 - m) + std::log2(ry) * m);
    }
  }
}

bool Canvas::isRootCanvas() const {
  for (Transform* t = transform()->parent(); t; t = t->parent())
    if (t->gameObject()->GetComponent<Canvas>()) return false;
  return true;
}

Canvas* Canvas::rootCanvas() const {
  const Canvas* root = this;
  // Goes on to the top instead of stopping at the first canvas found, so the outermost one wins.
  for (Transform* t = transform()->parent(); t; t = t->parent())
    if (auto* c = t->gameObject()->GetComponent<Canvas>()) root = c;
  return const_cast<Canvas*>(root);
}

float Canvas::scaleFactor() const {
  const Canvas* root = rootCanvas();
  if (root != this) return root->scaleFactor();
  return ScaleFor({static_cast<float>(Screen::width()), static_cast<float>(Screen::height())},
                  referenceResolution, screenMatchMode, matchWidthOrHeight, constantScaleFactor);
}

Vector2 Canvas::size() const {
  const Canvas* root = rootCanvas();
  const float s = root->scaleFactor();
  return {static_cast<float>(Screen::width()) / s, static_cast<float>(Screen::height()) / s};
}

void Canvas::DriveRootTransform() const {
  if (!isRootCanvas()) return;
  const float s = scaleFactor();
  const Vector2 screen{static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
  const Vector2 pivot = RectTransform::Of(gameObject())->pivot();
  // The transform sits at the pivot, so a pivot of 0.5 on a 1000 pixel wide screen puts it at x =
  // 500.
  Vector3 pos{pivot.x * screen.x, pivot.y * screen.y, 0};
  float scale = s;
  if (renderMode == RenderMode::ScreenSpaceCamera) {
    const Camera* cam = worldCamera ? worldCamera.get() : Camera::main();
    if (cam && screen.y > 0) {
      // An orthographic camera shows twice its orthographicSize in height: size 5 on 1000 pixels
      // gives 0.01 units per pixel. Without a camera the pixel placement above stays.
      const float unitsPerPixel = 2 * cam->orthographicSize / screen.y;
      const Vector3 c = cam->transform()->position();
      pos = {c.x + (pos.x - screen.x / 2) * unitsPerPixel,
             c.y + (pos.y - screen.y / 2) * unitsPerPixel, 0};
      scale = s * unitsPerPixel;
    }
  }
  Transform* t = transform();
  // Each part is written only when it differs, so repeated calls leave a placed root untouched.
  if (!(t->localPosition() == pos)) t->SetLocalPosition(pos);
  if (!(t->localScale() == Vector3{scale, scale, 1})) t->SetLocalScale({scale, scale, 1});
  if (!(t->localRotation() == Quaternion::identity())) t->SetLocalRotation(Quaternion::identity());
}

Vector2 Canvas::WorldToScreenPoint(Vector3 world) const {
  const Canvas* root = rootCanvas();
  root->DriveRootTransform();
  const Vector3 local = root->transform()->InverseTransformPoint(world);
  const Rect r = RectTransform::Of(root->gameObject())->rect();
  const float s = root->scaleFactor();
  // Subtracting the rect's origin makes the point relative to its corner: local.x = 0 with r.x =
  // -200 and s = 2 gives 400. ScreenToWorldPoint reverses these steps.
  return {(local.x - r.x) * s, (local.y - r.y) * s};
}

Vector3 Canvas::ScreenToWorldPoint(Vector2 screen) const {
  const Canvas* root = rootCanvas();
  root->DriveRootTransform();
  const Rect r = RectTransform::Of(root->gameObject())->rect();
  const float s = root->scaleFactor();
  return root->transform()->TransformPoint({screen.x / s + r.x, screen.y / s + r.y, 0});
}

void Canvas::Awake() {
  RectTransform::Of(gameObject());
  DriveRootTransform();
}

void Canvas::OnEnable() {
  if (Runtime* rt = Runtime::Current()) UISystem::Install(*rt)->Register(this);
}

void Canvas::OnDisable() {
  if (UISystem* ui = UISystem::current()) ui->Unregister(this);
}

void Canvas::OnDestroy() {
  if (UISystem* ui = UISystem::current()) ui->Unregister(this);
}

}  // namespace platform
