// Interface and tool sounds: soft, short and friendly. Tool clips are loops (the touch
// controller replays them while a tool is held), made seamless by crossfading their tails into
// their heads; one-shots fade in and out so they never click.
#include <cmath>
#include <stdexcept>

#include "../output.h"
#include "../synth.h"
#include "content_paths.h"

namespace contentgen {

namespace {

using namespace synth;
namespace paths = salon::content;
constexpr double kTwoPi = 6.283185307179586;

// A sine whose pitch glides from `from` to `to` Hz, with an exponential decay.
Buffer Glide(double from, double to, double seconds, double tau) {
  Buffer out(Samples(seconds));
  double phase = 0;
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / out.size();
    phase += kTwoPi * (from + (to - from) * t) / kRate;
    out[i] = static_cast<float>(std::sin(phase) * std::exp(-static_cast<double>(i) / kRate / tau));
  }
  Fade(out, 0.002, 0.01);
  return out;
}

Buffer Click() {
  Buffer out = Glide(950, 420, 0.04, 0.012);
  return out;
}

Buffer Pop() {
  return Glide(500, 1300, 0.07, 0.03);
}

Buffer Soap() {
  const double loop = 1.2, fade = 0.1;
  Buffer b(Samples(loop + fade));
  Noise noise(11);
  for (double t = 0; t < loop + fade - 0.08; t += 0.07 + 0.06 * noise.Uniform()) {
    const double f = 380 + 700 * noise.Uniform();
    MixAt(b, Glide(f, f * 1.9, 0.06, 0.025), Samples(t), 0.4f + 0.3f * noise.Uniform(), false);
  }
  return SeamlessLoop(b, Samples(loop));
}

Buffer Water() {
  const double loop = 2.0, fade = 0.2;
  Buffer b(Samples(loop + fade));
  Noise noise(21);
  for (float& v : b) v = noise.White();
  LowPass(b, 2600);
  HighPass(b, 300);
  // Gentle splashing movement.
  for (size_t i = 0; i < b.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    b[i] *= static_cast<float>(0.75 + 0.15 * std::sin(kTwoPi * 3.1 * t) +
                               0.1 * std::sin(kTwoPi * 7.3 * t));
  }
  return SeamlessLoop(b, Samples(loop));
}

Buffer Wind() {
  // Hair dryer: warm brown noise over a low hum.
  const double loop = 2.0, fade = 0.2;
  Buffer b(Samples(loop + fade));
  Noise noise(31);
  float brown = 0;
  for (size_t i = 0; i < b.size(); ++i) {
    brown = 0.985f * brown + 0.12f * noise.White();
    const double t = static_cast<double>(i) / kRate;
    b[i] = brown + static_cast<float>(0.08 * std::sin(kTwoPi * 110 * t) +
                                      0.03 * std::sin(kTwoPi * 220 * t));
  }
  LowPass(b, 1800);
  HighPass(b, 60);
  return SeamlessLoop(b, Samples(loop));
}

Buffer Comb() {
  // Soft scratches: short bursts of filtered noise, a few per second.
  const double loop = 1.0, fade = 0.08;
  Buffer b(Samples(loop + fade));
  Noise noise(41);
  for (double t = 0.02; t < loop + fade - 0.1; t += 0.125) {
    Buffer burst(Samples(0.08));
    for (size_t i = 0; i < burst.size(); ++i) {
      const double env = std::sin(3.14159265 * i / burst.size());
      burst[i] = static_cast<float>(noise.White() * env * env);
    }
    HighPass(burst, 2500);
    LowPass(burst, 7000);
    MixAt(b, burst, Samples(t), 0.6f + 0.3f * noise.Uniform(), false);
  }
  return SeamlessLoop(b, Samples(loop));
}

Buffer Snip(uint32_t seed) {
  Buffer snip(Samples(0.09));
  Noise noise(seed);
  for (size_t i = 0; i < snip.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double env = std::exp(-t / 0.012);
    snip[i] = static_cast<float>(env * (0.5 * noise.White() + 0.5 * std::sin(kTwoPi * 3150 * t) +
                                        0.3 * std::sin(kTwoPi * 4730 * t)));
  }
  HighPass(snip, 1200);
  Fade(snip, 0.001, 0.01);
  return snip;
}

Buffer Scissors() {
  // Two light snips, then a breath before the loop repeats.
  Buffer b(Samples(0.7));
  MixAt(b, Snip(51), Samples(0.02), 1.0f, false);
  MixAt(b, Snip(52), Samples(0.24), 0.85f, false);
  return b;
}

Buffer Buzz(double hz, double seconds, double brightness, uint32_t seed) {
  // A period of the loop holds a whole number of cycles, so it repeats without a seam.
  const int length = Samples(seconds);
  const double cycles = std::round(hz * seconds);
  const double f = cycles / seconds;
  Buffer b(length);
  Noise noise(seed);
  for (int i = 0; i < length; ++i) {
    const double phase = kTwoPi * f * i / kRate;
    double v = 0;
    for (int h = 1; h <= 8; ++h) v += std::sin(phase * h) / std::pow(h, 2.0 - brightness);
    const double flutter = 0.85 + 0.15 * std::sin(kTwoPi * 6.0 * i / length);
    b[i] = static_cast<float>(v * flutter + 0.05 * noise.White());
  }
  // Filtering a loop: run it twice and keep the second pass, so the filter state wraps too.
  Buffer twice(b);
  twice.insert(twice.end(), b.begin(), b.end());
  LowPass(twice, 2400);
  return Buffer(twice.begin() + length, twice.end());
}

Buffer GrowHair() {
  Buffer out(Samples(0.9));
  double phase = 0;
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / out.size();
    const double f = 320 * std::pow(2.0, 1.5 * t) * (1 + 0.01 * std::sin(kTwoPi * 6 * t * 0.9));
    phase += kTwoPi * f / kRate;
    const double env = std::sin(3.14159265 * t);
    out[i] = static_cast<float>(env * (std::sin(phase) + 0.25 * std::sin(2 * phase)));
  }
  return out;
}

