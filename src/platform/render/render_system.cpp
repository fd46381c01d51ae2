/*
 * Finds the cameras, renderers and masks in the loaded scenes, turns them into triangle lists and
 * sends those to an SDL renderer. Render drives a frame: Collect fills and sorts the shared
 * vectors, DrawCamera builds list_ for one camera, Submit draws it, and the overlays go on top.
 * Upload ties a Texture to its SDL texture through a small handle, and Backend keeps the set of
 * live handles so either side can go first. list_ and the collected vectors are reused scratch
 * storage, valid only until the next Clear or Collect.
 */
#include "platform/render/render_system.h"

#include <SDL.h>
#include <dlfcn.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_set>

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite_mask.h"

#if defined(__SANITIZE_ADDRESS__)
// Mesa keeps allocations for the life of the process; see PinDriverLibraries. Our own leaks are
// still reported.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libEGL_mesa.so\n"
         "leak:libGLX_mesa.so\n"
         "leak:_dri.so\n"
         "leak:libgallium\n"
         "leak:libLLVM\n"
         "leak:libglapi.so\n"
         "leak:libdrm\n"
         "leak:libX11.so\n"
         "leak:libdbus-1.so\n";
}
#endif

namespace platform {

void RenderSystem::PinDriverLibraries() {
#if defined(__SANITIZE_ADDRESS__)
  // SDL unloads the GL libraries with the last window, after which the leak checker cannot name
  // their frames and the suppressions above cannot match. Keeping them loaded fixes that.
  static const bool pinned = [] {
    // The results are ignored on purpose: a library this machine lacks simply stays unpinned. The
    // static initialiser makes later calls do nothing.
    for (const char* lib : {"libEGL.so.1", "libEGL_mesa.so.0", "libGL.so.1", "libGLX_mesa.so.0",
                            "libglapi.so.0", "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so"})
      dlopen(lib, RTLD_NOW | RTLD_GLOBAL | RTLD_NODELETE);
    return true;
  }();
  (void)pinned;
#endif
}

namespace {

// Declared early because Backend stores pointers to it, while its own definition needs Backend.
struct BackendTexture;
void ReleaseBackendTexture(void* handle);

SDL_BlendMode ToSdl(BlendMode b) {
  return b == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

}  // namespace

struct RenderSystem::Backend {
  SDL_Renderer* renderer = nullptr;
  // Handles whose SDL texture belongs to this backend. ReleaseBackendTexture removes an entry when
  // its picture goes first; the destructor detaches the rest.
  std::unordered_set<BackendTexture*> live;
  ~Backend();
};

namespace {

// What a Texture's backendHandle points at. It outlives the SDL texture when the renderer goes
// first (the owner then clears it), so a picture kept in a cache never frees into a dead renderer.
struct BackendTexture {
  RenderSystem::Backend* owner = nullptr;
  SDL_Texture* texture = nullptr;
};

// Stored in Texture::backendRelease, and its address also tells Upload that a handle is of this
// kind. With a null owner the SDL texture is already gone, so only the handle is freed.
void ReleaseBackendTexture(void* handle) {
  auto* b = static_cast<BackendTexture*>(handle);
  if (b->owner) {
    b->owner->live.erase(b);
    if (b->texture) SDL_DestroyTexture(b->texture);
  }
  delete b;
}

}  // namespace

// Destroys the SDL textures but not the handles, which their pictures still point at and free
// later through ReleaseBackendTexture. Clearing owner keeps that later call from touching this
// set. Must run while the SDL renderer still exists, since destroying a renderer also destroys its
// textures.
RenderSystem::Backend::~Backend() {
  for (BackendTexture* b : live) {
    if (b->texture) SDL_DestroyTexture(b->texture);
    b->texture = nullptr;
    b->owner = nullptr;
  }
}

RenderSystem::RenderSystem(SDL_Renderer* renderer)
    : renderer_(renderer), backend_(std::make_unique<Backend>()) {
  backend_->renderer = renderer;
}

// Defaulted here rather than in the header, where Backend is still incomplete and unique_ptr could
// not delete it.
RenderSystem::~RenderSystem() = default;

// Replacing the backend runs the old one's destructor, which frees the SDL textures. The null
// renderer_ then makes Render, Submit, Upload and the read functions return early.
void RenderSystem::Shutdown() {
  list_.Clear();
  backend_ = std::make_unique<Backend>();
  renderer_ = nullptr;
}

// Takes effect at the next BeginScreen. Cameras and overlays still draw at the Screen size, so a
// different size here crops instead of scaling: with a 1080 pixel screen and a width of 1000, the
// right 80 pixels are cut off.
void RenderSystem::SetGameArea(int x, int y, int width, int height) {
  hasArea_ = true;
  areaX_ = x, areaY_ = y, areaW_ = std::max(1, width), areaH_ = std::max(1, height);
}

int RenderSystem::AddOverlay(int order, Overlay overlay) {
  const int token = nextToken_++;
  OverlayEntry e{order, token, std::move(overlay)};
  // Added while overlays draw: kept aside so the running one is not moved under its feet.
  if (drawingOverlays_) {
    addedWhileDrawing_.push_back(std::move(e));
    return token;
  }
  // upper_bound places a new entry after those of equal order, so overlays sharing an order draw
  // in the order they were added.
  auto at = std::upper_bound(overlays_.begin(), overlays_.end(), order,
                             [](int o, const OverlayEntry& x) { return o < x.order; });
  overlays_.insert(at, std::move(e));
  return token;
}

void RenderSystem::RemoveOverlay(int token) {
  for (auto& e : overlays_)
    if (e.token == token) e.fn = nullptr;
  for (auto& e : addedWhileDrawing_)
    if (e.token == token) e.fn = nullptr;  // erased after drawing, so a running overlay is safe
  // While overlays draw, the emptied entry stays in place so that Render's index loop neither
  // skips nor repeats a neighbour; Render erases it afterwards.
  if (!drawingOverlays_) std::erase_if(overlays_, [](const OverlayEntry& e) { return !e.fn; });
}

void* RenderSystem::Upload(Texture& t) {
  if (!renderer_) return nullptr;
  auto* b = static_cast<BackendTexture*>(t.backendHandle);
  // The release function is compared first, because a handle made by something else is not a
  // BackendTexture and its owner must not be read.
  if (b && (t.backendRelease != &ReleaseBackendTexture || b->owner != backend_.get())) {
    // Uploaded by an earlier renderer: start over with this one.
    if (t.backendRelease) t.backendRelease(b);
    t.backendHandle = nullptr;
    b = nullptr;
  }
  if (!b) {
    if (t.width() <= 0 || t.height() <= 0 || !renderer_) return nullptr;
    b = new BackendTexture{backend_.get(), nullptr};
    backend_->live.insert(b);
    // The handle is attached before the SDL texture is made. If that fails, the handle stays with
    // a null texture, so later calls return null without trying again or logging every frame.
    t.backendHandle = b;
    t.backendRelease = &ReleaseBackendTexture;
    t.backendVersion = 0;
    b->texture =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32,
                          t.isRenderTarget() ? SDL_TEXTUREACCESS_TARGET : SDL_TEXTUREACCESS_STATIC,
                          t.width(), t.height());
    if (!b->texture) {
      Log::Error("Could not make a renderer texture for '" + t.name() + "' (" +
                 std::to_string(t.width()) + "x" + std::to_string(t.height()) +
                 "): " + SDL_GetError());
      return nullptr;
    }
    SDL_SetTextureScaleMode(b->texture, SDL_ScaleModeLinear);
  }
  if (!b->texture) return nullptr;
  // Render targets are filled by drawing, so they have no CPU pixels to send. For other pictures
  // the row pitch is width * 4 bytes, as RGBA32 takes four bytes a pixel.
  if (!t.isRenderTarget() && t.backendVersion != t.version()) {
    SDL_UpdateTexture(b->texture, nullptr, t.pixels().data(), t.width() * 4);
    t.backendVersion = t.version();
    t.ReleaseCpuPixels();
  }
  return b->texture;
}

void RenderSystem::Submit(const DrawList& list) {
  if (!renderer_) return;
  const DrawVertex* verts = list.vertices().data();
  const std::uint32_t* idx = list.indices().data();
  for (const DrawCommand& cmd : list.commands()) {
    if (cmd.indexCount == 0 || cmd.vertexCount == 0) continue;
    SDL_Texture* tex = nullptr;
    if (cmd.state.texture) {
      tex = static_cast<SDL_Texture*>(Upload(*cmd.state.texture));
      if (!tex) continue;  // a broken picture draws nothing rather than a solid block
      SDL_SetTextureBlendMode(tex, ToSdl(cmd.state.blend));
    }
    SDL_SetRenderDrawBlendMode(renderer_, ToSdl(cmd.state.blend));
    SDL_Rect saved{};
    bool hadClip = false;
    // The clip in force before is remembered and put back after the draw, so one command's clip
    // does not reach the next. An empty clip skips the command before anything is changed.
    if (cmd.state.clipped) {
      hadClip = SDL_RenderIsClipEnabled(renderer_);
      if (hadClip) SDL_RenderGetClipRect(renderer_, &saved);
      const ClipRect& c = cmd.state.clip;
      if (c.width <= 0 || c.height <= 0) continue;
      SDL_Rect r{c.x, c.y, c.width, c.height};
      SDL_RenderSetClipRect(renderer_, &r);
    }
    // The vertex pointers start at the command's own first vertex, so its indices count from there
    // and not from the start of the list. The final 4 is the index size in bytes and must match
    // the uint32 indices.
    const DrawVertex* v = verts + cmd.vertexOffset;
    SDL_RenderGeometryRaw(renderer_, tex, &v->x, sizeof(DrawVertex),
                          reinterpret_cast<const SDL_Color*>(&v->r), sizeof(DrawVertex), &v->u,
                          sizeof(DrawVertex), static_cast<int>(cmd.vertexCount),
                          idx + cmd.indexOffset, static_cast<int>(cmd.indexCount), 4);
    ++stats_.drawCalls;
    stats_.vertices += static_cast<int>(cmd.vertexCount);
    stats_.indices += static_cast<int>(cmd.indexCount);
    if (cmd.state.clipped) SDL_RenderSetClipRect(renderer_, hadClip ? &saved : nullptr);
  }
}

// Stores raw pointers to components, so the vectors must be refilled before use once objects may
// have been destroyed; Render and RenderCamera both do so.
void RenderSystem::Collect(Runtime& runtime) {
  renderers_.clear();
  cameras_.clear();
  masks_.clear();
  SceneManager& sm = runtime.scenes();
  auto visit = [&](Scene* s) {
    if (!s) return;
    for (const auto& o : s->objects()) {
      if (o->IsDestroyRequested() || !o->activeInHierarchy()) continue;
      for (const auto& c : o->components()) {
        if (!c->enabled() || c->IsDestroyRequested()) continue;
        Component* comp = c.get();
        if (auto* r = dynamic_cast<Renderer*>(comp)) {
          // A renderer switched off for cameras is dropped here, before sorting, so it reaches no
          // camera's Submit.
          if (r->drawnByCameras) renderers_.push_back(r);
        } else if (auto* cam = dynamic_cast<Camera*>(comp))
          cameras_.push_back(cam);
        else if (auto* m = dynamic_cast<SpriteMask*>(comp))
          masks_.push_back(m);
      }
    }
  };
  visit(sm.persistentScene());
  for (int i = 0; i < sm.sceneCount(); ++i) visit(sm.GetSceneAt(i));
  // Sorting keys with the found order as the last key keeps equal renderers in submission order
  // without the scratch memory a stable sort would take.
  sortKeys_.clear();
  for (size_t i = 0; i < renderers_.size(); ++i)
    sortKeys_.push_back({renderers_[i]->sortingLayer, renderers_[i]->sortingOrder,
                         static_cast<int>(i), renderers_[i]});
  std::sort(sortKeys_.begin(), sortKeys_.end(), [](const SortKey& a, const SortKey& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.order != b.order) return a.order < b.order;
    return a.seq < b.seq;
  });
  for (size_t i = 0; i < sortKeys_.size(); ++i) renderers_[i] = sortKeys_[i].renderer;
  std::sort(cameras_.begin(), cameras_.end(),
            [&](Camera* a, Camera* b) { return a->depth < b->depth; });
}

