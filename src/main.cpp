// Desktop entry point: parses the flags, sets up the data and content folders and runs the game.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/core/engine.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/resources.h"
#include "platform/storage/settings_store.h"

namespace {

struct Flags {
  bool fullscreen = false;
  int windowW = 540, windowH = 960;
  bool mute = false;
  std::string scene = "HomeScene";
  std::string dataDir;
  std::string screenshot;
  int frames = -1;
};

void Usage(FILE* out) {
  std::fprintf(out,
               "usage: hair_salon [options]\n"
               "  --fullscreen          fill the screen\n"
               "  --window WxH          window size in pixels (default 540x960)\n"
               "  --mute                no sound or music\n"
               "  --scene NAME          start in this scene (default HomeScene)\n"
               "  --data-dir DIR        where settings, saves and photos live\n"
               "  --screenshot FILE     write what the window shows to FILE (PNG)\n"
               "  --frames N            quit after N frames (with --screenshot: when to take it)\n"
               "  --help, --version\n");
}

// Returns 0 to go on, otherwise the exit status + 1.
int Parse(int argc, char** argv, Flags& f) {
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    auto value = [&](const char* name) -> const char* {
      if (i + 1 >= argc) {
        std::fprintf(stderr, "%s needs a value\n", name);
        return nullptr;
      }
      return argv[++i];
    };
    if (a == "--help") {
      Usage(stdout);
      return 1;
    } else if (a == "--version") {
      std::printf("hair_salon %s\n", SALON_VERSION);
      return 1;
    } else if (a == "--fullscreen") {
      f.fullscreen = true;
    } else if (a == "--mute") {
      f.mute = true;
    } else if (a == "--window") {
      const char* v = value("--window");
      if (!v || std::sscanf(v, "%dx%d", &f.windowW, &f.windowH) != 2 || f.windowW < 64 ||
          f.windowH < 64) {
        Usage(stderr);
        return 3;
      }
    } else if (a == "--scene") {
      const char* v = value("--scene");
      if (!v) return 3;
      f.scene = v;
    } else if (a == "--data-dir") {
      const char* v = value("--data-dir");
      if (!v) return 3;
      f.dataDir = v;
    } else if (a == "--screenshot") {
      const char* v = value("--screenshot");
      if (!v) return 3;
      f.screenshot = v;
    } else if (a == "--frames") {
      const char* v = value("--frames");
      if (!v) return 3;
      f.frames = std::atoi(v);
    } else {
      std::fprintf(stderr, "unknown option '%s'\n", a.c_str());
      Usage(stderr);
      return 3;
    }
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  Flags flags;
  if (int r = Parse(argc, argv, flags)) return r - 1;

  using namespace platform;
  if (!flags.dataDir.empty()) DataFolder::Set(flags.dataDir);
  const char* content = std::getenv("SALON_CONTENT");
  Resources::SetRoot(content ? content : SALON_CONTENT_DIR);
  SettingsStore settings(DataFolder::Path() / "settings.json");
  SettingsStore::SetCurrent(&settings);

  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    Log::Error(std::string("SDL could not start: ") + SDL_GetError());
    return 1;
  }
  Uint32 wflags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (flags.fullscreen) wflags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  SDL_Window* window =
      SDL_CreateWindow("Hair Salon", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, flags.windowW,
                       flags.windowH, wflags);
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
  if (!renderer) {
    Log::Error(std::string("No window: ") + SDL_GetError());
    SDL_Quit();
    return 1;
  }

  Runtime runtime;
  runtime.scenes().RegisterScene(flags.scene, [](Scene&) {});
  runtime.scenes().LoadScene(flags.scene);
  Uint64 last = SDL_GetPerformanceCounter();
  const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
  for (int frame = 0; !runtime.quitRequested(); ++frame) {
    SDL_Event e;
    while (SDL_PollEvent(&e))
      if (e.type == SDL_QUIT) runtime.RequestQuit();
    Uint64 now = SDL_GetPerformanceCounter();
    float dt = static_cast<float>(static_cast<double>(now - last) / freq);
    last = now;
    runtime.Frame(dt);
    SDL_SetRenderDrawColor(renderer, 0xFC, 0xE4, 0xEC, 0xFF);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    if (flags.frames >= 0 && frame + 1 >= flags.frames) break;
  }
  settings.Save();
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
