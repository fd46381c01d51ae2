/*
 * Answers the static Time, Input and Screen queries from the current Runtime's state, or from
 * static fallbacks when there is no Runtime. BeginFrame turns the queued pointer events into the
 * down, held and up flags that the Input queries read. ForgetPress hides a press that spans a
 * scene change, so its release isn't reported either.
 */
#include "platform/core/time.h"

#include "platform/core/input_state.h"
#include "platform/core/runtime.h"

namespace platform {

namespace {
TimeState& T() {
  static TimeState fallback;
  Runtime* rt = Runtime::Current();
  return rt ? rt->time() : fallback;
}
}  // namespace

float Time::deltaTime() {
  auto& t = T();
  // Code shared by both kinds of step gets the matching length, 0.02 by default inside a fixed
  // step.
  return t.inFixedStep ? t.fixedDeltaTime : t.deltaTime;
}
float Time::unscaledDeltaTime() {
  return T().unscaledDeltaTime;
}
float Time::fixedDeltaTime() {
  return T().fixedDeltaTime;
}
float Time::timeScale() {
  return T().timeScale;
}
void Time::SetTimeScale(float scale) {
  T().timeScale = scale < 0 ? 0 : scale;
}
float Time::time() {
  return static_cast<float>(T().time);
}
double Time::timeAsDouble() {
  return T().time;
}
float Time::unscaledTime() {
  return static_cast<float>(T().unscaledTime);
}
float Time::realtimeSinceStartup() {
  return static_cast<float>(T().realtime);
}
long long Time::frameCount() {
  return T().frameCount;
}

// ---- Input and screen ------------------------------------------------------------------

void InputState::BeginFrame() {
  down = up = false;
  previousPosition = position;
  // The guard covers one BeginFrame: a press that starts in it is tracked but not reported.
  const bool guarded = ignoreNextPress_;
  ignoreNextPress_ = false;
  for (const auto& e : queued) {
    position = e.position;
    // pressed_ follows the pointer itself, so a repeated Down or stray Up changes only the
    // position. An unguarded Down and Up in one batch leave down and up true, held false.
    if (e.kind == PointerEvent::Kind::Down && !pressed_) {
      pressed_ = true;
      if (guarded) {
        ignoring_ = true;
      } else {
        held = true;
        down = true;
      }
    } else if (e.kind == PointerEvent::Kind::Up && pressed_) {
      pressed_ = false;
      if (ignoring_) {
        ignoring_ = false;
      } else {
        held = false;
        up = true;
      }
    }
  }
  queued.clear();
}

void InputState::ForgetPress() {
  // pressed_ stays true, so the coming Up is matched and swallowed through ignoring_.
  if (held) ignoring_ = true;
  held = false;
  ignoreNextPress_ = true;
}

namespace {
InputState& I() {
  static InputState fallback;
  Runtime* rt = Runtime::Current();
  return rt ? rt->input() : fallback;
}
ScreenState& S() {
  static ScreenState fallback;
  Runtime* rt = Runtime::Current();
  return rt ? rt->screen() : fallback;
}
}  // namespace

Vector3 Input::mousePosition() {
  return {I().position.x, I().position.y, 0};
}
bool Input::GetMouseButtonDown(int button) {
  return button == 0 && I().down;
}
bool Input::GetMouseButton(int button) {
  return button == 0 && I().held;
}
bool Input::GetMouseButtonUp(int button) {
  return button == 0 && I().up;
}
int Input::touchCount() {
  // down covers a tap begun and ended within one frame, when held is already false.
  return I().held || I().down ? 1 : 0;
}

int Screen::width() {
  return S().width;
}
int Screen::height() {
  return S().height;
}
float Screen::dpi() {
  return S().dpi;
}
Rect Screen::safeArea() {
  auto& s = S();
  if (s.safeAreaOverridden) return s.safeArea;
  return Rect(0, 0, static_cast<float>(s.width), static_cast<float>(s.height));
}
bool Screen::portrait() {
  return S().height >= S().width;
}

}  // namespace platform
