/*
 * Tests the host that connects an SDL window to the runtime: the size of the game area, input,
 * pausing, the frame loop and screenshots. Most tests build SDL events by hand and pass them
 * straight to HandleEvent, then read the runtime's state or its input queue. The others call Run,
 * which loops until a frame limit or a quit event ends it. Start must come before either.
 */
#include "platform/host/app_host.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/render/image.h"
#include "platform/render/render_system.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/settings_store.h"
#include "support/test_runtime.h"

namespace {

using namespace platform;
using testing_support::TestRuntime;

TEST(LetterboxTest, KeepsThePortraitShapeCentred) {
  // The area keeps a 9:16 shape and fractions are dropped. A 700 x 900 window gives a width of 900
  // * 9 / 16 = 506.25, so 506, and a left margin of (700 - 506) / 2 = 97. An empty window gives an
  // empty area.
  struct Case {
    int w, h;
    GameArea want;
  } cases[] = {
      {1080, 1920, {0, 0, 1080, 1920}},   {540, 960, {0, 0, 540, 960}},
      {700, 900, {97, 0, 506, 900}},      {1920, 1080, {656, 0, 607, 1080}},
      {1080, 2160, {0, 120, 1080, 1920}}, {0, 0, {0, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    GameArea a = LetterboxGameArea(c.w, c.h);
    EXPECT_EQ(a.x, c.want.x) << c.w << "x" << c.h;
    EXPECT_EQ(a.y, c.want.y) << c.w << "x" << c.h;
    EXPECT_EQ(a.width, c.want.width) << c.w << "x" << c.h;
    EXPECT_EQ(a.height, c.want.height) << c.w << "x" << c.h;
  }
}

class AppHostTest : public ::testing::Test {
 protected:
  TestRuntime t;
  // Declared after the runtime, so the host is destroyed first, while the runtime it was started
  // with still exists.
  std::unique_ptr<AppHost> host;
  // Not part of SetUp, so a test can change the runtime or choose options before the host starts.
  void Start(HostOptions o = {}) {
    host = std::make_unique<AppHost>(o);
    ASSERT_TRUE(host->Start(t.runtime()));
  }
  void Send(SDL_Event e) { host->HandleEvent(t.runtime(), e); }
  // SDL_Event is a union in which motion and button events are laid out differently, so only the
  // member matching the type is filled in.
  static SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
      e.motion.x = x, e.motion.y = y, e.motion.which = which;
    } else {
      e.button.x = x, e.button.y = y, e.button.button = SDL_BUTTON_LEFT, e.button.which = which;
    }
    return e;
  }
  // SDL gives finger positions as fractions of the window from 0 to 1, not as pixels.
  static SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id, e.tfinger.x = x, e.tfinger.y = y;
    return e;
  }
  static SDL_Event Window(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
  }
};

TEST_F(AppHostTest, ScreenIsTheGameAreaOfTheWindow) {
  Start();
  const ScreenState& s = t.runtime().screen();
  EXPECT_EQ(s.width, 540);
  EXPECT_EQ(s.height, 960);
  EXPECT_EQ(s.safeArea, Rect(0, 0, 540, 960));
  ASSERT_NE(host->renderSystem(), nullptr);
}

TEST_F(AppHostTest, SafeAreaOverrideIsKept) {
  t.runtime().screen().safeArea = Rect(0, 40, 540, 880);
  // Both values are set before Start, since it is the host's start that would otherwise replace
  // the safe area.
  t.runtime().screen().safeAreaOverridden = true;
  Start();
  EXPECT_EQ(t.runtime().screen().safeArea, Rect(0, 40, 540, 880));
}

TEST_F(AppHostTest, MouseAndFirstFingerBecomePointerEventsFromTheBottomLeft) {
  Start();
  auto& q = t.runtime().input().queued;
  // Drops anything queued during the start, so the count below covers only the events sent here.
  q.clear();
  Send(Mouse(SDL_MOUSEBUTTONDOWN, 100, 200));
  Send(Mouse(SDL_MOUSEMOTION, 110, 210));
  Send(Mouse(SDL_MOUSEMOTION, 5, 5, SDL_TOUCH_MOUSEID));  // a touch copy: ignored
  Send(Mouse(SDL_MOUSEBUTTONUP, 120, 220));
  Send(Finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f));
  Send(Finger(SDL_FINGERDOWN, 8, 0.1f, 0.1f));  // second finger: ignored
  Send(Finger(SDL_FINGERMOTION, 8, 0.2f, 0.2f));
  Send(Finger(SDL_FINGERUP, 7, 0.5f, 0.5f));
  Send(Finger(SDL_FINGERMOTION, 8, 0.3f, 0.3f));  // still not the pointer
  using K = PointerEvent::Kind;
  // The y axis is flipped in the 960 pixel high window: mouse y 200 becomes 960 - 200 = 760.
  // Finger 7 at (0.5, 0.25) becomes (270, 960 - 240) = (270, 720). Finger 8 does not take over
  // when finger 7 lifts, so its last move is missing.
  struct Want {
    K kind;
    Vector2 at;
  } want[] = {{K::Down, {100, 760}},
              {K::Move, {110, 750}},
              {K::Up, {120, 740}},
              {K::Down, {270, 720}},
              {K::Up, {270, 480}}};
  ASSERT_EQ(q.size(), std::size(want));
  for (size_t i = 0; i < q.size(); ++i) {
    EXPECT_EQ(q[i].kind, want[i].kind) << i;
    EXPECT_EQ(q[i].position, want[i].at) << i;
  }
  t.RunFrames(1);
  // Queued events reach the input state when a frame runs, and the last one decides the position.
  EXPECT_EQ(t.runtime().input().position, Vector2(270, 480));
}

