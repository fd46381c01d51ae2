// Desktop entry point: parses the flags, sets up the data and content folders and runs the game
// through the desktop host (the only place that talks to SDL).
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>

#include "app/game_scenes.h"
#include "platform/audio/audio_device.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/host/app_host.h"
#include "platform/host/frame_watchdog.h"
#include "platform/host/install_paths.h"
#include "platform/host/process_memory.h"
#include "platform/host/random_input.h"
#include "platform/host/scene_tour.h"
#include "platform/host/soak_flags.h"
#include "platform/render/texture.h"
#include "platform/services/ad_network.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/instance_lock.h"
#include "platform/storage/resources.h"
#include "platform/storage/settings_store.h"
#include "services/house_ad_art.h"

namespace {

// The defaults are what a start without options uses. An empty `dataDir` leaves the data folder's
// own choice in place.
struct Flags {
  bool fullscreen = false;
  int windowW = 540, windowH = 960;
  bool mute = false;
  std::string scene = "HomeScene";
  std::string dataDir;
  std::string screenshot;
  std::string frameTimes;
  int frames = -1;
  int fps = 60;
  platform::SoakFlags soak;
};

// The game's scene names, for the help and for a --scene that names none of them.
std::string SceneList() {
  // A throwaway manager filled by the same registration the game uses, so the list can be printed
  // before any runtime exists and cannot drift from the real scenes.
  platform::SceneManager scenes;
  salon::RegisterGameScenes(scenes);
  std::string list;
  for (const std::string& name : scenes.SceneNames()) list += "    " + name + "\n";
  return list;
}

void Usage(FILE* out) {
  std::fprintf(
      out,
      "usage: hair_salon [options]\n"
      "  --fullscreen          fill the screen\n"
      "  --window WxH          window size in pixels (default 540x960)\n"
      "  --mute                no sound or music\n"
      "  --scene NAME          start in this scene (default HomeScene)\n"
      "  --data-dir DIR        where settings, saves and photos live\n"
      "  --screenshot FILE     write what the window shows to FILE (PNG)\n"
      "  --frames N            quit after N frames (with --screenshot: when to take it)\n"
      "  --frame-times FILE    write each frame's wall and CPU time in ms to FILE at exit\n"
      "  --fps N               at most N frames a second when the display sets no pace\n"
      "                        (default 60, 0 for no cap)\n"
      "%s"
      "  --help, --version\n"
      "scenes:\n%s",
      platform::kSoakFlagsHelp, SceneList().c_str());
}

// A whole number from a flag's value, or false when it is not one.
bool ParseInt(const char* v, int& out) {
  char* end = nullptr;
  const long n = std::strtol(v, &end, 10);
  // `end == v` catches text without digits, and `*end` catches a tail, as in "60x". The bounds
  // make the cast to int lossless and also reject overflow, because strtol then returns the
  // largest or smallest long. On failure `out` keeps its old value.
  if (end == v || *end != '\0' || n < -1000000 || n > 1000000) return false;
  out = static_cast<int>(n);
  return true;
}

// Returns 0 to go on, otherwise the exit status + 1.
int Parse(int argc, char** argv, Flags& f) {
  for (int i = 1; i < argc; ++i) {
    std::string soakError;
    // The soak reader sees each argument first. `continue` moves on to the next argument, while
    // the `break` leaves only the switch, so an argument it does not know falls through to the
    // chain below.
    switch (platform::ReadSoakFlag(argc, argv, i, f.soak, soakError)) {
      case platform::FlagRead::Refused:
        std::fprintf(stderr, "%s\n", soakError.c_str());
        return 3;
      case platform::FlagRead::Read:
        continue;
      case platform::FlagRead::NotASoakFlag:
        break;
    }
    std::string a = argv[i];
    // Captures `i` by reference: taking a value also steps over it, so the loop does not read it
    // again as an option. The next argument is taken whatever it looks like, so "--scene --mute"
    // asks for a scene called "--mute".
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
      if (!v) return 3;
      // Catches anything after the height. "540x960" converts two items and passes, "540x960px"
      // converts a third into `rest`, and "540" converts only one; both of those are refused.
      char rest = 0;
      if (std::sscanf(v, "%dx%d%c", &f.windowW, &f.windowH, &rest) != 2) {
        std::fprintf(stderr, "--window takes WIDTHxHEIGHT in pixels, like 540x960, not '%s'\n", v);
        return 3;
      }
      if (f.windowW < 64 || f.windowH < 64 || f.windowW > 16384 || f.windowH > 16384) {
        std::fprintf(stderr,
                     "--window %s refused: each side must be 64 to 16384 pixels (the game needs "
                     "room for its buttons)\n",
                     v);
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
    } else if (a == "--frame-times") {
      const char* v = value("--frame-times");
      if (!v) return 3;
      f.frameTimes = v;
    } else if (a == "--frames") {
      const char* v = value("--frames");
      if (!v) return 3;
      f.frames = std::atoi(v);
    } else if (a == "--fps") {
      const char* v = value("--fps");
      if (!v) return 3;
      // ParseInt accepts negative numbers, so the sign needs its own test; 0 passes and means no
      // cap.
      if (!ParseInt(v, f.fps) || f.fps < 0) {
        std::fprintf(stderr,
                     "--fps takes a whole number of frames a second (0: no cap), not '%s'\n", v);
        return 3;
      }
    } else {
      std::fprintf(stderr, "unknown option '%s'\n", a.c_str());
      Usage(stderr);
      return 3;
    }
  }
  // Checked after the loop so that the two tour flags may come in either order.
  if (!f.soak.tourScenes.empty() && f.soak.tourFrames == 0) {
    std::fprintf(stderr, "--tour-scenes needs --tour N (how many frames each scene gets)\n");
    return 3;
  }
  return 0;
}

// SALON_CONTENT wins; an installed game reads <prefix>/share/hair-salon; a game run from its
// build folder reads the content built beside it.
std::filesystem::path ContentFolder() {
  // An empty variable counts as unset. A set one is returned without checking that the folder
  // exists; main does that and logs an error.
  if (const char* content = std::getenv("SALON_CONTENT"); content && *content) return content;
  if (auto exe = platform::ExecutableFolder()) {
    if (auto installed = platform::InstalledDataFolder(*exe, "hair-salon")) return *installed;
  }
  return SALON_CONTENT_DIR;
}

}  // namespace

