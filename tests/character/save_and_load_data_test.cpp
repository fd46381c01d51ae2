/*
 * Checks saving and reading of hairstyle records, both in the game's data folder and from the
 * read-only defaults in the content folder. A record is built in memory, written as JSON text and
 * compared after reading it back. Failures are told in two ways: a save throws, while a read gives
 * back nothing and logs an error, so the tests look at the log as well as the result. The content
 * root is shared by the whole process, and the fixture puts it back after each test.
 */
#include "character/save_and_load_data.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/core/log.h"
#include "platform/storage/resources.h"
#include "support/test_runtime.h"

namespace salon {
namespace {

using testing_support::TestRuntime;

// Returns the whole file as text. A file that cannot be opened gives an empty string and no error,
// so a comparison with the expected text is what reveals it.
std::string ReadAll(const std::filesystem::path& p) {
  std::ifstream in(p);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Makes a record whose strands can be told apart by their index. Strand 1, for example, starts
// with node angle 1, has the colour number 255128001 and its root flag on, while strand 0 has the
// flag off; a swapped or lost strand therefore breaks equality.
CharacterDataJson Record(int no, int strands) {
  CharacterDataJson r;
  r.CharacterNo = no;
  for (int i = 0; i < strands; ++i) {
    HairDataJson h;
    h.HairNodeDataList = {{i}, {360}, {0}};
    // Eight entries in each of the two lists, the same shape as the hand-written file further
    // down.
    h.HairGradient.colorList.assign(8, 255128000 + i);
    h.HairGradient.alphaList.assign(8, 0.5f);
    h.IsHairRootOn = i % 2 == 1;
    h.TextureState = HairTextureState::Wavy_Magic_Sun;
    h.InactiveNodeIndex = 3;
    r.HairDataList.push_back(h);
  }
  return r;
}

class SaveAndLoadDataTest : public ::testing::Test {
 protected:
  // One test points the resources at a folder of its own. Both calls are needed: the root is set
  // back, then scanned again so that lookups find the real content.
  void TearDown() override {
    platform::Resources::SetRoot(SALON_CONTENT_DIR);
    platform::Resources::Rescan();
  }
  TestRuntime rt;
};

TEST_F(SaveAndLoadDataTest, SavingWritesTheCompactRecordAndASecondSaveReplacesIt) {
  // The second record is shorter, one strand after three, so a save that only overwrote the
  // beginning would leave old text at the end of the file.
  const CharacterDataJson first = Record(4, 3), second = Record(4, 1);
  SaveAndLoadData::SaveJson("Default_char4", first);
  const std::filesystem::path file = rt.dataDir() / "Default_char4.txt";
  EXPECT_EQ(SaveAndLoadData::connectionString, file.generic_string());
  EXPECT_TRUE(rt.Logged(file.generic_string()));
  EXPECT_EQ(ReadAll(file), first.ToJson());
  // The last text written stays available in a static field, and a default read fills the same
  // field.
  EXPECT_EQ(SaveAndLoadData::jsonString, first.ToJson());
  SaveAndLoadData::SaveJson("Default_char4", second);
  EXPECT_EQ(ReadAll(file), second.ToJson()) << "replaced whole";

  SaveAndLoadData reader;
  auto back = reader.ReadJson("Default_char4");
  ASSERT_TRUE(back);
  EXPECT_EQ(*back, second);
  EXPECT_TRUE(rt.Logged("db_connection_string: " + file.generic_string()));
}

TEST_F(SaveAndLoadDataTest, ReadingAMissingOrBrokenFileLogsFileNotExist) {
  SaveAndLoadData reader;
  EXPECT_FALSE(reader.ReadJson("Default_char7"));
  EXPECT_EQ(rt.CountLogged("File not exist"), 1);
  // The file exists but its JSON breaks off after the key; it must be reported just like a file
  // that is not there.
  std::ofstream(rt.dataDir() / "Default_char8.txt") << "{\"CharacterNo\":";
  EXPECT_FALSE(reader.ReadJson("Default_char8"));
  EXPECT_EQ(rt.CountLogged("File not exist"), 2);
  // The failure is an error; the path said on every read is a debug line.
  for (const auto& line : rt.logs()) {
    if (line.text.find("File not exist") != std::string::npos) {
      EXPECT_EQ(line.level, platform::LogLevel::Error);
    }
    if (line.text.find("db_connection_string") != std::string::npos) {
      EXPECT_EQ(line.level, platform::LogLevel::Debug);
    }
  }
}

TEST_F(SaveAndLoadDataTest, AnOlderFileWithoutSomeFieldsLoadsAndAWrongTypeNamesTheField) {
  // A strand record as an older game wrote it: no stubble flag, no node count.
  std::ofstream(rt.dataDir() / "Default_char2.txt")
      << R"({"CharacterNo":2,"HairDataList":[{"HairNodeDataList":[{"LocalEulerAngleZ":5}],)"
      << R"("HairGradient":{"colorList":[1,2,3,4,5,6,7,8],"alphaList":[1,1,1,1,1,1,1,1]},)"
      << R"("TextureState":2}]})";
  SaveAndLoadData reader;
  auto older = reader.ReadJson("Default_char2");
  ASSERT_TRUE(older);
  ASSERT_EQ(older->HairDataList.size(), 1u);
  // Missing fields take their defaults instead of refusing the record, which keeps older saves
  // usable: the root flag reads as false and the one node keeps its angle of 5.
  EXPECT_EQ(older->HairDataList[0].HairNodeDataList, (std::vector<HairNodeDataJson>{{5}}));
  EXPECT_EQ(older->HairDataList[0].TextureState, HairTextureState::Curl_Normal);
  EXPECT_FALSE(older->HairDataList[0].IsHairRootOn);
  EXPECT_EQ(rt.CountLogged("File not exist"), 0);

  std::ofstream(rt.dataDir() / "Default_char3.txt")
      << R"({"HairDataList":[{},{"IsHairRootOn":"no"}]})";
  // The empty strand at index 0 is accepted and the text in a boolean field at index 1 is not, so
  // the message must name index 1. One bad strand refuses the whole record.
  EXPECT_FALSE(reader.ReadJson("Default_char3"));
  EXPECT_TRUE(rt.Logged("HairDataList[1]: IsHairRootOn is not a boolean"));
}

TEST_F(SaveAndLoadDataTest, DefaultRecordsComeFromTheContentFolder) {
  const std::filesystem::path root = rt.dataDir() / "content";
  std::filesystem::create_directories(root / "CharaterData");
  const CharacterDataJson saved = Record(3, 2);
  std::ofstream(root / "CharaterData" / "Default_char3.txt") << saved.ToJson();
  std::ofstream(root / "CharaterData" / "Default_char2.txt") << "not a record";
  // Valid JSON, but a list where a record object is expected, so parsing alone would not catch it.
  std::ofstream(root / "CharaterData" / "Default_char1.txt") << "[1, 2]";
  platform::Resources::SetRoot(root);
  // The files were written after the runtime started, so the new root has to be scanned before
  // they can be found.
  platform::Resources::Rescan();

  auto read = SaveAndLoadData::ReadDefaultJson("Default_char3");
  ASSERT_TRUE(read);
  EXPECT_EQ(*read, saved);
  EXPECT_EQ(SaveAndLoadData::jsonString, saved.ToJson());

  for (const char* name : {"Default_char10", "Default_char2", "Default_char1"}) {
    // Cleared for each name so that the first line in the log belongs to this read.
    rt.ClearLogs();
    EXPECT_FALSE(SaveAndLoadData::ReadDefaultJson(name)) << name;
    ASSERT_FALSE(rt.logs().empty());
    EXPECT_EQ(rt.logs().front().text, std::string("Ko ton tai file: ") + name);
    EXPECT_EQ(rt.logs().front().level, platform::LogLevel::Error);
  }
}

TEST_F(SaveAndLoadDataTest, ANameThatWouldLeaveTheDataFolderIsRefused) {
  for (const char* name : {"../Default_char1", "a/b", "..", ""}) {
    SCOPED_TRACE(name);
    // Saving throws because the player's work would otherwise be lost silently; the two reads
    // below only give back nothing.
    EXPECT_THROW(SaveAndLoadData::SaveJson(name, Record(1, 1)), std::runtime_error);
    SaveAndLoadData reader;
    EXPECT_FALSE(reader.ReadJson(name));
    EXPECT_FALSE(SaveAndLoadData::ReadDefaultJson(name));
  }
  // Looks one level up, where the first name would have put its file if it had been joined to the
  // folder unchecked.
  EXPECT_FALSE(std::filesystem::exists(rt.dataDir().parent_path() / "Default_char1.txt"));
}

TEST_F(SaveAndLoadDataTest, AFailedWriteReachesTheCaller) {
  // A folder standing where the file should go cannot be replaced by the record.
  std::filesystem::create_directories(rt.dataDir() / "Default_char6.txt" / "inside");
  // The inner folder makes the obstacle non-empty, so it cannot be replaced by a file. The save
  // must throw and leave what was there untouched.
  EXPECT_THROW(SaveAndLoadData::SaveJson("Default_char6", Record(6, 2)), std::runtime_error);
  EXPECT_TRUE(std::filesystem::is_directory(rt.dataDir() / "Default_char6.txt" / "inside"));
}

}  // namespace
}  // namespace salon
