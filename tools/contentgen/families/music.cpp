// Background music: cheerful loops in major keys on soft instruments (marimba, plucks, bells,
// a round bass). Each piece is written from a chord progression and a seeded melody; notes that
// ring past the end wrap to the start, so every loop repeats without a seam.
#include <cmath>
#include <string>
#include <vector>

#include "../output.h"
#include "../synth.h"
#include "content_paths.h"

namespace contentgen {

namespace {

using namespace synth;
namespace paths = salon::content;

struct Piece {
  std::string path;
  int key;  // MIDI note of the tonic (60 = C4)
  double bpm;
  std::vector<int> progression;  // scale degrees 0..6, one chord per bar
  uint32_t seed;
  int melodyVoice;  // 0 marimba, 1 pluck, 2 bell
  bool shaker;
};

constexpr int kMajor[7] = {0, 2, 4, 5, 7, 9, 11};

// Scale degree (any integer, octaves fold) to a MIDI note in `key`.
int Degree(int key, int degree) {
  const int octave = degree >= 0 ? degree / 7 : (degree - 6) / 7;
  return key + 12 * octave + kMajor[degree - octave * 7];
}

Buffer Render(const Piece& piece) {
  const double beat = 60.0 / piece.bpm;
  const int bars = static_cast<int>(piece.progression.size());
  Buffer mix(Samples(bars * 4 * beat));
  Noise noise(piece.seed);
  auto at = [&](double beats) { return Samples(beats * beat); };

  int melody = 7 + 2;  // start on the third above the tonic, an octave up
  for (int bar = 0; bar < bars; ++bar) {
    const int root = piece.progression[bar];
    const double start = bar * 4.0;
    // Bass: root on beats 1 and 3, fifth on the "and" of 4 now and then.
    MixAt(mix, SoftBass(NoteHz(Degree(piece.key - 24, root)), beat * 1.8), at(start), 0.55f, true);
    MixAt(mix, SoftBass(NoteHz(Degree(piece.key - 24, root + 4)), beat * 1.8), at(start + 2), 0.45f,
          true);
    // Chord arpeggio in eighths on marimba, low in the mix.
    const int chord[4] = {root, root + 2, root + 4, root + 7};
    const int pattern[8] = {0, 1, 2, 1, 3, 1, 2, 1};
    for (int e = 0; e < 8; ++e) {
      const int note = Degree(piece.key - 12, chord[pattern[e]]);
      MixAt(mix, Marimba(NoteHz(note), beat * 1.5), at(start + e * 0.5), e % 2 ? 0.16f : 0.22f,
            true);
    }
    // Melody: chord tones on strong beats, steps between them; a rest now and then.
    const bool busy = (bar % 4) != 3;
    const int steps = busy ? 6 : 3;
    const double rhythm[2][6] = {{0, 1, 1.5, 2, 3, 3.5}, {0, 1, 2, 0, 0, 0}};
    for (int n = 0; n < steps; ++n) {
      const double position = busy ? rhythm[0][n] : rhythm[1][n];
      const bool strong = std::fmod(position, 2.0) == 0;
      if (strong) {
        // The chord tone nearest to where the tune is.
        int best = melody, bestDistance = 99;
        for (int tone : {root, root + 2, root + 4}) {
          for (int octave = 0; octave <= 2; ++octave) {
            const int candidate = tone + 7 * octave;
            if (std::abs(candidate - melody) < bestDistance && candidate >= 5 && candidate <= 16) {
              best = candidate;
              bestDistance = std::abs(candidate - melody);
            }
          }
        }
        melody = best;
      } else {
        melody += noise.Uniform() < 0.5 ? 1 : -1;
        if (noise.Uniform() < 0.25) melody += noise.Uniform() < 0.5 ? 1 : -1;
        melody = std::clamp(melody, 5, 16);
      }
      if (!strong && noise.Uniform() < 0.15) continue;  // breathing space
      const double hz = NoteHz(Degree(piece.key, melody));
      const double length = beat * (busy ? 1.2 : 2.2);
      Buffer note = piece.melodyVoice == 0   ? Marimba(hz, length)
                    : piece.melodyVoice == 1 ? Pluck(hz, length, piece.seed + bar * 8 + n)
                                             : Bell(hz, length * 1.4);
      MixAt(mix, note, at(start + position), piece.melodyVoice == 2 ? 0.32f : 0.42f, true);
      // A soft bell doubling on the first beat of each phrase.
      if (position == 0 && bar % 2 == 0) {
        MixAt(mix, Bell(NoteHz(Degree(piece.key + 12, melody)), beat * 2), at(start), 0.09f, true);
      }
    }
    if (piece.shaker) {
      for (int e = 0; e < 8; ++e) {
        Buffer tick(Samples(0.04));
        for (size_t i = 0; i < tick.size(); ++i) {
          tick[i] = noise.White() * std::exp(-static_cast<float>(i) / (0.008f * kRate));
        }
        HighPass(tick, 6000);
        MixAt(mix, tick, at(start + e * 0.5), e % 2 ? 0.12f : 0.06f, true);
      }
    }
  }
  LoopEcho(mix, at(0.75), 0.22f, 3);
  return mix;
}

std::string Recipe(const Piece& p) {
  std::string text = p.path + " key=" + std::to_string(p.key) + " bpm=" + std::to_string(p.bpm) +
                     " seed=" + std::to_string(p.seed) + " voice=" + std::to_string(p.melodyVoice) +
                     " shaker=" + std::to_string(p.shaker) + " chords=";
  for (int c : p.progression) text += std::to_string(c);
  return text;
}

void RegisterMusic(Registry& r) {
  // Chord degrees: 0 = I, 3 = IV, 4 = V, 5 = vi, 1 = ii.
  const std::vector<Piece> pieces = {
      {paths::SalonMusic(1),
       60,
       108,
       {0, 4, 5, 3, 0, 4, 3, 4, 0, 4, 5, 3, 0, 3, 4, 0},
       101,
       0,
       false},
      {paths::SalonMusic(2),
       65,
       112,
       {0, 3, 4, 0, 5, 3, 1, 4, 0, 3, 4, 5, 3, 4, 0, 0},
       202,
       1,
       true},
      {paths::SalonMusic(3),
       67,
       100,
       {0, 5, 3, 4, 0, 5, 1, 4, 0, 5, 3, 4, 3, 4, 0, 0},
       303,
       2,
       false},
      {paths::SalonMusic(4),
       62,
       116,
       {0, 0, 3, 4, 5, 3, 4, 0, 0, 0, 3, 4, 1, 4, 0, 0},
       404,
       0,
       true},
      {paths::kMiniGameMusic,
       64,
       132,
       {0, 4, 5, 3, 0, 4, 3, 4, 0, 4, 5, 3, 1, 3, 4, 0},
       505,
       1,
       true},
  };
  for (const Piece& piece : pieces) {
    r.AddOgg(piece.path + ".ogg", Recipe(piece), [piece] { return Render(piece); });
  }
}

}  // namespace

CONTENTGEN_FAMILY(music, "1", RegisterMusic);

}  // namespace contentgen
