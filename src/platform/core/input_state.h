// The pointer (mouse or first touch) and the screen as the game reads them. Positions are in
// pixels from the bottom-left corner of the screen.
#pragma once

#include <vector>

#include "platform/core/math.h"

namespace platform {

struct PointerEvent {
  enum class Kind { Down, Move, Up };
  Kind kind = Kind::Move;
  Vector2 position;  // pixels from the bottom-left
};

struct InputState {
  Vector2 position;
  Vector2 previousPosition;
  bool held = false;
  bool down = false;  // pressed this frame
  bool up = false;    // released this frame
  std::vector<PointerEvent> queued;
  void Queue(PointerEvent e) { queued.push_back(e); }
  // Applies the queued events of this frame.
  void BeginFrame();
  // A scene replaced the one the finger was pressing on: the press still held is withdrawn
  // (held turns false with no release) and is not seen again until the finger lifts, and a press
  // that arrives in the next frame is ignored the same way: it was made before the new scene
  // was ever drawn.
  void ForgetPress();
  // True while a withdrawn press is still down.
  bool ignoringPress() const { return ignoring_; }

 private:
  bool pressed_ = false;  // the finger as it really is, withdrawn or not
  bool ignoring_ = false;
  bool ignoreNextPress_ = false;
};

class Input {
 public:
  static Vector3 mousePosition();
  static bool GetMouseButtonDown(int button = 0);
  static bool GetMouseButton(int button = 0);
  static bool GetMouseButtonUp(int button = 0);
  static int touchCount();
};

struct ScreenState {
  int width = 1080;
  int height = 1920;
  float dpi = 160;
  Rect safeArea{0, 0, 1080, 1920};
  bool safeAreaOverridden = false;
};

class Screen {
 public:
  static int width();
  static int height();
  static float dpi();
  static Rect safeArea();
  // Portrait when taller than wide.
  static bool portrait();
};

}  // namespace platform
