// Wraps the presenter that shows the full-screen ads and holds the game still while one covers
// the screen, as when the window loses focus: game time stops (tweens, timed routines and physics
// follow it) and the sound controller's channels pause. Whatever an ad's outcome starts (a tool's
// lock opening after a video) therefore plays once the ad has closed, where the child sees it.
// The ad itself runs on the unscaled clock. Install it where the network is set up:
//
//   AdNetwork::SetPresenter(std::make_shared<PausingAdPresenter>(
//       std::make_shared<AdOverlay>(HouseAdArt())));
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/audio_source.h"
#include "platform/core/ref.h"
#include "platform/services/ad_network.h"

namespace salon {

class PausingAdPresenter : public platform::AdPresenter {
 public:
  explicit PausingAdPresenter(std::shared_ptr<platform::AdPresenter> shown);

  void ShowInterstitial(const std::string& houseAd, std::function<void()> closed) override;
  void ShowRewarded(const std::string& houseAd, float seconds, std::function<void()> rewarded,
                    std::function<void()> closed) override;

  // An ad is on screen and the game is held.
  bool holding() const { return hold_->open > 0; }

 private:
  // Shared with the closes handed out, which may come after the presenter is gone.
  struct Hold {
    int open = 0;
    float savedTimeScale = 1;
    std::vector<platform::Ref<platform::AudioSource>> pausedSources;
    void Opened();
    void Closed();
  };
  // The close as handed to the wrapped presenter: it lifts the hold (once), then tells the caller.
  std::function<void()> ClosedThen(std::function<void()> closed);

  std::shared_ptr<platform::AdPresenter> shown_;
  std::shared_ptr<Hold> hold_ = std::make_shared<Hold>();
};

}  // namespace salon
