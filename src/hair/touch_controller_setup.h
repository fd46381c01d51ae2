// The touch controller as a salon scene carries it: every tool's sound, the finger's sparkles
// and colour smoke, the line the scissors draw, and the dryer's wind that follows the finger.
#pragma once

namespace salon {

class TouchController;

// Creates the object "TouchController" with everything wired, and the wind object "WindPar"
// the strands blow with.
TouchController* MakeTouchController();

}  // namespace salon
