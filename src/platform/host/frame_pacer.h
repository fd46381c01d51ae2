// Keeps the main loop to a frame rate. After each frame the loop asks how long to wait before the
// next one may start; frames are due one period apart, counted from a schedule rather than from
// the last frame, so a wait that overslept a little is made up on the next frame. A frame that
// ran late starts the schedule again instead of being followed by a burst of catching up.
//
//   FramePacer pacer(60);
//   ... each frame: draw, present, then  SleepSeconds(pacer.WaitAfterFrame(NowSeconds()));
#pragma once

namespace platform {

class FramePacer {
 public:
  // `fps` <= 0: no cap, never waits.
  explicit FramePacer(int fps);

  // Seconds to wait from `now` (seconds on any steady clock) before the next frame starts.
  double WaitAfterFrame(double now);
  // Starts the schedule again from `now`: after the loop itself waited (paused, minimised).
  void Restart(double now);
  double period() const { return period_; }

 private:
  double period_ = 0;
  bool started_ = false;
  double due_ = 0;  // when the frame that just ran was due
};

}  // namespace platform
