/*
 * Runs a RemoteConfigClient against a loopback HTTP server and a store file in a temporary folder,
 * and checks which values it holds after good, bad, throttled and offline fetches. A fetch goes
 * through FetchAsync, then PollFetch until it yields a state, then ActivateFetched; GetValue shows
 * new values after that last step. Activated values and the fetch time reach the next client
 * through the store file, which is how restarts are played. Fetch intervals are measured on now_,
 * which the tests move by hand, while the request timeout runs in real time.
 */
#include "platform/services/remote_config_client.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <thread>

#include "support/loopback_http_server.h"

namespace {

using platform::RemoteConfigClient;
using platform::RemoteFetchFailureReason;
using platform::RemoteFetchStatus;
using platform::RemoteFetchTaskState;
using testing_support::LoopbackHttpServer;
using namespace std::chrono_literals;
namespace fs = std::filesystem;

class RemoteConfigClientTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Process id and test name keep parallel runs out of each other's folder; a leftover under the
    // same name is removed first.
    dir_ = fs::temp_directory_path() /
           ("remote_config_test_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // The clock reads now_ through this when it is called, so moving now_ later also moves time for
  // a client that exists already. The small maxBytes and timeout let oversized and slow replies
  // fail quickly.
  RemoteConfigClient::Options Options(const std::string& url) {
    return {.url = url,
            .storeFile = dir_ / "remote_config.json",
            .maxBytes = 1024,
            .timeout = 500ms,
            .now = [this] { return now_; }};
  }

  // Runs the fetch to its end the way the game does: poll, then activate a success.
  static RemoteFetchTaskState Fetch(RemoteConfigClient& client,
                                    std::chrono::seconds interval = 0s) {
    EXPECT_TRUE(client.FetchAsync(interval));
    // Up to 500 polls 10 ms apart, about 5 s. PollFetch gives an empty optional while the fetch is
    // running. Cancelled at the end matches no expectation in these tests, so a hang fails at the
    // caller as well.
    for (int i = 0; i < 500; ++i) {
      if (auto state = client.PollFetch()) {
        if (client.info().lastFetchStatus == RemoteFetchStatus::Success) client.ActivateFetched();
        return *state;
      }
      std::this_thread::sleep_for(10ms);
    }
    ADD_FAILURE() << "the fetch never finished";
    return RemoteFetchTaskState::Cancelled;
  }

  fs::path dir_;
  RemoteConfigClient::Clock::time_point now_ =
      RemoteConfigClient::Clock::time_point(1'700'000'000s);
};

TEST_F(RemoteConfigClientTest, AnswersOfTheServer) {
  struct Case {
    const char* name;
    LoopbackHttpServer::Reply reply;
    RemoteFetchTaskState state;
    RemoteFetchStatus status;
    std::optional<std::string> puzzle;  // the value of "MiniGame_PuzzleConfig" afterwards
  };
  // A string value comes back without its JSON quoting, while an object such as Other comes back
  // as compact JSON text.
  const std::string good =
      R"({"MiniGame_PuzzleConfig": "{\"PuzzleTime\": 45}", "Other": {"a": 1}})";
  // Bad replies meet one limit at a time. The slow one waits 3000 ms against a 500 ms timeout, the
  // oversized one has over 2000 bytes against 1024, and the nested one is 5 + 1000 + 1 = 1006
  // bytes, so it is refused for its depth and not its size.
  const std::vector<Case> cases = {
      {"good", LoopbackHttpServer::Reply().Body(good), RemoteFetchTaskState::Completed,
       RemoteFetchStatus::Success, R"({"PuzzleTime": 45})"},
      {"server error", LoopbackHttpServer::Reply().Status(500).Body(good),
       RemoteFetchTaskState::Faulted, RemoteFetchStatus::Failure, std::nullopt},
      {"too slow", LoopbackHttpServer::Reply().Body(good).Delay(3000ms),
       RemoteFetchTaskState::Faulted, RemoteFetchStatus::Failure, std::nullopt},
      {"oversized",
       LoopbackHttpServer::Reply().Body(R"({"k": ")" + std::string(2000, 'x') + R"("})"),
       RemoteFetchTaskState::Faulted, RemoteFetchStatus::Failure, std::nullopt},
      {"invalid JSON", LoopbackHttpServer::Reply().Body(R"({"MiniGame_PuzzleConfig": )"),
       RemoteFetchTaskState::Faulted, RemoteFetchStatus::Failure, std::nullopt},
      {"not an object", LoopbackHttpServer::Reply().Body(R"(["MiniGame_PuzzleConfig"])"),
       RemoteFetchTaskState::Faulted, RemoteFetchStatus::Failure, std::nullopt},
      {"nested without end",
       LoopbackHttpServer::Reply().Body(R"({"k":)" + std::string(500, '[') + std::string(500, ']') +
                                        "}"),
       RemoteFetchTaskState::Faulted, RemoteFetchStatus::Failure, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The good case leaves its values in the store; without this the next client would start with
    // them and Keys() would not be empty.
    fs::remove(dir_ / "remote_config.json");
    LoopbackHttpServer server;
    server.Serve("/config", c.reply);
    RemoteConfigClient client(Options(server.Url("/config")));
    auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(Fetch(client), c.state);
    // Less than the slow reply's 3000 ms: the client must give up by its own timeout instead of
    // waiting for the answer.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 2500ms);
    auto info = client.info();
    EXPECT_EQ(info.lastFetchStatus, c.status);
    EXPECT_EQ(client.GetValue("MiniGame_PuzzleConfig"), c.puzzle);
    if (c.status == RemoteFetchStatus::Success) {
      EXPECT_EQ(client.GetValue("Other"), R"({"a":1})");
      EXPECT_EQ(info.fetchTime, now_);
      EXPECT_TRUE(info.lastError.empty());
    } else {
      EXPECT_EQ(info.lastFetchFailureReason, RemoteFetchFailureReason::Error);
      EXPECT_FALSE(info.lastError.empty());
      EXPECT_TRUE(client.Keys().empty());
    }
  }
}

TEST_F(RemoteConfigClientTest, AFailedFetchKeepsTheActivatedValues) {
  LoopbackHttpServer server;
  server.Serve("/config", LoopbackHttpServer::Reply().Body(R"({"k": "one"})"));
  RemoteConfigClient client(Options(server.Url("/config")));
  ASSERT_EQ(Fetch(client), RemoteFetchTaskState::Completed);
  server.Serve("/config", LoopbackHttpServer::Reply().Status(500));
  EXPECT_EQ(Fetch(client), RemoteFetchTaskState::Faulted);
  EXPECT_EQ(client.GetValue("k"), "one");
  // The first answer was activated already and the failed fetch brought nothing, so nothing is
  // waiting.
  EXPECT_FALSE(client.ActivateFetched());
}

// Polls by hand because Fetch would activate the values at once and hide the state in between.
TEST_F(RemoteConfigClientTest, FetchedValuesWaitForActivation) {
  LoopbackHttpServer server;
  server.Serve("/config", LoopbackHttpServer::Reply().Body(R"({"k": "new"})"));
  RemoteConfigClient client(Options(server.Url("/config")));
  ASSERT_TRUE(client.FetchAsync(0s));
  EXPECT_FALSE(client.FetchAsync(0s));  // one fetch at a time
  while (!client.PollFetch()) std::this_thread::sleep_for(5ms);
  EXPECT_EQ(client.GetValue("k"), std::nullopt);
  EXPECT_TRUE(client.ActivateFetched());
  EXPECT_EQ(client.GetValue("k"), "new");
}

TEST_F(RemoteConfigClientTest, ARestartOfflineKeepsTheActivatedValues) {
  std::string url;
  {
    LoopbackHttpServer server;
    server.Serve("/config", LoopbackHttpServer::Reply().Body(R"({"k": "kept", "empty": ""})"));
    url = server.Url("/config");
    RemoteConfigClient client(Options(url));
    ASSERT_EQ(Fetch(client), RemoteFetchTaskState::Completed);
  }
  // The server is gone: the next run reads the values from the store and a fetch fails.
  now_ += 7h;
  RemoteConfigClient restarted(Options(url));
  EXPECT_EQ(restarted.GetValue("k"), "kept");
  EXPECT_EQ(restarted.GetValue("empty"), "");
  // The interval is 0 here, so the fault comes from the missing server and not from throttling.
  EXPECT_EQ(Fetch(restarted), RemoteFetchTaskState::Faulted);
  EXPECT_EQ(restarted.GetValue("k"), "kept");
  EXPECT_EQ(restarted.Keys(), (std::vector<std::string>{"empty", "k"}));
}

TEST_F(RemoteConfigClientTest, AFetchWithinTheMinimumIntervalIsThrottled) {
  LoopbackHttpServer server;
  server.Serve("/config", LoopbackHttpServer::Reply().Body(R"({"k": "first"})"));
  RemoteConfigClient client(Options(server.Url("/config")));
  ASSERT_EQ(Fetch(client, 6h), RemoteFetchTaskState::Completed);
  server.Serve("/config", LoopbackHttpServer::Reply().Body(R"({"k": "second"})"));
  // 5 of the 6 hours have passed, so throttledEndTime is 1 h ahead. FetchAsync still returns true
  // and the refusal arrives through PollFetch as a fault; the request count of 1 shows that the
  // server was not asked.
  now_ += 5h;
  EXPECT_EQ(Fetch(client, 6h), RemoteFetchTaskState::Faulted);
  auto info = client.info();
  EXPECT_EQ(info.lastFetchStatus, RemoteFetchStatus::Failure);
  EXPECT_EQ(info.lastFetchFailureReason, RemoteFetchFailureReason::Throttled);
  EXPECT_EQ(info.throttledEndTime, now_ + 1h);
  EXPECT_EQ(server.Requests("/config"), 1);
  EXPECT_EQ(client.GetValue("k"), "first");

  // The interval holds across a restart too; once it is over the server is asked again.
  RemoteConfigClient restarted(Options(server.Url("/config")));
  EXPECT_EQ(Fetch(restarted, 6h), RemoteFetchTaskState::Faulted);
  EXPECT_EQ(server.Requests("/config"), 1);
  // Now exactly 6 h after the first fetch: the end of the interval already counts as over, and the
  // throttled tries in between have not pushed it back.
  now_ += 1h;
  EXPECT_EQ(Fetch(restarted, 6h), RemoteFetchTaskState::Completed);
  EXPECT_EQ(restarted.GetValue("k"), "second");
  EXPECT_EQ(server.Requests("/config"), 2);
}

TEST_F(RemoteConfigClientTest, WithoutAnAddressNothingIsFetchedOrHeld) {
  {
    std::ofstream(dir_ / "remote_config.json") << R"({"activated": {"k": "old"}, "fetchTime": 1})";
  }
  RemoteConfigClient client(Options(""));
  EXPECT_FALSE(client.hasUrl());
  EXPECT_EQ(client.CheckDependencies(), platform::RemoteConfigDependencyStatus::Available);
  EXPECT_FALSE(client.FetchAsync(0s));
  EXPECT_FALSE(client.PollFetch());
  EXPECT_EQ(client.GetValue("k"), std::nullopt);
  EXPECT_EQ(client.info().lastFetchStatus, RemoteFetchStatus::NotFetched);
}

TEST_F(RemoteConfigClientTest, OnlyWebAddressesAreUsable) {
  EXPECT_EQ(RemoteConfigClient(Options("file:///etc/passwd")).CheckDependencies(),
            platform::RemoteConfigDependencyStatus::UnavailableInvalid);
  EXPECT_EQ(RemoteConfigClient(Options("https://config.example/x")).CheckDependencies(),
            platform::RemoteConfigDependencyStatus::Available);
}

// Every damaged kept file is set aside under a name of its own: seven in a row are all there,
// each with its own bytes, and the client starts on the shipped defaults each time.
TEST_F(RemoteConfigClientTest, EveryDamagedStoreIsKeptAsideAndDefaultsAreUsed) {
  const std::vector<std::string> texts = {
      "not json", R"({"activated": {"k": 3}})", R"({"activated": "x"})", "[]",
      // A fetch time past 2248 does not fit the clock's nanoseconds once read.
      R"({"activated": {"k": "v"}, "fetchTime": 9309340800000})",
      R"({"activated": {}, "fetchTime": -5})", R"({"activated": [[[[["x"]]]]]})"};
  // The folder is not emptied between texts, so a set-aside file that reused a name would replace
  // an earlier one, whose text would then be missing from kept.
  for (const std::string& text : texts) {
    SCOPED_TRACE(text);
    { std::ofstream(dir_ / "remote_config.json") << text; }
    RemoteConfigClient client(Options("http://127.0.0.1:9/none"));
    EXPECT_TRUE(client.Keys().empty());
    EXPECT_FALSE(fs::exists(dir_ / "remote_config.json"));
  }
  // A directory is listed in no fixed order, so the contents are compared as a multiset, which
  // also counts repeats.
  std::multiset<std::string> kept;
  for (const auto& e : fs::directory_iterator(dir_)) {
    EXPECT_EQ(e.path().filename().string().rfind("remote_config.json.unreadable-", 0), 0u)
        << e.path();
    std::ifstream in(e.path(), std::ios::binary);
    kept.insert(std::string(std::istreambuf_iterator<char>(in), {}));
  }
  EXPECT_EQ(kept, std::multiset<std::string>(texts.begin(), texts.end()));
}

// The kept fetch time is read back as the clock's time up to the end of 2247; later ones are
// refused rather than overflowing the clock.
TEST_F(RemoteConfigClientTest, KeptFetchTimesAreReadUpToTheEndOfTheRange) {
  // 8,772,796,799,999 ms is the last time kept, and one millisecond more is refused. That limit
  // lies below what a signed 64-bit count of nanoseconds can hold, about 9,223,372,036,854 ms,
  // which the last case exceeds.
  const struct {
    long long ms;
    bool kept;
  } cases[] = {{0, true},
               {1'700'000'000'000, true},
               {8'772'796'799'999, true},
               {8'772'796'800'000, false},
               {9'309'340'800'000, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ms);
    {
      std::ofstream(dir_ / "remote_config.json")
          << R"({"activated": {"k": "v"}, "fetchTime": )" << c.ms << "}";
    }
    RemoteConfigClient client(Options("http://127.0.0.1:9/none"));
    // A refused fetch time costs the activated values too, so a missing k shows the refusal.
    EXPECT_EQ(client.GetValue("k").has_value(), c.kept);
    if (c.kept) {
      EXPECT_EQ(client.info().fetchTime,
                RemoteConfigClient::Clock::time_point(std::chrono::milliseconds(c.ms)));
    }
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
}

TEST(RemoteConfigValues, TextsReadAsNumbersAndFlags) {
  EXPECT_EQ(platform::ParseConfigInt("42"), 42);
  EXPECT_EQ(platform::ParseConfigInt(" -7 "), -7);
  EXPECT_EQ(platform::ParseConfigInt("+5"), 5);
  // The full text has to be a number: 12abc is not read as 12. 99999999999 does not fit a 32-bit
  // int and gives no value instead of a wrapped one.
  for (const char* bad : {"", "4.5", "12abc", "+-3", "99999999999", "+"})
    EXPECT_EQ(platform::ParseConfigInt(bad), std::nullopt) << bad;
  EXPECT_EQ(platform::ParseConfigFloat("0.35"), 0.35f);
  EXPECT_EQ(platform::ParseConfigFloat("1e2"), 100.0f);
  for (const char* bad : {"", "0,35", "x1", "1.0f"})
    EXPECT_EQ(platform::ParseConfigFloat(bad), std::nullopt) << bad;
  EXPECT_EQ(platform::ParseConfigBool("True"), true);
  EXPECT_EQ(platform::ParseConfigBool("0"), false);
  EXPECT_EQ(platform::ParseConfigBool(""), false);
  // An unknown word gives no value rather than false, so a caller can tell the two apart.
  EXPECT_EQ(platform::ParseConfigBool("maybe"), std::nullopt);
}

}  // namespace
