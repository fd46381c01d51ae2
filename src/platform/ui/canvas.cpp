#include "platform/ui/canvas.h"

#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/input_state.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"

namespace platform {

float Canvas::ScaleFor(Vector2 screen, Vector2 reference, ScreenMatchMode mode, float match,
                       float constant) {
  if (mode == ScreenMatchMode::ConstantPixelSize) return constant > 0 ? constant : 1;
  if (reference.x <= 0 || reference.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1;
  const float rx = screen.x / reference.x, ry = screen.y / reference.y;
  switch (mode) {
    case ScreenMatchMode::Expand:
      return std::min(rx, ry);
    case ScreenMatchMode::Shrink:
      return std::max(rx, ry);
    default: {
      const float m = mathf::Clamp01(match);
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

Vector2 Canvas::WorldToScreenPoint(Vector3 world) const {
  const Canvas* root = rootCanvas();
  const Vector3 local = root->transform()->InverseTransformPoint(world);
  const Rect r = RectTransform::Of(root->gameObject())->rect();
  const float s = root->scaleFactor();
  return {(local.x - r.x) * s, (local.y - r.y) * s};
}

Vector3 Canvas::ScreenToWorldPoint(Vector2 screen) const {
  const Canvas* root = rootCanvas();
  const Rect r = RectTransform::Of(root->gameObject())->rect();
  const float s = root->scaleFactor();
  return root->transform()->TransformPoint({screen.x / s + r.x, screen.y / s + r.y, 0});
}

void Canvas::Awake() {
  RectTransform::Of(gameObject());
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
