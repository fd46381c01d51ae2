// Frame time of the running runtime.
#pragma once

namespace platform {

class Time {
 public:
  // Scaled by timeScale.
  static float deltaTime();
  static float unscaledDeltaTime();
  static float fixedDeltaTime();
  static float timeScale();
  static void SetTimeScale(float scale);
  // Game time since start-up (scaled).
  static float time();
  static double timeAsDouble();
  static float unscaledTime();
  // Real time since start-up, untouched by the time scale.
  static float realtimeSinceStartup();
  static long long frameCount();
};

struct TimeState {
  float deltaTime = 0;
  float unscaledDeltaTime = 0;
  float fixedDeltaTime = 0.02f;
  float maximumDeltaTime = 1.0f / 3.0f;
  float timeScale = 1;
  double time = 0;
  double unscaledTime = 0;
  double realtime = 0;
  double fixedTime = 0;
  long long frameCount = 0;
  bool inFixedStep = false;
};

}  // namespace platform
