// A picture: RGBA pixels on the CPU (rows from the top, 4 bytes a pixel, not premultiplied) and,
// once drawn, a texture of the renderer. A render target (CreateRenderTarget) has no CPU pixels: a
// camera draws into it and RenderSystem::ReadPixels reads it back.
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

  // By resource path (PNG), cached; null and an error in the log when missing.
  static TextureRef Load(const std::string& resourcePath);
  // The same for several pictures, decoded side by side on worker threads (a scene that opens
  // with many large pictures shows sooner). In the order given; null for a missing one.
  static std::vector<TextureRef> LoadMany(const std::vector<std::string>& resourcePaths);
  // A plain texture of one colour (placeholders, tests); rgba is 0xRRGGBBAA.
  static TextureRef Solid(int width, int height, std::uint32_t rgba, const std::string& name = "");
  // A picture a camera can draw into (Camera::targetTexture); it can also be drawn like any other.
  static TextureRef CreateRenderTarget(int width, int height, const std::string& name = "");
  bool isRenderTarget() const { return renderTarget_; }

  int width() const { return width_; }
  int height() const { return height_; }
  const std::string& name() const { return name_; }
  const std::vector<std::uint8_t>& pixels() const { return rgba_; }
  // Changing pixels marks the renderer copy stale.
  std::vector<std::uint8_t>& mutablePixels() {
    ++version_;
    return rgba_;
  }
  std::uint64_t version() const { return version_; }

  // Owned by the renderer backend (an SDL_Texture*); opaque to everyone else.
  void* backendHandle = nullptr;
  std::uint64_t backendVersion = 0;
  void (*backendRelease)(void*) = nullptr;

 private:
  int width_, height_;
  std::vector<std::uint8_t> rgba_;
  std::string name_;
  std::uint64_t version_ = 1;
  bool renderTarget_ = false;
};

}  // namespace platform