TEST_F(AppHostTest, FocusLossPausesGameTimeAndFlushesSettings) {
  Start();
  std::vector<bool> reported;
  host->onPause = [&](bool p) { reported.push_back(p); };
  // An unsaved change is needed first, or the dirty check after the focus loss would prove
  // nothing.
  Settings::SetInt("HasReachCleanScene", 1);
  ASSERT_TRUE(t.settings().dirty());
  Send(Window(SDL_WINDOWEVENT_FOCUS_LOST));
  Send(Window(SDL_WINDOWEVENT_MINIMIZED));  // already paused: reported once
  EXPECT_EQ(t.runtime().time().timeScale, 0);
  EXPECT_TRUE(t.runtime().applicationPaused());
  EXPECT_FALSE(t.settings().dirty()) << "the store was written";
  EXPECT_TRUE(std::filesystem::exists(t.settings().file()));
  Send(Window(SDL_WINDOWEVENT_FOCUS_GAINED));
  EXPECT_EQ(t.runtime().time().timeScale, 1);
  EXPECT_FALSE(t.runtime().applicationPaused());
  EXPECT_EQ(reported, (std::vector<bool>{true, false}));

  // A scale the game sets while in the background is left alone on return.
  t.runtime().time().timeScale = 0.5f;
  Send(Window(SDL_WINDOWEVENT_FOCUS_LOST));
  // The pause has set the scale to 0, and the game now replaces it. Restoring the 0.5 from before
  // the pause would overwrite this choice.
  t.runtime().time().timeScale = 2;
  Send(Window(SDL_WINDOWEVENT_RESTORED));
  EXPECT_EQ(t.runtime().time().timeScale, 2);
}

TEST_F(AppHostTest, RunsFramesWritesTheScreenshotAndStopsOnQuit) {
  HostOptions o;
  // The frame limit ends Run without a quit event.
  o.frames = 3;
  o.screenshot = (t.dataDir() / "shot.png").string();
  Start(o);
  EXPECT_EQ(host->Run(t.runtime()), 0);
  auto img = ReadPng(o.screenshot, 3);
  ASSERT_TRUE(img);
  EXPECT_EQ(img->width, 540);
  EXPECT_EQ(img->height, 960);
  EXPECT_EQ(t.runtime().time().frameCount, 3);

  SDL_Event quit{};
  quit.type = SDL_QUIT;
  Send(quit);
  EXPECT_TRUE(t.runtime().quitRequested());
}

// Away (without focus, or minimised), the loop sleeps on the event queue and draws nothing; back
// in front it draws again. `away` 0: never away.
class AppHostRestTest : public AppHostTest, public ::testing::WithParamInterface<Uint8> {};

// SDL calls this from its timer, possibly on another thread, which is allowed because
// SDL_PushEvent may be called from any thread. Returning 0 keeps the timer from firing again.
Uint32 PushQuit(Uint32, void*) {
  SDL_Event e{};
  e.type = SDL_QUIT;
  SDL_PushEvent(&e);
  return 0;
}

TEST_P(AppHostRestTest, AwayTheLoopWaitsForEventsAndDrawsNothing) {
  Start();
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_TIMER), 0);
  const Uint8 away = GetParam();
  // Sent before Run, so the host is already away when the loop begins and not even one frame is
  // due.
  if (away != 0) Send(Window(away));
  // Run blocks, so its end has to be arranged beforehand. The quit event arrives after 200 ms and
  // must also wake a loop that is sleeping on the queue.
  SDL_AddTimer(200, PushQuit, nullptr);
  EXPECT_EQ(host->Run(t.runtime()), 0);
  if (away != 0)
    EXPECT_EQ(t.runtime().time().frameCount, 0) << "nothing drawn while away";
  else
    EXPECT_GT(t.runtime().time().frameCount, 3) << "frames run while in front";
}

INSTANTIATE_TEST_SUITE_P(States, AppHostRestTest,
                         ::testing::Values(Uint8{0}, Uint8{SDL_WINDOWEVENT_FOCUS_LOST},
                                           Uint8{SDL_WINDOWEVENT_MINIMIZED}));

TEST_F(AppHostTest, AFailedScreenshotIsReportedAsAFailure) {
  ASSERT_TRUE(WriteFileAtomic(t.dataDir() / "file", "x"));
  HostOptions o;
  o.frames = 1;
  o.screenshot = (t.dataDir() / "file" / "shot.png").string();  // inside a file: cannot exist
  Start(o);
  // The exit code is 1 here, against 0 for a good run, so a calling script can notice the failure
  // without reading the log.
  EXPECT_EQ(host->Run(t.runtime()), 1);
  EXPECT_TRUE(t.Logged("Could not write the screenshot"));
}

}  // namespace