Buffer Curl() {
  // Gentle sizzle of the irons: airy noise with sparse soft crackles.
  const double loop = 1.5, fade = 0.15;
  Buffer b(Samples(loop + fade));
  Noise noise(61);
  for (float& v : b) v = 0.35f * noise.White();
  for (size_t i = 0; i < b.size(); ++i) {
    if (noise.Uniform() < 0.0009f) {
      for (int k = 0; k < 40 && i + k < b.size(); ++k)
        b[i + k] += 0.8f * noise.White() * (1 - k / 40.0f);
    }
  }
  HighPass(b, 3000);
  LowPass(b, 9000);
  return SeamlessLoop(b, Samples(loop));
}

Buffer Arpeggio(const std::vector<int>& notes, double step, double ring, double seconds,
                bool wrap) {
  Buffer b(Samples(seconds));
  for (size_t i = 0; i < notes.size(); ++i) {
    MixAt(b, Bell(NoteHz(notes[i]), ring), Samples(step * i), 1.0f - 0.06f * i, wrap);
  }
  return b;
}

Buffer Magic() {
  // Sparkling rising arpeggio that wraps its ring-out, so held magic twinkles on and on.
  Buffer b = Arpeggio({84, 88, 91, 96, 100, 103, 96, 91}, 0.1, 0.8, 0.8, true);
  HighPass(b, 400);
  return b;
}

Buffer Win() {
  Buffer b(Samples(1.9));
  const int melody[] = {72, 76, 79, 84};
  for (int i = 0; i < 4; ++i)
    MixAt(b, Marimba(NoteHz(melody[i]), 0.8), Samples(0.13 * i), 0.9f, false);
  for (int note : {72, 76, 79, 84, 88})
    MixAt(b, Bell(NoteHz(note), 1.3), Samples(0.55), 0.45f, false);
  MixAt(b, SoftBass(NoteHz(48), 1.3), Samples(0.55), 0.7f, false);
  Fade(b, 0.002, 0.3);
  return b;
}

Buffer Right() {
  Buffer b(Samples(0.5));
  MixAt(b, Bell(NoteHz(79), 0.4), 0, 0.9f, false);
  MixAt(b, Bell(NoteHz(84), 0.4), Samples(0.11), 1.0f, false);
  Fade(b, 0.002, 0.1);
  return b;
}

