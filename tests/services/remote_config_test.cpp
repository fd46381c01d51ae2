// The game's remote configuration: look-ups before and after start-up, the fetch at launch
// against a loopback server, its outcomes as logged, and no network without an address.
#include <gtest/gtest.h>

#include <thread>

#include "platform/core/engine.h"
#include "platform/storage/settings_store.h"
#include "services/tavvo_firebase_remote_config.h"
#include "services/tavvo_game_services.h"
#include "support/loopback_http_server.h"
#include "support/test_runtime.h"

namespace {

using namespace salon;
using platform::GameObject;
using testing_support::LoopbackHttpServer;
using namespace std::chrono_literals;

// Fixture with a runtime and a loopback server. A test that expects a fetch must serve its reply
// before calling Launch, because the launch itself starts the request, and must then wait for the
// outcome in the log.
class RemoteConfigTest : public ::testing::Test {
 protected:
  // Creates both components the way a scene does; `url` goes into the settings first.
  void Launch(const std::string& url) {
    // An empty address leaves the setting unwritten, which is how a test gets a launch with no
    // server.
    if (!url.empty()) platform::Settings::SetString(Tavvo_FirebaseRemoteConfig::kUrlSetting, url);
    rt.scenes().RegisterScene("Launch", [](platform::Scene&) {
      GameObject::Create("RemoteConfig")->AddComponent<Tavvo_FirebaseRemoteConfig>();
      GameObject::Create("GameServices")->AddComponent<Tavvo_GameServices>();
    });
    rt.LoadScene("Launch");
    rt.RunFrames(1);
  }
  // Runs frames until the fetch outcome was logged (the worker thread needs wall time).
  bool WaitForLog(const std::string& line) {
    // Gives up after 400 rounds of 5 ms, so at least two seconds of wall time. The log is searched
    // again on return, so a line written in the last round still counts.
    for (int i = 0; i < 400 && !rt.Logged(line); ++i) {
      rt.RunFrames(1);
      std::this_thread::sleep_for(5ms);
    }
    return rt.Logged(line);
  }

