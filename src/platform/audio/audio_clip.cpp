#include "platform/audio/audio_clip.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <vector>

#include "platform/audio/audio_clip_backend.h"
#include "platform/audio/audio_device.h"
#include "platform/core/log.h"
#include "platform/storage/resources.h"

namespace platform {

namespace {

std::map<std::string, AudioClipRef>& Cache() {
  static std::map<std::string, AudioClipRef> cache;
  return cache;
}

std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

// Lowest byte first, whatever the host's byte order: hex 44 AC 00 00 gives 0xAC44, which is 44100.
std::uint32_t Le32(const unsigned char* p) {
  return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
         std::uint32_t(p[3]) << 24;
}

// Vorbis in Ogg: the sample rate is in the identification header of the first page, the length
// in samples is the granule position of the last page.
float OggLength(const std::vector<unsigned char>& d) {
  // The minimum size also keeps d[26] in range and stops d.size() - 14 below from wrapping under
  // zero.
  if (d.size() < 58 || std::memcmp(d.data(), "OggS", 4) != 0) return -1;
  const unsigned segments = d[26];
  const size_t body = 27 + segments;
  // The rate occupies body + 12 to body + 15, hence the 16 bytes; the segment table before the
  // body varies in length.
  if (d.size() < body + 16 || d[body] != 1 || std::memcmp(&d[body + 1], "vorbis", 6) != 0)
    return -1;
  const std::uint32_t rate = Le32(&d[body + 12]);
  if (rate == 0) return -1;
  // Searching backwards makes the first match the last page; starting 15 bytes from the end keeps
  // the granule read, which reaches i + 13, inside the data.
  for (size_t i = d.size() - 14; i-- > 0;) {
    if (std::memcmp(&d[i], "OggS", 4) != 0) continue;
    std::uint64_t granule = 0;
    for (int b = 7; b >= 0; --b) granule = (granule << 8) | d[i + 6 + static_cast<size_t>(b)];
    if (granule == ~std::uint64_t{0}) continue;  // a page where no packet ends
    return static_cast<float>(static_cast<double>(granule) / rate);
  }
  return -1;
}

float WavLength(const std::string& path) {
  SDL_AudioSpec spec;
  Uint8* buf = nullptr;
  Uint32 len = 0;
  if (!SDL_LoadWAV(path.c_str(), &spec, &buf, &len)) return -1;
  SDL_FreeWAV(buf);
  // For 16-bit stereo this is 2 * 2 = 4 bytes, so 176400 bytes at 44100 Hz last 1 second.
  const int bytesPerFrame = (SDL_AUDIO_BITSIZE(spec.format) / 8) * spec.channels;
  if (bytesPerFrame <= 0 || spec.freq <= 0) return -1;
  return static_cast<float>(static_cast<double>(len) / bytesPerFrame / spec.freq);
}

}  // namespace

AudioClip::~AudioClip() {
  // Freeing after the device closed is fine: SDL_mixer then only releases the memory.
  if (backendHandle) Mix_FreeChunk(static_cast<Mix_Chunk*>(backendHandle));
  backendHandle = nullptr;
}

// Only an Ogg file is read whole (its length is on its last page); a WAV is told by its header.
float AudioClip::ReadLength(const std::string& filePath) {
  std::ifstream in(filePath, std::ios::binary | std::ios::ate);
  if (!in) return -1;
  const std::streamoff size = in.tellg();
  if (size < 0) return -1;
  in.seekg(0);
  unsigned char header[12] = {};
  const bool hasHeader = size >= 12 && in.read(reinterpret_cast<char*>(header), 12).good();
  if (hasHeader && std::memcmp(header, "RIFF", 4) == 0 && std::memcmp(&header[8], "WAVE", 4) == 0)
    return WavLength(filePath);
  std::vector<unsigned char> data(static_cast<size_t>(size));
  in.clear();
  in.seekg(0);
  if (!in.read(reinterpret_cast<char*>(data.data()), size)) return -1;
  return OggLength(data);
}

AudioClipRef AudioClip::Load(const std::string& resourcePath) {
  // Paths that differ only in case share one clip. Failures are not cached, so a later call looks
  // for the file again.
  const std::string key = Lower(resourcePath);
  auto& cache = Cache();
  if (auto it = cache.find(key); it != cache.end()) return it->second;
  auto file = Resources::Find(resourcePath, {".wav", ".ogg", ""});
  if (!file) {
    Log::Error("AudioClip: no sound at '" + resourcePath + "'");
    return nullptr;
  }
  const float length = ReadLength(file->string());
  if (length < 0) {
    Log::Error("AudioClip: '" + file->string() + "' is not a readable WAV or OGG sound");
    return nullptr;
  }
  std::string name = resourcePath;
  if (auto slash = name.find_last_of('/'); slash != std::string::npos)
    name = name.substr(slash + 1);
  auto clip = std::make_shared<AudioClip>(name, length);
  clip->filePath = file->string();
  cache[key] = clip;
  return clip;
}

void AudioClip::ClearCache() {
  Cache().clear();
}

namespace audio_backend {

namespace {
std::vector<std::uint64_t>& Tokens() {
  static std::vector<std::uint64_t> tokens;
  return tokens;
}
std::uint64_t gNextToken = 0;

// A playing sound as the mix sees it: its loudest sample and the gain its source asks for.
struct Voice {
  float peak = 0;
  float gain = 0;
  int volume = -1;  // the channel volume last set, 0..MIX_MAX_VOLUME
};
std::vector<Voice>& Voices() {
  static std::vector<Voice> voices;
  return voices;
}
float gScale = 1;

// The loudest sample of the chunk's data; 1 when its format is not the 16-bit one opened.
float PeakOf(const Mix_Chunk& chunk) {
  int freq = 0, channels = 0;
  Uint16 format = 0;
  if (!Mix_QuerySpec(&freq, &format, &channels) || format != AUDIO_S16SYS) return 1;
  const auto* samples = reinterpret_cast<const Sint16*>(chunk.abuf);
  const size_t count = chunk.alen / sizeof(Sint16);
  int loudest = 0;
  for (size_t i = 0; i < count; ++i) loudest = std::max(loudest, std::abs(int{samples[i]}));
  return std::min(1.0f, static_cast<float>(loudest) / 32767.0f);
}

// Works out the common factor from every sound still playing (and `starting`, which is about to)
// and sets each channel's volume. Volumes going down are set before those going up, so the mix
// never passes the ceiling while the channels are being set one by one; volumes are rounded
// down for the same reason.
void Rebalance(int starting = -1) {
  auto& voices = Voices();
  auto& tokens = Tokens();
  float sum = 0;
  for (size_t ch = 0; ch < voices.size(); ++ch) {
    Voice& v = voices[ch];
    if (v.gain <= 0 && v.volume <= 0) continue;
    const int c = static_cast<int>(ch);
    if (c != starting && (tokens.size() <= ch || tokens[ch] == 0 || !Mix_Playing(c))) {
      v = Voice{};  // ended on its own
      continue;
    }
    sum += v.peak * v.gain;
  }
  gScale = sum > kMixCeiling ? kMixCeiling / sum : 1.0f;
  for (int pass = 0; pass < 2; ++pass) {
    for (size_t ch = 0; ch < voices.size(); ++ch) {
      Voice& v = voices[ch];
      if (v.gain <= 0 && v.volume <= 0) continue;
      const int volume = static_cast<int>(std::clamp(v.gain * gScale, 0.0f, 1.0f) * MIX_MAX_VOLUME);
      const bool down = volume < v.volume || v.volume < 0;
      if (volume == v.volume || (pass == 0) != down) continue;
      Mix_Volume(static_cast<int>(ch), volume);
      v.volume = volume;
    }
  }
}
}  // namespace

bool EnsureChunk(AudioClip& clip) {
  if (!AudioDevice::isOpen()) return false;
  if (clip.backendHandle) return true;
  if (clip.filePath.empty()) return false;
  Mix_Chunk* chunk = Mix_LoadWAV(clip.filePath.c_str());
  if (!chunk) {
    Log::Error("AudioClip: cannot decode '" + clip.filePath + "': " + Mix_GetError());
    clip.filePath.clear();  // one error per clip, then it stays silent
    return false;
  }
  clip.backendHandle = chunk;
  clip.peak = PeakOf(*chunk);
  return true;
}

int PlayChunk(AudioClip& clip, bool loop, float gain, std::uint64_t& token) {
  token = 0;
  if (!EnsureChunk(clip)) return -1;
  int ch = Mix_GroupAvailable(-1);
  if (ch < 0) {
    // Every channel busy: make room rather than drop the sound.
    Mix_AllocateChannels(Mix_AllocateChannels(-1) + 16);
    ch = Mix_GroupAvailable(-1);
    if (ch < 0) return -1;
  }
  auto& tokens = Tokens();
  auto& voices = Voices();
  const size_t at = static_cast<size_t>(ch);
  if (tokens.size() <= at) tokens.resize(at + 1, 0);
  if (voices.size() <= at) voices.resize(at + 1);
  // The new sound has its volume, and the others have made room for it, before it starts.
  voices[at] = Voice{clip.peak, std::clamp(gain, 0.0f, 1.0f), -1};
  Rebalance(ch);
  if (Mix_PlayChannel(ch, static_cast<Mix_Chunk*>(clip.backendHandle), loop ? -1 : 0) < 0) {
    voices[at] = Voice{};
    Rebalance();
    return -1;
  }
  if (AudioDevice::paused()) Mix_Pause(ch);
  token = ++gNextToken;
  tokens[at] = token;
  return ch;
}

// A sound that ended by itself still counts as owned until its channel is halted or given to
// another sound.
bool Owns(int channel, std::uint64_t token) {
  auto& tokens = Tokens();
  return AudioDevice::isOpen() && channel >= 0 && token != 0 &&
         static_cast<size_t>(channel) < tokens.size() &&
         tokens[static_cast<size_t>(channel)] == token;
}

void Halt(int channel, std::uint64_t token) {
  if (!Owns(channel, token)) return;
  Mix_HaltChannel(channel);
  Tokens()[static_cast<size_t>(channel)] = 0;
  auto& voices = Voices();
  if (static_cast<size_t>(channel) < voices.size()) voices[static_cast<size_t>(channel)].gain = 0;
  Rebalance();
}

void SetGain(int channel, std::uint64_t token, float gain) {
  if (!Owns(channel, token)) return;
  auto& voices = Voices();
  const size_t at = static_cast<size_t>(channel);
  if (at >= voices.size()) return;
  gain = std::clamp(gain, 0.0f, 1.0f);
  if (voices[at].gain == gain) return;
  voices[at].gain = gain;
  Rebalance();
}

void Pause(int channel, std::uint64_t token, bool paused) {
  if (!Owns(channel, token)) return;
  if (paused)
    Mix_Pause(channel);
  else if (!AudioDevice::paused())
    Mix_Resume(channel);
}

float HeadroomScale() {
  return gScale;
}

void ReleaseAllChunks() {
  Mix_HaltChannel(-1);
  Tokens().clear();
  Voices().clear();
  gScale = 1;
  for (auto& [key, clip] : Cache()) {
    if (!clip->backendHandle) continue;
    Mix_FreeChunk(static_cast<Mix_Chunk*>(clip->backendHandle));
    clip->backendHandle = nullptr;
  }
}

}  // namespace audio_backend
}  // namespace platform
