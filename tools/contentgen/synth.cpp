/*
 * Builds sounds as plain float buffers: notes come from summed decaying sines or from a
 * noise-filled delay line, and the other functions mix, filter, echo, loop or fade such buffers.
 * The instruments return a new buffer, while mixing, filters, echo and fades work in place. The
 * only state kept between calls is the number inside a Noise object, so a seed fixes its sequence.
 */
#include "synth.h"

#include <algorithm>
#include <cmath>

namespace contentgen::synth {

namespace {
constexpr double kTwoPi = 6.283185307179586;
}

float Noise::White() {
  return Uniform() * 2.0f - 1.0f;
}

float Noise::Uniform() {
  // The sequence relies on unsigned arithmetic wrapping at 32 bits. The upper 24 bits fit a float
  // exactly, so the result stays below 1.
  state_ = state_ * 1664525u + 1013904223u;
  return static_cast<float>((state_ >> 8) / 16777216.0);
}

int Samples(double seconds) {
  return static_cast<int>(std::lround(seconds * kRate));
}

double NoteHz(int midi) {
  return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

namespace {

// Partials: {frequency ratio, amplitude, decay time constant in seconds}.
struct Partial {
  double ratio, amp, tau;
};

Buffer Additive(double hz, double seconds, const std::vector<Partial>& partials, double attack) {
  Buffer out(Samples(seconds));
  const int attackSamples = std::max(1, Samples(attack));
  const int releaseSamples = std::min<int>(out.size(), Samples(0.02));
  for (const Partial& p : partials) {
    const double f = hz * p.ratio;
    // The limit is 19845 Hz, so the 9.2 partial of a Marimba note drops out above about 2157 Hz.
    if (f > kRate * 0.45) continue;  // keep clear of aliasing
    const double step = kTwoPi * f / kRate;
    // One multiplication per sample brings the partial down to 1/e of its start after tau seconds,
    // with no exp call in the loop.
    const double decay = std::exp(-1.0 / (p.tau * kRate));
    double env = p.amp;
    for (size_t i = 0; i < out.size(); ++i) {
      out[i] += static_cast<float>(env * std::sin(step * i));
      env *= decay;
    }
  }
  for (int i = 0; i < attackSamples && i < static_cast<int>(out.size()); ++i) {
    out[i] *= static_cast<float>(i) / attackSamples;
  }
  // Counts back from the end, so the last sample becomes exactly 0.
  for (int i = 0; i < releaseSamples; ++i) {
    out[out.size() - 1 - i] *= static_cast<float>(i) / releaseSamples;
  }
  return out;
}

}  // namespace

Buffer Marimba(double hz, double seconds) {
  return Additive(hz, seconds, {{1, 1.0, 0.45}, {3.93, 0.28, 0.08}, {9.2, 0.06, 0.03}}, 0.002);
}

Buffer Bell(double hz, double seconds) {
  return Additive(hz, seconds,
                  {{1, 1.0, 0.9}, {2.0, 0.35, 0.5}, {3.01, 0.12, 0.3}, {4.16, 0.1, 0.2}}, 0.003);
}

Buffer SoftBass(double hz, double seconds) {
  return Additive(hz, seconds, {{1, 1.0, 0.6}, {2, 0.25, 0.3}, {3, 0.08, 0.15}}, 0.006);
}

Buffer Pluck(double hz, double seconds, uint32_t seed) {
  // Karplus-Strong with a softened excitation: a warm, round pluck.
  Buffer out(Samples(seconds));
  // The delay length sets the pitch in whole samples: 440 Hz gives 44100 / 440 = 100.2, so 100.
  // The minimum of 2 leaves each sample a neighbour to average with.
  const int period = std::max(2, static_cast<int>(std::lround(kRate / hz)));
  std::vector<float> line(period);
  Noise noise(seed);
  float previous = 0;
  for (float& v : line) {
    previous = 0.5f * previous + 0.5f * noise.White();
    v = previous;
  }
  size_t at = 0;
  for (size_t i = 0; i < out.size(); ++i) {
    const size_t next = (at + 1) % period;
    const float value = line[at];
    // Averaging neighbours damps high frequencies faster than low ones, and 0.996 adds a small
    // loss on every pass.
    line[at] = 0.996f * 0.5f * (line[at] + line[next]);
    out[i] = value;
    at = next;
  }
  Fade(out, 0.002, 0.02);
  return out;
}

void MixAt(Buffer& into, const Buffer& note, int at, float gain, bool wrap) {
  const int size = static_cast<int>(into.size());
  if (size == 0) return;
  for (size_t i = 0; i < note.size(); ++i) {
    int index = at + static_cast<int>(i);
    if (index >= size) {
      if (!wrap) break;
      // Modulo rather than one subtraction, so a note longer than the loop can go round more than
      // once.
      index %= size;
    }
    if (index < 0) continue;
    into[index] += gain * note[i];
  }
}

void LowPass(Buffer& b, double hz) {
  const float a = static_cast<float>(1.0 - std::exp(-kTwoPi * hz / kRate));
  float y = 0;
  for (float& v : b) {
    y += a * (v - y);
    v = y;
  }
}

void HighPass(Buffer& b, double hz) {
  Buffer low = b;
  LowPass(low, hz);
  for (size_t i = 0; i < b.size(); ++i) b[i] -= low[i];
}

void LoopEcho(Buffer& b, int delaySamples, float feedback, int taps) {
  // The taps read this copy, so none echoes another: feedback 0.5 with 3 taps adds the dry sound
  // at 0.5, 0.25 and 0.125.
  const Buffer dry = b;
  const size_t n = b.size();
  if (n == 0) return;
  float gain = feedback;
  for (int t = 1; t <= taps; ++t, gain *= feedback) {
    const size_t offset = (static_cast<size_t>(delaySamples) * t) % n;
    for (size_t i = 0; i < n; ++i) b[(i + offset) % n] += gain * dry[i];
  }
}

Buffer SeamlessLoop(const Buffer& longer, int length) {
  // Needs length <= longer.size() and a fade no longer than length. With a fade, out[0] becomes
  // longer[length], the sample that followed longer[length - 1], so the jump back continues the
  // original signal.
  const int fade = static_cast<int>(longer.size()) - length;
  Buffer out(longer.begin(), longer.begin() + length);
  for (int i = 0; i < fade; ++i) {
    const float t = static_cast<float>(i) / fade;
    out[i] = longer[i] * t + longer[length + i] * (1 - t);
  }
  return out;
}

void Fade(Buffer& b, double inSeconds, double outSeconds) {
  const int n = static_cast<int>(b.size());
  const int in = std::min(n, Samples(inSeconds));
  const int out = std::min(n, Samples(outSeconds));
  for (int i = 0; i < in; ++i) b[i] *= static_cast<float>(i) / in;
  for (int i = 0; i < out; ++i) b[n - 1 - i] *= static_cast<float>(i) / out;
}

}  // namespace contentgen::synth
