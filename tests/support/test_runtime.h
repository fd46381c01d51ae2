// Headless game runtime for tests: fixed frame time, seeded random, a fresh data folder and
// settings store, scripted pointer input, and a record of everything logged.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/engine.h"
#include "platform/storage/settings_store.h"

namespace testing_support {

using namespace platform;

class TestRuntime {
 public:
  struct Options {
    float frameTime = 1.0f / 60.0f;
    std::uint32_t seed = 12345;
    int screenWidth = 1080;
    int screenHeight = 1920;
    bool echoLog = false;
  };
  TestRuntime() : TestRuntime(Options{}) {}
  explicit TestRuntime(Options options);
  ~TestRuntime();
  TestRuntime(const TestRuntime&) = delete;
  TestRuntime& operator=(const TestRuntime&) = delete;

  Runtime& runtime() { return *runtime_; }
  SceneManager& scenes() { return runtime_->scenes(); }
  SettingsStore& settings() { return *settings_; }
  const std::filesystem::path& dataDir() const { return dataDir_; }
  float frameTime() const { return options_.frameTime; }

  void RunFrames(int n = 1);
  // Runs until the predicate holds (checked before each frame); false when maxFrames ran out.
  bool RunUntil(const std::function<bool()>& done, int maxFrames = 600);
  void RunSeconds(float seconds);
  // Loads a registered scene and runs the frame that completes the load.
  void LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);

  // Pointer in pixels from the bottom-left of the screen; takes effect on the next frame.
  void PointerDown(Vector2 px);
  void PointerMove(Vector2 px);
  void PointerUp(Vector2 px);
  // The same in scene units (the camera shows 10 units of height, centred on the origin).
  Vector2 WorldToPixels(Vector2 world) const;
  Vector2 PixelsToWorld(Vector2 px) const;
  void PointerDownWorld(Vector2 w) { PointerDown(WorldToPixels(w)); }
  void PointerMoveWorld(Vector2 w) { PointerMove(WorldToPixels(w)); }
  void PointerUpWorld(Vector2 w) { PointerUp(WorldToPixels(w)); }
  // Press at `from`, move in even steps to `to` over `frames` frames, release, run one frame.
  void DragWorld(Vector2 from, Vector2 to, int frames);

  // Any object by name, active or not, in every loaded scene.
  GameObject* FindAny(const std::string& name) const;

  struct LogLine {
    LogLevel level;
    std::string text;
  };
  // Lines arrive from worker threads too (analytics, downloads): reads take a copy under the
  // lock, so a line logged meanwhile never moves the list under a reader.
  std::vector<LogLine> logs() const;
  bool Logged(const std::string& fragment) const;
  int CountLogged(const std::string& fragment) const;
  void ClearLogs();

 private:
  Options options_;
  std::filesystem::path dataDir_;
  std::unique_ptr<SettingsStore> settings_;
  std::unique_ptr<Runtime> runtime_;
  mutable std::mutex logsMutex_;
  std::vector<LogLine> logs_;
  int sinkId_ = 0;
};

}  // namespace testing_support
