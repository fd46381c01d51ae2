// Small UI builders shared by the UI and input tests.
#pragma once

#include <string>

#include "platform/core/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_image.h"

namespace ui_test {

using namespace platform;

// The object gets no parent, so this makes root canvases; a nested one has to be put together by
// hand under another canvas.
inline Canvas* MakeCanvas(const std::string& name = "Canvas", int sortingOrder = 0) {
  auto* go = GameObject::Create(name);
  auto* c = go->AddComponent<Canvas>();
  c->sortingOrder = sortingOrder;
  return c;
}

// A child rectangle hung from the parent's centre (anchors and pivot 0.5).
inline RectTransform* MakeRect(Transform* parent, const std::string& name, Vector2 position,
                               Vector2 size) {
  auto* go = GameObject::Create(name, parent);
  auto* rt = RectTransform::Of(go);
  // While both anchors sit on one point, the size delta is the size itself. A caller that spreads
  // the anchors afterwards changes what this number means and has to set it again.
  rt->SetSizeDelta(size);
  rt->SetAnchoredPosition(position);
  return rt;
}

inline UIImage* MakeImage(Transform* parent, const std::string& name, Vector2 position,
                          Vector2 size, Color color = Color::white()) {
  auto* img = MakeRect(parent, name, position, size)->gameObject()->AddComponent<UIImage>();
  img->color = color;
  return img;
}

inline Button* MakeButton(Transform* parent, const std::string& name, Vector2 position,
                          Vector2 size, int* clicks = nullptr) {
  auto* img = MakeImage(parent, name, position, size);
  auto* b = img->gameObject()->AddComponent<Button>();
  // The listener keeps the raw pointer, so the counter must outlive the button's last click. With
  // a null pointer no listener is added.
  if (clicks) b->onClick.Add([clicks] { ++*clicks; });
  return b;
}

}  // namespace ui_test
