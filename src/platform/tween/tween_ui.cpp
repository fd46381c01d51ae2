// The UI targets of Tween: thin getter/setter pairs over the generic tween.
#include <functional>

#include "platform/core/log.h"
#include "platform/tween/tween.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"

namespace platform {

namespace {
// Stands in for a null target: it logs a warning and returns a handle with no core, so To is not
// reached.
Tween NoTarget() {
  Log::Warning("Tween: no UI target");
  return Tween{};
}
}  // namespace

// The lambdas hold a raw pointer and rely on the Ref passed as owner: the tween ends once that
// object is destroyed. The spelled-out std::function types pick the matching To overload.
Tween Tween::AnchorPos(RectTransform* t, Vector2 to, float duration) {
  if (!t) return NoTarget();
  return To(Ref<Object>(t), std::function<Vector2()>([t] { return t->anchoredPosition(); }),
            std::function<void(Vector2)>([t](Vector2 v) { t->SetAnchoredPosition(v); }), to,
            duration);
}

// The setter reads the position again on every call and replaces x alone: at (10, 40), a value of
// 25 writes (25, 40). This lets an AnchorPosY tween run on the same rect without either undoing
// the other.
Tween Tween::AnchorPosX(RectTransform* t, float to, float duration) {
  if (!t) return NoTarget();
  return To(Ref<Object>(t), std::function<float()>([t] { return t->anchoredPosition().x; }),
            std::function<void(float)>([t](float v) {
              Vector2 p = t->anchoredPosition();
              p.x = v;
              t->SetAnchoredPosition(p);
            }),
            to, duration);
}

Tween Tween::AnchorPosY(RectTransform* t, float to, float duration) {
  if (!t) return NoTarget();
  return To(Ref<Object>(t), std::function<float()>([t] { return t->anchoredPosition().y; }),
            std::function<void(float)>([t](float v) {
              Vector2 p = t->anchoredPosition();
              p.y = v;
              t->SetAnchoredPosition(p);
            }),
            to, duration);
}

Tween Tween::SizeDelta(RectTransform* t, Vector2 to, float duration) {
  if (!t) return NoTarget();
  return To(Ref<Object>(t), std::function<Vector2()>([t] { return t->sizeDelta(); }),
            std::function<void(Vector2)>([t](Vector2 v) { t->SetSizeDelta(v); }), to, duration);
}

// Writes the whole colour, alpha included, so a Fade running on the same graphic competes for
// alpha. Button shades through tint instead and does not overwrite this.
Tween Tween::ToColor(Graphic* g, Color to, float duration) {
  if (!g) return NoTarget();
  return To(Ref<Object>(g), std::function<Color()>([g] { return g->color; }),
            std::function<void(Color)>([g](Color c) { g->color = c; }), to, duration);
}

// Writes alpha alone, leaving red, green and blue to other code.
Tween Tween::Fade(Graphic* g, float alpha, float duration) {
  if (!g) return NoTarget();
  return To(Ref<Object>(g), std::function<float()>([g] { return g->color.a; }),
            std::function<void(float)>([g](float a) { g->color.a = a; }), alpha, duration);
}

// Changes the group's own alpha; the colours of the graphics are not written.
Tween Tween::Fade(CanvasGroup* c, float alpha, float duration) {
  if (!c) return NoTarget();
  return To(Ref<Object>(c), std::function<float()>([c] { return c->alpha; }),
            std::function<void(float)>([c](float a) { c->alpha = a; }), alpha, duration);
}

}  // namespace platform
