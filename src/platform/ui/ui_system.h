// Keeps the canvases of a runtime: lays them out, finds the topmost raycast target
// under the pointer for the event system, and draws them through the render system's overlay
// (after the world, canvases in order of sortingOrder).
//
// Layout is asked for before every raycast and every draw, but a pass runs only when something
// that places a rectangle changed since the last one: the runtime's layout generation (setters,
// hierarchy and activation changes), a root canvas's size (the screen and the scaler's fields),
// or the plain fields of a grid or a size fitter. Layout is idempotent, so a skipped pass would
// have changed nothing; a change made between two raycasts of one frame is laid out before the
// second.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/runtime.h"
#include "platform/render/draw_list.h"

namespace platform {

class Canvas;
class ContentSizeFitter;
class GameObject;
class GridLayoutGroup;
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
  // Layout components whose plain fields are checked before a pass is skipped.
  void RegisterLayoutGroup(GridLayoutGroup* grid);
  void UnregisterLayoutGroup(GridLayoutGroup* grid);
  void RegisterLayoutGroup(ContentSizeFitter* fitter);
  void UnregisterLayoutGroup(ContentSizeFitter* fitter);

  // Canvas layers in drawing order (lowest sortingOrder first, ties in order of enabling).
  std::vector<Canvas*> Layers() const;
  // The same into `out`, which keeps its storage from frame to frame.
  void LayersInto(std::vector<Canvas*>& out) const;
  // Positions every RectTransform of every canvas and applies grids and fitters, when anything
  // changed since the last pass.
  void UpdateLayout();
  // Passes that ran (not the skipped ones), for tests and benchmarks.
  long long layoutPassCount() const { return layoutPasses_; }
  // The topmost raycast target under a screen point (pixels from the bottom-left), or null.
  GameObject* Raycast(Vector2 screen);
  // Every canvas into a draw list of the given screen size.
  void Draw(DrawList& list, Vector2 screenSize);

  void Animate(Runtime& runtime) override;

 private:
  struct Walk;
  void HookOverlay();
  // Collects the root canvases and their sizes; true when the layout may have changed.
  bool LayoutChanged();
  void LayoutBranch(GameObject* go);
  void DrawBranch(GameObject* go, DrawList& list, UIDrawContext ctx, bool top);
  void RaycastBranch(GameObject* go, Vector2 screen, UIDrawContext ctx, bool top, Graphic*& hit);

  Runtime* runtime_ = nullptr;
  std::vector<Canvas*> canvases_;
  // One reused list per pass, so that a pass started inside another keeps its own.
  std::vector<Canvas*> layoutLayers_, drawLayers_, raycastLayers_;
  std::vector<GridLayoutGroup*> grids_;
  std::vector<ContentSizeFitter*> fitters_;
  struct RootSize {
    Canvas* canvas = nullptr;
    Vector2 size;
    bool operator==(const RootSize&) const = default;
  };
  // The root canvases of the last pass and of this check, swapped so neither allocates again.
  std::vector<RootSize> laidOutRoots_, roots_;
  std::uint64_t laidOutGeneration_ = 0;
  bool laidOut_ = false;
  long long layoutPasses_ = 0;
  int overlayToken_ = 0;
  void* overlayOwner_ = nullptr;  // the render system the overlay was added to
};

}  // namespace platform