Buffer Wrong() {
  // Soft and low, a gentle "oh-oh" rather than a buzzer.
  Buffer b(Samples(0.5));
  MixAt(b, SoftBass(NoteHz(57), 0.25), 0, 1.0f, false);
  MixAt(b, SoftBass(NoteHz(53), 0.3), Samples(0.18), 1.0f, false);
  LowPass(b, 900);
  Fade(b, 0.002, 0.12);
  return b;
}

Buffer Unlock() {
  Buffer b = Arpeggio({79, 84, 88, 91}, 0.07, 0.45, 0.55, false);
  Fade(b, 0.002, 0.15);
  return b;
}

Buffer Tick() {
  // A small wooden tick: a short, damped knock.
  Buffer b = Marimba(NoteHz(91), 0.03);
  Fade(b, 0.001, 0.01);
  return b;
}

Buffer Swoosh() {
  // Air moving past: noise whose brightness rises and falls.
  Buffer b(Samples(0.3));
  Noise noise(81);
  float low = 0;
  for (size_t i = 0; i < b.size(); ++i) {
    const double t = static_cast<double>(i) / b.size();
    const double cutoff = 400 + 3000 * std::sin(3.14159265 * t);
    const float a = static_cast<float>(1.0 - std::exp(-kTwoPi * cutoff / kRate));
    low += a * (noise.White() - low);
    b[i] = low * static_cast<float>(std::sin(3.14159265 * t));
  }
  return b;
}

Buffer Camera() {
  // A soft two-part shutter: click open, click closed.
  Buffer b(Samples(0.22));
  MixAt(b, Snip(91), 0, 0.8f, false);
  MixAt(b, Snip(92), Samples(0.09), 0.6f, false);
  LowPass(b, 5000);
  Fade(b, 0.001, 0.03);
  return b;
}

std::string Wav(const char* path) {
  return std::string(path) + ".wav";
}

void RegisterSounds(Registry& r) {
  // The recipe names the generator; bump the family version when a generator changes.
  r.AddWav(Wav(paths::kClick), "click", Click);
  r.AddWav(Wav(paths::kPop), "pop", Pop);
  r.AddWav(Wav(paths::kWin), "win", Win);
  r.AddWav(Wav(paths::kRight), "right", Right);
  r.AddWav(Wav(paths::kWrong), "wrong", Wrong);
  r.AddWav(Wav(paths::kUnlock), "unlock", Unlock);
  r.AddWav(Wav(paths::kTick), "tick", Tick);
  r.AddWav(Wav(paths::kSwoosh), "swoosh", Swoosh);
  r.AddWav(Wav(paths::kCamera), "camera", Camera);
  for (const auto& clip : paths::kToolClips) {
    const std::string field = clip.field;
    std::function<Buffer()> synth;
    if (field == "soapSound") synth = Soap;
    if (field == "waterSound") synth = Water;
    if (field == "windSound") synth = Wind;
    if (field == "combSound") synth = Comb;
    if (field == "scissorsSound") synth = Scissors;
    if (field == "trimmerSound") synth = [] { return Buzz(118, 1.0, 0.6, 71); };
    if (field == "shaveSound") synth = [] { return Buzz(196, 1.0, 0.9, 72); };
    if (field == "growHairSound") synth = GrowHair;
    if (field == "curlSound") synth = Curl;
    if (field == "magicSound") synth = Magic;
    // A tool clip without a generator is a mistake in this file: fail the build of that clip.
    if (!synth) synth = [field]() -> Buffer { throw std::runtime_error("no sound for " + field); };
    // Steady buzzes and glides sound louder than their peaks say: they sit lower so no tool
    // is harsher than the others.
    double peak = -3.0;
    if (field == "trimmerSound" || field == "shaveSound") peak = -9.0;
    if (field == "growHairSound") peak = -7.0;
    // Tool loops last a second or two: compressed, like the music.
    r.AddOgg(std::string(clip.path) + ".ogg", field, synth, kRate, peak);
  }
}

}  // namespace

CONTENTGEN_FAMILY(sounds, "1", RegisterSounds);

}  // namespace contentgen
