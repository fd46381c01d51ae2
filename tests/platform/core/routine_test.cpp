/*
 * Tests when a routine started on a component runs, resumes and ends. Each test builds a
 * TestRuntime, starts coroutines through a component with StartRoutine and steps time with
 * RunFrames. The bodies write to locals captured by reference, and the tests read these between
 * steps to see how far a routine has come. The handle from StartRoutine tells whether the routine
 * is still running.
 */
#include "platform/core/routine.h"

#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "support/test_runtime.h"

using namespace platform;
using testing_support::TestRuntime;

namespace {

class Host : public Component {};

TEST(RoutineTest, RunsAtOnceUpToFirstWaitThenOncePerFrame) {
  TestRuntime rt;
  auto* h = GameObject::Create("H")->AddComponent<Host>();
  std::vector<long long> frames;
  // A lambda coroutine reads its captures through the closure object, so the closure must stay a
  // named local for as long as the routine can resume.
  auto body = [&]() -> Routine {
    frames.push_back(Time::frameCount());
    co_await NextFrame{};
    frames.push_back(Time::frameCount());
    co_await NextFrame{};
    frames.push_back(Time::frameCount());
  };
  auto handle = h->StartRoutine(body());
  // Frame 0 is recorded before any RunFrames call, because StartRoutine itself runs the body up to
  // its first wait.
  EXPECT_EQ(frames, std::vector<long long>{0});
  rt.RunFrames(3);
  EXPECT_EQ(frames, (std::vector<long long>{0, 1, 2}));
  EXPECT_FALSE(handle.running());
}

TEST(RoutineTest, WaitFollowsTimeScaleAndRealtimeDoesNot) {
  TestRuntime rt;  // 60 frames per second
  auto* h = GameObject::Create("H")->AddComponent<Host>();
  bool scaledDone = false, realDone = false;
  auto scaled = [&]() -> Routine {
    co_await Wait{1.0f};
    scaledDone = true;
  };
  auto real = [&]() -> Routine {
    co_await WaitRealtime{1.0f};
    realDone = true;
  };
  Time::SetTimeScale(0.5f);
  h->StartRoutine(scaled());
  h->StartRoutine(real());
  // 61 frames are about 1.02 real seconds but only 0.51 game seconds at scale 0.5. The scaled wait
  // needs 120 frames, which the next 60 bring to 121.
  rt.RunFrames(61);
  EXPECT_TRUE(realDone);
  EXPECT_FALSE(scaledDone);
  rt.RunFrames(60);
  EXPECT_TRUE(scaledDone);
  Time::SetTimeScale(0);
  bool frozen = false;
  auto again = [&]() -> Routine {
    co_await Wait{0.1f};
    frozen = true;
  };
  h->StartRoutine(again());
  rt.RunFrames(100);
  EXPECT_FALSE(frozen) << "no game time passes at time scale 0";
}

TEST(RoutineTest, ChildRoutineAndStopAndWaitUntilAndEndOfFrame) {
  TestRuntime rt;
  auto* h = GameObject::Create("H")->AddComponent<Host>();
  std::vector<std::string> log;
  auto child = [&]() -> Routine {
    log.push_back("child-start");
    co_await NextFrame{};
    log.push_back("child-end");
  };
  auto parent = [&]() -> Routine {
    co_await child();
    log.push_back("parent-after-child");
    co_await EndOfFrame{};
    log.push_back("end-of-frame");
  };
  h->StartRoutine(parent());
  // The parent resumes in the same frame in which its child ends, so two frames are enough for the
  // whole sequence.
  rt.RunFrames(2);
  EXPECT_EQ(log, (std::vector<std::string>{"child-start", "child-end", "parent-after-child",
                                           "end-of-frame"}));
  bool flag = false, passed = false;
  auto waiter = [&]() -> Routine {
    co_await WaitUntil{[&] { return flag; }};
    passed = true;
  };
  auto forever = [&]() -> Routine {
    for (;;) co_await NextFrame{};
  };
  h->StartRoutine(waiter());
  auto f = h->StartRoutine(forever());
  rt.RunFrames(3);
  EXPECT_FALSE(passed);
  flag = true;
  rt.RunFrames(1);
  EXPECT_TRUE(passed);
  h->StopRoutine(f);
  EXPECT_FALSE(f.running());
  rt.RunFrames(1);
  // Zero needs both endings: the waiter ran to its end and the endless routine was stopped.
  EXPECT_EQ(rt.runtime().runningRoutineCount(), 0);
}

TEST(RoutineTest, RoutineEndsWithItsObjectAndCannotStartOnInactive) {
  TestRuntime rt;
  auto* go = GameObject::Create("H");
  auto* h = go->AddComponent<Host>();
  int n = 0;
  auto loop = [&]() -> Routine {
    for (;;) {
      ++n;
      co_await NextFrame{};
    }
  };
  auto handle = h->StartRoutine(loop());
  Destroy(go);
  rt.RunFrames(2);
  EXPECT_FALSE(handle.running());
  auto* off = GameObject::Create("Off");
  off->SetActive(false);
  auto* h2 = off->AddComponent<Host>();
  // The owner is inactive, so the start is refused with a logged message and the returned handle
  // is not running.
  EXPECT_FALSE(h2->StartRoutine(loop()).running());
  EXPECT_TRUE(rt.Logged("inactive"));
}

}  // namespace
