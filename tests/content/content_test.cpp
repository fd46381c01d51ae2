// Checks the built content folder against the paths the game asks for: every picture, sound
// and record exists, pictures are real drawings at their reference size, sounds are clean
// 16-bit PCM at sensible levels and lengths, and tool loops wrap without a click.
#include <gtest/gtest.h>
#include <png.h>
#include <vorbis/vorbisfile.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "content_paths.h"
#include "platform/storage/resources.h"

namespace {

namespace fs = std::filesystem;
namespace paths = salon::content;
using platform::Resources;

std::string Join(const std::vector<std::string>& names) {
  std::string text;
  for (const auto& n : names) text += "\n  " + n;
  return text;
}

class ContentTest : public testing::Test {
 protected:
  void SetUp() override {
    Resources::SetRoot(SALON_CONTENT_DIR);
    Resources::Rescan();
  }
};

struct Picture {
  int width = 0, height = 0;
  int opaquePixels = 0;  // alpha above half
};

std::optional<Picture> ReadPicture(const fs::path& file) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, file.c_str())) return std::nullopt;
  image.format = PNG_FORMAT_RGBA;
  std::vector<png_byte> pixels(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) return std::nullopt;
  Picture picture{static_cast<int>(image.width), static_cast<int>(image.height), 0};
  for (size_t i = 3; i < pixels.size(); i += 4) picture.opaquePixels += pixels[i] > 127;
  return picture;
}

std::vector<std::string> AllPictures() {
  std::vector<std::string> all = paths::HairTexturePaths();
  for (const auto& p : paths::InterfaceAndEffectPictures()) all.push_back(p);
  return all;
}

TEST_F(ContentTest, EveryPictureTheGameAsksForIsThereAndDrawn) {
  std::vector<std::string> missing, broken;
  for (const std::string& path : AllPictures()) {
    const auto file = Resources::FindTexture(path);
    if (!file) {
      missing.push_back(path);
      continue;
    }
    const auto picture = ReadPicture(*file);
    // A picture that decodes but shows (almost) nothing is a drawing that failed to render.
    if (!picture || picture->opaquePixels < picture->width * picture->height / 200) {
      broken.push_back(path);
    }
  }
  EXPECT_EQ(missing.size(), 0u) << "missing pictures:" << Join(missing);
  EXPECT_EQ(broken.size(), 0u) << "empty or unreadable pictures:" << Join(broken);
}

TEST_F(ContentTest, PicturesHaveTheirReferenceSize) {
  struct Case {
    std::string path;
    int width, height;
  };
  std::vector<Case> cases = {
      {paths::kHomeBackground, 1080, 1920}, {paths::kChooseCharBackground, 1080, 1920},
      {paths::kCleanRoom, 1080, 1920},      {paths::kCutRoom, 1080, 1920},
      {paths::kNavNext, 130, 130},          {paths::kNavBack, 130, 130},
      {paths::kNavHome, 130, 130},          {paths::HouseAd(1), 1080, 1920},
  };
  // Tool buttons are 150 px: never under the 120 px touch area.
  for (const char* tool : paths::kToolNames) cases.push_back({paths::ToolButton(tool), 150, 150});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    const auto file = Resources::FindTexture(c.path);
    ASSERT_TRUE(file.has_value());
    const auto picture = ReadPicture(*file);
    ASSERT_TRUE(picture.has_value());
    EXPECT_EQ(picture->width, c.width);
    EXPECT_EQ(picture->height, c.height);
  }
}

struct Sound {
  int rate = 0, channels = 0, bits = 0;
  std::vector<float> samples;
  double Seconds() const { return rate ? static_cast<double>(samples.size()) / rate : 0; }
  double PeakDb() const {
    double peak = 0;
    for (float s : samples) peak = std::max(peak, static_cast<double>(std::fabs(s)));
    return 20 * std::log10(std::max(peak, 1e-9));
  }
};

