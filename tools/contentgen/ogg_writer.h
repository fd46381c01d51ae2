// Ogg Vorbis output for music and long sounds: a tenth of the size of PCM for the same ear.
#pragma once

#include <filesystem>
#include <vector>

namespace contentgen {

// Scales `samples` so the loudest one sits at `peakDb` dBFS (as WriteWav does), then encodes
// them as mono Ogg Vorbis at the given variable-bit-rate quality (-0.1 .. 1.0). Throws
// std::runtime_error when encoding or writing fails.
void WriteOgg(const std::filesystem::path& path, std::vector<float> samples, int sampleRate,
              double peakDb, float quality = 0.4f);

}  // namespace contentgen
