// The touch controller as a salon scene carries it: every tool's sound, the finger's sparkles
// and colour smoke, and the line the scissors draw.
#pragma once

namespace salon {

class TouchController;

// Creates the object "TouchController" with everything wired.
TouchController* MakeTouchController();

}  // namespace salon
