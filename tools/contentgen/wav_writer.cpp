/*
 * Turns float samples into a mono 16-bit RIFF/WAVE file: the peak is scaled first, then the header
 * goes out with sizes worked out up front, then the samples as little-endian integers. WriteWav
 * takes its samples by value, so the scaling does not touch the caller's vector.
 */
#include "wav_writer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>

namespace contentgen {

namespace {

void PutU32(std::ofstream& out, uint32_t v) {
  const char b[4] = {static_cast<char>(v & 0xff), static_cast<char>((v >> 8) & 0xff),
                     static_cast<char>((v >> 16) & 0xff), static_cast<char>((v >> 24) & 0xff)};
  out.write(b, 4);
}
void PutU16(std::ofstream& out, uint16_t v) {
  const char b[2] = {static_cast<char>(v & 0xff), static_cast<char>((v >> 8) & 0xff)};
  out.write(b, 2);
}

}  // namespace

double PeakOfSamples(const std::vector<float>& samples) {
  double peak = 0.0;
  for (float s : samples) peak = std::max(peak, static_cast<double>(std::fabs(s)));
  return peak;
}

void NormalisePeak(std::vector<float>& samples, double peakDb) {
  const double peak = PeakOfSamples(samples);
  // Leaves silent or empty input alone, where dividing by the peak would blow up. Otherwise a peak
  // of 0.5 and a target of -20 dB give a gain of 0.1 / 0.5 = 0.2.
  if (peak > 1e-9) {
    const double gain = std::pow(10.0, peakDb / 20.0) / peak;
    for (float& s : samples) s = static_cast<float>(s * gain);
  }
}

void WriteWav(const std::filesystem::path& path, std::vector<float> samples, int sampleRate,
              double peakDb) {
  NormalisePeak(samples, peakDb);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) throw std::runtime_error("cannot write " + path.string());
  const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
  out.write("RIFF", 4);
  // The RIFF size leaves out the first 8 bytes: 4 for WAVE, 24 for the fmt chunk and 8 for the
  // data chunk header make 36.
  PutU32(out, 36 + dataBytes);
  out.write("WAVEfmt ", 8);
  PutU32(out, 16);
  PutU16(out, 1);  // PCM
  PutU16(out, 1);  // mono
  PutU32(out, static_cast<uint32_t>(sampleRate));
  PutU32(out, static_cast<uint32_t>(sampleRate * 2));
  PutU16(out, 2);
  PutU16(out, 16);
  out.write("data", 4);
  PutU32(out, dataBytes);
  std::vector<char> bytes(dataBytes);
  for (size_t i = 0; i < samples.size(); ++i) {
    // A peakDb above 0 pushes samples past full scale; clamping flattens them instead of letting
    // the 16-bit conversion wrap.
    const float clamped = std::clamp(samples[i], -1.0f, 1.0f);
    const auto v = static_cast<int16_t>(std::lround(clamped * 32767.0f));
    bytes[2 * i] = static_cast<char>(v & 0xff);
    bytes[2 * i + 1] = static_cast<char>((v >> 8) & 0xff);
  }
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace contentgen
