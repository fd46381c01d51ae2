/*
 * Runs one ad until it is removed: Update adds up the time, moves the bar and reports the reward,
 * while Close and OnDestroy both lead to ReportClosed, whose flag lets onClosed run once.
 */
#include "platform/services/ad_overlay_view.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/core/runtime.h"
#include "platform/core/time.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"

namespace platform {

float AdOverlayView::progress() const {
  // Also keeps a duration of 0 out of the division below.
  if (!isRewarded()) return 1;
  return std::clamp(elapsed_ / duration, 0.0f, 1.0f);
}

void AdOverlayView::Start() {
  if (closeButton) {
    // The handler holds a Ref and tests it, so a click that comes after the view is gone does
    // nothing.
    Ref<AdOverlayView> self = this;
    closeToken_ = closeButton->onClick.Add([self] {
      if (self) self->Close();
    });
  }
  ApplyProgress();
}

void AdOverlayView::Update() {
  if (!isRewarded() || rewardReported_) return;
  if (Runtime* rt = Runtime::Current(); rt && rt->applicationPaused()) return;
  elapsed_ += Time::unscaledDeltaTime();
  ApplyProgress();
  if (elapsed_ >= duration) {
    // Set before the callback, so the reward cannot be reported again from inside it.
    rewardReported_ = true;
    if (onRewarded) onRewarded();
  }
}

void AdOverlayView::ApplyProgress() {
  if (!progressFill) return;
  progressFill->SetAnchorMax({progress(), 1});
}

void AdOverlayView::Close() {
  // Reported before the object goes; the second call, from OnDestroy, then finds the flag set.
  ReportClosed();
  Destroy(gameObject());
}

void AdOverlayView::OnDestroy() {
  if (closeButton && closeToken_) closeButton->onClick.Remove(closeToken_);
  // Gone without a press (the runtime shut down): whoever waits for the ad still hears of it.
  ReportClosed();
}

void AdOverlayView::ReportClosed() {
  if (closeReported_) return;
  closeReported_ = true;
  if (onClosed) onClosed();
}

}  // namespace platform
