// A pressable control. A press shades the target graphic and shrinks the button a little; a
// release over the same button raises onClick. Not pressable while not interactable (itself or
// through a CanvasGroup above), and then drawn in the disabled shade.
#pragma once

#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/input/pointer_handler_mask.h"
#include "platform/ui/graphic.h"

namespace platform {

class Button : public Component, public PointerHandlerMask {
 public:
  enum class Transition { None, ColorTint };

  Event<> onClick;
  bool interactable = true;
  // Shaded on press; the Graphic on the same object unless set.
  Ref<Graphic> targetGraphic;
  Transition transition = Transition::ColorTint;
  Color normalColor = Color::white();
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
  // Scale while held (1 = none); the look of the game's round buttons.
  float pressedScale = 0.92f;

  unsigned HandledPointerEvents() const override { return kPressEvents; }
  bool IsInteractable() const;
  bool isPressed() const { return pressed_; }

  void Awake() override;
  void OnDisable() override;
  void LateUpdate() override;
  void OnPointerDown(const PointerEventData& e) override;
  void OnPointerUp(const PointerEventData& e) override;
  void OnPointerClick(const PointerEventData& e) override;

 private:
  void ApplyTint();
  void Release();

  bool pressed_ = false;
  Vector3 restScale_{1, 1, 1};
};

}  // namespace platform
