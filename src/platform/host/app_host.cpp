#include "platform/host/app_host.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/input_state.h"
#include "platform/core/log.h"
#include "platform/host/frame_pacer.h"
#include "platform/host/process_memory.h"
#include "platform/input/event_system.h"
#include "platform/render/render_system.h"
#include "platform/storage/settings_store.h"

namespace platform {

namespace {
constexpr int kRefWidth = 1080, kRefHeight = 1920;
// While resting the loop still looks up this often, so a quit asked for elsewhere is seen.
constexpr int kRestWakeMs = 250;

void FlushSettings() {
  if (SettingsStore* s = SettingsStore::Current()) s->Save();
}

// Wall-clock and processor time of one frame, in milliseconds.
struct FrameTime {
  double wallMs;
  double cpuMs;
};

bool WriteFrameTimes(const std::string& path, const std::vector<FrameTime>& frames) {
  std::FILE* f = std::fopen(path.c_str(), "w");
  if (!f) {
    Log::Error("Could not write the frame times " + path);
    return false;
  }
  for (const FrameTime& t : frames) std::fprintf(f, "%.4f %.4f\n", t.wallMs, t.cpuMs);
  return std::fclose(f) == 0;
}

// A window of the offscreen video driver shows nowhere, so presenting it neither hands the frame
// to a display nor waits for the drawing: with a threaded software rasteriser the frames' GL
// work then piles up unexecuted and the process grows by every frame's commands. Finishing the
// GL work after each present keeps one frame in flight, as a real window's swap does.
void (*OffscreenFrameFinish(const char* rendererName))() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver || std::string_view(driver) != "offscreen") return nullptr;
  if (!rendererName || std::string_view(rendererName).substr(0, 6) != "opengl") return nullptr;
  return reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"));
}
}  // namespace

GameArea LetterboxGameArea(int outputWidth, int outputHeight) {
  GameArea a;
  if (outputWidth <= 0 || outputHeight <= 0) return a;
  // Integer arithmetic so the area is exact for outputs of the reference shape.
  if (static_cast<long long>(outputWidth) * kRefHeight >
      static_cast<long long>(outputHeight) * kRefWidth) {
    a.height = outputHeight;
    a.width = static_cast<int>(static_cast<long long>(outputHeight) * kRefWidth / kRefHeight);
  } else {
    a.width = outputWidth;
    a.height = static_cast<int>(static_cast<long long>(outputWidth) * kRefHeight / kRefWidth);
  }
  a.width = std::max(1, a.width), a.height = std::max(1, a.height);
  a.x = (outputWidth - a.width) / 2;
  a.y = (outputHeight - a.height) / 2;
  return a;
}

AppHost::AppHost(HostOptions options) : options_(std::move(options)) {}

AppHost::~AppHost() {
  if (auto alive = renderSystemAlive_.lock()) renderSystem_->Shutdown();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  if (sdlStarted_) SDL_Quit();
}

bool AppHost::Start(Runtime& runtime) {
  RenderSystem::PinDriverLibraries();
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    Log::Error(std::string("SDL could not start: ") + SDL_GetError());
    return false;
  }
  sdlStarted_ = true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
    Log::Warning(std::string("No audio subsystem: ") + SDL_GetError());
  // Touch and mouse are kept apart: the first finger is read from the touch events.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options_.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  window_ = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             std::max(64, options_.windowWidth),
                             std::max(64, options_.windowHeight), flags);
  if (!window_) {
    Log::Error(std::string("No window: ") + SDL_GetError());
    return false;
  }
  if (options_.vsync)
    renderer_ =
        SDL_CreateRenderer(window_, -1, SDL_RENDERER_TARGETTEXTURE | SDL_RENDERER_PRESENTVSYNC);
  // Without vsync on offer the frame cap alone keeps the pace.
  if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_TARGETTEXTURE);
  if (!renderer_) {
    Log::Error(std::string("No renderer: ") + SDL_GetError());
    return false;
  }
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer_, &info) == 0) {
    Log::Info(std::string("Renderer: ") + info.name +
              ((info.flags & SDL_RENDERER_PRESENTVSYNC) ? " (vsync)" : ""));
    finishFrame_ = OffscreenFrameFinish(info.name);
  }
  renderSystem_ = runtime.AddSystem(std::make_unique<RenderSystem>(renderer_));
  renderSystemAlive_ = renderSystem_->lifetime();
  renderSystem_->letterboxColor = Color::Hex("#5B3A5E");
  // Presses reach buttons and colliders from the first frame, canvas or not.
  EventSystem::Install(runtime);
  // The runtime may outlive the host: its handler only marks a flag while the host holds it.
  runtime.scenes().sceneUnloaded.Add([seen = std::weak_ptr<bool>(sceneUnloaded_)](Scene*) {
    if (auto flag = seen.lock()) *flag = true;
  });
  float ddpi = 0;
  if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window_), &ddpi, nullptr, nullptr) == 0 &&
      ddpi > 0)
    runtime.screen().dpi = ddpi;
  UpdateScreen(runtime);
  return true;
}

