// The hair textures as a strand shows them: u (x) runs from the root to the tip, v (y) across.
// They must tint well (near-white), blend into the background across the strand, end in the
// right tip, wave progressively through the wavy frames, and carry their finish's colour.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "content_paths.h"
#include "platform/storage/resources.h"
#include "rgba_picture.h"

namespace {

using platform::Resources;
using salon::testing::ReadRgba;
using salon::testing::RgbaPicture;

class HairTexturesTest : public testing::Test {
 protected:
  void SetUp() override {
    Resources::SetRoot(SALON_CONTENT_DIR);
    Resources::Rescan();
  }

  // Returns a value, so it cannot use the fatal ASSERT macros, which need a void function. A
  // missing or unreadable file is recorded as a failure and yields an empty picture, so the caller
  // goes on and must cope with that.
  static RgbaPicture Load(const std::string& path) {
    const auto file = Resources::FindTexture(path);
    EXPECT_TRUE(file.has_value()) << path;
    if (!file) return {};
    auto picture = ReadRgba(*file);
    EXPECT_TRUE(picture.has_value()) << path;
    return picture ? *picture : RgbaPicture{};
  }
};

// Sum of alpha down one column: how much hair crosses the strand at that u.
float Coverage(const RgbaPicture& p, int x) {
  // Partly transparent rows count in part: ten opaque rows and two at alpha 0.5 give 11.
  float sum = 0;
  for (int y = 0; y < p.height; ++y) sum += p.Alpha(x, y);
  return sum;
}

// Alpha-weighted mean row of a column: where the strand's middle is at that u.
float Centre(const RgbaPicture& p, int x) {
  // Weighting by alpha lets faint edge rows pull less: row 10 at alpha 1 and row 12 at alpha 0.5
  // give (10 + 6) / 1.5, about 10.7. A column without hair returns 0 rather than dividing by zero.
  float sum = 0, weighted = 0;
  for (int y = 0; y < p.height; ++y) {
    sum += p.Alpha(x, y);
    weighted += p.Alpha(x, y) * y;
  }
  return sum > 0 ? weighted / sum : 0;
}

// How far the strand's middle swings over the body of the strand (standard deviation in rows).
float Swing(const RgbaPicture& p) {
  std::vector<float> centres;
  // The first and last fifths are left out, because a tapering or empty column near the tip would
  // move the centre without any wave.
  for (int x = p.width / 5; x < p.width * 4 / 5; ++x) centres.push_back(Centre(p, x));
  float mean = 0;
  for (float c : centres) mean += c;
  mean /= centres.size();
  float var = 0;
  // Distances are taken from the strand's own mean, so a straight strand scores 0 wherever it lies
  // in the picture. Centres alternating between rows 10 and 14 score 2.
  for (float c : centres) var += (c - mean) * (c - mean);
  return std::sqrt(var / centres.size());
}

// Joins the two lists of the content paths, one holding bare names and the other entries with a
// name field. The tests that use it open picture 0 of each set, so every set must have one.
std::vector<std::string> AllSets() {
  std::vector<std::string> sets;
  for (const char* s : salon::content::kSingleHairTextureSets) sets.push_back(s);
  for (const auto& s : salon::content::kIndexedHairTextureSets) sets.push_back(s.name);
  return sets;
}

std::string First(const std::string& set) {
  return "MakeUp/HairTexture/" + set + "/0";
}

bool EndsWith(const std::string& s, const std::string& end) {
  // The length is compared first, since the unsigned subtraction would wrap around for a text
  // shorter than the ending.
  return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

TEST_F(HairTexturesTest, StrandsFadeOutAcrossTheirWidth) {
  for (const std::string& set : AllSets()) {
    SCOPED_TRACE(set);
    const RgbaPicture p = Load(First(set));
    // Also guards the meaning of x and y: in a picture turned on its side, the column checks below
    // would measure along the hair.
    ASSERT_GT(p.width, p.height);  // long along the strand
    const int x = p.width / 2;
    EXPECT_LT(p.Alpha(x, 0), 0.05f);
    EXPECT_LT(p.Alpha(x, p.height - 1), 0.05f);
    float peak = 0;
    int soft = 0;
    for (int y = 0; y < p.height; ++y) {
      peak = std::max(peak, p.Alpha(x, y));
      // Each comparison adds 0 or 1. Both edges are counted together, so the two soft rows asked
      // for below may lie on either side.
      soft += p.Alpha(x, y) > 0.1f && p.Alpha(x, y) < 0.9f;
    }
    EXPECT_GT(peak, 0.9f);
    EXPECT_GE(soft, 2) << "the edge across the strand should be soft, not cut";
  }
}

// The magic finishes must read at a glance: most of an iced lock is clearly blue, most of a sunny
// one strongly gold to orange, whatever the room behind.
TEST_F(HairTexturesTest, NormalFinishIsNearWhiteSoItTintsAndMagicFinishesCarryTheirColour) {
  for (const std::string& set : AllSets()) {
    SCOPED_TRACE(set);
    const RgbaPicture p = Load(First(set));
    double brightness = 0;
    int opaque = 0, blue = 0, gold = 0, tinted = 0;
    for (int y = 0; y < p.height; ++y) {
      for (int x = 0; x < p.width; ++x) {
        const float* c = p.At(x, y);
        if (c[3] < 0.5f) continue;
        ++opaque;
        const float hi = std::max({c[0], c[1], c[2]}), lo = std::min({c[0], c[1], c[2]});
        brightness += hi;
        tinted += (hi - lo) > 0.06f;
        blue += c[2] - c[0] > 0.25f && c[2] > 0.6f;
        gold += c[0] - c[2] > 0.4f && c[0] > 0.6f;
      }
    }
    ASSERT_GT(opaque, 0);
    EXPECT_GT(brightness / opaque, 0.75) << "light enough to take the gradient's colour";
    if (EndsWith(set, "Normal")) {
      EXPECT_LT(tinted, opaque / 100) << "the normal finish has no colour of its own";
    } else if (EndsWith(set, "Ice")) {
      EXPECT_GT(blue, opaque * 6 / 10) << "ice is clearly blue";
      EXPECT_EQ(gold, 0);
    } else {
      EXPECT_GT(gold, opaque * 6 / 10) << "sun is strongly gold";
      EXPECT_EQ(blue, 0);
    }
  }
}

TEST_F(HairTexturesTest, ThinnedTipsTaperAndBluntTipsEndFlat) {
  struct Case {
    std::string path;
    bool thinned;
  };
  const std::vector<Case> cases = {
      {First("ThiningNormal"), true},     {First("ThiningSun"), true},
      {First("StraightNormal"), false},   {First("StraightIce"), false},
      {First("WavyThiningNormal"), true}, {First("WavyStraightNormal"), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    const RgbaPicture p = Load(c.path);
    // The middle column is the yardstick for all the other checks, so pictures of different
    // heights can share the same ratios.
    const float middle = Coverage(p, p.width / 2);
    ASSERT_GT(middle, 0);
    EXPECT_GT(Coverage(p, 0), 0.8f * middle) << "full at the root";
    EXPECT_LT(Coverage(p, p.width - 1), 0.1f * middle) << "nothing past the tip";
    // A column just short of the tip, 930 in a picture 1000 wide. Multiplying before dividing
    // keeps the integer result from becoming 0. Values between 0.6 and 0.85 of the middle fail for
    // both kinds of tip, which keeps the two clearly apart.
    const float nearTip = Coverage(p, p.width * 93 / 100);
    if (c.thinned) {
      EXPECT_LT(nearTip, 0.6f * middle) << "thinned hair narrows into wisps";
    } else {
      EXPECT_GT(nearTip, 0.85f * middle) << "a blunt cut keeps its width to the end";
    }
  }
}

TEST_F(HairTexturesTest, WavyFramesGoFromStraightToFullyWavy) {
  for (const char* set :
       {"WavyThiningNormal", "WavyStraightNormal", "WavyThiningIce", "WavyStraightSun"}) {
    SCOPED_TRACE(set);
    std::vector<float> swing;
    // Frames are numbered 0 to 21, and Swing turns each into one number that the checks below
    // compare.
    for (int frame = 0; frame < 22; ++frame) {
      swing.push_back(
          Swing(Load("MakeUp/HairTexture/" + std::string(set) + "/" + std::to_string(frame))));
    }
    EXPECT_LT(swing.front(), 0.5f) << "frame 0 is straight";
    EXPECT_GT(swing.back(), 4.0f) << "frame 21 waves clearly";
    for (size_t i = 1; i < swing.size(); ++i) {
      // Neighbouring frames may swing equally, and 0.05 of a row is allowed for small measuring
      // differences. A larger step back means that frames are out of order.
      EXPECT_GE(swing[i] + 0.05f, swing[i - 1]) << "the wave never shrinks, frame " << i;
    }
  }
}

TEST_F(HairTexturesTest, CurlsAndBraidsHaveOnePictureForEachLength) {
  for (const char* set :
       {"CurlNormal", "CurlIce", "CurlSun", "BraidNormal", "BraidIce", "BraidSun"}) {
    SCOPED_TRACE(set);
    // Whole files are compared, not pixels, so this proves that no picture is a copy of another,
    // not how different they look.
    std::vector<std::string> bytes;
    for (int i = 0; i < 4; ++i) {
      const auto file = Resources::FindTexture("MakeUp/HairTexture/" + std::string(set) + "/" +
                                               std::to_string(i));
      ASSERT_TRUE(file.has_value());
      std::ifstream in(*file, std::ios::binary);
      bytes.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    for (int i = 0; i < 4; ++i) {
      // Each of the six pairs is compared once. EXPECT_TRUE on the comparison prints only the two
      // indices, whereas EXPECT_NE would dump the files' bytes into the log.
      for (int j = i + 1; j < 4; ++j) EXPECT_TRUE(bytes[i] != bytes[j]) << i << " vs " << j;
    }
  }
}

}  // namespace
