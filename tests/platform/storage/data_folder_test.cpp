// The file primitives every saved file goes through, under faults: a full disk, two writers at
// once, writes cut off by a crash, a folder that cannot be used.
#include "platform/storage/data_folder.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "platform/storage/instance_lock.h"
#include "platform/storage/settings_file.h"
#include "platform/storage/settings_store.h"
#include "support/file_bytes.h"
#include "support/test_runtime.h"

using namespace platform;
using testing_support::ReadBytes;
using testing_support::TestRuntime;
namespace fs = std::filesystem;

namespace {

// Lists all entries below the folder, subfolders included, by relative path with forward slashes.
// The set sorts them, so the directory's own order does not matter.
std::set<std::string> Names(const fs::path& folder) {
  std::set<std::string> out;
  for (auto& e : fs::recursive_directory_iterator(folder))
    out.insert(fs::relative(e.path(), folder).generic_string());
  return out;
}

// Runs `body` in a child process and returns its exit code (or 128 + signal).
template <typename F>
int InChild(F body) {
  // The child works on a copy of the parent's memory, so only its exit code comes back. It leaves
  // through _exit, which skips the exit handlers and destructors inherited from the test process.
  const pid_t pid = ::fork();
  if (pid == 0) ::_exit(body());
  int status = 0;
  ::waitpid(pid, &status, 0);
  // A child ended by SIGKILL, signal 9, gives 128 + 9 = 137, which the tests' own codes do not
  // reach.
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

TEST(DataFolderTest, AFailedWriteSaysWhyAndKeepsTheOldContent) {
  TestRuntime rt;
  const fs::path file = rt.dataDir() / "record.txt";
  ASSERT_TRUE(WriteFileAtomic(file, "old"));
  // A disk that takes no more than 1 KB per file: the write itself fails.
  const int code = InChild([&] {
    ::signal(SIGXFSZ, SIG_IGN);
    // Both the soft and the hard limit drop to 1024 bytes, which an ordinary process cannot raise
    // again, hence the child. With SIGXFSZ ignored, a write past the limit returns an error
    // instead of killing the process.
    rlimit limit{1024, 1024};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    std::string why;
    // 4096 bytes against a limit of 1024: a first write can come back short, and the one after it
    // fails.
    const bool wrote = WriteNewFileDurably(rt.dataDir() / "new.txt", std::string(4096, 'x'), &why);
    // A failed EXPECT in the child would not reach the parent's result, so each check has an exit
    // code of its own.
    if (wrote || why.find("writing: File too large") == std::string::npos) return 1;
    if (fs::exists(rt.dataDir() / "new.txt")) return 2;  // the partial file is removed
    if (WriteFileAtomic(file, std::string(4096, 'y'))) return 3;
    return 0;
  });
  EXPECT_EQ(code, 0);
  EXPECT_EQ(ReadBytes(file), "old");
  // The one name left also shows that the failed replacement of record.txt left no temporary
  // behind.
  EXPECT_EQ(Names(rt.dataDir()), (std::set<std::string>{"record.txt"}));
}

TEST(DataFolderTest, TemporaryNamesAreNeverShared) {
  const fs::path file = "/data/settings.json";
  std::set<std::string> names;
  for (int i = 0; i < 100; ++i) names.insert(TemporaryNameFor(file).string());
  // The child holds a copy of the hundred names and asks for one more; exit code 1 means it was
  // already among them.
  int code = InChild([&] { return names.count(TemporaryNameFor(file).string()) ? 1 : 0; });
  // A set drops duplicates, so a size of 100 means that no name came twice.
  EXPECT_EQ(names.size(), 100u);
  EXPECT_EQ(code, 0) << "another process gets names of its own";
}

TEST(DataFolderTest, LeftoverTemporariesAreRemovedAndNothingElse) {
  TestRuntime rt;
  const fs::path d = rt.dataDir();
  fs::create_directories(d / "photos");
  for (const char* name :
       {"settings.json.tmp", "settings.json.tmp-41-3", "photos/a.png.tmp-7-12", "settings.json",
        "char1.txt", "notes.tmp-list", "a.tmp-1-x", "photos/tmp-2-3", "settings.json.broken-17-2"})
    std::ofstream(d / name) << "x";
  // The three are settings.json.tmp, settings.json.tmp-41-3 and photos/a.png.tmp-7-12: a name
  // ending in .tmp, or in .tmp and two numbers, in subfolders too. "list" and "1-x" are not two
  // numbers, and photos/tmp-2-3 has no .tmp ending.
  EXPECT_EQ(RemoveLeftoverTemporaries(d), 3);
  EXPECT_EQ(Names(d),
            (std::set<std::string>{"settings.json", "char1.txt", "notes.tmp-list", "a.tmp-1-x",
                                   "photos", "photos/tmp-2-3", "settings.json.broken-17-2"}));
}

TEST(DataFolderTest, ReadingTellsMissingFromCannotRead) {
  TestRuntime rt;
  std::string text, why;
  EXPECT_EQ(ReadFileStatus(rt.dataDir() / "none", text, &why), ReadStatus::Missing);
  fs::create_directories(rt.dataDir() / "folder");
  // The path exists, so this is a failure to read and not a missing file. A caller that mixed the
  // two up could take existing data for absent.
  EXPECT_EQ(ReadFileStatus(rt.dataDir() / "folder", text, &why), ReadStatus::Failed);
  EXPECT_EQ(why, "Is a directory");
  std::ofstream(rt.dataDir() / "f") << "abc";
  EXPECT_EQ(ReadFileStatus(rt.dataDir() / "f", text, &why), ReadStatus::Ok);
  EXPECT_EQ(text, "abc");
}

TEST(DataFolderTest, WithoutHomeOrTemporaryFolderAFolderIsStillFoundOrNoneIsSaid) {
  TestRuntime rt;
  const fs::path d = rt.dataDir();
  std::ofstream(d / "file") << "x";
  // A path below a regular file fails with "Not a directory" whoever runs the test, whereas
  // permission bits would not stop root.
  const std::string blocked = (d / "file" / "sub").string();  // under a file: never a folder
  struct Case {
    const char* name;
    std::map<std::string, std::string> variables;
    std::string accountHome;
    fs::path systemTemp;
    fs::path expected;  // empty: no folder at all
    const char* said;   // in the note, or in the reason when there is no folder
  };
  // Apart from "xdg first", where two folders would do, at most one source in a case gives a
  // usable full path. The expected folder therefore shows which source was taken.
  const Case cases[] = {
      {"usual", {{"HOME", (d / "h").string()}}, "", blocked, d / "h/.local/share/hair-salon", ""},
      {"xdg first",
       {{"XDG_DATA_HOME", (d / "x").string()}, {"HOME", (d / "h").string()}},
       "",
       blocked,
       d / "x/hair-salon",
       ""},
      {"no HOME: the account's home",
       {{"TMPDIR", blocked}},
       (d / "acc").string(),
       blocked,
       d / "acc/.local/share/hair-salon",
       "HOME is not set"},
      {"no HOME, bad TMPDIR",
       {{"TMPDIR", blocked}},
       "",
       d / "t",
       d / "t/hair-salon-7",
       "temporary folder"},
      {"relative TMPDIR is not used",
       {{"HOME", "rel"}, {"TMPDIR", "tmp"}},
       "",
       d / "t",
       d / "t/hair-salon-7",
       "HOME is not a full path"},
      {"HOME is a file",
       {{"HOME", (d / "file").string()}, {"TMPDIR", (d / "t2").string()}},
       "",
       blocked,
       d / "t2/hair-salon-7",
       "Not a directory"},
      {"nothing usable",
       {{"HOME", blocked}, {"TMPDIR", blocked}},
       "",
       blocked,
       "",
       "Not a directory"},
  };
  for (const Case& c : cases) {
    FolderEnvironment env;
    // The lookup reads the case's own map, so the variables of the machine running the tests play
    // no part. A variable that is not set reads as an empty string.
    env.variable = [&c](const char* name) {
      auto it = c.variables.find(name);
      return it == c.variables.end() ? std::string() : it->second;
    };
    env.accountHome = c.accountHome;
    env.systemTemp = c.systemTemp;
    // The user number ends the folder name under a temporary folder, as in hair-salon-7, but is
    // not used under a home folder.
    env.user = 7;
    std::string why, note;
    const fs::path folder = DataFolder::DefaultPath(env, &why, &note);
    EXPECT_EQ(folder, c.expected) << c.name;
    const std::string& said = c.expected.empty() ? why : note;
    EXPECT_NE(said.find(c.said), std::string::npos) << c.name << ": " << said;
    if (!c.expected.empty()) {
      // None of the expected folders exist beforehand, so DefaultPath must have created the one it
      // returned.
      EXPECT_TRUE(fs::is_directory(folder)) << c.name;
    }
    // Searching for an empty string succeeds in any text, so cases that expect no note need this
    // check of their own.
    if (std::string(c.said).empty()) {
      EXPECT_EQ(note, "") << c.name;
    }
  }
}

TEST(InstanceLockTest, OneCopyPerFolderUntilItEndsHoweverItEnds) {
  TestRuntime rt;
  InstanceLock first;
  ASSERT_EQ(first.Acquire(rt.dataDir()), InstanceLock::Result::Acquired);
  std::string why;
  InstanceLock second;
  // The lock is refused to a second object in the same process as well, not just to another
  // process.
  EXPECT_EQ(second.Acquire(rt.dataDir(), &why), InstanceLock::Result::HeldElsewhere);
  EXPECT_NE(why.find("another copy"), std::string::npos);
  EXPECT_EQ(InChild([&] {
              InstanceLock other;
              return other.Acquire(rt.dataDir()) == InstanceLock::Result::HeldElsewhere ? 0 : 1;
            }),
            0);
  // Without this the holder below could not acquire the folder and would report 'n'.
  first.Release();

  // A copy killed without warning lets go of the folder.
  int ready[2];
  // The pipe replaces a sleep: the parent's read blocks until the child has tried the lock and
  // written the outcome.
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t holder = ::fork();
  if (holder == 0) {
    InstanceLock lock;
    const char c = lock.Acquire(rt.dataDir()) == InstanceLock::Result::Acquired ? 'y' : 'n';
    (void)!::write(ready[1], &c, 1);
    // Keeps the lock object alive, so that nothing but the kill can end the hold; its destructor
    // is never run.
    for (;;) ::pause();
  }
  char c = 0;
  ASSERT_EQ(::read(ready[0], &c, 1), 1);
  EXPECT_EQ(c, 'y');
  EXPECT_EQ(second.Acquire(rt.dataDir()), InstanceLock::Result::HeldElsewhere);
  ::kill(holder, SIGKILL);
  ::waitpid(holder, nullptr, 0);
  // The wait has returned, so the holder has ended and not merely been signalled. Without it this
  // call could come while the folder was still held.
  EXPECT_EQ(second.Acquire(rt.dataDir()), InstanceLock::Result::Acquired);
  ::close(ready[0]);
  ::close(ready[1]);
}

TEST(SettingsStoreWritersTest, TwoWritersAtOnceNeverLeaveAnUnreadableStore) {
  TestRuntime rt;
  const fs::path file = rt.dataDir() / "s.json";
  // Each writer opens its own store in a child process and saves 150 times. A failed save becomes
  // exit code 1.
  auto writer = [&](int who) {
    return InChild([&] {
      SettingsStore s(file);
      for (int i = 0; i < 150; ++i) {
        s.SetInt("writer" + std::to_string(who), i);
        // The text grows from 200 to 349 characters, in 'b' for writer 1 and 'c' for writer 2, so
        // successive saves differ in length and the two writers in content.
        s.SetString("list",
                    std::string(static_cast<size_t>(200 + i), 'a' + static_cast<char>(who)));
        if (!s.Save()) return 1;
      }
      return 0;
    });
  };
  const pid_t other = ::fork();
  // InChild waits for its child, so two plain calls would run one after the other. This extra fork
  // lets writer 1 run while the parent goes on to writer 2.
  if (other == 0) ::_exit(writer(1));
  const int mine = writer(2);
  int status = 0;
  ::waitpid(other, &status, 0);
  EXPECT_EQ(mine, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  // Decodes the raw bytes to see the intact flag and the reason. The test asks for a readable
  // file, not for the values of both writers to survive.
  const auto decoded = settings_file::Decode(ReadBytes(file));
  EXPECT_TRUE(decoded.intact) << decoded.problem;
  EXPECT_TRUE(decoded.values.count("list"));
}

TEST(SettingsStoreWritersTest, ChangesReachTheDiskWithinASecondWithoutAnExplicitSave) {
  TestRuntime rt;
  const fs::path file = rt.dataDir() / "s.json";
  SettingsStore s(file);
  // The time is passed in as an argument, so the delay is tested without sleeping. It is taken
  // before the first change, which puts that change at t0 or just after.
  const auto t0 = SettingsStore::Clock::now();
  s.SetInt("musicOn", 0);
  // True here does not mean that a file was written; it also comes back when no save is due yet.
  EXPECT_TRUE(s.SaveIfDue(t0));
  EXPECT_FALSE(fs::exists(file)) << "a burst of changes shares one write";
  s.SetInt("tutorialStep", 2);
  // The second change does not push the write back: 999 milliseconds after t0 both values go out
  // together.
  EXPECT_TRUE(s.SaveIfDue(t0 + std::chrono::milliseconds(999)));
  ASSERT_TRUE(fs::exists(file));
  SettingsStore read(file);
  // The fallback of 1 differs from the stored 0, so a key that never reached the disk would show.
  EXPECT_EQ(read.GetInt("musicOn", 1), 0);
  EXPECT_EQ(read.GetInt("tutorialStep"), 2);
  EXPECT_FALSE(s.dirty());
}

}  // namespace