void AppHost::UpdateScreen(Runtime& runtime) {
  int ow = 0, oh = 0, ww = 0, wh = 0;
  SDL_GetRendererOutputSize(renderer_, &ow, &oh);
  SDL_GetWindowSize(window_, &ww, &wh);
  pixelScaleX_ = ww > 0 ? static_cast<float>(ow) / static_cast<float>(ww) : 1;
  pixelScaleY_ = wh > 0 ? static_cast<float>(oh) / static_cast<float>(wh) : 1;
  area_ = LetterboxGameArea(ow, oh);
  ScreenState& s = runtime.screen();
  s.width = area_.width;
  s.height = area_.height;
  if (!s.safeAreaOverridden)
    s.safeArea = Rect(0, 0, static_cast<float>(area_.width), static_cast<float>(area_.height));
  if (renderSystem_) renderSystem_->SetGameArea(area_.x, area_.y, area_.width, area_.height);
}

Vector2 AppHost::ToGamePixels(float outputX, float outputY) const {
  // Output pixels from the top-left to game pixels from the bottom-left; outside the game area
  // the pointer is kept at its edge, so a drag that leaves it still ends inside.
  float x =
      std::clamp(outputX - static_cast<float>(area_.x), 0.0f, static_cast<float>(area_.width));
  float y =
      std::clamp(outputY - static_cast<float>(area_.y), 0.0f, static_cast<float>(area_.height));
  return {x, static_cast<float>(area_.height) - y};
}

void AppHost::SetPaused(Runtime& runtime, bool paused) {
  if (paused == paused_) return;
  paused_ = paused;
  TimeState& t = runtime.time();
  if (paused) {
    savedTimeScale_ = t.timeScale;
    t.timeScale = 0;
    FlushSettings();
  } else if (t.timeScale == 0) {
    // Only undo our own pause; a scale the game set meanwhile stays.
    t.timeScale = savedTimeScale_;
  }
  runtime.SetApplicationPaused(paused);
  if (onPause) onPause(paused);
}

void AppHost::HandleEvent(Runtime& runtime, const SDL_Event& e) {
  InputState& in = runtime.input();
  switch (e.type) {
    case SDL_QUIT:
      runtime.RequestQuit();
      break;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED:
          SetPaused(runtime, true);
          break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_RESTORED:
          SetPaused(runtime, false);
          break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          UpdateScreen(runtime);
          break;
        default:
          break;
      }
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (e.button.button != SDL_BUTTON_LEFT || e.button.which == SDL_TOUCH_MOUSEID) break;
      in.Queue({e.type == SDL_MOUSEBUTTONDOWN ? PointerEvent::Kind::Down : PointerEvent::Kind::Up,
                ToGamePixels(static_cast<float>(e.button.x) * pixelScaleX_,
                             static_cast<float>(e.button.y) * pixelScaleY_)});
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) break;
      in.Queue(
          {PointerEvent::Kind::Move, ToGamePixels(static_cast<float>(e.motion.x) * pixelScaleX_,
                                                  static_cast<float>(e.motion.y) * pixelScaleY_)});
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      const long long id = static_cast<long long>(e.tfinger.fingerId);
      if (e.type == SDL_FINGERDOWN && touchFinger_ < 0) touchFinger_ = id;
      if (id != touchFinger_) break;  // only the first finger drives the pointer
      int ow = 0, oh = 0;
      SDL_GetRendererOutputSize(renderer_, &ow, &oh);
      Vector2 p =
          ToGamePixels(e.tfinger.x * static_cast<float>(ow), e.tfinger.y * static_cast<float>(oh));
      PointerEvent::Kind kind = e.type == SDL_FINGERDOWN ? PointerEvent::Kind::Down
                                : e.type == SDL_FINGERUP ? PointerEvent::Kind::Up
                                                         : PointerEvent::Kind::Move;
      in.Queue({kind, p});
      if (e.type == SDL_FINGERUP) touchFinger_ = -1;
      break;
    }
    default:
      break;
  }
}