uint32_t U32(const std::string& b, size_t at) {
  return static_cast<uint8_t>(b[at]) | static_cast<uint8_t>(b[at + 1]) << 8 |
         static_cast<uint8_t>(b[at + 2]) << 16 |
         static_cast<uint32_t>(static_cast<uint8_t>(b[at + 3])) << 24;
}
uint16_t U16(const std::string& b, size_t at) {
  return static_cast<uint16_t>(static_cast<uint8_t>(b[at]) | static_cast<uint8_t>(b[at + 1]) << 8);
}

// Reads a PCM WAV, walking its chunks; nullopt when it is not one.
std::optional<Sound> ReadWav(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") || bytes.compare(8, 4, "WAVE"))
    return std::nullopt;
  Sound sound;
  bool haveFormat = false;
  for (size_t at = 12; at + 8 <= bytes.size();) {
    const std::string id = bytes.substr(at, 4);
    const size_t size = U32(bytes, at + 4);
    if (at + 8 + size > bytes.size()) return std::nullopt;
    if (id == "fmt " && size >= 16) {
      if (U16(bytes, at + 8) != 1) return std::nullopt;  // PCM only
      sound.channels = U16(bytes, at + 10);
      sound.rate = static_cast<int>(U32(bytes, at + 12));
      sound.bits = U16(bytes, at + 22);
      haveFormat = true;
    } else if (id == "data" && haveFormat && sound.bits == 16 && sound.channels == 1) {
      for (size_t i = 0; i + 1 < size; i += 2) {
        sound.samples.push_back(static_cast<int16_t>(U16(bytes, at + 8 + i)) / 32768.0f);
      }
      return sound;
    }
    at += 8 + size + (size & 1);
  }
  return std::nullopt;
}

// Decodes a mono Ogg Vorbis file; nullopt when it is not one.
std::optional<Sound> ReadOgg(const fs::path& file) {
  OggVorbis_File vf;
  if (ov_fopen(file.c_str(), &vf) != 0) return std::nullopt;
  const vorbis_info* info = ov_info(&vf, -1);
  Sound sound;
  sound.rate = static_cast<int>(info->rate);
  sound.channels = info->channels;
  sound.bits = 32;
  bool ok = info->channels == 1;
  while (ok) {
    float** pcm = nullptr;
    int section = 0;
    const long n = ov_read_float(&vf, &pcm, 4096, &section);
    if (n == 0) break;
    if (n < 0) ok = false;
    for (long i = 0; i < n && ok; ++i) sound.samples.push_back(pcm[0][i]);
  }
  ov_clear(&vf);
  if (!ok) return std::nullopt;
  return sound;
}

std::optional<Sound> ReadSound(const fs::path& file) {
  return file.extension() == ".ogg" ? ReadOgg(file) : ReadWav(file);
}

enum class Kind { Effect, Jingle, ToolLoop, Music };

struct SoundCase {
  std::string path;
  Kind kind;
};

std::vector<SoundCase> SoundCases() {
  std::vector<SoundCase> cases = {
      {paths::kClick, Kind::Effect},  {paths::kPop, Kind::Effect},
      {paths::kRight, Kind::Effect},  {paths::kWrong, Kind::Effect},
      {paths::kUnlock, Kind::Effect}, {paths::kTick, Kind::Effect},
      {paths::kSwoosh, Kind::Effect}, {paths::kCamera, Kind::Effect},
      {paths::kWin, Kind::Jingle},    {paths::kMiniGameMusic, Kind::Music}};
  for (const auto& clip : paths::kToolClips) cases.push_back({clip.path, Kind::ToolLoop});
  for (int i = 1; i <= paths::kSalonMusicCount; ++i)
    cases.push_back({paths::SalonMusic(i), Kind::Music});
  for (const auto& clip : paths::CuttingGameSounds()) cases.push_back({clip, Kind::Effect});
  return cases;
}

