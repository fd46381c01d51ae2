/*
 * Checks how TrustedClock combines the device clock, the boot-time clock and a state file into a
 * time that changing the date does not move, and how LocalDateTime writes and reads local time.
 * The fixture drives a fake device, and each Open() builds a new clock on the same state file,
 * which stands for a new run of the game. What one run trusted reaches the next through that file
 * alone, so the order of readings, device changes and reopening matters in each test.
 */
#include "platform/services/trusted_clock.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/services/local_date_time.h"
#include "platform/storage/data_folder.h"
#include "support/fake_device_clock.h"
#include "support/test_runtime.h"

namespace {

using namespace platform;
using testing_support::FakeDeviceClock;
using testing_support::TestRuntime;

constexpr std::int64_t kHour = 3'600'000;
constexpr std::int64_t kDay = 24 * kHour;

class TrustedClockTest : public ::testing::Test {
 protected:
  std::filesystem::path StateFile() const { return rt.dataDir() / TrustedClock::kStateFileName; }
  // A run of the game: a fresh clock reading the state the last run left.
  TrustedClock Open() { return TrustedClock(StateFile(), device.Sources()); }
  // Parsing throws on damaged text, so a test that calls this also proves that the state file is
  // valid JSON.
  nlohmann::json State() const {
    std::string text;
    EXPECT_TRUE(ReadFile(StateFile(), text));
    return nlohmann::json::parse(text);
  }

