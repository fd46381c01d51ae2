// A screen-space UI root. Its size in canvas units follows the screen, scaled so that layouts
// made at the reference resolution (1080 x 1920, portrait) fit: by default the whole reference
// area stays visible (the width decides on tall phones, the height on wide tablets). Canvases
// draw after the world, in order of sortingOrder; a nested canvas with overrideSorting draws as
// its own layer.
//
// The root canvas drives its own Transform so that world positions of UI objects read as
// screen pixels from the bottom-left (ScreenSpaceOverlay), or as scene units of the camera that
// shows the world (ScreenSpaceCamera), which is what code that compares UI positions with the
// pointer or with scene objects expects.
#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/input/pointer_handler_mask.h"

namespace platform {

class Camera;

class Canvas : public Component, public PointerHandlerMask {
 public:
  enum class ScreenMatchMode {
    // Blend of the width and height ratios in log space (matchWidthOrHeight 0 = width).
    MatchWidthOrHeight,
    // The smaller ratio: the whole reference area fits on screen.
    Expand,
    // The larger ratio: the reference area covers the screen.
    Shrink,
    // constantScaleFactor screen pixels per canvas unit.
    ConstantPixelSize,
  };

  enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };

  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  // ScreenSpaceCamera: the camera whose scene units the canvas lines up with (the main camera
  // when empty).
  Ref<Camera> worldCamera;
  int sortingOrder = 0;
  bool overrideSorting = false;
  Vector2 referenceResolution{1080, 1920};
  ScreenMatchMode screenMatchMode = ScreenMatchMode::Expand;
  float matchWidthOrHeight = 0;
  float constantScaleFactor = 1;

  unsigned HandledPointerEvents() const override { return 0; }

  // No canvas above this one.
  bool isRootCanvas() const;
  Canvas* rootCanvas() const;
  // Draws as its own layer (a root, or a nested canvas that overrides sorting).
  bool drawsOwnLayer() const { return isRootCanvas() || overrideSorting; }
  // Screen pixels per canvas unit (of the root canvas).
  float scaleFactor() const;
  // The root canvas's size in canvas units.
  Vector2 size() const;

  // Places and scales a root canvas's Transform for the current screen (done on every use).
  void DriveRootTransform() const;

  // World points of this canvas's hierarchy to screen pixels from the bottom-left, and back.
  Vector2 WorldToScreenPoint(Vector3 world) const;
  Vector3 ScreenToWorldPoint(Vector2 screen) const;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // The scale for a screen of the given size (what scaleFactor uses).
  static float ScaleFor(Vector2 screen, Vector2 reference, ScreenMatchMode mode, float match,
                        float constant = 1);
};

}  // namespace platform