TEST_F(ContentTest, EverySoundDecodesWithSensibleLevelAndLength) {
  // Every clip the game names has a case here, so a new path cannot slip by unchecked.
  ASSERT_EQ(SoundCases().size(), paths::SoundPaths().size());
  for (const SoundCase& c : SoundCases()) {
    SCOPED_TRACE(c.path);
    const auto file = Resources::Find(c.path, {".wav", ".ogg"});
    ASSERT_TRUE(file.has_value()) << "missing sound";
    const auto sound = ReadSound(*file);
    ASSERT_TRUE(sound.has_value()) << "not 16-bit mono PCM WAV nor mono Ogg Vorbis";
    EXPECT_EQ(sound->rate, 44100);
    // Long pieces are compressed; short effects stay PCM (decoding them would cost more than
    // the bytes saved).
    const bool compressed = file->extension() == ".ogg";
    EXPECT_EQ(compressed, c.kind == Kind::Music || c.kind == Kind::ToolLoop);
    // Nothing louder than -3 dBFS (a lossy codec may overshoot its input's peak a little);
    // nothing so quiet it would vanish under the music.
    EXPECT_LE(sound->PeakDb(), compressed ? -2.0 : -2.95);
    EXPECT_GE(sound->PeakDb(), -12.0);
    const double seconds = sound->Seconds();
    switch (c.kind) {
      case Kind::Effect:
        EXPECT_GT(seconds, 0.02);
        EXPECT_LT(seconds, 0.6);
        break;
      case Kind::Jingle:
        EXPECT_GT(seconds, 0.8);
        EXPECT_LT(seconds, 3.0);
        break;
      case Kind::ToolLoop:
        EXPECT_GE(seconds, 0.5);
        EXPECT_LE(seconds, 2.5);
        break;
      case Kind::Music:
        EXPECT_GE(seconds, 20.0);
        EXPECT_LE(seconds, 40.0);
        break;
    }
  }
}

TEST_F(ContentTest, LoopsWrapWithoutAJump) {
  // Played back to back, the step from the last sample to the first must be no bigger than the
  // steps the clip makes anyway; a larger one is an audible click on every repeat.
  std::vector<std::string> loops;
  for (const auto& clip : paths::kToolClips) loops.push_back(clip.path);
  for (int i = 1; i <= paths::kSalonMusicCount; ++i) loops.push_back(paths::SalonMusic(i));
  loops.push_back(paths::kMiniGameMusic);
  for (const std::string& path : loops) {
    SCOPED_TRACE(path);
    const auto file = Resources::Find(path, {".wav", ".ogg"});
    ASSERT_TRUE(file.has_value());
    const auto sound = ReadSound(*file);
    ASSERT_TRUE(sound.has_value());
    const auto& s = sound->samples;
    ASSERT_GT(s.size(), 2u);
    float largestStep = 0;
    for (size_t i = 1; i < s.size(); ++i)
      largestStep = std::max(largestStep, std::fabs(s[i] - s[i - 1]));
    // A lossy codec moves every sample a little, the wrap as much as any other step: a few
    // percent over the clip's own steps is its noise, a click is many times larger.
    const float codecSlack = file->extension() == ".ogg" ? 1.1f : 1.0f;
    EXPECT_LE(std::fabs(s.front() - s.back()), largestStep * codecSlack + 1e-4f);
  }
}

TEST_F(ContentTest, MiniGameDefaultsParseWithTheirRecordKeys) {
  const std::vector<std::pair<std::string, std::vector<std::string>>> records = {
      {"MiniGame_PuzzleConfig", {"PuzzleTime"}},
      {"MiniGame_MatchingConfigList", {"ConfigList"}},
      {"MiniGame_CuttingConfig", {"HairNumber", "Lives", "GravityScale"}},
      {"MiniGame_CatchingConfig", {"BugNumber", "BugAppearTime", "CatchingTime"}},
      {"MiniGame_CleaningConfig", {"CleanTime", "CleanMirrorTime_Room0", "CleanMirrorTime_Room1"}},
  };
  ASSERT_EQ(records.size(), paths::kRemoteConfigKeys.size());
  for (const auto& [key, fields] : records) {
    SCOPED_TRACE(key);
    const auto text = Resources::LoadText("RemoteConfig/" + key);
    ASSERT_TRUE(text.has_value()) << "missing default";
    const auto json = nlohmann::json::parse(*text, nullptr, false);
    ASSERT_TRUE(json.is_object());
    for (const auto& field : fields) {
      ASSERT_TRUE(json.contains(field)) << field;
      if (field != "ConfigList") {
        EXPECT_GT(json[field].get<double>(), 0) << field;
      }
    }
  }
  // Every memory-match level has a layout (2 to 6 pairs), a time and a chance to be picked.
  const auto match =
      nlohmann::json::parse(*Resources::LoadText("RemoteConfig/MiniGame_MatchingConfigList"));
  ASSERT_FALSE(match["ConfigList"].empty());
  for (const auto& level : match["ConfigList"]) {
    EXPECT_GE(level["MatchNumber"].get<int>(), 2);
    EXPECT_LE(level["MatchNumber"].get<int>(), 6);
    EXPECT_GT(level["MatchTime"].get<int>(), 0);
    EXPECT_GT(level["Weight"].get<int>(), 0);
  }
}