  TestRuntime rt;
  // Clocks that are already open see changes made here, so a test can move time or the date in the
  // middle of a run.
  FakeDeviceClock device;
};

// One earlier run trusted T0 at boot time 5 s of "boot-A"; then the device does something and the
// game starts again.
TEST_F(TrustedClockTest, ANewRunTrustsWhatTheDeviceCannotFake) {
  const std::int64_t T0 = device.wall;
  struct Case {
    const char* what;
    std::string bootId;
    std::int64_t boot;  // boot-time clock now
    std::int64_t wall;  // device clock now
    std::int64_t expected;
  };
  // Within one boot the boot clock decides: it went from 5'000 to 5'000 + kHour, so the answer is
  // T0 + kHour wherever the wall clock stands. After a reboot the later of the wall clock and the
  // saved time counts, so a wall clock a day behind gives T0. A boot clock that fell from 5'000 to
  // 1'000 counts as a reboot even under the same id.
  const Case cases[] = {
      {"same boot, an hour later", "boot-A", 5'000 + kHour, T0 + kHour, T0 + kHour},
      {"same boot, clock set three days forward", "boot-A", 5'000 + kHour, T0 + 3 * kDay,
       T0 + kHour},
      {"same boot, clock set three days back", "boot-A", 5'000 + kHour, T0 - 3 * kDay, T0 + kHour},
      {"rebooted, clock later", "boot-B", 2'000, T0 + 5 * kHour, T0 + 5 * kHour},
      {"rebooted, clock earlier", "boot-B", 2'000, T0 - kDay, T0},
      {"same id but boot clock restarted", "boot-A", 1'000, T0 + 2 * kHour, T0 + 2 * kHour},
      {"no boot id", "", 5'000 + kHour, T0 + kHour, T0 + kHour},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove(StateFile());
    device = FakeDeviceClock{};
    // This clock is a temporary, so only the state file it wrote is left for the second run.
    EXPECT_EQ(Open().NowMillis(), T0);  // the first run trusts the device clock
    device.bootId = c.bootId;
    device.boot = c.boot;
    device.wall = c.wall;
    TrustedClock clock = Open();
    EXPECT_EQ(clock.NowMillis(), c.expected);
    EXPECT_EQ(clock.NowSeconds(), c.expected / 1000);
  }
}

TEST_F(TrustedClockTest, WithinOneRunTheDeviceClockIsIgnoredAndTimeNeverGoesBack) {
  TrustedClock clock = Open();
  const std::int64_t T0 = clock.NowMillis();
  device.Pass(10'000);
  device.wall += 2 * kDay;  // the player moves the date forward
  // The boot clock advanced 10 s, and the two days added to the wall clock do not count.
  EXPECT_EQ(clock.NowMillis(), T0 + 10'000);
  device.wall -= 5 * kDay;  // and back
  device.Pass(1'000);
  EXPECT_EQ(clock.NowMillis(), T0 + 11'000);
  // Reboot with the clock wound back: the time stays where it was, then runs on from there.
  device.Reboot("boot-B");
  TrustedClock after = Open();
  // The wall clock is about three days behind by now, +2 and -5 days, so the saved T0 is the later
  // of the two.
  EXPECT_EQ(after.NowMillis(), T0);  // the last state written was the first reading
  device.Pass(kHour);
  EXPECT_EQ(after.NowMillis(), T0 + kHour);
}

TEST_F(TrustedClockTest, StateIsKeptUpToDateSoAReturnOfTheWallClockIsMeasuredFromTheLatest) {
  TrustedClock clock = Open();
  const std::int64_t T0 = clock.NowMillis();
  EXPECT_EQ(State()["trusted"].get<std::int64_t>(), T0);
  EXPECT_EQ(State()["bootId"], "boot-A");
  device.Pass(TrustedClock::kPersistEveryMillis + 1);
  // Called for its side effect: the state is written during a reading, once more than
  // kPersistEveryMillis has passed.
  clock.NowMillis();
  const nlohmann::json s = State();
  EXPECT_EQ(s["trusted"].get<std::int64_t>(), T0 + TrustedClock::kPersistEveryMillis + 1);
  EXPECT_EQ(s["boot"].get<std::int64_t>(), device.boot);
  // After a reboot with the clock put back to just after T0, the later trusted time wins.
  device.Reboot("boot-B");
  // Later than the first saved time but earlier than the second, so a state file that was not
  // updated would give T0 + 1'000 here.
  device.wall = T0 + 1'000;
  EXPECT_EQ(Open().NowMillis(), T0 + TrustedClock::kPersistEveryMillis + 1);
}

TEST_F(TrustedClockTest, UnreadableStateIsLoggedAndTheDeviceClockTakenOnce) {
  // Empty text, broken JSON, valid JSON of the wrong shape, and a field of the wrong type.
  for (const char* text : {"", "{", "[1,2]", R"({"trusted":"soon","boot":1,"bootId":"x"})"}) {
    SCOPED_TRACE(text);
    ASSERT_TRUE(WriteFileAtomic(StateFile(), text));
    rt.ClearLogs();
    TrustedClock clock = Open();
    // Checked before any reading, so the state must have been read when the clock was built.
    EXPECT_TRUE(rt.Logged("TrustedClock: unreadable state")) << "empty text still logs";
    EXPECT_EQ(clock.NowMillis(), device.wall);
    EXPECT_EQ(State()["trusted"].get<std::int64_t>(), device.wall);  // repaired
  }
}

TEST_F(TrustedClockTest, ATimeServerCorrectsInBothDirectionsAndTheCorrectionIsKept) {
  TrustedClock clock = Open();
  const std::int64_t T0 = clock.NowMillis();
  // Unlike the device clock, the server may move the time backwards.
  clock.ApplyServerTime(T0 - kDay);  // the device was a day ahead before the first run
  EXPECT_EQ(clock.NowMillis(), T0 - kDay);
  device.Pass(5'000);
  EXPECT_EQ(clock.NowMillis(), T0 - kDay + 5'000);
  EXPECT_EQ(Open().NowMillis(), T0 - kDay + 5'000);  // kept for the next run of this boot
  clock.ApplyServerTime(T0 + kDay);
  EXPECT_EQ(Open().NowMillis(), T0 + kDay);
}

TEST_F(TrustedClockTest, TheRuntimeKeepsOneClockInTheDataFolderOrTheOneATestAdded) {
  TrustedClock& made = TrustedClock::For(rt.runtime());
  EXPECT_EQ(made.stateFile(), StateFile());
  EXPECT_EQ(&TrustedClock::For(rt.runtime()), &made);
  // A second runtime has no clock yet, so For must find the one added here instead of making its
  // own. The runtime owns it, and `fake` only compares addresses.
  Runtime other;
  auto* fake =
      other.AddSystem(std::make_unique<TrustedClock>(rt.dataDir() / "fake.json", device.Sources()));
  EXPECT_EQ(&TrustedClock::For(other), fake);
  EXPECT_EQ(TrustedClock::For(other).NowMillis(), device.wall);
}

TEST(LocalDateTimeTest, WritesAndReadsThePatternInTheDeviceTimeZone) {
  const char* oldTz = std::getenv("TZ");
  // Copied at once, because the pointer from getenv may no longer be valid after setenv.
  const std::string saved = oldTz ? oldTz : "";
  setenv("TZ", "UTC0", 1);
  tzset();
  struct Case {
    std::int64_t unix;
    const char* text;
  };
  // Includes the leap day of 2024 and the last second of the day before it.
  const Case cases[] = {{0, "01/01/1970 00:00:00"},
                        {1'800'000'000, "01/15/2027 08:00:00"},
                        {1'709'164'799, "02/28/2024 23:59:59"},
                        {1'709'251'199, "02/29/2024 23:59:59"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(LocalDateTime::Format(c.unix), c.text);
    std::int64_t back = -1;
    ASSERT_TRUE(LocalDateTime::Parse(c.text, back));
    EXPECT_EQ(back, c.unix);
  }
  setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
  tzset();
  EXPECT_EQ(LocalDateTime::Format(1'800'000'000), "01/15/2027 09:00:00");
  std::int64_t t = 0;
  // July is in summer time. Reading this text with the winter offset would make it come back as
  // 13:00.
  ASSERT_TRUE(LocalDateTime::Parse("07/01/2027 12:00:00", t));
  EXPECT_EQ(LocalDateTime::Format(t), "07/01/2027 12:00:00");

  // The pattern is strict: two digits in each place, a space between date and time, nothing before
  // or after, and a date and hour that exist.
  for (const char* bad : {"", "garbage", "1/15/2027 08:00:00", "01/15/2027 8:00:00",
                          "01/15/2027T08:00:00", "13/01/2027 00:00:00", "02/30/2027 00:00:00",
                          "01/15/2027 24:00:00", "01/15/2027 08:00:00 ", "+1/15/2027 08:00:00"}) {
    SCOPED_TRACE(bad);
    // A marker value that shows a failed Parse leaves its output alone.
    std::int64_t out = 42;
    EXPECT_FALSE(LocalDateTime::Parse(bad, out));
    EXPECT_EQ(out, 42);
  }
  // TZ belongs to the whole process, so later tests would inherit it. Unset and empty are
  // different states, hence the two branches.
  if (oldTz)
    setenv("TZ", saved.c_str(), 1);
  else
    unsetenv("TZ");
  tzset();
}

}  // namespace
