/*
 * Checks how a clip gets its length from a sound file and how it is found by resource path. Sound
 * files are written into the test runtime's data directory, then read directly by path or loaded
 * through the resource index and the clip cache. Cache and index outlive a single call, so files
 * must be written before the rescan.
 */
#include "platform/audio/audio_clip.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/audio/audio_test_files.h"
#include "platform/storage/resources.h"
#include "support/test_runtime.h"

namespace {

using namespace platform;
using testing_support::TestRuntime;

struct LengthCase {
  const char* name;
  std::function<void(const std::filesystem::path&)> write;
  float expected;  // negative: not a sound
};

TEST(AudioClipTest, ReadsTheLengthOfWavAndOggFilesAndRejectsOthers) {
  TestRuntime rt;
  // The Ogg length is the last granule position over the sample rate: 72000 / 48000 = 1.5 s.
  const std::vector<LengthCase> cases = {
      {"mono.wav", [](auto& p) { audio_test::WriteWav(p, 22050, 1, 0.5f); }, 0.5f},
      {"stereo.wav", [](auto& p) { audio_test::WriteWav(p, 44100, 2, 0.25f); }, 0.25f},
      {"tune.ogg", [](auto& p) { audio_test::WriteOggPages(p, 48000, 72000); }, 1.5f},
      {"text.ogg", [](auto& p) { std::ofstream(p) << "not a sound at all, just some words"; }, -1},
      {"empty.wav", [](auto& p) { std::ofstream(p, std::ios::binary); }, -1},
  };
  for (const auto& c : cases) {
    auto path = rt.dataDir() / c.name;
    c.write(path);
    const float got = AudioClip::ReadLength(path.string());
    if (c.expected < 0)
      EXPECT_LT(got, 0) << c.name;
    else
      EXPECT_NEAR(got, c.expected, 1e-3f) << c.name;
  }
  EXPECT_LT(AudioClip::ReadLength((rt.dataDir() / "missing.wav").string()), 0);
}

TEST(AudioClipTest, LoadFindsByResourcePathIgnoringCaseAndCaches) {
  TestRuntime rt;
  Resources::SetRoot(rt.dataDir());
  audio_test::WriteWav(rt.dataDir() / "Sounds" / "Click.wav", 22050, 1, 0.04f);
  // The index has to be rebuilt after the file is written, or the load would not see it.
  Resources::Rescan();
  AudioClip::ClearCache();
  auto a = AudioClip::Load("sounds/click");
  ASSERT_TRUE(a);
  // The clip takes its name from the requested path, not from the file, which is spelled "Click".
  EXPECT_EQ(a->name(), "click");
  EXPECT_NEAR(a->length(), 0.04f, 1e-3f);
  // Compares pointers: another spelling must give the same clip, not a second copy.
  EXPECT_EQ(AudioClip::Load("Sounds/Click"), a);

  EXPECT_FALSE(AudioClip::Load("Sounds/Nothing"));
  EXPECT_TRUE(rt.Logged("Sounds/Nothing"));
  AudioClip::ClearCache();
}

}  // namespace
