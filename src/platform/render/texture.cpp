#include "platform/render/texture.h"

#include <filesystem>
#include <future>
#include <map>
#include <optional>

#include "platform/core/log.h"
#include "platform/render/image.h"
#include "platform/storage/resources.h"

namespace platform {

namespace {
// Pictures made by vector tools store fully transparent pixels as black. Filtered drawing mixes
// a pixel's neighbours, which would darken every edge; giving the transparent pixels next to the
// shape the colour of the shape (they stay transparent) keeps edges clean.
void BleedEdges(std::vector<std::uint8_t>& px, int w, int h) {
  std::vector<std::uint8_t> src = px;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      std::uint8_t* p = px.data() + (static_cast<size_t>(y) * w + x) * 4;
      if (p[3] != 0) continue;
      int r = 0, g = 0, b = 0, n = 0;
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
          int nx = x + dx, ny = y + dy;
          if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
          const std::uint8_t* q = src.data() + (static_cast<size_t>(ny) * w + nx) * 4;
          if (q[3] == 0) continue;
          r += q[0], g += q[1], b += q[2], ++n;
        }
      if (n)
        p[0] = static_cast<std::uint8_t>(r / n), p[1] = static_cast<std::uint8_t>(g / n),
        p[2] = static_cast<std::uint8_t>(b / n);
    }
}
}  // namespace

Texture::Texture(int width, int height, std::vector<std::uint8_t> rgba, std::string name)
    : width_(width < 0 ? 0 : width),
      height_(height < 0 ? 0 : height),
      rgba_(std::move(rgba)),
      name_(std::move(name)) {
  // A wrong-sized buffer would let the uploader read past the end; pad or cut it instead.
  rgba_.resize(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4, 0);
}

Texture::~Texture() {
  if (backendRelease && backendHandle) backendRelease(backendHandle);
}

