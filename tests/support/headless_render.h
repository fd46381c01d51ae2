// Draws a TestRuntime's frames with the real renderer, offscreen: an SDL window of the screen size
// on SDL's offscreen video driver (the host's code path, without a visible window) and a
// RenderSystem added to the runtime. Frames run through TestRuntime as usual; Capture reads back
// what the last frame drew.
//
//   TestRuntime t;
//   HeadlessRender render(t);          // declared after (destroyed before) the TestRuntime
//   ASSERT_TRUE(render.ok()) << render.error();
//   ... build objects, a Camera ...
//   Image frame = render.RenderFrame();  // runs one frame and reads the screen (RGBA)
//   const uint8_t* px = frame.at(x, yFromTop);
#pragma once

#include <string>

#include "platform/render/image.h"
#include "platform/render/render_system.h"
#include "support/test_runtime.h"

struct SDL_Window;

namespace testing_support {

class HeadlessRender {
 public:
  explicit HeadlessRender(TestRuntime& runtime, const char* driver = nullptr);
  ~HeadlessRender();
  HeadlessRender(const HeadlessRender&) = delete;
  HeadlessRender& operator=(const HeadlessRender&) = delete;

  bool ok() const { return system_ != nullptr; }
  const std::string& error() const { return error_; }
  platform::RenderSystem& system() { return *system_; }
  // Runs one frame of the runtime and returns the screen as it was drawn (rows from the top).
  platform::Image RenderFrame(int channels = 4);
  // The screen as the last frame drew it.
  platform::Image Capture(int channels = 4);

 private:
  TestRuntime& runtime_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  platform::RenderSystem* system_ = nullptr;
  std::string error_;
};

}  // namespace testing_support
