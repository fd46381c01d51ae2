// Small sound synthesis kit for the effects and the music: soft instruments, noise, filters and
// helpers that make loops seamless. Mono float samples at kRate.
#pragma once

#include <cstdint>
#include <vector>

namespace contentgen::synth {

inline constexpr int kRate = 44100;
using Buffer = std::vector<float>;

// Reproducible noise (the same bytes on every machine).
class Noise {
 public:
  explicit Noise(uint32_t seed) : state_(seed * 747796405u + 2891336453u) {}
  float White();    // -1..1
  float Uniform();  // 0..1
 private:
  uint32_t state_;
};

int Samples(double seconds);
double NoteHz(int midi);

// Instruments: one note of `seconds` (the ring-out included), amplitude 1 at the start.
Buffer Marimba(double hz, double seconds);
Buffer Bell(double hz, double seconds);
Buffer Pluck(double hz, double seconds, uint32_t seed);  // plucked string
Buffer SoftBass(double hz, double seconds);

// Adds `note` times `gain` into `into` at `at`; samples past the end wrap to the start when
// `wrap` is true (music loops), are dropped otherwise.
void MixAt(Buffer& into, const Buffer& note, int at, float gain, bool wrap);

// One-pole filters (cutoff in Hz), applied in place.
void LowPass(Buffer& b, double hz);
void HighPass(Buffer& b, double hz);

// Echo taps that wrap around, so a loop keeps its tail at its start.
void LoopEcho(Buffer& b, int delaySamples, float feedback, int taps);

// Makes a loop of `length` samples from a longer buffer (length + fade) by crossfading its tail
// into its head: the last sample leads smoothly into the first.
Buffer SeamlessLoop(const Buffer& longer, int length);

// Short linear fades at both ends (for one-shots, so no click at start or end).
void Fade(Buffer& b, double inSeconds, double outSeconds);

}  // namespace contentgen::synth
