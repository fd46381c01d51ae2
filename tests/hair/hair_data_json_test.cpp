/*
 * Checks how a strand's look is saved and restored, from single numbers up to whole strands.
 * Colours are packed into integers and angles rounded to whole degrees, then the record goes
 * through JSON text and back. Reading the text checks only field types and fills in defaults,
 * while LoadHairData decides whether the record fits the strand. The strand tests go through
 * GetHairData and LoadHairData, often on a second strand, and compare whole records. They share
 * the static SimplePool and GlobalValue, which have to be reset around them.
 */
#include "hair/hair_data_json.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hair/hair_controller.h"
#include "hair/hair_node.h"
#include "hair/simple_pool.h"
#include "hair_test_strand.h"
#include "platform/core/engine.h"
#include "support/test_runtime.h"

namespace salon {
namespace {

using platform::Color;
using salon::testing::MakeTestStrand;
using salon::testing::TestStrand;
using testing_support::TestRuntime;

// Builds eight different colours, from (0, 0.5, 1), packed as 128255, to (1, 0.5, 0), packed as
// 255128000. Being all different, they reveal a swapped or lost key. Eight is also the count a
// strand accepts when it loads a gradient.
HairGradient EightKeys() {
  HairGradient g;
  for (int i = 0; i < 8; ++i) {
    g.colorList.push_back(GetIntFromColor({i / 7.0f, 0.5f, 1.0f - i / 7.0f, 1}));
    g.alphaList.push_back(1.0f);
  }
  return g;
}

// Writes the list as JSON without spaces: {1, 2} gives [1,2], and an empty list gives [].
std::string ListText(const std::vector<int>& v) {
  std::string out = "[";
  for (size_t i = 0; i < v.size(); ++i) out += (i ? "," : "") + std::to_string(v[i]);
  return out + "]";
}

TEST(HairColorPacking, PacksRoundedChannels) {
  struct Case {
    Color color;
    int packed;
  };
  // Each channel takes three decimal digits, red in the millions, green in the thousands and blue
  // in the units. Alpha is not stored, so opaque and clear black both give 0. In the last case 2
  // is limited to 255, -1 to 0, and a blue of exactly half a step rounds to the even 0.
  const Case cases[] = {
      {{1, 0.5f, 0, 1}, 255 * 1000000 + 128 * 1000 + 0},  // 127.5 goes to the even 128
      {{1, 1, 1, 1}, 255255255},
      {{0, 0, 0, 1}, 0},
      {{0, 0, 0, 0}, 0},
      {{2, -1, 0.5f / 255.0f, 1}, 255000000},  // out of range channels stay in their digits
  };
  for (const Case& c : cases) EXPECT_EQ(GetIntFromColor(c.color), c.packed);
}

TEST(HairColorPacking, UnpacksWithOpaqueAlpha) {
  // The digits split into 255, 128 and 0. Alpha has no digits, so it comes back as 1.
  const Color c = GetColorFromInt(255128000);
  EXPECT_FLOAT_EQ(c.r, 1.0f);
  EXPECT_FLOAT_EQ(c.g, 128 / 255.0f);
  EXPECT_FLOAT_EQ(c.b, 0.0f);
  EXPECT_FLOAT_EQ(c.a, 1.0f);
  EXPECT_EQ(GetColorFromInt(255255255), (Color{1, 1, 1, 1}));
  // A hand-edited value keeps every channel in range.
  const Color odd = GetColorFromInt(999999999);
  // Each group of digits reads 999 here, which would give about 3.9 without a limit.
  EXPECT_FLOAT_EQ(odd.r, 1.0f);
  EXPECT_FLOAT_EQ(odd.g, 1.0f);
}

TEST(HairColorPacking, HalvesRoundToEven) {
  struct Case {
    float v;
    int rounded;
  };
  // A half goes to the even neighbour, so 0.5 and -0.5 both give 0 while 1.5 and 2.5 both give 2.
  // Rounding halves away from zero would fail on 0.5, 2.5 and -0.5.
  for (Case c : {Case{0.5f, 0}, Case{1.5f, 2}, Case{2.5f, 2}, Case{359.6f, 360}, Case{359.4f, 359},
                 Case{127.5f, 128}, Case{-0.5f, 0}, Case{-1.5f, -2}})
    EXPECT_EQ(RoundHalfToEven(c.v), c.rounded) << c.v;
}

TEST(HairDataJsonText, KeysInTheirOrder) {
  HairDataJson d;
  // 360 is a legal saved angle and must not be folded to 0 on the way through the text.
  d.HairNodeDataList = {{90}, {360}};
  d.HairGradient.colorList = {255128000};
  d.HairGradient.alphaList = {0.5f};
  d.IsHairRootOn = true;
  d.TextureState = HairTextureState::Curl_Magic_Ice;
  d.InactiveNodeIndex = 2;
  // The whole text is compared, which fixes the key order, the lack of spaces and the texture
  // state being written as its number.
  EXPECT_EQ(d.ToJson(), R"({"HairNodeDataList":[{"LocalEulerAngleZ":90},{"LocalEulerAngleZ":360}],)"
                        R"("HairGradient":{"colorList":[255128000],"alphaList":[0.5]},)"
                        R"("IsHairRootOn":true,"TextureState":6,"InactiveNodeIndex":2})");
  auto back = HairDataJson::FromJson(d.ToJson());
  ASSERT_TRUE(back);
  EXPECT_EQ(*back, d);
}

TEST(HairDataJsonText, MalformedTextIsRefusedWithAReason) {
  // In turn: no text, a list at the top level, a number for a list, a string for an angle and a
  // number for a boolean. The last one shows that 1 is not taken as true.
  const char* bad[] = {
      "",
      "[1, 2]",
      "{\"HairNodeDataList\": 3}",
      R"({"HairNodeDataList":[{"LocalEulerAngleZ":"x"}],"HairGradient":{"colorList":[],"alphaList":[]},"IsHairRootOn":false,"TextureState":1})",
      R"({"HairNodeDataList":[],"HairGradient":{"colorList":[],"alphaList":[]},"IsHairRootOn":1,"TextureState":1})",
  };
  for (const char* text : bad) {
    // The reason is a fresh string in each pass, so one left by an earlier text cannot satisfy the
    // check.
    std::string why;
    EXPECT_FALSE(HairDataJson::FromJson(text, &why)) << text;
    EXPECT_FALSE(why.empty()) << text;
  }
}

TEST(HairDataJsonText, FieldsAreReadByNameAndMissingOnesKeepTheirDefaults) {
  HairDataJson full;
  full.HairNodeDataList = {{10}, {20}};
  full.HairGradient = EightKeys();
  full.IsHairRootOn = true;
  full.TextureState = HairTextureState::Curl_Normal;
  full.InactiveNodeIndex = 2;
  struct Case {
    const char* what;
    std::string text;
    HairDataJson expected;
  };
  // Each expected record starts as a copy of the full one and changes just the fields its text
  // leaves out, so a field that is present but lost in reading shows up as a difference.
  auto with = [&](auto change) {
    HairDataJson d = full;
    change(d);
    return d;
  };
  // The alphas are written as whole numbers and still have to be read into the list of floats.
  const std::string gradient = R"("HairGradient":{"colorList":)" +
                               ListText(full.HairGradient.colorList) +
                               R"(,"alphaList":[1,1,1,1,1,1,1,1]})";
  // A missing field takes the default of a new record, also inside a node or the gradient. An
  // unknown key such as Extra is passed over. A colour list without alphas is accepted here, since
  // the list sizes are checked only when a strand loads the record.
  const Case cases[] = {
      {"no InactiveNodeIndex",
       R"({"HairNodeDataList":[{"LocalEulerAngleZ":10},{"LocalEulerAngleZ":20}],)" + gradient +
           R"(,"IsHairRootOn":true,"TextureState":2})",
       with([](HairDataJson& d) { d.InactiveNodeIndex = 0; })},
      {"no IsHairRootOn, no TextureState, keys in another order",
       R"({"InactiveNodeIndex":2,)" + gradient +
           R"(,"HairNodeDataList":[{"LocalEulerAngleZ":10},{"LocalEulerAngleZ":20}]})",
       with([](HairDataJson& d) {
         d.IsHairRootOn = false;
         d.TextureState = HairTextureState::Straight_Normal;
       })},
      {"a node without its angle",
       R"({"HairNodeDataList":[{"LocalEulerAngleZ":10},{}],)" + gradient +
           R"(,"IsHairRootOn":true,"TextureState":2,"InactiveNodeIndex":2})",
       with([](HairDataJson& d) { d.HairNodeDataList[1].LocalEulerAngleZ = 0; })},
      {"no gradient and no nodes", R"({"IsHairRootOn":true,"TextureState":2,"Extra":[1]})",
       with([](HairDataJson& d) {
         d.HairNodeDataList.clear();
         d.HairGradient = {};
         d.InactiveNodeIndex = 0;
       })},
      {"a gradient without alphas",
       R"({"HairGradient":{"colorList":[1,2]},"IsHairRootOn":true,"TextureState":2})",
       with([](HairDataJson& d) {
         d.HairNodeDataList.clear();
         d.HairGradient = {{1, 2}, {}};
         d.InactiveNodeIndex = 0;
       })},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string why;
    auto r = HairDataJson::FromJson(c.text, &why);
    ASSERT_TRUE(r) << why;
    EXPECT_EQ(*r, c.expected);
  }
}

TEST(HairDataJsonText, AFieldOfTheWrongTypeRefusesTheRecordNamingIt) {
  // Each text holds a single field, and missing fields are allowed, so the wrong type alone causes
  // the refusal. For nested fields the reason has to name the inner one, for example colorList and
  // not just HairGradient.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"HairNodeDataList":{}})", "HairNodeDataList"},
      {R"({"HairNodeDataList":[{"LocalEulerAngleZ":true}]})", "LocalEulerAngleZ"},
      {R"({"HairGradient":[1]})", "HairGradient"},
      {R"({"HairGradient":{"colorList":7}})", "colorList"},
      {R"({"HairGradient":{"alphaList":"x"}})", "alphaList"},
      {R"({"IsHairRootOn":"yes"})", "IsHairRootOn"},
      {R"({"TextureState":"curl"})", "TextureState"},
      {R"({"InactiveNodeIndex":[]})", "InactiveNodeIndex"},
  };
  for (const auto& [text, field] : cases) {
    std::string why;
    EXPECT_FALSE(HairDataJson::FromJson(text, &why)) << text;
    EXPECT_NE(why.find(field), std::string::npos) << text << " -> " << why;
  }
}

class HairSaveTest : public ::testing::Test {
 protected:
  // The pool is static and outlives a test. It is emptied again in TearDown, which runs before the
  // fixture's members are destroyed, so the runtime still exists at that point.
  void SetUp() override { SimplePool::ClearPool(); }
  void TearDown() override { SimplePool::ClearPool(); }
  TestRuntime rt;
};

TEST_F(HairSaveTest, SavedAnglesRoundTheStoredAngleHalfToEven) {
  struct Case {
    float angle;
    int saved;
  };
  // The stored angle is brought into the range of one turn before it is rounded: -0.5 becomes
  // 359.5, and that half goes to the even 360. Rounding first would give 0.
  const Case cases[] = {{3.5f, 4},     {2.5f, 2}, {180.5f, 180}, {181.5f, 182},
                        {359.5f, 360}, {0.5f, 0}, {44.49f, 44},  {-0.5f, 360}};
  TestStrand s = MakeTestStrand(2);
  for (const Case& c : cases) {
    s.pieces.hairNodeList[1]->SetLocalAngle(c.angle);
    const HairDataJson d = s.hc->GetHairData();
    // This has to stop the test, because the next line indexes the second node.
    ASSERT_EQ(d.HairNodeDataList.size(), 2u);
    EXPECT_EQ(d.HairNodeDataList[1].LocalEulerAngleZ, c.saved) << c.angle;
  }
}

TEST_F(HairSaveTest, SaveRoundsNodeAnglesAndRecordsTheLook) {
  TestStrand s = MakeTestStrand(4);
  s.pieces.hairNodeList[1]->SetLocalAngle(359.6f);
  s.pieces.hairNodeList[2]->SetLocalAngle(45.2f);
  // The count is lowered directly, without a cut. The record follows this count and not the active
  // flags, so the fourth node is left out and the first unused index is 3.
  s.hc->currentHairNodeQty = 3;
  s.hc->currentTextureState = HairTextureState::Braid_Magic_Sun;
  s.hc->rootSpriteRenderer->SetEnabled(true);
  s.hc->SetGradient();
  const HairDataJson d = s.hc->GetHairData();
  ASSERT_EQ(d.HairNodeDataList.size(), 3u);
  EXPECT_EQ(d.HairNodeDataList[0].LocalEulerAngleZ, 0);
  EXPECT_EQ(d.HairNodeDataList[1].LocalEulerAngleZ, 360);
  EXPECT_EQ(d.HairNodeDataList[2].LocalEulerAngleZ, 45);
  EXPECT_EQ(d.InactiveNodeIndex, 3);
  EXPECT_TRUE(d.IsHairRootOn);
  EXPECT_EQ(d.TextureState, HairTextureState::Braid_Magic_Sun);
  EXPECT_EQ(d.HairGradient.colorList.size(), 8u);
  EXPECT_EQ(d.HairGradient.alphaList.size(), 8u);
}

TEST_F(HairSaveTest, SaveThenLoadGivesTheSameStrand) {
  TestStrand a = MakeTestStrand(6);
  HairDataJson shaped;
  // Four nodes for a strand of six, so loading also has to shorten it. InactiveNodeIndex is left
  // at its default, and the save works it out from the strand.
  shaped.HairNodeDataList = {{10}, {350}, {20}, {5}};
  shaped.HairGradient = EightKeys();
  shaped.IsHairRootOn = false;
  shaped.TextureState = HairTextureState::Curl_Normal;
  ASSERT_TRUE(a.hc->LoadHairData(shaped));
  const HairDataJson saved = a.hc->GetHairData();

  // The second strand stands apart from the first, at x = 3, so nothing it saves may depend on its
  // position.
  TestStrand b = MakeTestStrand(6, 1.0f, {3, 0, 0});
  auto parsed = HairDataJson::FromJson(saved.ToJson());
  ASSERT_TRUE(parsed);
  ASSERT_TRUE(b.hc->LoadHairData(*parsed));
  // Saving again must give an equal record, which means that rounding angles and colours a second
  // time changes nothing.
  EXPECT_EQ(b.hc->GetHairData(), saved);
  EXPECT_EQ(b.hc->currentHairNodeQty, 4);
  // Four nodes make 10 * 3 + 2 = 32 points.
  EXPECT_EQ(b.line->positionCount(), 32);
  EXPECT_EQ(b.hc->currentWavyIndex, 22);
  EXPECT_FALSE(b.pieces.hairNodeList[4]->gameObject()->activeSelf());
  EXPECT_TRUE(b.pieces.hairNodeList[3]->gameObject()->activeInHierarchy());
  // Colours are compared in packed form, as the packing keeps only whole steps of 1/255.
  for (int i = 0; i < 8; ++i)
    EXPECT_EQ(GetIntFromColor(b.hc->gradientColorArray[static_cast<size_t>(i)]),
              shaped.HairGradient.colorList[static_cast<size_t>(i)]);
}

TEST_F(HairSaveTest, TrimmedStrandSavesAndLoadsAsStubble) {
  // No nodes together with the root flag is the form a trimmed strand is saved in.
  HairDataJson trimmed;
  trimmed.HairGradient = EightKeys();
  trimmed.IsHairRootOn = true;
  TestStrand s = MakeTestStrand(5);
  ASSERT_TRUE(s.hc->LoadHairData(trimmed));
  EXPECT_EQ(s.hc->currentHairNodeQty, 0);
  EXPECT_EQ(s.line->positionCount(), 0);
  EXPECT_TRUE(s.hc->rootSpriteRenderer->enabled());
  EXPECT_FALSE(s.pieces.hairNodeList[0]->gameObject()->activeSelf());
  const HairDataJson again = s.hc->GetHairData();
  EXPECT_TRUE(again.HairNodeDataList.empty());
  EXPECT_EQ(again.InactiveNodeIndex, 0);
  EXPECT_TRUE(again.IsHairRootOn);
}

TEST_F(HairSaveTest, StubbleOfATrimmedStrandComesBackAsItWasSaved) {
  struct Case {
    const char* what;
    bool backHair;
  };
  const Case cases[] = {{"front strand", false}, {"back strand", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestStrand trimmed = MakeTestStrand(5);
    trimmed.hc->SetBackHair(c.backHair);
    trimmed.hc->SetHairGradient(EightKeys());
    // The gradient and the picture are set before the trim, because trimming is what hands the
    // root colour and the picture to the stubble.
    trimmed.hc->rootSprite =
        platform::Sprite::Create(platform::Texture::Solid(4, 4, 0xffffffff), {0, 0, 4, 4});
    trimmed.hc->TrimAllHair();
    const auto* was = trimmed.hc->rootSpriteRenderer.get();
    const HairDataJson saved = trimmed.hc->GetHairData();
    EXPECT_EQ(saved.IsHairRootOn, !c.backHair);

    TestStrand loaded = MakeTestStrand(5, 1.0f, {3, 0, 0});
    // Neither the front or back setting nor the stubble picture is part of the record, so both
    // have to be given to the new strand before it loads.
    loaded.hc->SetBackHair(c.backHair);
    loaded.hc->rootSprite = trimmed.hc->rootSprite;
    auto parsed = HairDataJson::FromJson(saved.ToJson());
    ASSERT_TRUE(parsed);
    ASSERT_TRUE(loaded.hc->LoadHairData(*parsed));
    const auto* now = loaded.hc->rootSpriteRenderer.get();
    EXPECT_EQ(now->enabled(), was->enabled());
    EXPECT_EQ(now->sortingOrder, was->sortingOrder);
    // The stubble of a back strand stays hidden, so its picture and colour are not compared.
    if (c.backHair) continue;
    EXPECT_EQ(now->sortingOrder, HairController::kFrontStubbleOrder);
    EXPECT_EQ(now->sprite, trimmed.hc->rootSprite);
    EXPECT_EQ(GetIntFromColor(now->color), GetIntFromColor(was->color));
    // The root key packs to 128255 and white to 255255255. Without this check, two stubbles left
    // white would pass as equal.
    EXPECT_NE(GetIntFromColor(now->color), GetIntFromColor(Color::white()))
        << "the stubble wears the root colour, not white";
  }
}

TEST_F(HairSaveTest, LoadedStrandEndsWithTheGlobalAlpha) {
  GlobalValue::ResetForTests();
  GlobalValue::alpha = 0.75f;
  HairDataJson d;
  d.HairNodeDataList = {{0}};
  d.HairGradient = EightKeys();
  // The record says 0.2 and the global value 0.75, so the result shows which of the two wins.
  d.HairGradient.alphaList.assign(8, 0.2f);
  TestStrand s = MakeTestStrand(3);
  ASSERT_TRUE(s.hc->LoadHairData(d));
  for (const auto& k : s.line->colorGradient.alphaKeys()) EXPECT_FLOAT_EQ(k.alpha, 0.75f);
  GlobalValue::ResetForTests();
}

TEST_F(HairSaveTest, RecordThatDoesNotFitIsRefusedAndTheStrandKept) {
  struct Case {
    const char* what;
    int colours, alphas, nodes, state;
    const char* logged;
  };
  // Each row breaks one limit and keeps the others: eight colours, eight alphas, at most the
  // strand's five nodes and a known texture state.
  const Case cases[] = {
      {"seven colours", 7, 8, 2, 1, "7 colours"},
      {"seven alphas", 8, 7, 2, 1, "7 alphas"},
      {"more nodes than the strand", 8, 8, 6, 1, "6 nodes"},
      {"unknown texture state", 8, 8, 2, 13, "texture state 13"},
  };
  for (const Case& c : cases) {
    TestStrand s = MakeTestStrand(5);
    // The bent node tells the strand apart from a new one, and its 30 degrees from the record's
    // 90.
    s.pieces.hairNodeList[1]->SetLocalAngle(30);
    s.hc->SetGradient();
    // Taken before the attempt, so a load that changes something and only then refuses is caught.
    const HairDataJson before = s.hc->GetHairData();
    HairDataJson d;
    for (int i = 0; i < c.nodes; ++i) d.HairNodeDataList.push_back({90});
    d.HairGradient.colorList.assign(static_cast<size_t>(c.colours), 255000000);
    d.HairGradient.alphaList.assign(static_cast<size_t>(c.alphas), 1.0f);
    d.TextureState = static_cast<HairTextureState>(c.state);
    // Earlier rows leave errors in the log that would otherwise count for this one.
    rt.ClearLogs();
    EXPECT_FALSE(s.hc->LoadHairData(d)) << c.what;
    EXPECT_TRUE(rt.Logged(c.logged)) << c.what;
    bool error = false;
    for (const auto& l : rt.logs()) error = error || l.level == platform::LogLevel::Error;
    EXPECT_TRUE(error) << c.what;
    EXPECT_EQ(s.hc->GetHairData(), before) << c.what;
    EXPECT_EQ(s.line->positionCount(), HairController::PointCountFor(5)) << c.what;
    EXPECT_EQ(s.hc->currentWavyIndex, 0) << c.what;
    for (int i = 0; i < 5; ++i)
      EXPECT_TRUE(s.pieces.hairNodeList[static_cast<size_t>(i)]->gameObject()->activeInHierarchy());
    // The strand is destroyed at once, so the next row starts without it in the scene.
    platform::DestroyImmediate(s.go);
  }
}

TEST_F(HairSaveTest, RecordWithoutColoursLoadsItsShapeAndKeepsTheStrandsColours) {
  GlobalValue::ResetForTests();
  TestStrand s = MakeTestStrand(5);
  const HairGradient own = EightKeys();
  s.hc->SetHairGradient(own);
  // With no gradient both lists are empty, which is accepted, unlike a list of seven. The third
  // node has no angle and gets 0.
  auto parsed = HairDataJson::FromJson(
      R"({"HairNodeDataList":[{"LocalEulerAngleZ":0},{"LocalEulerAngleZ":30},{}],"TextureState":3})");
  ASSERT_TRUE(parsed);
  ASSERT_TRUE(s.hc->LoadHairData(*parsed));
  EXPECT_EQ(s.hc->currentHairNodeQty, 3);
  EXPECT_EQ(s.hc->currentTextureState, HairTextureState::Wavy_Normal);
  EXPECT_NEAR(s.pieces.hairNodeList[1]->transform()->LocalZAngle(), 30.0f, 1e-3f);
  EXPECT_FALSE(s.pieces.hairNodeList[3]->gameObject()->activeSelf());
  EXPECT_EQ(s.hc->GetHairGradient().colorList, own.colorList);
  // The alpha still comes from the global value, even though the colours were kept.
  for (const auto& k : s.line->colorGradient.alphaKeys())
    EXPECT_FLOAT_EQ(k.alpha, GlobalValue::alpha);
}

}  // namespace
}  // namespace salon
