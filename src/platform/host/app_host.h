// The desktop host: starts SDL (video, events, the audio subsystem; opening the audio device is
// left to platform/audio), opens the portrait window and its renderer, adds the RenderSystem to
// the runtime and runs the main loop.
//
// Each frame: events become pointer input (mouse and the first touch, in pixels from the
// bottom-left of the letterboxed game area), the screen state follows the game area, the runtime
// runs one frame with the real frame time, and the frame is presented (or written to a PNG file
// first when a screenshot was asked for). Losing focus or being minimised pauses game time (time
// scale 0), reports the pause to the runtime and to `onPause`, and flushes the settings store;
// quitting flushes it too. The loop rests whenever it can: it presents with vsync where the
// driver offers it and keeps to `fps` frames a second otherwise, and while paused or minimised
// it waits for events and draws nothing (a run with a frame count keeps drawing). After a frame
// in which a scene was unloaded the freed memory is handed back to the system.
//
//   HostOptions o; o.windowWidth = 540; o.windowHeight = 960;
//   AppHost host(o);
//   if (!host.Start(runtime)) return 1;
//   return host.Run(runtime);
// The runtime may end before or after the host: a host that goes first lets go of the render
// system's textures while the renderer still exists.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/core/math.h"
#include "platform/core/runtime.h"

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

namespace platform {

class RenderSystem;

struct HostOptions {
  bool fullscreen = false;
  int windowWidth = 540, windowHeight = 960;
  std::string title = "Hair Salon";
  // After this many frames the loop ends (-1: run until quit).
  int frames = -1;
  // When set, what the window shows after `frames` frames (or the first frame) is written here.
  std::string screenshot;
  // When set, the work time of every frame (events to finished drawing) is written here when
  // the loop ends: one line per frame, wall-clock then processor time of every thread of the
  // process, in milliseconds.
  std::string frameTimes;
  // Present in step with the display where the driver can.
  bool vsync = true;
  // The most frames a second the loop runs (<= 0: as fast as it can).
  int fps = 60;
};

// The game area inside an output of w x h pixels: the largest centred rectangle of the
// reference portrait shape (9:16).
struct GameArea {
  int x = 0, y = 0, width = 0, height = 0;
};
GameArea LetterboxGameArea(int outputWidth, int outputHeight);

class AppHost {
 public:
  explicit AppHost(HostOptions options);
  ~AppHost();
  AppHost(const AppHost&) = delete;
  AppHost& operator=(const AppHost&) = delete;

  // False (with the reason logged) when SDL, the window or the renderer cannot start.
  bool Start(Runtime& runtime);
  // The main loop; returns the process exit status.
  int Run(Runtime& runtime);

  RenderSystem* renderSystem() const { return renderSystem_; }
  SDL_Window* window() const { return window_; }
  // Called with true when the app goes to the background and false when it comes back.
  std::function<void(bool)> onPause;
  // For unattended runs, all optional and on the main thread: each turn of the loop before the
  // events are read (resting or not), as a frame starts, and once it is presented.
  std::function<void()> beforeEvents;
  std::function<void(int frame)> frameStarted;
  std::function<void(int frame)> frameEnded;

  // Handles one SDL event (input, focus, quit); public for the host's own tests.
  void HandleEvent(Runtime& runtime, const SDL_Event& e);
  // Recomputes the game area from the renderer's output size and fills the screen state.
  void UpdateScreen(Runtime& runtime);
  const GameArea& gameArea() const { return area_; }

 private:
  void SetPaused(Runtime& runtime, bool paused);
  Vector2 ToGamePixels(float outputX, float outputY) const;
  bool WriteScreenshot();
  // True while the loop should wait for events instead of drawing.
  bool Resting() const { return paused_ && options_.frames < 0; }

  HostOptions options_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  RenderSystem* renderSystem_ = nullptr;
  std::weak_ptr<const int> renderSystemAlive_;
  bool sdlStarted_ = false;
  // Waits for the frame's drawing after each present where the window's swap does not.
  void (*finishFrame_)() = nullptr;
  GameArea area_;
  float pixelScaleX_ = 1, pixelScaleY_ = 1;  // output pixels per window coordinate
  bool paused_ = false;
  float savedTimeScale_ = 1;
  long long touchFinger_ = -1;  // the finger that drives the pointer, -1 for none
  // A scene was unloaded during this frame: its memory goes back to the system after it.
  std::shared_ptr<bool> sceneUnloaded_ = std::make_shared<bool>(false);
};

}  // namespace platform
