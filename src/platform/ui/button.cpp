/*
 * Turns pointer events into a pressed state, a tint, a temporary scale and the onClick event.
 * Pointer down stores the resting scale and shrinks the button; pointer up, disabling or losing
 * interactability goes through Release, which undoes this once. LateUpdate works out the tint
 * again each frame, because interactable and the colours are plain fields that can change
 * unannounced.
 */
#include "platform/ui/button.h"

#include "platform/core/game_object.h"
#include "platform/input/pointer_event_data.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"

namespace platform {

bool Button::IsInteractable() const {
  return interactable && CanvasGroup::InteractableAt(gameObject());
}

void Button::Awake() {
  RectTransform::Of(gameObject());
  if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Button::ApplyTint() {
  Graphic* g = targetGraphic.get();
  if (!g) return;
  if (transition == Transition::None) {
    g->tint = Color::white();
    return;
  }
  g->tint = !IsInteractable() ? disabledColor : pressed_ ? pressedColor : normalColor;
}

void Button::Release() {
  if (!pressed_) return;
  pressed_ = false;
  // Back to the size it had when pressed, unless something else has set a scale since.
  const Vector3 now = transform()->localScale();
  // With a resting scale of 1 and pressedScale 0.92, only a current scale of 0.92 is reset; a
  // tween's 1.1 stays.
  if (now == restScale_ * pressedScale) transform()->SetLocalScale(restScale_);
}

void Button::OnDisable() {
  Release();
  ApplyTint();
}

void Button::LateUpdate() {
  // Ends a hold when the button stops being interactable before pointer up.
  if (pressed_ && !IsInteractable()) Release();
  ApplyTint();
}

void Button::OnPointerDown(const PointerEventData& e) {
  if (e.button != PointerEventData::InputButton::Left || !IsInteractable()) return;
  pressed_ = true;
  restScale_ = transform()->localScale();
  if (pressedScale != 1) transform()->SetLocalScale(restScale_ * pressedScale);
  ApplyTint();
}

void Button::OnPointerUp(const PointerEventData&) {
  Release();
  ApplyTint();
}

void Button::OnPointerClick(const PointerEventData& e) {
  if (e.button != PointerEventData::InputButton::Left || !IsInteractable() || !isActiveAndEnabled())
    return;
  onClick.Raise();
}

}  // namespace platform
