// What the hair tools know of the finger in one frame: where it is in scene units, where it was
// the frame before, how far it moved, and whether a stroke runs, began or ended this frame.
// The touch controller builds one per frame; the tools only read it.
#pragma once

#include <cmath>

#include "platform/core/math.h"

namespace salon {

struct TouchFrame {
  // The finger in scene units this frame.
  platform::Vector2 position;
  // The finger the frame before (the press point on the stroke's first frame).
  platform::Vector2 previous;
  // position - previous; zero on the stroke's first frame.
  platform::Vector2 drag;
  // A stroke on the hair is in progress.
  bool touching = false;
  bool started = false;
  bool ended = false;

  // A finger that moved less than 0.01 units along both axes since the last frame held still.
  bool moved() const { return !(std::fabs(drag.x) < 0.01f && std::fabs(drag.y) < 0.01f); }
};

// The pointer as one frame of input reports it.
struct PointerStep {
  // Where the pointer is, already in scene units.
  platform::Vector2 scene;
  bool down = false;  // pressed this frame
  bool held = false;  // held at the end of this frame
  bool up = false;    // released this frame
  // The press belongs to something else (a button the interface took, a scene object taking
  // its own drag): it moves the finger's position but starts no stroke.
  bool refused = false;
};

// The frame after `last` under `pointer`. A press sets both positions to the press point with no
// drag and starts a stroke unless refused; while held the finger moves on; a release ends the
// stroke. A press and release in the same frame starts and ends it at once, so no tool runs.
TouchFrame NextTouchFrame(const TouchFrame& last, const PointerStep& pointer);

// What the camera shows this frame: the scene point at the middle of the screen, how many scene
// units the screen is high, and the screen's size in pixels.
struct SceneView {
  platform::Vector2 center;
  float unitsHigh = 10.0f;
  int width = 1080;
  int height = 1920;
};

// Pointer pixels (from the bottom-left) to scene units through this frame's view, so a finger
// lands where the hair is drawn whatever the window's size.
platform::Vector2 ScreenToScene(platform::Vector2 pixels, const SceneView& view);

}  // namespace salon
