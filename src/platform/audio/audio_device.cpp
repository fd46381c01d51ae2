/*
 * Opens and closes the SDL_mixer output and keeps the open and paused flags that the channel code
 * asks for. A failed Open logs a warning, undoes what it started and leaves isOpen false. The mix
 * observer is kept apart from the output, so it can be set before Open, which then hooks it up.
 */
#include "platform/audio/audio_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <string>

#include "platform/audio/audio_clip_backend.h"
#include "platform/core/log.h"

namespace platform {

namespace {
bool gOpen = false;
bool gPaused = false;
bool gInitedSubsystem = false;
AudioDevice::MixObserver gObserver;

void ObserveMix(void*, Uint8* stream, int len) {
  // The length comes in bytes and goes out in samples: 1024 stereo frames are 4096 bytes, passed
  // on as 2048.
  if (gObserver)
    gObserver(reinterpret_cast<const std::int16_t*>(stream),
              len / static_cast<int>(sizeof(std::int16_t)));
}
}  // namespace

bool AudioDevice::Open() {
  if (gOpen) return true;
  if (!SDL_WasInit(SDL_INIT_AUDIO)) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      Log::Warning(std::string("Audio: no audio output (") + SDL_GetError() +
                   "); playing silently");
      return false;
    }
    // Remembered so that the subsystem is shut down here only if it was started here.
    gInitedSubsystem = true;
  }
  Mix_Init(MIX_INIT_OGG);
  if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
    Log::Warning(std::string("Audio: cannot open the output (") + Mix_GetError() +
                 "); playing silently");
    Mix_Quit();
    if (gInitedSubsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    gInitedSubsystem = false;
    return false;
  }
  Mix_AllocateChannels(32);
  if (gObserver) Mix_SetPostMix(ObserveMix, nullptr);
  gOpen = true;
  gPaused = false;
  return true;
}

void AudioDevice::Close() {
  if (!gOpen) return;
  Mix_SetPostMix(nullptr, nullptr);
  gObserver = nullptr;
  // Channels are halted and chunks freed while the mixer is still open; the cleared handles let
  // cached clips load again after another Open.
  audio_backend::ReleaseAllChunks();
  Mix_CloseAudio();
  Mix_Quit();
  gOpen = false;
  gPaused = false;
  if (gInitedSubsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  gInitedSubsystem = false;
}

bool AudioDevice::isOpen() {
  return gOpen;
}

void AudioDevice::SetPaused(bool paused) {
  gPaused = paused;
  if (!gOpen) return;
  if (paused)
    Mix_Pause(-1);
  else
    Mix_Resume(-1);
}

bool AudioDevice::paused() {
  return gPaused;
}

void AudioDevice::SetMixObserver(MixObserver observer) {
  // Mix_SetPostMix waits for the audio thread, so the old observer is never called once this
  // returns and the new one only once it is in place.
  if (gOpen) Mix_SetPostMix(nullptr, nullptr);
  gObserver = std::move(observer);
  if (gOpen && gObserver) Mix_SetPostMix(ObserveMix, nullptr);
}

}  // namespace platform
