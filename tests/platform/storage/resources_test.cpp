/*
 * Builds a small content tree on disk, points the shared resource root at it, and checks that
 * lookups work without an extension and in any letter case, and that a folder can be listed.
 */
#include "platform/storage/resources.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/test_runtime.h"

using namespace platform;
using testing_support::TestRuntime;

namespace {

TEST(ResourcesTest, FindsByPathIgnoringCaseAndTryingExtensions) {
  TestRuntime rt;
  auto root = rt.dataDir() / "content";
  std::filesystem::create_directories(root / "CharaterData");
  std::filesystem::create_directories(root / "MakeUp" / "glasses");
  std::ofstream(root / "CharaterData" / "Default_char3.txt") << "{\"a\":1}";
  std::ofstream(root / "MakeUp" / "glasses" / "Glasses3.png") << "png";
  Resources::SetRoot(root);
  EXPECT_EQ(Resources::LoadText("CharaterData/Default_char3").value_or(""), "{\"a\":1}");
  EXPECT_EQ(Resources::LoadText("charaterdata/default_CHAR3").value_or(""), "{\"a\":1}");
  EXPECT_TRUE(Resources::FindTexture("MakeUp/glasses/glasses3").has_value());
  EXPECT_FALSE(Resources::FindTexture("MakeUp/glasses/glasses4").has_value());
  EXPECT_FALSE(Resources::LoadText("../settings").has_value());
  auto listed = Resources::List("makeup/glasses");
  ASSERT_EQ(listed.size(), 1u);
  // The query was in lower case, but the listing gives the name as spelled on disk, without its
  // extension, in the same form the lookups above take.
  EXPECT_EQ(listed[0], "MakeUp/glasses/Glasses3");
}

}  // namespace
