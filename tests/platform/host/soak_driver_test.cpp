// What drives the game in an unattended run: its flags, the scene tour, the random input (through
// the real host and SDL's queue) and the frame watchdog.
#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "platform/core/scene.h"
#include "platform/host/app_host.h"
#include "platform/host/frame_watchdog.h"
#include "platform/host/random_input.h"
#include "platform/host/scene_tour.h"
#include "platform/host/soak_flags.h"
#include "support/test_runtime.h"

namespace {

using namespace platform;
using testing_support::TestRuntime;

// What one command line came to. `read` belongs to the last flag looked at, while `flags` keeps
// the values taken before it, even when a later flag is refused.
struct ReadResult {
  FlagRead read;
  SoakFlags flags;
  std::string error;
};

// Reads the arguments the way a program's main would. They are taken by value because argv needs
// writable characters, and the strings must outlive the pointers into them.
ReadResult Read(std::vector<std::string> args) {
  // argv[0] is the program's name. The loop starts at 1, so this literal is not read as a flag.
  std::vector<char*> argv = {const_cast<char*>("hair_salon")};
  for (std::string& a : args) argv.push_back(a.data());
  ReadResult r{FlagRead::NotASoakFlag, {}, {}};
  for (int i = 1; i < static_cast<int>(argv.size()); ++i) {
    // The call moves `i` on to the flag's value, and the loop's ++i then steps to the next flag.
    // Without that, "4294967295" would itself be looked up as a flag and end the loop.
    r.read = ReadSoakFlag(static_cast<int>(argv.size()), argv.data(), i, r.flags, r.error);
    // Stops at the first argument that is not read, so a failure is not covered up by a good flag
    // after it.
    if (r.read != FlagRead::Read) break;
  }
  return r;
}

TEST(SoakFlagsTest, ValuesAreReadAndRefusalsSayWhy) {
  // 4294967295 is the largest 32-bit value, so the seed's upper edge is read here, and the
  // refusals below try the number after it.
  const ReadResult all = Read({"--random-input", "4294967295", "--tour", "240", "--tour-scenes",
                               "CutScene,HomeScene", "--frame-limit", "2.5"});
  ASSERT_EQ(all.read, FlagRead::Read) << all.error;
  EXPECT_EQ(all.flags.randomInputSeed, 4294967295u);
  EXPECT_EQ(all.flags.tourFrames, 240);
  EXPECT_EQ(all.flags.tourScenes, (std::vector<std::string>{"CutScene", "HomeScene"}));
  EXPECT_EQ(all.flags.frameLimitSeconds, 2.5);
  // A flag that belongs to someone else is passed over, not refused, so the caller can still try
  // it elsewhere.
  EXPECT_EQ(Read({"--scene", "HomeScene"}).read, FlagRead::NotASoakFlag);

  // `says` is just a part of the expected message. The rows cover a missing value, both sides of a
  // range, trailing characters, an empty name in a list and a number that is not finite.
  const struct {
    std::vector<std::string> args;
    const char* says;
  } refused[] = {
      {{"--random-input"}, "--random-input needs a value"},
      {{"--random-input", "4294967296"}, "a seed from 0 to 4294967295, not '4294967296'"},
      {{"--random-input", "-1"}, "not '-1'"},
      {{"--tour", "0"}, "--tour takes a number of frames from 1 to 1000000, not '0'"},
      {{"--tour", "12x"}, "not '12x'"},
      {{"--tour-scenes", "HomeScene,,CutScene"}, "scene names separated by commas"},
      {{"--frame-limit", "0"}, "--frame-limit takes seconds above 0 and at most 3600, not '0'"},
      {{"--frame-limit", "nan"}, "not 'nan'"},
      {{"--frame-limit", "1e9"}, "not '1e9'"},
  };
  for (const auto& c : refused) {
    // The first row has a flag and no value, so args[1] may be read only after the size check.
    SCOPED_TRACE(c.args[0] + (c.args.size() > 1 ? " " + c.args[1] : ""));
    const ReadResult r = Read(c.args);
    EXPECT_EQ(r.read, FlagRead::Refused);
    EXPECT_NE(r.error.find(c.says), std::string::npos) << r.error;
  }
}

// Three empty scenes with Alpha active, so that a change of the active scene can come only from
// the tour under test.
class SceneTourTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"Alpha", "Beta", "Gamma"})
      t.scenes().RegisterScene(name, [](Scene&) {});
    t.LoadScene("Alpha");
  }
  // The active scene after each of `frames` frames of the tour.
  std::vector<std::string> Play(SceneTour& tour, int frames) {
    // The tour hears of a frame after it has run, and the name is noted after that. A scene asked
    // for in FrameEnded therefore shows up one entry later.
    std::vector<std::string> seen;
    for (int i = 0; i < frames; ++i) {
      t.RunFrames(1);
      tour.FrameEnded();
      seen.push_back(t.scenes().GetActiveScene()->name());
    }
    return seen;
  }
  TestRuntime t;
};