TextureRef Texture::Solid(int width, int height, std::uint32_t rgba, const std::string& name) {
  if (width < 0) width = 0;
  if (height < 0) height = 0;
  std::vector<std::uint8_t> px(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
  for (size_t i = 0; i < px.size(); i += 4) {
    px[i] = static_cast<std::uint8_t>(rgba >> 24);
    px[i + 1] = static_cast<std::uint8_t>(rgba >> 16);
    px[i + 2] = static_cast<std::uint8_t>(rgba >> 8);
    px[i + 3] = static_cast<std::uint8_t>(rgba);
  }
  return std::make_shared<Texture>(width, height, std::move(px), name);
}

TextureRef Texture::CreateRenderTarget(int width, int height, const std::string& name) {
  auto t = std::make_shared<Texture>(0, 0, std::vector<std::uint8_t>{}, name);
  t->width_ = width < 1 ? 1 : width;
  t->height_ = height < 1 ? 1 : height;
  t->renderTarget_ = true;
  return t;
}

namespace {

// Pictures are shared while someone holds them; the cache never keeps one alive by itself. Only
// the main thread touches it.
std::map<std::string, std::weak_ptr<Texture>>& Cache() {
  static std::map<std::string, std::weak_ptr<Texture>> cache;
  return cache;
}

// Decoding only: safe on any thread.
std::optional<Image> Decode(const std::filesystem::path& file) {
  auto image = ReadPng(file, 4);
  if (image) BleedEdges(image->pixels, image->width, image->height);
  return image;
}

// Decodes started by Prefetch and not yet taken, by file. Main thread only, like the cache.
std::map<std::string, std::future<std::optional<Image>>>& Prefetched() {
  static std::map<std::string, std::future<std::optional<Image>>> jobs;
  return jobs;
}

std::optional<std::future<std::optional<Image>>> TakePrefetched(const std::string& key) {
  auto& jobs = Prefetched();
  auto it = jobs.find(key);
  if (it == jobs.end()) return std::nullopt;
  auto job = std::move(it->second);
  jobs.erase(it);
  return job;
}

TextureRef Cached(const std::string& key) {
  auto& cache = Cache();
  if (auto it = cache.find(key); it != cache.end())
    if (auto t = it->second.lock()) return t;
  return nullptr;
}

}  // namespace

// Remembers which file a picture came from, so its pixels can be read (again) from it.
struct TextureFile {
  static void Set(Texture& t, const std::string& file) { t.sourceFile_ = file; }
  // A picture of the file's size whose pixels are read when first drawn or asked for.
  static TextureRef Unread(int width, int height, const std::string& name,
                           const std::string& file) {
    auto t = std::make_shared<Texture>(0, 0, std::vector<std::uint8_t>{}, name);
    t->width_ = width;
    t->height_ = height;
    t->hasCpuPixels_ = false;
    t->sourceFile_ = file;
    return t;
  }
};

namespace {

TextureRef Store(const std::string& key, const std::string& resourcePath,
                 std::optional<Image> image) {
  if (!image) {
    Log::Error("Texture could not be read: " + resourcePath + " (" + key + ")");
    return nullptr;
  }
  auto t = std::make_shared<Texture>(image->width, image->height, std::move(image->pixels),
                                     resourcePath);
  TextureFile::Set(*t, key);
  Cache()[key] = t;
  return t;
}

}  // namespace

void Texture::ReleaseCpuPixels() {
  if (keepPixels_ || sourceFile_.empty() || !hasCpuPixels_) return;
  std::vector<std::uint8_t>().swap(rgba_);
  hasCpuPixels_ = false;
}

void Texture::ReloadPixels() const {
  hasCpuPixels_ = true;
  const size_t size = static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4;
  std::optional<Image> image = Decode(sourceFile_);
  if (image && image->width == width_ && image->height == height_ && image->pixels.size() == size) {
    rgba_ = std::move(image->pixels);
    return;
  }
  // The file went or changed under us: a blank picture of the right size, so nothing reads past
  // its end.
  Log::Error("Texture '" + name_ + "' could not read its pixels again from " + sourceFile_);
  rgba_.assign(size, 0);
}

TextureRef Texture::Load(const std::string& resourcePath) {
  auto file = Resources::FindTexture(resourcePath);
  if (!file) {
    Log::Error("Texture not found: " + resourcePath);
    return nullptr;
  }
  const std::string key = file->string();
  if (TextureRef t = Cached(key)) return t;
  if (auto job = TakePrefetched(key)) return Store(key, resourcePath, job->get());
  int width = 0, height = 0;
  if (!ReadPngSize(*file, width, height)) {
    Log::Error("Texture could not be read: " + resourcePath + " (" + key + ")");
    return nullptr;
  }
  TextureRef t = TextureFile::Unread(width, height, resourcePath, key);
  Cache()[key] = t;
  return t;
}

std::vector<TextureRef> Texture::LoadMany(const std::vector<std::string>& resourcePaths) {
  std::vector<TextureRef> out(resourcePaths.size());
  struct Job {
    size_t index;
    std::string key;
    std::future<std::optional<Image>> decoded;
  };
  std::vector<Job> jobs;
  std::map<std::string, size_t> firstOf;  // a path named twice is decoded once
  for (size_t i = 0; i < resourcePaths.size(); ++i) {
    auto file = Resources::FindTexture(resourcePaths[i]);
    if (!file) {
      Log::Error("Texture not found: " + resourcePaths[i]);
      continue;
    }
    const std::string key = file->string();
    if ((out[i] = Cached(key)) || firstOf.count(key)) continue;
    firstOf[key] = i;
    auto prefetched = TakePrefetched(key);
    jobs.push_back(
        {i, key,
         prefetched ? std::move(*prefetched) : std::async(std::launch::async, Decode, *file)});
  }
  for (Job& job : jobs)
    out[job.index] = Store(job.key, resourcePaths[job.index], job.decoded.get());
  for (size_t i = 0; i < resourcePaths.size(); ++i)
    if (!out[i]) out[i] = Cached(Resources::FindTexture(resourcePaths[i]).value_or("").string());
  return out;
}

void Texture::Prefetch(const std::vector<std::string>& resourcePaths) {
  for (const std::string& path : resourcePaths) {
    auto file = Resources::FindTexture(path);
    if (!file) continue;  // said when the picture is loaded
    const std::string key = file->string();
    if (Cached(key) || Prefetched().count(key)) continue;
    Prefetched().emplace(key, std::async(std::launch::async, Decode, *file));
  }
}

}  // namespace platform