TEST_F(ContentTest, AnimatedGraphicsHaveTheirAnimationsAndPictures) {
  struct Case {
    std::string path;
    std::vector<std::string> animations;
  };
  std::vector<Case> cases = {{paths::kHandSkeleton, {"Click", "Idle"}},
                             {paths::kCuttingScissorsRig, {"Idle"}}};
  for (const char* tool : paths::kToolNames) {
    cases.push_back({paths::ToolSkeleton(tool),
                     {paths::kToolAnimations.begin(), paths::kToolAnimations.end()}});
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    const auto file = Resources::Find(c.path, {".skel.json"});
    ASSERT_TRUE(file.has_value()) << "missing skeleton";
    std::ifstream in(*file);
    const auto skeleton = nlohmann::json::parse(in, nullptr, false);
    ASSERT_TRUE(skeleton.is_object());
    for (const auto& name : c.animations)
      EXPECT_TRUE(skeleton["animations"].contains(name)) << name;
    // Every slot's setup attachment is in the skin, and every attachment's picture exists.
    const auto& attachments = skeleton["skins"][0]["attachments"];
    for (const auto& slot : skeleton["slots"]) {
      EXPECT_TRUE(attachments[slot["name"].get<std::string>()].contains(
          slot["attachment"].get<std::string>()));
    }
    for (const auto& [slot, entries] : attachments.items()) {
      for (const auto& [name, attachment] : entries.items()) {
        EXPECT_TRUE(Resources::FindTexture(attachment["path"].get<std::string>()).has_value())
            << slot << "/" << name;
      }
    }
  }
}

TEST_F(ContentTest, DefaultMoreGamesWallNamesOnlyIconsThatExist) {
  const std::string folder = "CrossPromotion/defaultMoreGames";
  const auto text = Resources::LoadText(folder + "/moregames");
  ASSERT_TRUE(text.has_value());
  const auto wall = nlohmann::json::parse(*text, nullptr, false);
  ASSERT_TRUE(wall.is_object());
  ASSERT_TRUE(wall.contains("English"));
  for (const char* badge : {"new", "hot"}) {
    EXPECT_TRUE(Resources::FindTexture(folder + "/" + badge).has_value()) << badge;
  }
  std::vector<std::string> missing;
  for (const auto& [language, section] : wall.items()) {
    ASSERT_TRUE(section.contains("items") && section.contains("moreGame") &&
                section.contains("numberOfShownItems"))
        << language;
    std::vector<nlohmann::json> entries(section["items"].begin(), section["items"].end());
    if (!section["moreGame"].is_null()) entries.push_back(section["moreGame"]);
    for (const auto& entry : entries) {
      std::string icon = entry.at("icon").get<std::string>();
      ASSERT_GT(icon.size(), 4u);
      icon.resize(icon.size() - 4);  // the wall names files with ".png"
      if (!Resources::FindTexture(folder + "/" + icon)) missing.push_back(icon);
      EXPECT_FALSE(entry.at("name").get<std::string>().empty());
    }
  }
  EXPECT_EQ(missing.size(), 0u) << "icons named but missing:" << Join(missing);
}

}  // namespace
