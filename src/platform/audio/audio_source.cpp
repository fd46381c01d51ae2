/*
 * Follows one main clip and a list of overlapping one-shots by elapsed time, and drives their
 * mixer channels through audio_backend. Play and PlayOneShot keep the channel together with its
 * token; Update feeds frame time to Advance, which moves the clocks, applies the current gains and
 * ends what has run out. The clock decides when a sound is over, so the state stays right when
 * PlayChunk returned -1.
 */
#include "platform/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/audio_clip_backend.h"
#include "platform/audio/audio_mixer.h"
#include "platform/core/runtime.h"

namespace platform {

AudioSource::~AudioSource() {
  audio_backend::Halt(channel_, token_);
  for (auto& s : oneShots_) audio_backend::Halt(s.channel, s.token);
}

float AudioSource::Gain(float scale) const {
  if (mute) return 0;
  // At volume 0.5 on "sfxVolume" at 0 dB with scale 1 this is 0.5 * 1 * 1 * 0.708, about 0.354.
  return std::clamp(volume, 0.0f, 1.0f) * scale * AudioMixer::Gain(outputGroup) *
         AudioMixer::MixLevel(outputGroup);
}

void AudioSource::Play() {
  audio_backend::Halt(channel_, token_);
  channel_ = -1;
  token_ = 0;
  paused_ = false;
  playedFor_ = 0;
  playing_ = false;
  if (!clip) return;
  playing_ = true;
  loopPlaying_ = loop;
  channel_ = audio_backend::PlayChunk(*clip, loop, Gain(1), token_);
}

void AudioSource::Stop() {
  audio_backend::Halt(channel_, token_);
  channel_ = -1;
  token_ = 0;
  playing_ = false;
  paused_ = false;
  playedFor_ = 0;
  for (auto& s : oneShots_) audio_backend::Halt(s.channel, s.token);
  oneShots_.clear();
}

void AudioSource::Pause() {
  if (paused_) return;
  paused_ = true;
  audio_backend::Pause(channel_, token_, true);
  for (auto& s : oneShots_) audio_backend::Pause(s.channel, s.token, true);
}

void AudioSource::UnPause() {
  if (!paused_) return;
  paused_ = false;
  audio_backend::Pause(channel_, token_, false);
  for (auto& s : oneShots_) audio_backend::Pause(s.channel, s.token, false);
}

void AudioSource::PlayOneShot(const AudioClipRef& oneShot, float volumeScale) {
  if (!oneShot || oneShot->length() <= 0) return;
  OneShot s;
  s.remaining = oneShot->length();
  s.volumeScale = volumeScale;
  s.channel = audio_backend::PlayChunk(*oneShot, false, Gain(volumeScale), s.token);
  oneShots_.push_back(s);
}

bool AudioSource::isPlaying() const {
  return !paused_ && (playing_ || !oneShots_.empty());
}

void AudioSource::Awake() {}

void AudioSource::OnEnable() {
  // Before the first Start this does nothing, otherwise the clip would be started here and
  // considered again in Start.
  if (startedOnce_ && playOnAwake && clip) Play();
}

void AudioSource::Start() {
  startedOnce_ = true;
  // A Play called before Start is left running and not restarted.
  if (playOnAwake && clip && !playing_) Play();
}

void AudioSource::OnDisable() {
  Stop();
}

void AudioSource::Update() {
  Runtime* rt = Runtime::Current();
  if (!rt || rt->applicationPaused()) return;
  Advance(rt->time().unscaledDeltaTime);
}

// Sounds play in real time, so they are followed with unscaled frame time: a paused game
// (time scale 0) still hears its clicks end.
void AudioSource::Advance(float dt) {
  if (paused_) return;
  if (playing_) {
    const float length = clip ? clip->length() : 0;
    playedFor_ += dt;
    if (loopPlaying_ && !loop) {
      // Looping was switched off while playing: finish the current pass, then end.
      loopPlaying_ = false;
      // A step that has just crossed the end, 2.1 s of a 2 s clip, counts as 0.1 s into the next
      // pass, which becomes the last.
      if (length > 0) playedFor_ = std::fmod(playedFor_, length);
    }
    if (!clip || playedFor_ >= length) {
      if (loop && clip && length > 0) {
        playedFor_ = std::fmod(playedFor_, length);
        if (!loopPlaying_) {
          // Looping was switched on during a single pass: start the clip again, looping.
          audio_backend::Halt(channel_, token_);
          loopPlaying_ = true;
          channel_ = audio_backend::PlayChunk(*clip, true, Gain(1), token_);
        }
      } else {
        // The halt matters for a channel that was started looping, which would not end by itself.
        audio_backend::Halt(channel_, token_);
        channel_ = -1;
        token_ = 0;
        playing_ = false;
        playedFor_ = 0;
      }
    }
    audio_backend::SetGain(channel_, token_, Gain(1));
  }
  for (auto& s : oneShots_) {
    s.remaining -= dt;
    audio_backend::SetGain(s.channel, s.token, Gain(s.volumeScale));
  }
  // The predicate also halts the channel, so an expired one-shot leaves the list and the mixer
  // together.
  std::erase_if(oneShots_, [](const OneShot& s) {
    if (s.remaining > 0) return false;
    audio_backend::Halt(s.channel, s.token);
    return true;
  });
}

}  // namespace platform
