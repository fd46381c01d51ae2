// One shown advertisement of the local ad network: a full-screen house ad on its own canvas with
// a close button, and for a rewarded video a progress bar that fills over the video's length.
// The reward is reported once when the bar is full, the close once when the player closes it
// (or when the overlay goes away for any other reason), always in that order and on the main
// thread. Time runs on the unscaled clock (the game may freeze its own time under an ad) and
// stops while the app is in the background.
#pragma once

#include <functional>

#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"

namespace platform {

class Button;
class RectTransform;

class AdOverlayView : public Component {
 public:
  // Length of the video in seconds; 0 for an interstitial (no bar, no reward).
  float duration = 0;
  std::function<void()> onRewarded;
  std::function<void()> onClosed;
  Ref<Button> closeButton;
  // The bar's fill, stretched from the left edge of its track to `progress()`.
  Ref<RectTransform> progressFill;

  bool isRewarded() const { return duration > 0; }
  float elapsed() const { return elapsed_; }
  // 0..1 of the video watched (1 for an interstitial).
  float progress() const;
  bool rewardReported() const { return rewardReported_; }

  // Ends the ad: reports the close and removes the overlay.
  void Close();

  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void ApplyProgress();
  void ReportClosed();

  float elapsed_ = 0;
  bool rewardReported_ = false;
  bool closeReported_ = false;
  EventToken closeToken_ = 0;
};

}  // namespace platform
