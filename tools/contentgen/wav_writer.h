// 16-bit PCM WAV output with peak normalisation.
#pragma once

#include <filesystem>
#include <vector>

namespace contentgen {

// Scales `samples` so the loudest one sits at `peakDb` dBFS (silence stays silent), then writes
// mono 16-bit PCM. Throws std::runtime_error when the file cannot be written.
void WriteWav(const std::filesystem::path& path, std::vector<float> samples, int sampleRate,
              double peakDb);

// Scales `samples` so the loudest one sits at `peakDb` dBFS; silence stays silent.
void NormalisePeak(std::vector<float>& samples, double peakDb);

// The loudest absolute sample value of a WAV file written by WriteWav (for checks).
double PeakOfSamples(const std::vector<float>& samples);

}  // namespace contentgen