TEST_F(SceneTourTest, TheNextSceneOfTheListEveryNFramesRoundAndRound) {
  // With a period of 2, Gamma is asked for after frame 2 and seen in frame 3, Beta is asked for
  // after 4 and seen in 5, and Gamma comes round again in 7. That gives two entries into Gamma and
  // one into Beta.
  SceneTour tour(t.scenes(), {"Gamma", "Beta"}, 2);
  // A load asked after a frame completes at the end of the next one.
  EXPECT_EQ(Play(tour, 7), (std::vector<std::string>{"Alpha", "Alpha", "Gamma", "Gamma", "Beta",
                                                     "Beta", "Gamma"}));
  EXPECT_EQ(t.CountLogged("Scene entered: Gamma"), 2);
  EXPECT_EQ(t.CountLogged("Scene entered: Beta"), 1);
}

TEST_F(SceneTourTest, WithoutAListEverySceneIsVisited) {
  SceneTour tour(t.scenes(), {}, 1);
  EXPECT_EQ(tour.order(), (std::vector<std::string>{"Alpha", "Beta", "Gamma"}));
  // The tour begins with Alpha, which is already active, so Alpha is seen twice before Beta and
  // Gamma follow at one frame each.
  const auto seen = Play(tour, 4);
  EXPECT_EQ(seen, (std::vector<std::string>{"Alpha", "Alpha", "Beta", "Gamma"}));
}

TEST(FrameWatchdogDeathTest, AFrameOverTheLimitEndsTheGameNamingTheFrameAndScene) {
  // This style runs the test program afresh for the child process instead of only forking it,
  // which is the dependable way once threads are involved.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // Frame 1 ends in time and must not be the one named. Frame 42 never returns, so only the
  // watchdog can end the process. The two measured times vary from run to run and are matched by
  // patterns.
  EXPECT_EXIT(
      {
        FrameWatchdog watchdog(0.05);
        watchdog.FrameStarted(1, "HomeScene");
        watchdog.FrameEnded();
        watchdog.FrameStarted(42, "CutScene");
        for (;;) std::this_thread::sleep_for(std::chrono::seconds(1));  // a frame that never ends
      },
      ::testing::ExitedWithCode(kFrameOverrunStatus),
      "Frame watchdog: frame 42 in scene CutScene has run .* over the limit of 0.05 s; the main "
      "thread got .* of processor time");
}

// One event as the host reads it, for comparing runs.
using Seen = std::tuple<Uint32, int, int, int>;

class RandomInputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    host = std::make_unique<AppHost>(HostOptions{});
    ASSERT_TRUE(host->Start(t.runtime()));
    SDL_Event e;
    // Emptied here so that events from opening the window are not counted as random input.
    while (SDL_PollEvent(&e)) {
    }  // what the window's opening queued
  }
  // The events `turns` turns of random input put into SDL's queue, each handed to the host.
  std::vector<Seen> Play(std::uint32_t seed, int turns) {
    // A new generator for each call, so the sequence depends on the seed and not on earlier calls.
    RandomInput input(seed, host->window());
    std::vector<Seen> seen;
    for (int i = 0; i < turns; ++i) {
      input.Turn();
      SDL_Event e;
      while (SDL_PollEvent(&e)) {
        switch (e.type) {
          case SDL_MOUSEBUTTONDOWN:
          case SDL_MOUSEBUTTONUP:
            seen.emplace_back(e.type, e.button.x, e.button.y, 0);
            break;
          case SDL_MOUSEMOTION:
            seen.emplace_back(e.type, e.motion.x, e.motion.y, 0);
            break;
          case SDL_FINGERDOWN:
          case SDL_FINGERUP:
          case SDL_FINGERMOTION:
            // SDL gives finger positions as fractions of the window. Thousandths as whole numbers
            // keep the tuples simple to compare, so 0.25 becomes 250.
            seen.emplace_back(e.type, static_cast<int>(e.tfinger.x * 1000),
                              static_cast<int>(e.tfinger.y * 1000), 0);
            break;
          case SDL_KEYDOWN:
          case SDL_KEYUP:
            seen.emplace_back(e.type, e.key.keysym.sym, 0, 0);
            break;
          case SDL_WINDOWEVENT:
            // The kind of window event goes in the fourth place, which is 0 for the other types,
            // so focus changes and minimising can be counted apart.
            seen.emplace_back(e.type, 0, 0, e.window.event);
            break;
          default:
            // Continues the polling loop, not the switch, so the event is neither recorded nor
            // handed to the host.
            continue;  // the window system's own
        }
        host->HandleEvent(t.runtime(), e);
      }
    }
    return seen;
  }
  // Declared before the host, so it is destroyed after the host that was started on it.
  TestRuntime t;
  std::unique_ptr<AppHost> host;
};

TEST_F(RandomInputTest, EveryGestureReachesTheHostAndTheSameSeedPlaysTheSame) {
  std::vector<bool> pauses;
  host->onPause = [&](bool paused) { pauses.push_back(paused); };
  const std::vector<Seen> seen = Play(7, 20000);
  // Counts by event type and window event.
  std::map<std::pair<Uint32, int>, int> kinds;
  for (const auto& [type, x, y, window] : seen) ++kinds[{type, window}];
  for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP, SDL_MOUSEMOTION, SDL_FINGERDOWN,
                      SDL_FINGERUP, SDL_FINGERMOTION, SDL_KEYDOWN, SDL_KEYUP})
    EXPECT_GT((kinds[{type, 0}]), 0) << "event type " << type;
  for (int w : {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED, SDL_WINDOWEVENT_MINIMIZED,
                SDL_WINDOWEVENT_RESTORED})
    EXPECT_GT((kinds[{SDL_WINDOWEVENT, w}]), 0) << "window event " << w;
  // Each press is released before the next, and every trip away comes back.
  int held = 0;
  // `held` stays 0 or 1 across mouse and finger together: a finger may not go down while the mouse
  // button is held, and a motion counts only during a press.
  for (const auto& [type, x, y, window] : seen) {
    if (type == SDL_MOUSEBUTTONDOWN || type == SDL_FINGERDOWN) {
      EXPECT_EQ(held, 0);
      ++held;
    } else if (type == SDL_MOUSEBUTTONUP || type == SDL_FINGERUP) {
      EXPECT_EQ(held, 1);
      --held;
    } else if (type == SDL_MOUSEMOTION || type == SDL_FINGERMOTION) {
      EXPECT_EQ(held, 1);
    }
  }
  ASSERT_FALSE(pauses.empty());
  EXPECT_FALSE(pauses.back()) << "back in front at the end of the last trip";
  // The host turned the presses into the game's pointer events, inside the game area.
  const auto& queued = t.runtime().input().queued;
  // One pointer event for each mouse or finger event. This has to be checked before the replays
  // below, which put more into the same queue.
  EXPECT_EQ(queued.size(),
            static_cast<size_t>(kinds[{SDL_MOUSEBUTTONDOWN, 0}] + kinds[{SDL_MOUSEBUTTONUP, 0}] +
                                kinds[{SDL_MOUSEMOTION, 0}] + kinds[{SDL_FINGERDOWN, 0}] +
                                kinds[{SDL_FINGERUP, 0}] + kinds[{SDL_FINGERMOTION, 0}]));

  // Replayed on the same host, so what the first run left behind must not change the sequence
  // either.
  EXPECT_EQ(Play(7, 20000), seen);
  EXPECT_NE(Play(8, 20000), seen);
}

}  // namespace
