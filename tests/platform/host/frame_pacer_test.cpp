#include "platform/host/frame_pacer.h"

#include <gtest/gtest.h>

namespace {

using platform::FramePacer;

TEST(FramePacerTest, WaitsOutTheRestOfEachFramePeriod) {
  FramePacer pacer(50);  // 20 ms frames
  pacer.Restart(10.0);
  // A frame that took 5 ms waits 15 more; one that took 19 ms waits 1.
  EXPECT_NEAR(pacer.WaitAfterFrame(10.005), 0.015, 1e-9);
  EXPECT_NEAR(pacer.WaitAfterFrame(10.039), 0.001, 1e-9);
}

TEST(FramePacerTest, AnOversleptWaitIsMadeUpOnTheNextFrame) {
  FramePacer pacer(50);
  pacer.Restart(0.0);
  EXPECT_NEAR(pacer.WaitAfterFrame(0.004), 0.016, 1e-9);
  // The wait ran 3 ms long (the frame started at 23 ms) and the frame took 4 ms: the next one is
  // still due at 40 ms.
  EXPECT_NEAR(pacer.WaitAfterFrame(0.027), 0.013, 1e-9);
  // 60 frames over 1.2 s, each taking 2 ms and each wait exact: the frame rate holds.
  double t = 0.040;
  for (int i = 0; i < 60; ++i) t += 0.002 + pacer.WaitAfterFrame(t + 0.002);
  EXPECT_NEAR(t, 0.040 + 60 * 0.020, 1e-6);
}

TEST(FramePacerTest, ALateFrameStartsTheScheduleAgainInsteadOfRushing) {
  FramePacer pacer(50);
  pacer.Restart(0.0);
  // The frame took 100 ms: no wait, and the frames after it keep the pace again instead of
  // running back to back to catch up.
  EXPECT_EQ(pacer.WaitAfterFrame(0.100), 0.0);
  EXPECT_NEAR(pacer.WaitAfterFrame(0.101), 0.019, 1e-9);
}

TEST(FramePacerTest, NoCapNeverWaits) {
  for (int fps : {0, -5}) {
    FramePacer pacer(fps);
    pacer.Restart(0.0);
    EXPECT_EQ(pacer.WaitAfterFrame(0.0001), 0.0) << fps;
    EXPECT_EQ(pacer.WaitAfterFrame(0.0002), 0.0) << fps;
  }
}

}  // namespace
