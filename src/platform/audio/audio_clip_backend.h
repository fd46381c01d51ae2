// Shared between the clip, the source and the device: channel bookkeeping so that a source
// never stops or re-levels a channel that another sound has taken since, and the headroom of the
// mix: whenever the loudest samples of the playing sounds, at the levels asked for, could add up
// past kMixCeiling, every channel is turned down by the same factor, so the sum never clips.
#pragma once

#include <cstdint>

namespace platform {

class AudioClip;

namespace audio_backend {

// The highest the mixed output may reach, of full scale (-1 dBFS).
inline constexpr float kMixCeiling = 0.891f;

// Loads the clip's sound data for the open device; false when it cannot be played.
bool EnsureChunk(AudioClip& clip);
// Plays on a free channel; returns the channel and sets `token`, or -1.
int PlayChunk(AudioClip& clip, bool loop, float gain, std::uint64_t& token);
// True while `channel` still plays the sound started with `token`.
bool Owns(int channel, std::uint64_t token);
void Halt(int channel, std::uint64_t token);
void SetGain(int channel, std::uint64_t token, float gain);
void Pause(int channel, std::uint64_t token, bool paused);
// The factor every channel is played at now (1 while the mix has room).
float HeadroomScale();
// Frees every cached clip's sound data (before the device closes).
void ReleaseAllChunks();

}  // namespace audio_backend
}  // namespace platform
