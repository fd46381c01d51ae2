/*
 * Holds the process-wide state of the SDL_mixer output: whether it is open, whether it is paused,
 * and whether this code started SDL's audio subsystem. Open undoes its own steps when it fails,
 * and Close releases the decoded sounds first, then the output, then the subsystem.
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
}  // namespace

bool AudioDevice::Open() {
  if (gOpen) return true;
  if (!SDL_WasInit(SDL_INIT_AUDIO)) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      Log::Warning(std::string("Audio: no audio output (") + SDL_GetError() +
                   "); playing silently");
      return false;
    }
    // Marks the subsystem as ours to quit; one that was already running is left alone.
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
  gOpen = true;
  gPaused = false;
  return true;
}

void AudioDevice::Close() {
  if (!gOpen) return;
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
  // Recorded even while closed, though opening the output resets it; PlayChunk reads it for new
  // sounds.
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

}  // namespace platform