void RenderSystem::DrawCamera(Camera& camera, int width, int height) {
  CameraView view = camera.view();
  view.width = width, view.height = height;
  // Pixels per unit follow from the height alone: 1920 pixels with an orthographicSize of 5 give
  // 1920 / 10 = 192. The lower limit avoids division by zero.
  view.pixelsPerUnit = static_cast<float>(height) / (2 * std::max(camera.orthographicSize, 1e-4f));
  ++stats_.cameras;
  if (camera.clearFlags == CameraClearFlags::SolidColor) {
    const Color& c = camera.backgroundColor;
    // Adding 0.5 rounds to the nearest byte: 0.5 becomes 128, and 1 becomes 255.5, which truncates
    // to 255.
    auto byte = [](float f) { return static_cast<Uint8>(std::clamp(f, 0.0f, 1.0f) * 255 + 0.5f); };
    // A clear of the whole target, not a filled rectangle: the same pixels, but the GPU (or a
    // software rasteriser) clears without a shader of its own.
    SDL_SetRenderDrawColor(renderer_, byte(c.r), byte(c.g), byte(c.b), byte(c.a));
    SDL_RenderClear(renderer_);
  }
  // Masks in this camera's pixels.
  view.hasMask = false;
  for (SpriteMask* m : masks_) {
    // Masking the layer with 31 keeps the shift within the 32 bits of an int.
    if (!((view.cullingMask >> (m->gameObject()->layer & 31)) & 1u)) continue;
    Rect w = m->WorldBounds();
    Vector2 tl = view.ToPixels({w.xMin(), w.yMax()}), br = view.ToPixels({w.xMax(), w.yMin()});
    // Rounds outwards so that partly covered pixels count as inside: edges at 10.3 and 20.2 give x
    // = 10 and width 21 - 10 = 11.
    ClipRect r{static_cast<int>(std::floor(tl.x)), static_cast<int>(std::floor(tl.y)), 0, 0};
    r.width = static_cast<int>(std::ceil(br.x)) - r.x;
    r.height = static_cast<int>(std::ceil(br.y)) - r.y;
    if (!view.hasMask) {
      view.hasMask = true;
      view.firstMask = view.maskBounds = r;
    } else {
      // Grows the union by its far edges, not its widths: x 10 width 10 joined with x 15 width 20
      // spans 10 to 35, so the width is 25.
      ClipRect& u = view.maskBounds;
      int x0 = std::min(u.x, r.x), y0 = std::min(u.y, r.y);
      int x1 = std::max(u.x + u.width, r.x + r.width),
          y1 = std::max(u.y + u.height, r.y + r.height);
      u = {x0, y0, x1 - x0, y1 - y0};
    }
  }
  const Rect visible = view.worldRect();
  list_.Clear();
  for (Renderer* r : renderers_) {
    if (!((view.cullingMask >> (r->gameObject()->layer & 31)) & 1u)) continue;
    Rect b = r->WorldBounds();
    // Bounds with both sizes zero mean unknown and skip the test. A flat shape with only one size
    // above zero is still culled.
    if ((b.width > 0 || b.height > 0) && (b.xMax() < visible.xMin() || b.xMin() > visible.xMax() ||
                                          b.yMax() < visible.yMin() || b.yMin() > visible.yMax()))
      continue;
    r->Submit(list_, view);
    ++stats_.renderers;
  }
  Submit(list_);
}

