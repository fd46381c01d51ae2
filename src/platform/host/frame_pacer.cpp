#include "platform/host/frame_pacer.h"

namespace platform {

FramePacer::FramePacer(int fps) : period_(fps > 0 ? 1.0 / fps : 0.0) {}

double FramePacer::WaitAfterFrame(double now) {
  if (period_ <= 0) return 0;
  if (!started_) Restart(now);
  due_ += period_;
  // More than a frame behind: the schedule starts again from now.
  if (due_ < now - period_) due_ = now;
  return due_ > now ? due_ - now : 0;
}

void FramePacer::Restart(double now) {
  started_ = true;
  due_ = now;
}

}  // namespace platform
