/*
 * Checks the JSON text of character and hair records in both directions: ToJson writes a compact
 * form, and FromJson either returns a record or returns nothing and puts the reason into an
 * optional string. Reading is lenient about the order and presence of keys but strict about types,
 * sizes and number ranges. The remaining test covers how a character id becomes the number stored
 * in a record.
 */
#include "character/character_data_json.h"

#include <gtest/gtest.h>

namespace salon {
namespace {

// The exact text is pinned, so a renamed key, another order or added spaces fails here. A strand
// inside the record is written just as HairDataJson writes it alone.
TEST(CharacterDataJsonTest, WritesTheTwoKeysCompactlyInOrder) {
  CharacterDataJson r;
  EXPECT_EQ(r.ToJson(), R"({"CharacterNo":0,"HairDataList":[]})");
  r.CharacterNo = 4;
  HairDataJson h;
  h.HairNodeDataList = {{90}, {355}};
  h.HairGradient.colorList = {255128000};
  h.HairGradient.alphaList = {1.0f};
  h.IsHairRootOn = true;
  h.TextureState = HairTextureState::Curl_Magic_Ice;
  h.InactiveNodeIndex = 2;
  r.HairDataList = {h, h};
  const std::string strand = h.ToJson();
  EXPECT_EQ(r.ToJson(), "{\"CharacterNo\":4,\"HairDataList\":[" + strand + "," + strand + "]}");
  EXPECT_EQ(r.ToJson().find(' '), std::string::npos);
  auto back = CharacterDataJson::FromJson(r.ToJson());
  ASSERT_TRUE(back);
  EXPECT_EQ(*back, r);
}

// Unknown keys are skipped whatever they contain, and a missing key leaves its default: 0 for the
// number and an empty list for the strands.
TEST(CharacterDataJsonTest, ReadsKeysInAnyOrderIgnoresUnknownOnesAndDefaultsMissingOnes) {
  struct Case {
    std::string text;
    int no;
    size_t strands;
  };
  HairDataJson h;
  h.HairNodeDataList = {{12}};
  const Case cases[] = {
      {"{\"HairDataList\":[" + h.ToJson() + "],\"CharacterNo\":7}", 7, 1},
      {R"({"CharacterNo":2,"Extra":{"a":[1,2]}})", 2, 0},
      {R"({"HairDataList":[]})", 0, 0},
      {R"({})", 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    auto r = CharacterDataJson::FromJson(c.text);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->CharacterNo, c.no);
    // An ASSERT, because the next check reads the first strand and must not run on an empty list.
    ASSERT_EQ(r->HairDataList.size(), c.strands);
    if (c.strands) {
      EXPECT_EQ(r->HairDataList[0], h);
    }
  }
}

// Covers empty and cut-off text, wrong types at the top, in a field and inside the list, and a
// number too large for an int. Each refusal has to give a reason.
TEST(CharacterDataJsonTest, RefusesTextThatIsNotSuchARecord) {
  for (const char* text : {"", "[]", "{\"CharacterNo\":\"four\"}", "{\"HairDataList\":{}}",
                           "{\"HairDataList\":[7]}", "{\"CharacterNo\":1e20}", "{"}) {
    std::string why;
    EXPECT_FALSE(CharacterDataJson::FromJson(text, &why)) << text;
    EXPECT_FALSE(why.empty()) << text;
  }
}

// Stored records are outside input: a text nested without end or a list of endless strands is
// refused quickly, with a short reason, instead of overflowing the stack or taking seconds.
TEST(CharacterDataJsonTest, RecordsBeyondAnyCharacterAreRefusedQuickly) {
  // The brackets are balanced, so this is well-formed JSON and only the depth limit can refuse it.
  const std::string deep = std::string(100000, '[') + std::string(100000, ']');
  const std::string deepInList = "{\"HairDataList\":" + deep + "}";
  std::string strand = HairDataJson{}.ToJson();
  std::string manyStrands = "{\"CharacterNo\":1,\"HairDataList\":[";
  // Counting up to and including the limit gives one strand too many: 257 where 256 are allowed.
  for (int i = 0; i <= kMaxCharacterStrands; ++i) manyStrands += (i ? "," : "") + strand;
  manyStrands += "]}";
  std::string manyNodes = "{\"HairNodeDataList\":[";
  for (int i = 0; i <= kMaxHairRecordNodes; ++i)
    manyNodes += std::string(i ? "," : "") + "{\"LocalEulerAngleZ\":1}";
  manyNodes +=
      "],\"HairGradient\":{\"colorList\":[],\"alphaList\":[]},\"IsHairRootOn\":true,"
      "\"TextureState\":1}";
  struct Case {
    const char* name;
    std::string text;
    const char* reason;
  };
  for (const Case& c :
       {Case{"nested", deep, "nested more than"},
        Case{"nested in the list", deepInList, "nested more than"},
        Case{"too many strands", manyStrands, "more than 256"},
        Case{"too big", "{\"x\":\"" + std::string(kMaxCharacterRecordBytes, 'a') + "\"}",
             "bytes long"}}) {
    std::string why;
    EXPECT_FALSE(CharacterDataJson::FromJson(c.text, &why)) << c.name;
    EXPECT_NE(why.find(c.reason), std::string::npos) << c.name << ": " << why;
    // The reason stays short however long the text is, so it cannot carry the refused input into a
    // log.
    EXPECT_LT(why.size(), 200u) << c.name;
  }
  std::string why;
  EXPECT_FALSE(HairDataJson::FromJson(deep, &why));
  EXPECT_NE(why.find("nested more than"), std::string::npos) << why;
  EXPECT_FALSE(HairDataJson::FromJson(manyNodes, &why));
  EXPECT_NE(why.find("257 nodes"), std::string::npos) << why;
  // An alpha no float holds would be written back as null, and the record lost at the next read.
  EXPECT_FALSE(HairDataJson::FromJson(R"({"HairGradient":{"alphaList":[1e300]}})", &why));
  EXPECT_NE(why.find("alphaList holds a value out of range"), std::string::npos) << why;
  // The limits leave room for every real record.
  manyStrands = "{\"CharacterNo\":1,\"HairDataList\":[";
  // With "less than" the list holds exactly 256 strands, the largest count accepted.
  for (int i = 0; i < kMaxCharacterStrands; ++i) manyStrands += (i ? "," : "") + strand;
  manyStrands += "]}";
  auto record = CharacterDataJson::FromJson(manyStrands, &why);
  ASSERT_TRUE(record) << why;
  EXPECT_EQ(record->HairDataList.size(), static_cast<size_t>(kMaxCharacterStrands));
}

// The whole id has to match: "char10" gives 0 and not 1, and "xchar1" fails as well. Since "char0"
// and an unknown id both give 0, that value means no character.
TEST(CharacterDataJsonTest, TheCharacterNumberComesFromExactlyCharAndOneDigit) {
  const std::pair<const char*, int> cases[] = {{"char1", 1}, {"char4", 4},  {"char9", 9},
                                               {"char0", 0}, {"char10", 0}, {"Char1", 0},
                                               {"char", 0},  {"", 0},       {"xchar1", 0}};
  for (const auto& [id, no] : cases) EXPECT_EQ(CharacterDataJson::CharacterNoFor(id), no) << id;
}

}  // namespace
}  // namespace salon