// Without a current runtime the vectors from the last Collect are used as they are. The stats are
// not reset here, so these draws add to the last frame's counts.
bool RenderSystem::RenderCamera(Camera& camera) {
  // Called from game code between frames: what is drawn is what exists now.
  if (Runtime* rt = Runtime::Current()) {
    screenW_ = std::max(1, rt->screen().width);
    screenH_ = std::max(1, rt->screen().height);
    Collect(*rt);
  }
  return DrawIntoTarget(camera);
}

bool RenderSystem::DrawIntoTarget(Camera& camera) {
  if (!renderer_ || !camera.targetTexture || !camera.targetTexture->isRenderTarget()) return false;
  auto* tex = static_cast<SDL_Texture*>(Upload(*camera.targetTexture));
  if (!tex) return false;
  if (SDL_SetRenderTarget(renderer_, tex) != 0) {
    Log::Error(std::string("Could not draw into a picture: ") + SDL_GetError());
    return false;
  }
  // A null viewport covers the whole target, so the screen's game area does not offset or crop the
  // picture.
  SDL_RenderSetViewport(renderer_, nullptr);
  DrawCamera(camera, camera.targetTexture->width(), camera.targetTexture->height());
  BeginScreen(false);
  return true;
}

void RenderSystem::BeginScreen(bool clear) {
  SDL_SetRenderTarget(renderer_, nullptr);
  SDL_RenderSetViewport(renderer_, nullptr);
  if (clear) {
    auto byte = [](float f) { return static_cast<Uint8>(std::clamp(f, 0.0f, 1.0f) * 255 + 0.5f); };
    SDL_SetRenderDrawColor(renderer_, byte(letterboxColor.r), byte(letterboxColor.g),
                           byte(letterboxColor.b), 255);
    SDL_RenderClear(renderer_);
  }
  SDL_Rect area =
      hasArea_ ? SDL_Rect{areaX_, areaY_, areaW_, areaH_} : SDL_Rect{0, 0, screenW_, screenH_};
  SDL_RenderSetViewport(renderer_, &area);
}

