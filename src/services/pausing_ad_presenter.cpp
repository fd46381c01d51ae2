/*
 * Passes each ad on to the wrapped presenter and keeps the game paused from the first ad's opening
 * to the last one's close. Both show methods call Hold::Opened first and wrap the caller's
 * callback in ClosedThen, which calls Hold::Closed. With no wrapped presenter the callbacks run at
 * once, the reward included.
 */
#include "services/pausing_ad_presenter.h"

#include <utility>

#include "app/sound_controller.h"
#include "platform/core/runtime.h"

namespace salon {

PausingAdPresenter::PausingAdPresenter(std::shared_ptr<platform::AdPresenter> shown)
    : shown_(std::move(shown)) {}

void PausingAdPresenter::ShowInterstitial(const std::string& houseAd,
                                          std::function<void()> closed) {
  hold_->Opened();
  if (shown_)
    shown_->ShowInterstitial(houseAd, ClosedThen(std::move(closed)));
  else
    ClosedThen(std::move(closed))();
}

void PausingAdPresenter::ShowRewarded(const std::string& houseAd, float seconds,
                                      std::function<void()> rewarded,
                                      std::function<void()> closed) {
  hold_->Opened();
  if (shown_) {
    shown_->ShowRewarded(houseAd, seconds, std::move(rewarded), ClosedThen(std::move(closed)));
  } else {
    if (rewarded) rewarded();
    ClosedThen(std::move(closed))();
  }
}

std::function<void()> PausingAdPresenter::ClosedThen(std::function<void()> closed) {
  auto lifted = std::make_shared<bool>(false);
  // The lambda keeps its own share of the hold, so a close that arrives after the presenter is
  // destroyed still resumes the game.
  return [hold = hold_, lifted, closed = std::move(closed)] {
    // Each ad lifts its share of the hold once, however often its close is reported.
    if (!*lifted) {
      *lifted = true;
      hold->Closed();
    }
    if (closed) closed();
  };
}

void PausingAdPresenter::Hold::Opened() {
  // Only the step from 0 to 1 pauses; a second overlapping ad would otherwise save the time scale
  // 0 as the one to restore.
  if (open++ > 0) return;
  if (platform::Runtime* rt = platform::Runtime::Current()) {
    savedTimeScale = rt->time().timeScale;
    rt->time().timeScale = 0;
  }
  pausedSources.clear();
  if (SoundController* sound = SoundController::instance.get())
    for (const auto& source :
         {sound->effectAudioSource, sound->musicAudioSource, sound->minigameBGAudioSource})
      if (source && source->isPlaying()) {
        source->Pause();
        pausedSources.push_back(source);
      }
}

void PausingAdPresenter::Hold::Closed() {
  if (open <= 0 || --open > 0) return;
  // Only our own hold is undone: a time scale the game set meanwhile stays.
  if (platform::Runtime* rt = platform::Runtime::Current(); rt && rt->time().timeScale == 0)
    rt->time().timeScale = savedTimeScale;
  // Only sources that were playing when the hold began are listed, so silent ones stay silent.
  for (auto& source : pausedSources)
    if (source) source->UnPause();
  pausedSources.clear();
}

}  // namespace salon
