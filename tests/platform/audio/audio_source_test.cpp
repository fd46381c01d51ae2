/*
 * Checks when an audio source counts as playing, by stepping frames of 1/60 s and asking it after
 * each. Every case runs twice, without a device and with one open, so the end of a sound must
 * follow the clip's length and not depend on real output.
 */
#include "platform/audio/audio_source.h"

#include <gtest/gtest.h>

#include "platform/audio/audio_device.h"
#include "platform/audio/audio_mixer.h"
#include "platform/audio/audio_test_files.h"
#include "platform/storage/resources.h"
#include "support/test_runtime.h"

namespace {

using namespace platform;
using testing_support::TestRuntime;

// Frames of 1/60 s until the source stops playing (or the limit).
int FramesUntilSilent(TestRuntime& rt, AudioSource* src, int limit = 600) {
  int n = 0;
  while (src->isPlaying() && n < limit) {
    rt.RunFrames(1);
    ++n;
  }
  return n;
}

// Runs with no device, and again with the device open on the dummy driver: the source must end
// on the clip's length both ways.
class AudioSourceTest : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    // Skipping in the set-up also skips the test body, so a machine without a driver does not
    // report a failure.
    if (GetParam() && !AudioDevice::Open()) GTEST_SKIP() << "no audio driver here";
  }
  void TearDown() override {
    AudioDevice::Close();
    AudioClip::ClearCache();
  }
};

TEST_P(AudioSourceTest, IsPlayingEndsAfterTheClipLength) {
  TestRuntime rt;
  Resources::SetRoot(rt.dataDir());
  audio_test::WriteWav(rt.dataDir() / "half.wav", 22050, 1, 0.5f);
  Resources::Rescan();
  auto clip = AudioClip::Load("half");
  ASSERT_TRUE(clip);

  auto* src = GameObject::Create("Sound")->AddComponent<AudioSource>();
  src->clip = clip;
  rt.RunFrames(1);
  // Giving the source a clip does not start it; only the call to Play below does.
  EXPECT_FALSE(src->isPlaying());
  src->Play();
  EXPECT_TRUE(src->isPlaying());
  const int frames = FramesUntilSilent(rt, src);
  // Half a second at 60 frames a second is 30 frames, with one either way for rounding.
  EXPECT_NEAR(frames, 30, 1);
  EXPECT_FALSE(src->isPlaying());
}

TEST_P(AudioSourceTest, LoopKeepsPlayingAndStopEndsIt) {
  TestRuntime rt;
  // This clip has only a name and a length, no file behind it, so the timing can come from the
  // length alone.
  auto clip = std::make_shared<AudioClip>("beep", 0.2f);
  auto* src = GameObject::Create("Sound")->AddComponent<AudioSource>();
  src->clip = clip;
  src->loop = true;
  src->Play();
  // One second is five passes of the 0.2 s clip, so a source that ignored loop would have stopped
  // long before.
  rt.RunSeconds(1.0f);
  EXPECT_TRUE(src->isPlaying());
  // Switching looping off lets the current pass finish.
  src->loop = false;
  // At most one pass is left: 0.2 s is 12 frames, plus one for rounding.
  EXPECT_LE(FramesUntilSilent(rt, src), 13);
  src->loop = true;
  src->Play();
  rt.RunFrames(2);
  src->Stop();
  EXPECT_FALSE(src->isPlaying());
}

TEST_P(AudioSourceTest, OneShotsPauseMuteAndDisable) {
  TestRuntime rt;
  auto shortClip = std::make_shared<AudioClip>("pop", 0.1f);
  auto* src = GameObject::Create("Sound")->AddComponent<AudioSource>();
  // A one-shot brings its own clip, so the source plays although its clip field is still empty.
  src->PlayOneShot(shortClip, 0.5f);
  EXPECT_TRUE(src->isPlaying());
  EXPECT_NEAR(FramesUntilSilent(rt, src), 6, 1);

  // A muted source still plays (and ends) silently.
  src->mute = true;
  src->clip = shortClip;
  src->Play();
  EXPECT_TRUE(src->isPlaying());
  // Paused time does not count.
  src->Pause();
  EXPECT_FALSE(src->isPlaying());
  // Ten times the clip's length passes while paused. No frame ran between Play and Pause, so the
  // full 6 frames must remain afterwards.
  rt.RunSeconds(1.0f);
  src->UnPause();
  EXPECT_TRUE(src->isPlaying());
  EXPECT_NEAR(FramesUntilSilent(rt, src), 6, 1);

  src->Play();
  src->gameObject()->SetActive(false);
  EXPECT_FALSE(src->isPlaying());
}

TEST_P(AudioSourceTest, PlayOnAwakePlaysAtStartAndOnReEnable) {
  TestRuntime rt;
  auto* go = GameObject::Create("Music");
  auto* src = go->AddComponent<AudioSource>();
  src->clip = std::make_shared<AudioClip>("tune", 5.0f);
  src->playOnAwake = true;
  // playOnAwake is set after the component was added, so playing begins with the first frame.
  // Re-enabling below starts it at once, without a frame.
  EXPECT_FALSE(src->isPlaying());
  rt.RunFrames(1);
  EXPECT_TRUE(src->isPlaying());
  go->SetActive(false);
  EXPECT_FALSE(src->isPlaying());
  go->SetActive(true);
  EXPECT_TRUE(src->isPlaying());
}

TEST_P(AudioSourceTest, SourceWithoutClipDoesNothing) {
  TestRuntime rt;
  auto* src = GameObject::Create("Sound")->AddComponent<AudioSource>();
  src->Play();
  // Neither a missing clip nor a null one-shot may leave the source marked as playing.
  src->PlayOneShot(nullptr);
  EXPECT_FALSE(src->isPlaying());
  rt.RunFrames(2);
  EXPECT_FALSE(src->isPlaying());
}

INSTANTIATE_TEST_SUITE_P(Device, AudioSourceTest, ::testing::Values(false, true),
                         [](const auto& test) { return test.param ? "DummyDevice" : "NoDevice"; });

}  // namespace