  // The server is declared after the runtime and so stops before the runtime is torn down.
  testing_support::TestRuntime rt;
  LoopbackHttpServer server;
};

TEST_F(RemoteConfigTest, BeforeStartUpEveryLookUpAnswersItsDefault) {
  // No scene is loaded here, so the static look-ups have to work with no component created by this
  // test.
  EXPECT_FALSE(Tavvo_FirebaseRemoteConfig::InitSuccess);
  EXPECT_EQ(
      Tavvo_FirebaseRemoteConfig::GetStringConfig("MiniGame_PuzzleConfig", "{\"PuzzleTime\":7}"),
      "{\"PuzzleTime\":7}");
  EXPECT_EQ(Tavvo_FirebaseRemoteConfig::GetIntConfig("n", 4), 4);
  EXPECT_EQ(Tavvo_FirebaseRemoteConfig::GetFloatConfig("f", 0.5f), 0.5f);
  EXPECT_TRUE(Tavvo_FirebaseRemoteConfig::GetBoolConfig("b", true));
}

TEST_F(RemoteConfigTest, LaunchFetchesActivatesAndAnswersByKey) {
  // Every value is a JSON string, even the number and the flag. The puzzle entry is JSON inside a
  // string: parsing the outer object removes the backslashes, so the look-up gives {"PuzzleTime":
  // 45}.
  server.Serve("/config", LoopbackHttpServer::Reply().Body(
                              R"({"MiniGame_PuzzleConfig": "{\"PuzzleTime\": 45}", "Empty": "",
                                  "Count": "12", "Scale": "0.35", "Flag": "true", "Word": "many"})"));
  Launch(server.Url("/config"));
  // Matched by its beginning, since the fetch time follows. The two checks below do not wait, so
  // their lines must be logged by now.
  ASSERT_TRUE(WaitForLog("Remote data loaded and ready (last fetch time "));
  EXPECT_TRUE(rt.Logged("Fetching data..."));
  EXPECT_TRUE(rt.Logged("Fetch completed successfully!"));
  ASSERT_TRUE(Tavvo_GameServices::instance);
  EXPECT_TRUE(Tavvo_GameServices::instance->firebaseInitialized);
  EXPECT_EQ(Tavvo_GameServices::instance->dependencyStatus, 0);

  struct Case {
    const char* key;
    std::string expected;
  };
  for (const Case& c : std::vector<Case>{{"MiniGame_PuzzleConfig", R"({"PuzzleTime": 45})"},
                                         {"Empty", ""},  // known: its own text, even empty
                                         {"Unknown", "default"}}) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(Tavvo_FirebaseRemoteConfig::GetStringConfig(c.key, "default"), c.expected);
  }
  EXPECT_EQ(Tavvo_FirebaseRemoteConfig::GetIntConfig("Count", 0), 12);
  // An exact comparison: the text has to read as the very float that the literal gives.
  EXPECT_EQ(Tavvo_FirebaseRemoteConfig::GetFloatConfig("Scale", 0), 0.35f);
  EXPECT_TRUE(Tavvo_FirebaseRemoteConfig::GetBoolConfig("Flag", false));
  // A value that does not read as a number answers the default.
  EXPECT_EQ(Tavvo_FirebaseRemoteConfig::GetIntConfig("Word", -1), -1);
  EXPECT_EQ(Tavvo_FirebaseRemoteConfig::GetFloatConfig("Word", 2.5f), 2.5f);
  // Still one request after all these look-ups: they answer from the fetched values and do not go
  // back to the server.
  EXPECT_EQ(server.Requests("/config"), 1);

  // Initialising again changes nothing; fetching again within six hours is throttled.
  Tavvo_FirebaseRemoteConfig::RemoteConfigFirebaseInit();
  EXPECT_TRUE(Tavvo_FirebaseRemoteConfig::InitSuccess);
  // A different reply is served now, so a second fetch that slipped through would show as an empty
  // object instead of the 45.
  server.Serve("/config", LoopbackHttpServer::Reply().Body(R"({"MiniGame_PuzzleConfig": "{}"})"));
  // Without this the load line from the launch would still be there and the negative check below
  // would fail.
  rt.ClearLogs();
  Tavvo_FirebaseRemoteConfig::instance->FetchData();
  ASSERT_TRUE(WaitForLog("Fetch throttled until "));
  EXPECT_FALSE(rt.Logged("Remote data loaded"));
  EXPECT_EQ(server.Requests("/config"), 1);
  EXPECT_EQ(Tavvo_FirebaseRemoteConfig::GetStringConfig("MiniGame_PuzzleConfig", ""),
            R"({"PuzzleTime": 45})");
}

// Each case gets its own runtime and server, so no logs, settings or fetched values carry over
// from the case before.
TEST(RemoteConfigFailures, AFailedFetchLeavesTheDefaults) {
  struct Case {
    const char* name;
    LoopbackHttpServer::Reply reply;
  };
  // The cases fail at different points: the status, a body cut off after the colon, and a body
  // that is valid JSON but holds 70 * 1024 = 71,680 letters, so only its size can be the reason.
  const std::vector<Case> cases = {
      {"server error", LoopbackHttpServer::Reply().Status(500)},
      {"invalid JSON", LoopbackHttpServer::Reply().Body("{\"MiniGame_PuzzleConfig\": ")},
      {"oversized",
       LoopbackHttpServer::Reply().Body("{\"k\": \"" + std::string(70 * 1024, 'x') + "\"}")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing_support::TestRuntime run;
    LoopbackHttpServer s;
    s.Serve("/config", c.reply);
    // Must follow the creation of the runtime, whose constructor makes this run's settings store
    // the current one.
    platform::Settings::SetString(Tavvo_FirebaseRemoteConfig::kUrlSetting, s.Url("/config"));
    run.scenes().RegisterScene("Launch", [](platform::Scene&) {
      GameObject::Create("RemoteConfig")->AddComponent<Tavvo_FirebaseRemoteConfig>();
      GameObject::Create("GameServices")->AddComponent<Tavvo_GameServices>();
    });
    run.LoadScene("Launch");
    // Waits for the later of the two lines checked, with the same limit of 400 rounds as the
    // fixture's wait.
    for (int i = 0; i < 400 && !run.Logged("Fetch failed for unknown reason"); ++i) {
      run.RunFrames(1);
      std::this_thread::sleep_for(5ms);
    }
    EXPECT_TRUE(run.Logged("Fetch encountered an error."));
    EXPECT_TRUE(run.Logged("Fetch failed for unknown reason"));
    EXPECT_EQ(Tavvo_FirebaseRemoteConfig::GetStringConfig("MiniGame_PuzzleConfig", "shipped"),
              "shipped");
  }
}

TEST_F(RemoteConfigTest, WithoutAnAddressNoNetworkIsTouched) {
  Launch("");
  // Further frames give a fetch the chance to start, so that its absence below means something.
  rt.RunFrames(10);
  EXPECT_TRUE(Tavvo_FirebaseRemoteConfig::InitSuccess);
  EXPECT_FALSE(rt.Logged("Fetching data..."));
  EXPECT_TRUE(rt.Logged("Remote configuration has no server address"));
  EXPECT_FALSE(Tavvo_FirebaseRemoteConfig::instance->client()->fetching());
  EXPECT_EQ(Tavvo_FirebaseRemoteConfig::GetStringConfig("MiniGame_PuzzleConfig", "shipped"),
            "shipped");
  // Having no address is a normal state, so nothing may be logged as an error.
  for (const auto& line : rt.logs()) EXPECT_NE(line.level, platform::LogLevel::Error) << line.text;
}

TEST_F(RemoteConfigTest, AnAddressThatIsNotAWebAddressIsNeverUsed) {
  // Unlike an empty address, which still initialises, this one makes start-up fail. No wait is
  // needed, as the refusal is logged within the frames that Launch runs.
  Launch("file:///etc/passwd");
  EXPECT_TRUE(rt.Logged("Could not resolve all Firebase dependencies: UnavailableInvalid"));
  EXPECT_FALSE(Tavvo_FirebaseRemoteConfig::InitSuccess);
  EXPECT_FALSE(Tavvo_GameServices::instance->firebaseInitialized);
  EXPECT_EQ(Tavvo_FirebaseRemoteConfig::GetStringConfig("MiniGame_PuzzleConfig", "shipped"),
            "shipped");
}

TEST_F(RemoteConfigTest, ASecondCopyRemovesItself) {
  Launch("");
  // Taken before the copy exists, to show afterwards that the shared instance was not replaced.
  Tavvo_FirebaseRemoteConfig* first = Tavvo_FirebaseRemoteConfig::instance.get();
  GameObject::Create("Again")->AddComponent<Tavvo_FirebaseRemoteConfig>();
  // The copy is removed during these frames, together with its whole object, as the look-up by
  // name shows.
  rt.RunFrames(2);
  EXPECT_EQ(Tavvo_FirebaseRemoteConfig::instance.get(), first);
  EXPECT_EQ(GameObject::Find("Again"), nullptr);
}

}  // namespace
