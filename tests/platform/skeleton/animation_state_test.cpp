/*
 * Steps an AnimationState through the animations of a small test skeleton and checks which entry
 * is current, which events fire in which order and what pose results. Update moves the time and
 * raises the events, while Apply writes the pose to a Skeleton, so the tests of poses call both in
 * that order.
 */
#include "platform/skeleton/animation_state.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/skeleton/skeleton.h"
#include "skeleton/skeleton_fixture.h"
#include "support/test_runtime.h"

using namespace platform;
using testing_support::TestRuntime;

namespace {

// Keeps all events in one list, so their order can be compared across tracks. The handlers hold
// `this`, so a Recorder has to stay where it is once it listens.
struct Recorder {
  std::vector<std::string> events;
  void Listen(AnimationState& state) {
    state.Start.Add([this](TrackEntry& e) { events.push_back("start " + e.animationName()); });
    state.Complete.Add(
        [this](TrackEntry& e) { events.push_back("complete " + e.animationName()); });
    state.End.Add([this](TrackEntry& e) { events.push_back("end " + e.animationName()); });
  }
  int Count(const std::string& what) const {
    return static_cast<int>(std::count(events.begin(), events.end(), what));
  }
};

void Step(AnimationState& state, float seconds, float dt = 1.0f / 60) {
  // Rounded because the float division may land just below a whole number and lose a step: 1.6 s
  // at 1/60 s gives 96 steps.
  const int n = static_cast<int>(std::lround(seconds / dt));
  for (int i = 0; i < n; ++i) state.Update(dt);
}

TEST(AnimationStateTest, LoopingAnimationCompletesAtEveryLoopEnd) {
  TestRuntime rt;
  AnimationState state(skeleton_fixture::Figure());
  Recorder r;
  r.Listen(state);
  auto idle = state.SetAnimation(0, "Idle", true);  // 0.5 s a loop
  int own = 0;
  idle->Complete.Add([&](TrackEntry&) { ++own; });
  // Passes the loop ends at 0.5, 1.0 and 1.5 s and stops 0.1 s into the fourth loop.
  Step(state, 1.6f);
  EXPECT_EQ(r.Count("complete Idle"), 3);
  EXPECT_EQ(own, 3);
  EXPECT_EQ(r.events.front(), "start Idle");
  EXPECT_NEAR(idle->AnimationTime(), 0.1f, 1e-3f);

  // A single big step crosses one loop end and reports it once.
  state.Update(0.45f);
  // The step goes from 1.6 to 2.05 s and passes the end at 2.0 s.
  EXPECT_EQ(r.Count("complete Idle"), 4);
}

TEST(AnimationStateTest, OnceAnimationCompletesOnceAndHoldsItsLastPose) {
  TestRuntime rt;
  SkeletonDataRef data = skeleton_fixture::Figure();
  AnimationState state(data);
  Skeleton s(data);
  Recorder r;
  r.Listen(state);
  state.SetAnimation(0, "Show", false);  // 0.4 s
  // Runs 0.6 s past the end. With nothing queued the entry stays current and keeps its last pose.
  Step(state, 1.0f);
  EXPECT_EQ(r.Count("complete Show"), 1);
  EXPECT_TRUE(state.GetCurrent(0)->IsComplete());
  state.Apply(s);
  EXPECT_NEAR(s.FindBone("Arm")->rotation, 30, 1e-4f);
}

TEST(AnimationStateTest, QueuedAnimationStartsAfterItsDelay) {
  TestRuntime rt;
  AnimationState state(skeleton_fixture::Figure());
  Recorder r;
  r.Listen(state);
  // Behind an entry: delay <= 0 waits for the end of the entry in front.
  state.SetAnimation(0, "Show", false);
  auto idle = state.AddAnimation(0, "Idle", true, 0);
  // On an empty track: waits `delay` seconds, then plays from its start.
  auto later = state.AddAnimation(1, "Turn", false, 0.25f);
  // The waiting entry is already the current one of its track, so being current does not mean that
  // it plays.
  EXPECT_EQ(state.GetCurrent(1), later);
  EXPECT_FALSE(later->playing());

  Step(state, 0.2f);
  EXPECT_EQ(state.GetCurrent(0)->animationName(), "Show");
  EXPECT_EQ(r.Count("start Turn"), 0);
  Step(state, 0.1f);  // 0.3 s
  EXPECT_EQ(r.Count("start Turn"), 1);
  // 0.3 s less the delay of 0.25 s. The tolerance leaves room for one step of about 0.017 s.
  EXPECT_NEAR(later->trackTime(), 0.05f, 0.02f);
  Step(state, 0.15f);  // 0.45 s
  EXPECT_EQ(state.GetCurrent(0), idle);
  EXPECT_NEAR(idle->trackTime(), 0.05f, 0.02f);
  // Show is 0.4 s long, so at 0.45 s it has completed and ended, in that order, before Idle
  // starts.
  EXPECT_EQ(r.events, (std::vector<std::string>{"start Show", "start Turn", "complete Show",
                                                "end Show", "start Idle"}));

  // A positive delay counts from the start of the entry in front.
  state.AddAnimation(0, "Show", false, 0.2f);
  // Idle began at about 0.4 s and has now run about 0.15 s, short of the delay of 0.2 s. The next
  // step takes it to about 0.25 s, and Show cuts in although Idle loops.
  Step(state, 0.1f);
  EXPECT_EQ(state.GetCurrent(0), idle);
  Step(state, 0.1f);
  EXPECT_EQ(state.GetCurrent(0)->animationName(), "Show");
}

TEST(AnimationStateTest, HandlersMaySetAnimationsWhileBeingNotified) {
  TestRuntime rt;
  AnimationState state(skeleton_fixture::Figure());
  int idles = 0;
  // The reaction pattern: at the end of any animation go back to an idle loop.
  state.Complete.Add([&](TrackEntry& e) {
    // Idle raises Complete at each loop end, and without this test it would be restarted every
    // time. The new animation is set while Update is still notifying about the old entry.
    if (e.animationName() != "Idle") {
      state.SetAnimation(0, "Idle", true);
      ++idles;
    }
  });
  state.SetAnimation(0, "Show", false);
  Step(state, 0.5f);
  ASSERT_TRUE(state.GetCurrent(0));
  EXPECT_EQ(state.GetCurrent(0)->animationName(), "Idle");
  EXPECT_EQ(idles, 1);
  // Idle completes loops in this second, which must not count as a reaction.
  Step(state, 1.0f);
  EXPECT_EQ(idles, 1);
}

TEST(AnimationStateTest, ClearTracksEndsEverythingAndUnknownNamesChangeNothing) {
  TestRuntime rt;
  AnimationState state(skeleton_fixture::Figure());
  Recorder r;
  r.Listen(state);
  state.SetAnimation(0, "Idle", true);
  state.AddAnimation(0, "Show", false, 0);
  // Track 1 stays unused, so ClearTracks also has to cope with a gap.
  state.SetAnimation(2, "Turn", false);
  EXPECT_EQ(state.SetAnimation(0, "Dance", true), nullptr);
  EXPECT_TRUE(rt.Logged("no animation 'Dance'"));
  EXPECT_EQ(state.GetCurrent(0)->animationName(), "Idle");
  EXPECT_EQ(state.SetAnimation(-1, "Idle", true), nullptr);
  state.ClearTracks();
  EXPECT_EQ(state.GetCurrent(0), nullptr);
  EXPECT_EQ(state.GetCurrent(2), nullptr);
  EXPECT_EQ(r.Count("end Idle"), 1);
  EXPECT_EQ(r.Count("end Turn"), 1);
  Step(state, 1.0f);  // the queued Show went with its track
  EXPECT_EQ(r.Count("start Show"), 0);
}

TEST(AnimationStateTest, HigherTracksWinAndBonesReturnToSetupWhenNotKeyed) {
  TestRuntime rt;
  SkeletonDataRef data = skeleton_fixture::Figure();
  AnimationState state(data);
  Skeleton s(data);
  state.SetAnimation(0, "Turn", false);
  state.SetAnimation(1, "Step", false);
  state.Update(0.5f);
  state.Apply(s);
  EXPECT_NEAR(s.FindBone("Body")->rotation, 0, 1e-4f);  // track 1's stepped key wins
  state.ClearTrack(1);
  // No Update in between, so the time is the same and the change comes from the missing track
  // alone.
  state.Apply(s);
  EXPECT_NEAR(s.FindBone("Body")->rotation, 45, 1e-3f);
  state.SetAnimation(0, "Show", false);
  state.Apply(s);
  // The same Skeleton is used throughout, so the 45 degrees of the last Apply would remain if
  // bones without keys were left alone.
  EXPECT_NEAR(s.FindBone("Body")->rotation, 0, 1e-4f);  // no longer keyed: setup pose
}

}  // namespace