bool AppHost::WriteScreenshot() {
  Image img = renderSystem_->ReadScreen(3);
  if (img.empty() || !WritePng(options_.screenshot, img)) {
    Log::Error("Could not write the screenshot " + options_.screenshot);
    return false;
  }
  Log::Info("Screenshot written to " + options_.screenshot);
  return true;
}

int AppHost::Run(Runtime& runtime) {
  if (!renderer_) return 1;
  int status = 0;
  const int shotFrame = options_.screenshot.empty() ? -1 : std::max(1, options_.frames);
  const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
  auto seconds = [freq] { return static_cast<double>(SDL_GetPerformanceCounter()) / freq; };
  FramePacer pacer(options_.fps);
  Uint64 last = SDL_GetPerformanceCounter();
  std::vector<FrameTime> frameMs;
  if (!options_.frameTimes.empty() && options_.frames > 0)
    frameMs.reserve(static_cast<size_t>(options_.frames));
  pacer.Restart(seconds());
  for (int frame = 1; !runtime.quitRequested(); ++frame) {
    if (beforeEvents) beforeEvents();
    const Uint64 frameStart = SDL_GetPerformanceCounter();
    const std::clock_t cpuStart = std::clock();
    if (frameStarted) frameStarted(frame);
    SDL_Event e;
    while (SDL_PollEvent(&e)) HandleEvent(runtime, e);
    if (Resting()) {
      if (frameEnded) frameEnded(frame);
      // Nothing changes on screen while paused: sleep until something happens.
      if (SDL_WaitEventTimeout(&e, kRestWakeMs)) HandleEvent(runtime, e);
      last = SDL_GetPerformanceCounter();
      pacer.Restart(seconds());
      --frame;
      continue;
    }
    UpdateScreen(runtime);
    const Uint64 now = SDL_GetPerformanceCounter();
    const float dt = static_cast<float>(static_cast<double>(now - last) / freq);
    last = now;
    runtime.Frame(dt, dt);
    if (frame == shotFrame && !WriteScreenshot()) status = 1;
    // Every change reaches the disk within a second, crash or not.
    if (SettingsStore* s = SettingsStore::Current()) s->SaveIfDue();
    SDL_RenderPresent(renderer_);
    if (finishFrame_) finishFrame_();
    if (std::exchange(*sceneUnloaded_, false)) ReturnFreedMemory();
    if (frameEnded) frameEnded(frame);
    if (!options_.frameTimes.empty())
      frameMs.push_back({static_cast<double>(SDL_GetPerformanceCounter() - frameStart) / freq * 1e3,
                         static_cast<double>(std::clock() - cpuStart) * 1e3 / CLOCKS_PER_SEC});
    if ((options_.frames >= 0 && frame >= options_.frames) || frame == shotFrame) break;
    const double wait = pacer.WaitAfterFrame(seconds());
    if (wait > 0) SDL_Delay(static_cast<Uint32>(wait * 1000.0));
  }
  FlushSettings();
  if (!options_.frameTimes.empty() && !WriteFrameTimes(options_.frameTimes, frameMs)) status = 1;
  return status;
}

}  // namespace platform