void RenderSystem::Render(Runtime& runtime) {
  if (!renderer_) return;
  stats_ = {};
  screenW_ = std::max(1, runtime.screen().width);
  screenH_ = std::max(1, runtime.screen().height);
  Collect(runtime);
  // Targets are drawn before the screen, so a sprite showing one of them gets this frame's
  // picture.
  for (Camera* c : cameras_)
    if (c->targetTexture) DrawIntoTarget(*c);
  BeginScreen(true);
  for (Camera* c : cameras_)
    if (!c->targetTexture) DrawCamera(*c, screenW_, screenH_);
  drawingOverlays_ = true;
  const Vector2 size{static_cast<float>(screenW_), static_cast<float>(screenH_)};
  for (size_t i = 0; i < overlays_.size(); ++i) {
    if (!overlays_[i].fn) continue;
    list_.Clear();
    overlays_[i].fn(list_, size);
    Submit(list_);
  }
  drawingOverlays_ = false;
  std::erase_if(overlays_, [](const OverlayEntry& e) { return !e.fn; });
  // Overlays added by a running overlay join the list here and first draw in the next frame. Those
  // already removed again are skipped.
  for (OverlayEntry& e : addedWhileDrawing_) {
    if (!e.fn) continue;
    auto at = std::upper_bound(overlays_.begin(), overlays_.end(), e.order,
                               [](int o, const OverlayEntry& x) { return o < x.order; });
    overlays_.insert(at, std::move(e));
  }
  addedWhileDrawing_.clear();
  list_.Clear();
}

