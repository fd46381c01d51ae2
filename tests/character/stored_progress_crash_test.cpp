// Progress written by a game that is killed at any moment: a child process saves the settings
// store and a hairstyle record in a loop and is killed without warning at a random time; then
// both are read back. Neither is ever unreadable, and each holds the last value the child
// reported saved or the one it was writing. SALON_CRASH_ROUNDS sets how many kills (300).
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "character/save_and_load_data.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/settings_file.h"
#include "platform/storage/settings_store.h"
#include "support/file_bytes.h"
#include "support/test_runtime.h"

using namespace salon;
using platform::SettingsStore;
using testing_support::ReadBytes;
using testing_support::TestRuntime;

namespace {

int Rounds() {
  const char* v = std::getenv("SALON_CRASH_ROUNDS");
  const int n = v ? std::atoi(v) : 0;
  return n > 0 ? n : 300;
}

CharacterDataJson RecordFor(int value) {
  CharacterDataJson record;
  record.CharacterNo = 1;
  HairDataJson strand;
  strand.InactiveNodeIndex = value;
  // Records of changing length, so a cut write would show.
  for (int i = 0; i < 4 + value % 13; ++i) strand.HairNodeDataList.push_back({i * 7});
  record.HairDataList.assign(3, strand);
  return record;
}

// The child: from the stored value on, saves value + 1, + 2, ... and reports each on `out`.
[[noreturn]] void WriteForever(const std::filesystem::path& file, int out) {
  SettingsStore store(file);
  int value = store.GetInt("counter", -1);
  for (;;) {
    ++value;
    store.SetInt("counter", value);
    store.SetString("list", std::string(static_cast<size_t>(50 + value % 97), 'a'));
    if (!store.Save()) ::_exit(2);
    SaveAndLoadData::SaveJson("char1", RecordFor(value));
    if (::write(out, &value, sizeof value) != sizeof value) ::_exit(3);
  }
}

TEST(StoredProgressCrashTest, KilledAtAnyMomentTheStoreAndARecordReadBackWhole) {
  TestRuntime rt;
  const std::filesystem::path file = rt.dataDir() / "crash-settings.json";
  std::mt19937 random(977);
  int store = -1, record = -1, kills = 0, newerThanReported = 0;
  const int rounds = Rounds();
  for (int round = 0; round < rounds; ++round) {
    int pipeEnds[2];
    ASSERT_EQ(::pipe(pipeEnds), 0);
    const pid_t child = ::fork();
    if (child == 0) {
      ::close(pipeEnds[0]);
      WriteForever(file, pipeEnds[1]);
    }
    ::close(pipeEnds[1]);
    ::usleep(static_cast<useconds_t>(random() % 20000));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "the writer stopped by itself in round " << round;
    ++kills;
    int reported = -1, v = 0;
    while (::read(pipeEnds[0], &v, sizeof v) == sizeof v) reported = v;
    ::close(pipeEnds[0]);

    const int storeLow = reported >= 0 ? reported : store;
    const int recordLow = reported >= 0 ? reported : record;
    if (std::filesystem::exists(file)) {
      const auto decoded = platform::settings_file::Decode(ReadBytes(file));
      ASSERT_TRUE(decoded.intact) << "round " << round << ": " << decoded.problem;
      const SettingsStore read(file);
      const int value = read.GetInt("counter", -1);
      ASSERT_TRUE(value == storeLow || value == storeLow + 1)
          << "round " << round << ": " << value << " after " << storeLow;
      newerThanReported += value == storeLow + 1;
      store = value;
    } else {
      ASSERT_EQ(store, -1) << "round " << round << ": the store is gone";
    }
    SaveAndLoadData loader;
    if (auto got = loader.ReadJson("char1")) {
      ASSERT_EQ(*got, RecordFor(got->HairDataList.at(0).InactiveNodeIndex)) << "round " << round;
      const int value = got->HairDataList[0].InactiveNodeIndex;
      ASSERT_TRUE(value >= recordLow && value <= store) << "round " << round << ": " << value;
      record = value;
    } else {
      ASSERT_EQ(record, -1) << "round " << round << ": the record is unreadable";
    }
  }
  EXPECT_EQ(kills, rounds);
  EXPECT_GT(store, rounds / 2) << "the writer got on with its work";
  // A kill sometimes lands after a save and before its report; then the newer value is there.
  RecordProperty("savedValues", store);
  RecordProperty("newerThanReported", newerThanReported);
}

}  // namespace
