#include "support/headless_render.h"

#include <SDL.h>

#include <cstdlib>

namespace testing_support {

HeadlessRender::HeadlessRender(TestRuntime& runtime, const char* driver) : runtime_(runtime) {
  // Tests run headless whatever the environment says.
  if (!std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
  platform::RenderSystem::PinDriverLibraries();
  if (driver) SDL_SetHint(SDL_HINT_RENDER_DRIVER, driver);
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error_ = std::string("SDL video: ") + SDL_GetError();
    return;
  }
  const ScreenState& s = runtime.runtime().screen();
  window_ = SDL_CreateWindow("test", 0, 0, s.width, s.height, SDL_WINDOW_HIDDEN);
  if (window_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_TARGETTEXTURE);
  if (!renderer_) {
    error_ = std::string("SDL renderer: ") + SDL_GetError();
    return;
  }
  system_ = runtime.runtime().AddSystem(std::make_unique<platform::RenderSystem>(renderer_));
}

HeadlessRender::~HeadlessRender() {
  // The system lives in the runtime; it must not draw once the renderer is gone, and the pictures
  // it uploaded must be let go of while the renderer still exists.
  if (system_) system_->Shutdown();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

platform::Image HeadlessRender::RenderFrame(int channels) {
  runtime_.RunFrames(1);
  return Capture(channels);
}

platform::Image HeadlessRender::Capture(int channels) {
  if (!system_) return {};
  return system_->ReadScreen(channels);
}

}  // namespace testing_support
