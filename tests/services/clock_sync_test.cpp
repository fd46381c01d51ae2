// The trusted clock put right by a time server on the loopback, and left alone without one.
#include "services/clock_sync.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

#include "platform/core/engine.h"
#include "platform/services/trusted_clock.h"
#include "platform/storage/settings_store.h"
#include "support/fake_device_clock.h"
#include "support/loopback_http_server.h"
#include "support/test_runtime.h"

namespace {

using namespace salon;
using testing_support::FakeDeviceClock;
using testing_support::LoopbackHttpServer;
using testing_support::TestRuntime;

class ClockSyncTest : public ::testing::Test {
 protected:
  void SetUp() override {
    clock = rt.runtime().AddSystem(
        std::make_unique<platform::TrustedClock>(rt.dataDir() / "clock.json", device.Sources()));
  }
  // Creates a new ClockSync, then alternates frames with 2 ms sleeps until finished is set. After
  // 20 real seconds it returns anyway, so callers check finished themselves.
  ClockSync* Run() {
    auto* sync = platform::GameObject::Create("ClockSync")->AddComponent<ClockSync>();
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    rt.RunFrames(1);
    while (!sync->finished && std::chrono::steady_clock::now() < until) {
      rt.RunFrames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return sync;
  }

  // Declared before rt and so destroyed after it: the device outlives the runtime that holds a
  // clock built on its sources.
  FakeDeviceClock device;
  TestRuntime rt;
  LoopbackHttpServer server;
  platform::TrustedClock* clock = nullptr;
};

TEST_F(ClockSyncTest, TheServersAnswerBecomesTheTrustedTime) {
  const std::int64_t before = clock->NowSeconds();
  struct Case {
    const char* body;
    int status;
    std::int64_t expected;  // 0: unchanged
  };
  const Case cases[] = {{"1900000000\n", 200, 1'900'000'000},
                        {"1700000000", 200, 1'700'000'000},
                        {"soon", 200, 0},
                        {"12", 200, 0},
                        {"1800000000", 500, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.body);
    // Read anew for each row, because the rows share one clock. The second row moves it back to
    // 1,700,000,000, and the three refused answers after it must leave exactly that value.
    const std::int64_t now = clock->NowSeconds();
    server.Serve("/time", LoopbackHttpServer::Reply().Status(c.status).Body(c.body));
    platform::Settings::SetString(ClockSync::kUrlSetting, server.Url("/time"));
    ClockSync* sync = Run();
    EXPECT_TRUE(sync->finished);
    EXPECT_EQ(clock->NowSeconds(), c.expected ? c.expected : now);
  }
  EXPECT_NE(before, clock->NowSeconds());
}

TEST_F(ClockSyncTest, WithoutAnAddressNothingIsAsked) {
  // The answer is ready but no address is set, so a count of 0 means that nobody asked.
  server.Serve("/time", LoopbackHttpServer::Reply().Body("1900000000"));
  const std::int64_t before = clock->NowSeconds();
  ClockSync* sync = Run();
  EXPECT_TRUE(sync->finished);
  EXPECT_EQ(server.Requests("/time"), 0);
  EXPECT_EQ(clock->NowSeconds(), before);
}

}  // namespace
