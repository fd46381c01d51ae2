// Small sound files written by the tests themselves.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace audio_test {

inline void Put16(std::vector<unsigned char>& v, unsigned x) {
  v.push_back(static_cast<unsigned char>(x & 0xff));
  v.push_back(static_cast<unsigned char>((x >> 8) & 0xff));
}
inline void Put32(std::vector<unsigned char>& v, std::uint32_t x) {
  for (int i = 0; i < 4; ++i) v.push_back(static_cast<unsigned char>((x >> (8 * i)) & 0xff));
}
inline void PutText(std::vector<unsigned char>& v, const char* s) {
  for (; *s; ++s) v.push_back(static_cast<unsigned char>(*s));
}

// A 16-bit PCM WAV of silence.
inline void WriteWav(const std::filesystem::path& path, int rate, int channels, float seconds) {
  const auto frames = static_cast<std::uint32_t>(rate * seconds);
  const std::uint32_t dataBytes = frames * static_cast<std::uint32_t>(channels) * 2;
  std::vector<unsigned char> v;
  PutText(v, "RIFF");
  Put32(v, 36 + dataBytes);
  PutText(v, "WAVEfmt ");
  Put32(v, 16);
  Put16(v, 1);
  Put16(v, static_cast<unsigned>(channels));
  Put32(v, static_cast<std::uint32_t>(rate));
  Put32(v, static_cast<std::uint32_t>(rate * channels * 2));
  Put16(v, static_cast<unsigned>(channels * 2));
  Put16(v, 16);
  PutText(v, "data");
  Put32(v, dataBytes);
  v.resize(v.size() + dataBytes, 0);
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(v.data()), static_cast<std::streamsize>(v.size()));
}

// The two Ogg pages a length reader looks at: a first page holding a Vorbis identification
// header with the sample rate, and a last page with the final granule position.
inline void WriteOggPages(const std::filesystem::path& path, std::uint32_t rate,
                          std::uint64_t lastGranule) {
  std::vector<unsigned char> v;
  auto page = [&](std::uint64_t granule, const std::vector<unsigned char>& body) {
    PutText(v, "OggS");
    v.push_back(0);
    v.push_back(0);
    for (int i = 0; i < 8; ++i)
      v.push_back(static_cast<unsigned char>((granule >> (8 * i)) & 0xff));
    Put32(v, 1);  // serial
    Put32(v, 0);  // sequence
    Put32(v, 0);  // checksum (not read)
    v.push_back(1);
    v.push_back(static_cast<unsigned char>(body.size()));
    v.insert(v.end(), body.begin(), body.end());
  };
  std::vector<unsigned char> id;
  id.push_back(1);
  PutText(id, "vorbis");
  Put32(id, 0);
  id.push_back(2);
  Put32(id, rate);
  id.resize(30, 0);
  page(0, id);
  page(lastGranule, std::vector<unsigned char>(20, 0));
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(v.data()), static_cast<std::streamsize>(v.size()));
}

}  // namespace audio_test
