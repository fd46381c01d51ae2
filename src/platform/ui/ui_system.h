// Keeps the canvases of a runtime: lays them out once a frame, finds the topmost raycast target
// under the pointer for the event system, and draws them through the render system's overlay
// (after the world, canvases in order of sortingOrder).
#pragma once

#include <vector>

#include "platform/core/math.h"
#include "platform/core/runtime.h"
#include "platform/render/draw_list.h"

namespace platform {

class Canvas;
class GameObject;
class Graphic;
struct UIDrawContext;

class UISystem : public RuntimeSystem {
 public:
  // Adds the UI system (and the event system it feeds) to a runtime once; a Canvas does this
  // itself when it is enabled.
  static UISystem* Install(Runtime& runtime);
  static UISystem* current();
  ~UISystem() override;

  // Overlay order in the render system: above the world, below full-screen ad overlays.
  static constexpr int kOverlayOrder = 100;

  void Register(Canvas* canvas);
  void Unregister(Canvas* canvas);

  // Canvas layers in drawing order (lowest sortingOrder first, ties in order of enabling).
  std::vector<Canvas*> Layers() const;
  // The same into `out`, which keeps its storage from frame to frame.
  void LayersInto(std::vector<Canvas*>& out) const;
  // Positions every RectTransform of every canvas and applies grids and fitters.
  void UpdateLayout();
  // The topmost raycast target under a screen point (pixels from the bottom-left), or null.
  GameObject* Raycast(Vector2 screen);
  // Every canvas into a draw list of the given screen size.
  void Draw(DrawList& list, Vector2 screenSize);

  void Animate(Runtime& runtime) override;

 private:
  struct Walk;
  void HookOverlay();
  void LayoutBranch(GameObject* go);
  void DrawBranch(GameObject* go, DrawList& list, UIDrawContext ctx, bool top);
  void RaycastBranch(GameObject* go, Vector2 screen, UIDrawContext ctx, bool top, Graphic*& hit);

  Runtime* runtime_ = nullptr;
  std::vector<Canvas*> canvases_;
  // One reused list per pass, so that a pass started inside another keeps its own.
  std::vector<Canvas*> layoutLayers_, drawLayers_, raycastLayers_;
  int overlayToken_ = 0;
  void* overlayOwner_ = nullptr;  // the render system the overlay was added to
};

}  // namespace platform