int main(int argc, char** argv) {
  Flags flags;
  // Undoes the offset Parse adds: help and version return 1 and exit with 0, a refused option
  // returns 3 and exits with 2.
  if (int r = Parse(argc, argv, flags)) return r - 1;

  using namespace platform;
  KeepBigBlocksInTheirOwnMappings();
  // Has to come before DataFolder::Path() is read below, since the lock, the cleanup and the
  // settings file all use that path.
  if (!flags.dataDir.empty()) DataFolder::Set(flags.dataDir);
  const std::filesystem::path contentFolder = ContentFolder();
  std::error_code ec;
  // With the error code overload a failed lookup yields false instead of throwing, so the game
  // logs the problem and still starts.
  if (std::filesystem::is_directory(contentFolder, ec)) {
    Log::Info("Content from " + contentFolder.string());
  } else {
    Log::Error("No content folder at " + contentFolder.string() +
               ": pictures and sounds will be missing (set SALON_CONTENT to the built content)");
  }
  Resources::SetRoot(contentFolder);
  const std::filesystem::path folder = DataFolder::Path();
  // One copy of the game per data folder: two would write the same files.
  InstanceLock lock;
  // Without a data folder there is nothing to lock or clean up. The lock itself is declared
  // outside this block so that it lives until main returns, past the final save of the settings.
  if (!folder.empty()) {
    std::string why;
    switch (lock.Acquire(folder, &why)) {
      case InstanceLock::Result::HeldElsewhere:
        std::fprintf(stderr,
                     "hair_salon is already running with the data folder %s; this copy exits. "
                     "Close the other one first, or start this one with another --data-dir.\n",
                     folder.c_str());
        // A status of its own, distinct from 1 for a failed host start and 2 for bad options or
        // scene names. It leaves before the settings store is made.
        return 4;
      case InstanceLock::Result::Unavailable:
        // Failing to get a lock at all is no proof of a second copy, so the game only warns and
        // plays on.
        Log::Warning("The data folder cannot be locked against a second copy (" + why + ")");
        break;
      case InstanceLock::Result::Acquired:
        break;
    }
    // Waits until the lock has ruled out a known second copy, whose temporaries might still be in
    // use.
    RemoveLeftoverTemporaries(folder);
  }
  // The empty case is handled apart because an empty path joined with "settings.json" would name a
  // file in the working directory.
  SettingsStore settings(folder.empty() ? std::filesystem::path() : folder / "settings.json");
  SettingsStore::SetCurrent(&settings);

  HostOptions options;
  options.fullscreen = flags.fullscreen;
  options.windowWidth = flags.windowW;
  options.windowHeight = flags.windowH;
  options.frames = flags.frames;
  options.screenshot = flags.screenshot;
  options.frameTimes = flags.frameTimes;
  options.fps = flags.fps;
  AppHost host(options);
  int status = 1;
  {
    // The runtime ends before the host: its scenes and its render system let go of their
    // renderer textures while the renderer still exists.
    Runtime runtime;
    salon::RegisterGameScenes(runtime.scenes());
    // Scene names are checked before the host starts, so a mistyped one ends with the list of
    // scenes instead of a window.
    if (!runtime.scenes().HasScene(flags.scene)) {
      std::fprintf(stderr, "unknown scene '%s'; the scenes are:\n%s", flags.scene.c_str(),
                   SceneList().c_str());
      return 2;
    }
    for (const std::string& scene : flags.soak.tourScenes)
      if (!runtime.scenes().HasScene(scene)) {
        std::fprintf(stderr, "unknown scene '%s' in --tour-scenes; the scenes are:\n%s",
                     scene.c_str(), SceneList().c_str());
        return 2;
      }
    // The first screen's pictures decode on worker threads while SDL makes the window and the
    // renderer.
    platform::Texture::Prefetch(salon::OpeningPictures(flags.scene));
    if (!host.Start(runtime)) return 1;
    if (!flags.mute) AudioDevice::Open();
    host.onPause = [](bool paused) { AudioDevice::SetPaused(paused); };
    // The local ad network shows its ads over the game, which holds still under them.
    AdNetwork::SetPresenter(salon::MakeGameAdPresenter());
    runtime.scenes().LoadScene(flags.scene);
    // Unattended play (scripts/soak): random input, a tour of the scenes, a frame watchdog.
    std::optional<RandomInput> randomInput;
    // Made only after the host has started, as it needs the window. The hook refers to this local
    // object, which is why it is cleared after the run.
    if (flags.soak.randomInputSeed) {
      randomInput.emplace(*flags.soak.randomInputSeed, host.window());
      host.beforeEvents = [&randomInput] { randomInput->Turn(); };
    }
    std::optional<SceneTour> tour;
    if (flags.soak.tourFrames > 0)
      tour.emplace(runtime.scenes(), flags.soak.tourScenes, flags.soak.tourFrames);
    std::optional<FrameWatchdog> watchdog;
    if (flags.soak.frameLimitSeconds > 0) watchdog.emplace(flags.soak.frameLimitSeconds);
    if (watchdog) {
      host.frameStarted = [&watchdog, &runtime](int frame) {
        // There may be no active scene, in which case the watchdog gets an empty name.
        const Scene* active = runtime.scenes().GetActiveScene();
        watchdog->FrameStarted(frame, active ? active->name() : std::string());
      };
    }
    if (watchdog || tour) {
      // The host has a single hook for the end of a frame, so one function serves both helpers and
      // tests which of them exist. The watchdog goes first, so the tour's own work comes after its
      // frame has ended.
      host.frameEnded = [&watchdog, &tour](int) {
        if (watchdog) watchdog->FrameEnded();
        if (tour) tour->FrameEnded();
      };
    }
    status = host.Run(runtime);
    // These three hooks refer to locals of this block, while the host lives on until main returns.
    // Clearing them leaves it no dangling references; `onPause` captures nothing and can stay.
    host.beforeEvents = nullptr;
    host.frameStarted = nullptr;
    host.frameEnded = nullptr;
  }
  // Its thread may still hold a load in flight.
  AdNetwork::Shutdown();
  AudioDevice::Close();
  // Saved after the runtime is gone, so a setting changed while the scenes were torn down still
  // reaches the file.
  settings.Save();
  return status;
}
