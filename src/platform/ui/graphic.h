// Base of what a canvas draws (images, texts). `color` belongs to game code and tweens; `tint`
// is the button's pressed/disabled shading and multiplies it when drawn.
#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/input/pointer_handler_mask.h"
#include "platform/render/draw_list.h"

namespace platform {

class Canvas;
class RectTransform;
class Transform;

// How a canvas layer maps its objects to the screen while it is drawn.
struct UIDrawContext {
  const Transform* root = nullptr;  // the root canvas's transform
  Rect rootRect;                    // the root canvas's rect in its local space
  float scale = 1;                  // screen pixels per canvas unit
  Vector2 screenSize;               // pixels
  float alpha = 1;                  // canvas groups above
  bool clipped = false;             // a RectMask2D above
  ClipRect clip;                    // pixels, top-left origin

  // A point in `t`'s local space to pixels of the draw list (top-left origin, y down).
  Vector2 ToPixels(const Transform* t, Vector2 local) const;
  // Screen pixels (bottom-left origin) to `t`'s local space.
  Vector2 ScreenToLocal(const Transform* t, Vector2 screen) const;
  DrawState State(const TextureRef& texture) const;
};

class Graphic : public Component, public PointerHandlerMask {
 public:
  Color color = Color::white();
  bool raycastTarget = true;
  Color tint = Color::white();

  unsigned HandledPointerEvents() const override { return 0; }
  RectTransform* rectTransform() const;
  // The nearest canvas above (or on) this object.
  Canvas* canvas() const;

  // Appends this graphic's triangles.
  virtual void Populate(DrawList& list, const UIDrawContext& ctx) = 0;
  // Whether a local point counts as a hit (inside the rectangle by default).
  virtual bool HitLocal(Vector2 local) const;

  void Awake() override;

 protected:
  Color DrawColor(const UIDrawContext& ctx) const;
};

}  // namespace platform
