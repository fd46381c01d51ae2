// The game's own sounds played together as in the busiest moment of the washing room: salon music,
// the soap and water loops and a click every few blocks, listened to on the mixed output. Nothing
// may reach full scale.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <vector>

#include "content_paths.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_clip_backend.h"
#include "platform/audio/audio_device.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/storage/resources.h"
#include "support/test_runtime.h"

namespace {

using namespace platform;
using testing_support::TestRuntime;

// What the audio thread has mixed so far.
struct MixTap {
  std::mutex mutex;
  std::condition_variable mixed;
  long long frames = 0;  // stereo sample pairs
  int peak = 0;
  long long Frames() {
    std::lock_guard lock(mutex);
    return frames;
  }
  void Hear(const std::int16_t* s, int count) {
    int loudest = 0;
    for (int i = 0; i < count; ++i) loudest = std::max(loudest, std::abs(int{s[i]}));
    {
      std::lock_guard lock(mutex);
      frames += count / 2;
      peak = std::max(peak, loudest);
    }
    mixed.notify_all();
  }
};

class SoundMixTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Resources::SetRoot(SALON_CONTENT_DIR);
    if (!AudioDevice::Open()) GTEST_SKIP() << "no audio driver here";
    AudioDevice::SetMixObserver([this](const std::int16_t* s, int n) { tap.Hear(s, n); });
  }
  void TearDown() override {
    AudioDevice::Close();
    AudioClip::ClearCache();
  }
  AudioSource* Source(const std::string& path, const std::string& group, bool loop) {
    auto* src = GameObject::Create(path)->AddComponent<AudioSource>();
    src->clip = AudioClip::Load(path);
    src->outputGroup = group;
    src->loop = loop;
    return src;
  }
  // Waits for the audio thread to mix past `frames` (the device pulls blocks on its own clock).
  bool MixedPast(long long frames) {
    std::unique_lock lock(tap.mutex);
    return tap.mixed.wait_for(lock, std::chrono::seconds(10), [&] { return tap.frames > frames; });
  }

  TestRuntime rt;
  MixTap tap;
};

TEST_F(SoundMixTest, BusySecondOfMusicLoopsAndClicksNeverClips) {
  AudioSource* music = Source(salon::content::SalonMusic(1), "musicVolume", true);
  AudioSource* soap = Source(salon::content::kToolClips[0].path, "sfxVolume", true);
  AudioSource* water = Source(salon::content::kToolClips[1].path, "sfxVolume", true);
  AudioSource* clicks = Source(salon::content::kClick, "sfxVolume", false);
  for (AudioSource* s : {music, soap, water, clicks}) ASSERT_TRUE(s->clip);
  ASSERT_GT(soap->clip->length(), 0.5f);
  rt.RunFrames(1);
  music->Play();
  soap->Play();
  water->Play();
  const long long start = tap.Frames();
  constexpr long long kSecond = 44100;
  long long nextClick = start;
  for (long long now = start; now < start + kSecond; now = tap.Frames()) {
    if (now >= nextClick) {
      clicks->PlayOneShot(clicks->clip);
      nextClick = now + kSecond / 10;
    }
    rt.RunFrames(1);
    ASSERT_TRUE(MixedPast(now)) << "the audio thread stopped mixing";
  }
  // The click, the soap and the water share the mix with the music: they were turned down.
  EXPECT_LT(audio_backend::HeadroomScale(), 1.0f);
  std::lock_guard lock(tap.mutex);
  EXPECT_GT(tap.peak, 3000) << "the mix was heard";
  EXPECT_LE(tap.peak, static_cast<int>(audio_backend::kMixCeiling * 32768))
      << "clipped (peak " << tap.peak << ")";
}

}  // namespace
