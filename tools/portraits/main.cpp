// Draws the nine character choice cards with the game's own renderer: each character is built
// headless with its default hairstyle (the bob, the curls, the braids, the boys' short hair, as
// the player will meet them), held still at the first pose of its idle, and drawn twice, over
// black and over white, so that the card's transparency comes out exact. The picture is drawn
// at three times the card's size and averaged down. The cards are committed under
// content/characters/portraits, so the build never needs this tool; run it again after changing
// a character, a default hairstyle or the hair drawing.
//
//   portraits [--content DIR] [--out DIR] [--only charN]
#include "common/character_tool_args.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/global_value.h"
#include "character/char_scripts.h"
#include "hair/simple_pool.h"
#include "hair/texture_manager.h"
#include "platform/core/engine.h"
#include "platform/core/time.h"
#include "platform/host/app_host.h"
#include "platform/render/camera.h"
#include "platform/render/image.h"
#include "platform/render/render_system.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/resources.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
// The card picture, and how large the character stands in it (card pixels per reference pixel;
// the whole character with its hair fits, feet near the bottom).
constexpr int kCardWidth = 260, kCardHeight = 330;
constexpr int kOversample = 3;
// A 9:16 window whose game area draws 2048 / 1920 window pixels per reference pixel, three
// times the card's 0.3556.
constexpr int kWindowWidth = 1152, kWindowHeight = 2048;
constexpr double kWindowPerReference = kWindowHeight / 1920.0;
// Lowest point of the shoes below the character's root, reference pixels, and the room left
// under them on the card, card pixels.
constexpr double kFeet = 368, kFloor = 10;

// The card from the two drawings: what changes between the black and the white ground is the
// transparency, what shows over black is the colour times its opacity. Averaged over each block
// of kOversample x kOversample pixels with the colours weighted by their opacity.
platform::Image Card(const platform::Image& black, const platform::Image& white, int left,
                     int top) {
  platform::Image card(kCardWidth, kCardHeight, 4);
  for (int y = 0; y < kCardHeight; ++y)
    for (int x = 0; x < kCardWidth; ++x) {
      double r = 0, g = 0, b = 0, a = 0;
      for (int dy = 0; dy < kOversample; ++dy)
        for (int dx = 0; dx < kOversample; ++dx) {
          const int sx = left + x * kOversample + dx, sy = top + y * kOversample + dy;
          if (sx < 0 || sy < 0 || sx >= black.width || sy >= black.height) continue;
          const std::uint8_t* k = black.at(sx, sy);
          const std::uint8_t* w = white.at(sx, sy);
          double alpha = 1.0 - ((w[0] - k[0]) + (w[1] - k[1]) + (w[2] - k[2])) / (3.0 * 255.0);
          alpha = std::clamp(alpha, 0.0, 1.0);
          r += k[0];
          g += k[1];
          b += k[2];
          a += alpha;
        }
      std::uint8_t* out = card.at(x, y);
      const double n = kOversample * kOversample;
      if (a <= 1e-6) {
        out[0] = out[1] = out[2] = out[3] = 0;
        continue;
      }
      // Over black each pixel is colour x opacity: the block's sums divide out to the colour.
      const auto channel = [&](double premultiplied) {
        return static_cast<std::uint8_t>(std::clamp(std::lround(premultiplied / a), 0L, 255L));
      };
      out[0] = channel(r);
      out[1] = channel(g);
      out[2] = channel(b);
      out[3] = static_cast<std::uint8_t>(std::clamp(std::lround(a / n * 255.0), 0L, 255L));
    }
  return card;
}

bool MakeOne(const std::string& id, const std::filesystem::path& out) {
  using namespace salon;
  platform::Runtime runtime;
  platform::HostOptions options;
  options.windowWidth = kWindowWidth;
  options.windowHeight = kWindowHeight;
  options.vsync = false;
  options.fps = 0;
  platform::AppHost host(options);
  if (!host.Start(runtime)) return false;
  const platform::GameArea& area = host.gameArea();
  if (area.width != kWindowWidth || area.height != kWindowHeight) {
    std::fprintf(stderr, "%s: the window came out %dx%d\n", id.c_str(), area.width, area.height);
    return false;
  }

  auto* cameraObject = platform::GameObject::Create("Main Camera");
  cameraObject->SetTag("MainCamera");
  cameraObject->transform()->SetPosition({0, 0, -10});
  auto* camera = cameraObject->AddComponent<platform::Camera>();
  platform::GameObject::Create("TextureManager")->AddComponent<TextureManager>();
  for (int i = 0; i < 600 && TextureManager::instance->texture_BraidSun.empty(); ++i)
    runtime.Frame(kFrame);
  // Held still from the start: the idle's first pose has the eyes open.
  platform::Time::SetTimeScale(0);
  auto* rigObject = platform::GameObject::Create("CharScripts");
  auto* rig = rigObject->AddComponent<CharScripts>();
  GlobalValue::sttCHAR = id;
  rig->LoadDefaultData(rigObject->transform());
  for (int i = 0; i < 300 && !rig->hasInitedHair; ++i) runtime.Frame(kFrame);
  if (!rig->hasInitedHair) {
    std::fprintf(stderr, "%s: the character was not built\n", id.c_str());
    return false;
  }
  for (int i = 0; i < 3; ++i) runtime.Frame(kFrame);

  platform::Image shots[2];
  const platform::Color grounds[2] = {{0, 0, 0, 1}, {1, 1, 1, 1}};
  for (int k = 0; k < 2; ++k) {
    camera->backgroundColor = grounds[k];
    runtime.Frame(kFrame);
    shots[k] = host.renderSystem()->ReadScreen(3);
  }
  platform::Time::SetTimeScale(1);

  // The character's root is at the middle of the window.
  const int width = kCardWidth * kOversample, height = kCardHeight * kOversample;
  const double bottom = kWindowHeight / 2.0 + kFeet * kWindowPerReference + kFloor * kOversample;
  const int left = kWindowWidth / 2 - width / 2;
  const int top = static_cast<int>(std::lround(bottom)) - height;
  const std::filesystem::path file = out / (id + ".png");
  if (!platform::WritePng(file, Card(shots[0], shots[1], left, top))) {
    std::fprintf(stderr, "%s: cannot write %s\n", id.c_str(), file.c_str());
    return false;
  }
  std::printf("%s: %s\n", id.c_str(), file.c_str());
  SimplePool::ClearPool();
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  CharacterToolArgs args{SALON_CONTENT_DIR,
                         std::string(SALON_SOURCE_DIR) + "/content/characters/portraits", ""};
  if (!ReadCharacterToolArgs(argc, argv, "portraits", args)) return 2;
  const std::string& out = args.out;
  // Drawn offscreen, silent, and with an empty save folder, so that only the shipped default
  // hairstyles are used.
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  std::error_code ec;
  const std::filesystem::path saves =
      std::filesystem::temp_directory_path(ec) / ("portraits-" + std::to_string(getpid()));
  std::filesystem::create_directories(saves, ec);
  std::filesystem::create_directories(out, ec);
  platform::DataFolder::Set(saves);
  platform::Resources::SetRoot(args.content);
  const int failed =
      ForEachCharacter(args.only, [&](const std::string& id) { return MakeOne(id, out); });
  std::filesystem::remove_all(saves, ec);
  return failed == 0 ? 0 : 1;
}
