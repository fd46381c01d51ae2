// The RuntimeSystem that draws each frame (the Render step of the frame) through an SDL_Renderer.
//
// Order of a frame: cameras with a targetTexture (by depth) into their targets; then the screen:
// the letterbox colour, screen cameras by depth (each clears its area with its background colour
// unless CameraClearFlags::Nothing), and last the overlays by order (UI canvases, ad overlays).
// Within a camera, renderers are sorted by sortingLayer, then sortingOrder, then the order they
// were found in. The host presents the frame afterwards; this system never calls present.
//
// Overlays draw in pixels of the game area, origin TOP-LEFT, y down (DrawList's convention);
// `screenSize` is the game area's size in pixels (Screen::width x Screen::height). UI code that
// works from the bottom-left converts with y_top = screenSize.y - y_bottom.
//
//   auto* rs = runtime.AddSystem(std::make_unique<RenderSystem>(sdlRenderer));
//   int token = rs->AddOverlay(100, [](DrawList& list, Vector2 size) { ... });
//   rs->RemoveOverlay(token);
//
// Textures (including text pictures made with SDL2_ttf into a Texture) are uploaded on first
// draw and again whenever their pixels changed (Texture::version).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/runtime.h"
#include "platform/render/camera.h"
#include "platform/render/draw_list.h"
#include "platform/render/image.h"
#include "platform/render/texture.h"

struct SDL_Renderer;

namespace platform {

class Renderer;
class SpriteMask;

struct RenderStats {
  int cameras = 0;
  int renderers = 0;
  int drawCalls = 0;
  int vertices = 0;
  int indices = 0;
};

class RenderSystem : public RuntimeSystem {
 public:
  struct Backend;  // renderer textures owned by this system
  using Overlay = std::function<void(DrawList&, Vector2 screenSize)>;

  // The renderer is not owned and must outlive this system.
  explicit RenderSystem(SDL_Renderer* renderer);
  ~RenderSystem() override;
  RenderSystem(const RenderSystem&) = delete;
  RenderSystem& operator=(const RenderSystem&) = delete;

  void Render(Runtime& runtime) override;
  // Lets go of every renderer texture and stops drawing; call before destroying the SDL renderer
  // when this system stays in a runtime that lives longer.
  void Shutdown();
  // Sanitizer builds only (a no-op otherwise): keeps the GL driver libraries loaded for the whole
  // process so leak reports can tell the driver's own allocations from ours. Call before SDL
  // creates the first window.
  static void PinDriverLibraries();

  // Where the game shows inside the renderer's output, in output pixels (the host's letterbox).
  // Until set, the game area is the top-left Screen::width x Screen::height of the output.
  void SetGameArea(int x, int y, int width, int height);
  Color letterboxColor = Color::black();

  // Lower order draws first; returns a token for RemoveOverlay.
  int AddOverlay(int order, Overlay overlay);
  void RemoveOverlay(int token);

  // Draws one camera into its targetTexture now (photos); false without a target.
  bool RenderCamera(Camera& camera);
  // The pixels of a render target (rows from the top), 3 or 4 channels; empty on failure.
  Image ReadPixels(const TextureRef& target, int channels = 3);
  // Renders the camera into a new target of the given size and reads it back.
  Image Capture(Camera& camera, int width, int height, int channels = 3);
  // What the game area of the screen shows now (after Render, before the host presents).
  Image ReadScreen(int channels = 3);

  // Draws a list onto the current target (the screen's game area or a camera target).
  void Submit(const DrawList& list);
  // The backend texture of a picture (an SDL_Texture*), uploading it when needed; null when the
  // picture is empty or the upload failed (logged once per picture).
  void* Upload(Texture& texture);

  const RenderStats& stats() const { return stats_; }
  // Expires when this system is destroyed (the runtime that holds it ended).
  std::weak_ptr<const int> lifetime() const { return lifetime_; }
  SDL_Renderer* sdlRenderer() const { return renderer_; }

 private:
  struct OverlayEntry {
    int order, token;
    Overlay fn;
  };
  void Collect(Runtime& runtime);
  void DrawCamera(Camera& camera, int width, int height);
  bool DrawIntoTarget(Camera& camera);
  // Back to the screen's game area, cleared to the letterbox colour when asked.
  void BeginScreen(bool clear);
  struct SortKey {
    int layer, order, seq;
    Renderer* renderer;
  };
  std::vector<SortKey> sortKeys_;
  bool drawingOverlays_ = false;

  SDL_Renderer* renderer_;
  std::unique_ptr<Backend> backend_;
  DrawList list_;
  std::vector<Renderer*> renderers_;
  std::vector<Camera*> cameras_;
  std::vector<SpriteMask*> masks_;
  std::vector<OverlayEntry> overlays_;
  std::vector<OverlayEntry> addedWhileDrawing_;
  int nextToken_ = 1;
  bool hasArea_ = false;
  int areaX_ = 0, areaY_ = 0, areaW_ = 0, areaH_ = 0;
  int screenW_ = 1080, screenH_ = 1920;
  RenderStats stats_;
  std::shared_ptr<const int> lifetime_ = std::make_shared<const int>(0);
};

}  // namespace platform
