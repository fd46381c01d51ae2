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
  const std::string& name() const { return name_; }
  float length() const { return length_; }
  // Owned by the audio backend (a Mix_Chunk*), null with no audio device.
  void* backendHandle = nullptr;

  AudioClip(std::string name, float length) : name_(std::move(name)), length_(length) {}

 private:
  std::string name_;
  float length_ = 0;
};

}  // namespace platform
