#include "platform/ui/ui_system.h"

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/input/event_system.h"
#include "platform/render/render_system.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/grid_layout_group.h"
#include "platform/ui/rect_transform.h"

namespace platform {

// Can be called repeatedly: an existing system is returned unchanged. The raycaster holds a raw
// pointer to the system, which is why the destructor clears it.
UISystem* UISystem::Install(Runtime& runtime) {
  if (auto* ui = runtime.GetSystem<UISystem>()) return ui;
  auto* ui = runtime.AddSystem(std::make_unique<UISystem>());
  ui->runtime_ = &runtime;
  EventSystem* es = EventSystem::Install(runtime);
  es->uiRaycaster = [ui](Vector2 screen) { return ui->Raycast(screen); };
  ui->HookOverlay();
  return ui;
}

UISystem* UISystem::current() {
  Runtime* rt = Runtime::Current();
  return rt ? rt->GetSystem<UISystem>() : nullptr;
}

UISystem::~UISystem() {
  if (!runtime_) return;
  // The render system may already be gone when it was added before us.
  if (auto* rs = runtime_->GetSystem<RenderSystem>(); rs && rs == overlayOwner_)
    rs->RemoveOverlay(overlayToken_);
  if (auto* es = runtime_->GetSystem<EventSystem>()) es->uiRaycaster = nullptr;
}

void UISystem::HookOverlay() {
  if (!runtime_) return;
  auto* rs = runtime_->GetSystem<RenderSystem>();
  // Called every frame from Animate, so it must do nothing once the overlay is registered with
  // this render system.
  if (!rs || rs == overlayOwner_) return;
  overlayOwner_ = rs;
  overlayToken_ = rs->AddOverlay(
      kOverlayOrder, [this](DrawList& list, Vector2 screenSize) { Draw(list, screenSize); });
}

void UISystem::Animate(Runtime&) {
  // The render system may be added after the first canvas.
  HookOverlay();
  // Game code reading UI positions in LateUpdate sees this frame's layout.
  UpdateLayout();
}

// Canvases are held as raw pointers, so each must be unregistered before it is destroyed.
// Registering one twice has no effect.
void UISystem::Register(Canvas* canvas) {
  if (std::find(canvases_.begin(), canvases_.end(), canvas) == canvases_.end())
    canvases_.push_back(canvas);
}

void UISystem::Unregister(Canvas* canvas) {
  std::erase(canvases_, canvas);
}

namespace {
template <class T>
void AddOnce(std::vector<T*>& list, T* item) {
  if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
}
}  // namespace

void UISystem::RegisterLayoutGroup(GridLayoutGroup* grid) {
  AddOnce(grids_, grid);
}
void UISystem::UnregisterLayoutGroup(GridLayoutGroup* grid) {
  std::erase(grids_, grid);
}
void UISystem::RegisterLayoutGroup(ContentSizeFitter* fitter) {
  AddOnce(fitters_, fitter);
}
void UISystem::UnregisterLayoutGroup(ContentSizeFitter* fitter) {
  std::erase(fitters_, fitter);
}

std::vector<Canvas*> UISystem::Layers() const {
  std::vector<Canvas*> layers;
  LayersInto(layers);
  return layers;
}

void UISystem::LayersInto(std::vector<Canvas*>& out) const {
  out.clear();
  for (Canvas* c : canvases_)
    if (c->isActiveAndEnabled() && c->drawsOwnLayer()) out.push_back(c);
  // A stable insertion sort in place: a handful of canvases, and no buffer to allocate.
  for (size_t i = 1; i < out.size(); ++i) {
    Canvas* c = out[i];
    size_t j = i;
    for (; j > 0 && c->sortingOrder < out[j - 1]->sortingOrder; --j) out[j] = out[j - 1];
    out[j] = c;
  }
}

// Works from the parent down: an object's own size and its grid are settled before its children
// are visited, since their rectangles can depend on it. Inactive branches are skipped whole.
void UISystem::LayoutBranch(GameObject* go) {
  if (!go->activeInHierarchy()) return;
  if (auto* fitter = go->GetComponent<ContentSizeFitter>(); fitter && fitter->enabled())
    fitter->Apply();
  if (auto* rt = go->GetComponent<RectTransform>()) rt->Sync();
  if (auto* grid = go->GetComponent<GridLayoutGroup>(); grid && grid->enabled()) grid->Apply();
  for (Transform* c : go->transform()->children()) LayoutBranch(c->gameObject());
}

bool UISystem::LayoutChanged() {
  LayersInto(layoutLayers_);
  roots_.clear();
  for (Canvas* c : layoutLayers_)
    if (c->isRootCanvas()) {
      // Game code reads UI positions through the root's Transform, which follows the screen
      // and the camera: it is placed even when the layout below it stands still.
      c->DriveRootTransform();
      roots_.push_back({c, c->size()});
    }
  bool changed = !laidOut_ || !runtime_ || runtime_->layoutGeneration() != laidOutGeneration_ ||
                 roots_ != laidOutRoots_;
  for (const GridLayoutGroup* g : grids_) changed = changed || g->FieldsChanged();
  for (const ContentSizeFitter* f : fitters_) changed = changed || f->FieldsChanged();
  return changed;
}

void UISystem::UpdateLayout() {
  if (!LayoutChanged()) return;
  // The generation is taken before the pass: what the pass itself moves (and what size-change
  // handlers do) is looked at once more by the next pass, which then finds the layout settled.
  laidOutGeneration_ = runtime_ ? runtime_->layoutGeneration() : 0;
  laidOutRoots_.swap(roots_);
  laidOut_ = true;
  ++layoutPasses_;
  for (const RootSize& r : laidOutRoots_) LayoutBranch(r.canvas->gameObject());
}

namespace {

// A nested layer takes its coordinates and scale from its root canvas, so both share the same
// canvas units.
UIDrawContext ContextFor(const Canvas* layer, Vector2 screenSize) {
  UIDrawContext ctx;
  const Canvas* root = layer->rootCanvas();
  root->DriveRootTransform();
  ctx.root = root->transform();
  ctx.rootRect = RectTransform::Of(root->gameObject())->rect();
  ctx.scale = root->scaleFactor();
  ctx.screenSize = screenSize;
  // Groups above a nested layer still fade it.
  if (Transform* p = layer->transform()->parent())
    ctx.alpha = CanvasGroup::AlphaAt(p->gameObject());
  return ctx;
}

// Narrows the clip to a mask's rectangle (its screen bounds).
void ClipTo(UIDrawContext& ctx, const RectTransform* rt) {
  const Rect r = rt->rect();
  const Transform* t = rt->transform();
  const Vector2 ps[4] = {
      ctx.ToPixels(t, {r.xMin(), r.yMin()}), ctx.ToPixels(t, {r.xMin(), r.yMax()}),
      ctx.ToPixels(t, {r.xMax(), r.yMax()}), ctx.ToPixels(t, {r.xMax(), r.yMin()})};
  float x0 = ps[0].x, x1 = ps[0].x, y0 = ps[0].y, y1 = ps[0].y;
  for (const auto& p : ps)
    x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
  // Edges are rounded to whole pixels, halves upwards, so 10.5 becomes 11. Rectangles that share
  // an edge therefore meet without a gap or overlap.
  int cx0 = static_cast<int>(std::floor(x0 + 0.5f)), cy0 = static_cast<int>(std::floor(y0 + 0.5f));
  int cx1 = static_cast<int>(std::floor(x1 + 0.5f)), cy1 = static_cast<int>(std::floor(y1 + 0.5f));
  // Nested masks intersect: a clip of 0..100 and a mask of 60..150 leave 60..100. If they do not
  // meet, the size is held at 0 and the clip stays on, so nothing passes.
  if (ctx.clipped) {
    cx0 = std::max(cx0, ctx.clip.x), cy0 = std::max(cy0, ctx.clip.y);
    cx1 = std::min(cx1, ctx.clip.x + ctx.clip.width),
    cy1 = std::min(cy1, ctx.clip.y + ctx.clip.height);
  }
  ctx.clipped = true;
  ctx.clip = {cx0, cy0, std::max(0, cx1 - cx0), std::max(0, cy1 - cy0)};
}

bool ClipContains(const UIDrawContext& ctx, Vector2 screen) {
  if (!ctx.clipped) return true;
  // The clip counts y from the top and the pointer from the bottom: on a screen 1080 high, y 1000
  // is 80 from the top.
  const float x = screen.x, y = ctx.screenSize.y - screen.y;
  const auto left = static_cast<float>(ctx.clip.x), top = static_cast<float>(ctx.clip.y);
  return x >= left && x < left + static_cast<float>(ctx.clip.width) && y >= top &&
         y < top + static_cast<float>(ctx.clip.height);
}

// Groups on this object change alpha and raycast blocking for it and everything below.
bool ApplyGroups(GameObject* go, UIDrawContext& ctx, bool& blocks) {
  go->ForEachComponent<CanvasGroup>([&](CanvasGroup* g) {
    if (!g->enabled()) return;
    if (g->ignoreParentGroups) {
      ctx.alpha = g->alpha;
      blocks = g->blocksRaycasts;
    } else {
      ctx.alpha *= g->alpha;
      blocks = blocks && g->blocksRaycasts;
    }
  });
  return blocks;
}

}  // namespace

void UISystem::DrawBranch(GameObject* go, DrawList& list, UIDrawContext ctx, bool top) {
  if (!go->activeInHierarchy()) return;
  if (!top) {
    if (auto* c = go->GetComponent<Canvas>(); c && c->enabled() && c->drawsOwnLayer()) return;
  }
  bool blocks = true;
  ApplyGroups(go, ctx, blocks);
  if (auto* mask = go->GetComponent<RectMask2D>(); mask && mask->enabled())
    ClipTo(ctx, RectTransform::Of(go));
  go->ForEachComponent<Graphic>([&](Graphic* g) {
    if (g->isActiveAndEnabled()) g->Populate(list, ctx);
  });
  for (Transform* c : go->transform()->children()) DrawBranch(c->gameObject(), list, ctx, false);
}

void UISystem::Draw(DrawList& list, Vector2 screenSize) {
  UpdateLayout();
  LayersInto(drawLayers_);
  for (Canvas* layer : drawLayers_) {
    UIDrawContext ctx = ContextFor(layer, screenSize);
    DrawBranch(layer->gameObject(), list, ctx, true);
  }
}

void UISystem::RaycastBranch(GameObject* go, Vector2 screen, UIDrawContext ctx, bool top,
                             Graphic*& hit) {
  if (!go->activeInHierarchy()) return;
  if (!top) {
    if (auto* c = go->GetComponent<Canvas>(); c && c->enabled() && c->drawsOwnLayer()) return;
  }
  bool blocks = true;
  // A group that lets the pointer through does so for its whole branch.
  if (!ApplyGroups(go, ctx, blocks)) return;
  if (auto* mask = go->GetComponent<RectMask2D>(); mask && mask->enabled()) {
    ClipTo(ctx, RectTransform::Of(go));
    if (!ClipContains(ctx, screen)) return;
  }
  go->ForEachComponent<Graphic>([&](Graphic* g) {
    if (!g->raycastTarget || !g->isActiveAndEnabled()) return;
    // A graphic scaled to nothing shows nothing and takes no press (its inverse would map every
    // point onto its centre).
    const Vector3 s = g->transform()->lossyScale();
    if (s.x == 0.0f || s.y == 0.0f) return;
    if (g->HitLocal(ctx.ScreenToLocal(g->transform(), screen))) hit = g;  // later draws on top
  });
  for (Transform* c : go->transform()->children())
    RaycastBranch(c->gameObject(), screen, ctx, false, hit);
}

GameObject* UISystem::Raycast(Vector2 screen) {
  UpdateLayout();
  const Vector2 size{static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
  LayersInto(raycastLayers_);
  for (auto it = raycastLayers_.rbegin(); it != raycastLayers_.rend(); ++it) {
    Canvas* layer = *it;
    if (Transform* p = layer->transform()->parent();
        p && !CanvasGroup::BlocksRaycastsAt(p->gameObject()))
      continue;
    Graphic* hit = nullptr;
    RaycastBranch(layer->gameObject(), screen, ContextFor(layer, size), true, hit);
    if (hit) return hit->gameObject();
  }
  return nullptr;
}

}  // namespace platform
