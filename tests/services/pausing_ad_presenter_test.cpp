/*
 * Checks that a presenter wrapped around another one holds the game still while an ad is up: game
 * time, tweens, timed routines and music stop, and the ad's close sets them going again. The
 * wrapped presenter is a test double that stores each close callback, so a test ends an ad by
 * calling the callback by its index. The fixture starts looping music before any ad, because a
 * pause only shows on a source that is playing.
 */
#include "services/pausing_ad_presenter.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/sound_controller.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/engine.h"
#include "platform/tween/tween.h"
#include "support/test_runtime.h"

namespace salon {
namespace {

using platform::GameObject;
using testing_support::TestRuntime;

// Shows nothing; keeps each ad's close for the test to press.
class HeldPresenter : public platform::AdPresenter {
 public:
  // Each show of either kind adds one entry, so an ad's index is its place in the order of shows.
  void ShowInterstitial(const std::string&, std::function<void()> closed) override {
    closes.push_back(std::move(closed));
  }
  // Pays the reward at once and leaves only the close to the test. The check is needed because one
  // test passes a null reward.
  void ShowRewarded(const std::string&, float, std::function<void()> rewarded,
                    std::function<void()> closed) override {
    if (rewarded) rewarded();
    closes.push_back(std::move(closed));
  }
  // The callback stays in the list after the call, so a test can report the same close twice. An
  // index that was not shown throws from at().
  void Close(size_t i) { closes.at(i)(); }
  std::vector<std::function<void()>> closes;
};

class PausingAdPresenterTest : public ::testing::Test {
 protected:
  PausingAdPresenterTest() {
    GameObject* go = GameObject::Create("SoundController");
    auto* sound = go->AddComponent<SoundController>();
    sound->musicAudioSource = go->AddComponent<platform::AudioSource>();
    sound->musicAudioSource->clip = platform::AudioClip::Load("Sounds/Wind");
    sound->musicAudioSource->loop = true;
    sound->effectAudioSource = go->AddComponent<platform::AudioSource>();
    rt.RunFrames(1);
    sound->musicAudioSource->Play();
    music = sound->musicAudioSource.get();
  }

  // Declared first, so the engine exists before the constructor body creates objects and outlives
  // both presenters.
  TestRuntime rt;
  std::shared_ptr<HeldPresenter> shown = std::make_shared<HeldPresenter>();
  std::shared_ptr<PausingAdPresenter> presenter = std::make_shared<PausingAdPresenter>(shown);
  platform::AudioSource* music = nullptr;
};

TEST_F(PausingAdPresenterTest, TheGameHoldsStillUnderAnAdAndGoesOnWhenItCloses) {
  ASSERT_TRUE(music->clip) << "the music clip is part of the content";
  ASSERT_TRUE(music->isPlaying());
  GameObject* box = GameObject::Create("Box");
  platform::Tween::MoveX(box->transform(), 10, 1);
  int waited = 0;
  struct Waiter : platform::Component {};
  auto* owner = box->AddComponent<Waiter>();
  // The counter comes in as a parameter, not a capture: the coroutine frame keeps its parameters,
  // while the lambda object is gone once this statement ends.
  owner->StartRoutine([](int& done) -> platform::Routine {
    co_await platform::Wait{0.5f};
    done = 1;
  }(waited));

  // Both passes use the same box and routine, so one wait of half a second has to survive two
  // holds.
  for (const bool rewarded : {false, true}) {
    SCOPED_TRACE(rewarded ? "rewarded video" : "interstitial");
    const float x = box->transform()->position().x;
    const double gameTime = rt.runtime().time().time;
    bool closed = false;
    if (rewarded)
      presenter->ShowRewarded("rewarded", 5, nullptr, [&] { closed = true; });
    else
      presenter->ShowInterstitial("interstitial", [&] { closed = true; });
    EXPECT_TRUE(presenter->holding());
    EXPECT_FALSE(music->isPlaying()) << "the music pauses";
    // Two seconds is well past the 0.5 second wait, so an unchanged counter means that time stood
    // still, not that the run was too short.
    rt.RunSeconds(2);
    EXPECT_EQ(rt.runtime().time().time, gameTime) << "game time stops";
    EXPECT_EQ(box->transform()->position().x, x) << "tweens stop";
    EXPECT_EQ(waited, 0) << "timed routines wait";

    shown->Close(shown->closes.size() - 1);
    EXPECT_TRUE(closed) << "the caller hears the close";
    EXPECT_FALSE(presenter->holding());
    EXPECT_EQ(rt.runtime().time().timeScale, 1.0f);
    EXPECT_TRUE(music->isPlaying()) << "the music plays on";
  }
  // The 0.6 seconds cover the whole 0.5 second wait, as none of the four seconds under the ads
  // counted towards it.
  rt.RunSeconds(0.6f);
  EXPECT_EQ(waited, 1) << "the routine ends once time runs";
  EXPECT_GT(box->transform()->position().x, 0.5f);
}

TEST_F(PausingAdPresenterTest, TwoAdsHoldUntilBothCloseAndOnlyOurOwnHoldIsUndone) {
  presenter->ShowInterstitial("a", nullptr);
  presenter->ShowInterstitial("b", nullptr);
  // One of two ads is still up, so the scale has to stay at zero until the second close.
  shown->Close(0);
  EXPECT_TRUE(presenter->holding());
  EXPECT_EQ(rt.runtime().time().timeScale, 0.0f);
  shown->Close(1);
  EXPECT_FALSE(presenter->holding());
  EXPECT_EQ(rt.runtime().time().timeScale, 1.0f);

  // A slow-motion the game set while the ad was up is the game's own: it stays.
  presenter->ShowInterstitial("c", nullptr);
  rt.runtime().time().timeScale = 0.5f;
  shown->Close(2);
  EXPECT_EQ(rt.runtime().time().timeScale, 0.5f);
  // A close reported twice lifts nothing more.
  rt.runtime().time().timeScale = 1;
  presenter->ShowInterstitial("d", nullptr);
  shown->Close(3);
  shown->Close(3);
  EXPECT_EQ(rt.runtime().time().timeScale, 1.0f);
  EXPECT_FALSE(presenter->holding());
}

TEST_F(PausingAdPresenterTest, WithNothingToShowTheAdClosesAtOnceAndNothingIsHeld) {
  PausingAdPresenter bare(nullptr);
  int rewards = 0, closes = 0;
  bare.ShowRewarded(
      "rewarded", 5, [&] { ++rewards; }, [&] { ++closes; });
  bare.ShowInterstitial("interstitial", [&] { ++closes; });
  EXPECT_EQ(rewards, 1);
  // One close comes from each call, and no frame has run, so both arrived before the calls
  // returned.
  EXPECT_EQ(closes, 2);
  EXPECT_FALSE(bare.holding());
  EXPECT_EQ(rt.runtime().time().timeScale, 1.0f);
  EXPECT_TRUE(music->isPlaying());
}

}  // namespace
}  // namespace salon
