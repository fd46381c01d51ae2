/*
 * Checks how a picture file is shared on a desktop: its path is copied as text and its folder is
 * opened in a file manager. FileShare takes both actions as functions, so a Recorder stands in for
 * them and no real program or clipboard is touched. The last test calls SpawnDetached itself and
 * does start a real process.
 */
#include "platform/services/file_share.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "support/test_runtime.h"

namespace {

namespace fs = std::filesystem;
using platform::FileShare;
using testing_support::TestRuntime;

// The lambdas hold a pointer to this Recorder and read the two flags at call time, so a test can
// flip launchWorks or copyWorks between shares. The Recorder must outlive the FileShare it hands
// out.
struct Recorder {
  std::vector<std::vector<std::string>> launched;
  std::vector<std::string> copied;
  bool launchWorks = true, copyWorks = true;
  FileShare Share() {
    return FileShare(
        [this](const std::vector<std::string>& argv) {
          launched.push_back(argv);
          return launchWorks;
        },
        [this](const std::string& text) {
          copied.push_back(text);
          return copyWorks;
        });
  }
};

TEST(FileShareTest, CopiesThePathAndOpensTheFolderWithThePathAsOneArgument) {
  TestRuntime rt;
  // A name a shell would read as two commands: it must reach the opener as it is.
  const fs::path folder = rt.dataDir() / "my photos; rm -rf ~";
  fs::create_directories(folder);
  const fs::path file = folder / "1_1 $(echo hi).png";
  std::ofstream(file) << "png";
  Recorder r;
  const FileShare::Result result = r.Share().Share(file);
  EXPECT_TRUE(result.copiedPath);
  EXPECT_TRUE(result.openedFolder);
  EXPECT_EQ(r.copied, std::vector<std::string>{file.string()});
  ASSERT_EQ(r.launched.size(), 1u);
  // The folder stays one element of the argument list, so the semicolon and spaces in its name are
  // never split into words.
  EXPECT_EQ(r.launched[0], (std::vector<std::string>{"gio", "open", folder.string()}));
  EXPECT_NE(result.message.find("paste"), std::string::npos) << result.message;
}

TEST(FileShareTest, FallsBackAndSaysWhatItCouldDo) {
  TestRuntime rt;
  const fs::path file = rt.dataDir() / "2_2.png";
  std::ofstream(file) << "png";
  Recorder r;
  r.launchWorks = false;
  const FileShare::Result copiedOnly = r.Share().Share(file);
  EXPECT_TRUE(copiedOnly.copiedPath);
  EXPECT_FALSE(copiedOnly.openedFolder);
  // A failed launch moves on to the next opener, so one share with launchWorks off records two
  // attempts.
  ASSERT_EQ(r.launched.size(), 2u) << "gio, then xdg-open";
  EXPECT_EQ(r.launched[1][0], "xdg-open");
  r.copyWorks = false;
  const FileShare::Result neither = r.Share().Share(file);
  EXPECT_FALSE(neither.copiedPath || neither.openedFolder);
  // With no copy and no folder, the message itself must carry the path, as the player has no other
  // way to find the file.
  EXPECT_NE(neither.message.find(file.string()), std::string::npos) << neither.message;
}

TEST(FileShareTest, AMissingFileSharesNothing) {
  TestRuntime rt;
  Recorder r;
  const FileShare::Result result = r.Share().Share(rt.dataDir() / "gone.png");
  EXPECT_FALSE(result.copiedPath || result.openedFolder);
  EXPECT_TRUE(r.launched.empty() && r.copied.empty());
  EXPECT_FALSE(result.message.empty());
}

TEST(FileShareTest, SpawnDetachedStartsProgramsWithoutAShell) {
  TestRuntime rt;
  const fs::path marker = rt.dataDir() / "touched; echo no";
  EXPECT_TRUE(FileShare::SpawnDetached({"touch", marker.string()}));
  // The program runs detached, so there is nothing to wait on. The loop polls for up to 200 x 10
  // ms, about two seconds, and stops as soon as the file appears.
  for (int i = 0; i < 200 && !fs::exists(marker); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_TRUE(fs::exists(marker)) << "the whole name reached touch as one argument";
  // A program that cannot be found must be reported to the caller as false, and so must an empty
  // argument list.
  EXPECT_FALSE(FileShare::SpawnDetached({"no-such-program-for-sure"}));
  EXPECT_FALSE(FileShare::SpawnDetached({}));
}

}  // namespace