Image RenderSystem::ReadPixels(const TextureRef& target, int channels) {
  if (!renderer_ || !target || !target->isRenderTarget()) return {};
  auto* tex = static_cast<SDL_Texture*>(Upload(*target));
  if (!tex || SDL_SetRenderTarget(renderer_, tex) != 0) return {};
  Image rgba(target->width(), target->height(), 4);
  int rc = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, rgba.pixels.data(),
                                rgba.width * 4);
  // Returns to the screen before the result is checked, so a failed read does not leave the target
  // bound.
  BeginScreen(false);
  if (rc != 0) {
    Log::Error(std::string("Could not read a picture back: ") + SDL_GetError());
    return {};
  }
  return rgba.WithChannels(channels);
}

// The camera borrows a temporary target, and its own is put back whether or not drawing succeeded.
Image RenderSystem::Capture(Camera& camera, int width, int height, int channels) {
  TextureRef saved = camera.targetTexture;
  camera.targetTexture = Texture::CreateRenderTarget(width, height, "Capture");
  Image out;
  if (RenderCamera(camera)) out = ReadPixels(camera.targetTexture, channels);
  camera.targetTexture = saved;
  return out;
}

Image RenderSystem::ReadScreen(int channels) {
  if (!renderer_) return {};
  // Sets the viewport to the game area, which is what a read with a null rectangle covers. The
  // buffer below is sized from the same values and has to stay in step with BeginScreen.
  BeginScreen(false);
  const int w = hasArea_ ? areaW_ : screenW_, h = hasArea_ ? areaH_ : screenH_;
  Image rgba(w, h, 4);
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, rgba.pixels.data(), w * 4) !=
      0) {
    Log::Error(std::string("Could not read the screen: ") + SDL_GetError());
    return {};
  }
  return rgba.WithChannels(channels);
}

}  // namespace platform
