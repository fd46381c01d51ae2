// A loaded sound (WAV or OGG) and its length.
#pragma once

#include <memory>
#include <string>

namespace platform {

class AudioClip;
using AudioClipRef = std::shared_ptr<AudioClip>;

class AudioClip {
 public:
  ~AudioClip();
  // By resource path, cached; null and an error in the log when missing.
  static AudioClipRef Load(const std::string& resourcePath);
  // Forgets the cache (content changed on disk); clips in use stay valid.
  static void ClearCache();
  // Length in seconds of a WAV or OGG (Vorbis) file, read without an audio device; negative
  // when the file is not a sound this game can play.
  static float ReadLength(const std::string& filePath);
  const std::string& name() const { return name_; }
  float length() const { return length_; }
  // Owned by the audio backend (a Mix_Chunk*), null with no audio device.
  void* backendHandle = nullptr;
  // The loudest sample of the loaded sound data, 0..1 of full scale (1 until it is loaded, and
  // when it cannot be read): the mix keeps room for it.
  float peak = 1;
  // The file the sound data comes from; empty for clips made in code (silent, length only).
  std::string filePath;

  AudioClip(std::string name, float length) : name_(std::move(name)), length_(length) {}

 private:
  std::string name_;
  float length_ = 0;
};

}  // namespace platform
