// The audio output. The host opens it at start-up and closes it at exit; everything in this
// module also works when it was never opened (tests, machines without sound), then sources
// follow their clips' lengths without making a sound.
#pragma once

#include <cstdint>
#include <functional>

namespace platform {

class AudioDevice {
 public:
  // Opens the default output through SDL_mixer; false (and a warning) when there is none.
  static bool Open();
  // Stops every sound, releases the loaded sound data and closes the output.
  static void Close();
  static bool isOpen();
  // Pauses or resumes every channel (the window lost or regained focus).
  static void SetPaused(bool paused);
  static bool paused();
  // Hears every block of mixed output (interleaved 16-bit stereo samples) on the audio thread,
  // after all channels are added together; empty to stop. For checking the mix.
  using MixObserver = std::function<void(const std::int16_t* samples, int count)>;
  static void SetMixObserver(MixObserver observer);
};

}  // namespace platform
