// Event files under faults: a line cut by a crash, a full disk, a file that keeps growing.
#include "platform/storage/line_file.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/file_bytes.h"
#include "support/test_runtime.h"

using namespace platform;
using testing_support::ReadBytes;
using testing_support::TestRuntime;
using testing_support::WriteBytes;

namespace {

// The append itself repairs the file, so a crash costs at most the line being written and no
// separate recovery step has to run first.
TEST(LineFileTest, ALineCutByACrashIsDroppedSoTheNextStandsAlone) {
  TestRuntime rt;
  const auto file = rt.dataDir() / "events.jsonl";
  struct Case {
    const char* before;
    const char* after;
  };
  // The cases are an empty file, one whole line, a whole line with a cut one behind it, and a cut
  // line alone. A tail without its newline counts as cut: the third case loses the 4 bytes after
  // the first newline before the new line goes in.
  for (const Case& c :
       {Case{"", "{\"e\":2}\n"}, Case{"{\"e\":1}\n", "{\"e\":1}\n{\"e\":2}\n"},
        Case{"{\"e\":1}\n{\"ev", "{\"e\":1}\n{\"e\":2}\n"}, Case{"{\"ev", "{\"e\":2}\n"}}) {
    WriteBytes(file, c.before);
    ASSERT_TRUE(AppendWholeLine(file, "{\"e\":2}", 1 << 20));
    EXPECT_EQ(ReadBytes(file), c.after) << c.before;
  }
  // A cut line longer than one read block.
  WriteBytes(file, "{\"e\":1}\n" + std::string(10000, 'x'));
  ASSERT_TRUE(AppendWholeLine(file, "{\"e\":2}", 1 << 20));
  EXPECT_EQ(ReadBytes(file), "{\"e\":1}\n{\"e\":2}\n");
}

TEST(LineFileTest, AFullFileMovesAsideAndANewOneStarts) {
  TestRuntime rt;
  const auto file = rt.dataDir() / "events.jsonl";
  for (int i = 0; i < 30; ++i) ASSERT_TRUE(AppendWholeLine(file, "0123456789", 100));
  std::string nine;
  for (int i = 0; i < 9; ++i) nine += "0123456789\n";
  // 30 lines of 11 bytes, at most 9 to a file: the older file holds the 19th to 27th.
  EXPECT_EQ(ReadBytes(file.string() + ".1"), nine);
  EXPECT_EQ(ReadBytes(file), nine.substr(0, 33));
}

TEST(LineFileTest, AFailedWriteLeavesNoPartOfTheLine) {
  TestRuntime rt;
  const auto file = rt.dataDir() / "events.jsonl";
  ASSERT_TRUE(AppendWholeLine(file, "first", 1 << 20));
  // The size limit is set in a child process, as it would otherwise hold for the rest of the test
  // program.
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::signal(SIGXFSZ, SIG_IGN);
    // The file already has 6 bytes, so up to 94 bytes of the long line can land before the limit
    // stops the write. With the signal ignored, the write returns an error instead of ending the
    // child.
    rlimit limit{100, 100};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    std::string why;
    const bool ok = AppendWholeLine(file, std::string(300, 'y'), 1 << 20, &why);
    ::_exit(!ok && why.find("writing") != std::string::npos ? 0 : 1);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(ReadBytes(file), "first\n");
  ASSERT_TRUE(AppendWholeLine(file, "next", 1 << 20));
  EXPECT_EQ(ReadBytes(file), "first\nnext\n");
}

}  // namespace
