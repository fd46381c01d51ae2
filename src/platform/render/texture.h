// A picture: RGBA pixels on the CPU (rows from the top, 4 bytes a pixel, not premultiplied) and,
// once drawn, a texture of the renderer. A render target (CreateRenderTarget) has no CPU pixels: a
// camera draws into it and RenderSystem::ReadPixels reads it back.
// A picture read from a file holds CPU pixels only while someone needs them: Load decodes on
// first use, and the pixels go once the renderer holds its copy (most pictures are only ever
// drawn); asked for later, they are read from the file again. KeepPixels keeps them for pictures
// read often. Pictures made in memory, or changed, always keep theirs.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class Texture;
using TextureRef = std::shared_ptr<Texture>;

class Texture {
 public:
  Texture(int width, int height, std::vector<std::uint8_t> rgba, std::string name = "");
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  // By resource path (PNG), cached; null and an error in the log when missing or not a PNG. Only
  // the size is read here: the pixels are decoded when the picture is first drawn or asked for.
  static TextureRef Load(const std::string& resourcePath);
  // The same for several pictures, decoded now, side by side on worker threads (a scene that
  // opens with many large pictures shows sooner). In the order given; null for a missing one.
  static std::vector<TextureRef> LoadMany(const std::vector<std::string>& resourcePaths);
  // Starts decoding these pictures on worker threads and returns at once; a later Load or
  // LoadMany of the same picture takes the decoded pixels instead of reading the file again.
  // Lets the first scene's pictures decode while the window and renderer are being made.
  static void Prefetch(const std::vector<std::string>& resourcePaths);
  // A plain texture of one colour (placeholders, tests); rgba is 0xRRGGBBAA.
  static TextureRef Solid(int width, int height, std::uint32_t rgba, const std::string& name = "");
  // A picture a camera can draw into (Camera::targetTexture); it can also be drawn like any other.
  static TextureRef CreateRenderTarget(int width, int height, const std::string& name = "");
  bool isRenderTarget() const { return renderTarget_; }

  int width() const { return width_; }
  int height() const { return height_; }
  const std::string& name() const { return name_; }
  const std::vector<std::uint8_t>& pixels() const {
    if (!hasCpuPixels_) ReloadPixels();
    return rgba_;
  }
  // Changing pixels marks the renderer copy stale; the picture no longer matches its file.
  std::vector<std::uint8_t>& mutablePixels() {
    if (!hasCpuPixels_) ReloadPixels();
    ++version_;
    sourceFile_.clear();
    return rgba_;
  }
  // The renderer has its copy: a picture that can read its file again frees the CPU pixels.
  void ReleaseCpuPixels();
  bool hasCpuPixels() const { return hasCpuPixels_; }
  void KeepPixels(bool keep) { keepPixels_ = keep; }
  std::uint64_t version() const { return version_; }

  // Owned by the renderer backend (an SDL_Texture*); opaque to everyone else.
  void* backendHandle = nullptr;
  std::uint64_t backendVersion = 0;
  void (*backendRelease)(void*) = nullptr;

 private:
  friend struct TextureFile;
  int width_, height_;
  void ReloadPixels() const;

  mutable std::vector<std::uint8_t> rgba_;
  mutable bool hasCpuPixels_ = true;
  bool keepPixels_ = false;
  std::string sourceFile_;  // empty: made in memory, or changed since it was read
  std::string name_;
  std::uint64_t version_ = 1;
  bool renderTarget_ = false;
};

}  // namespace platform
