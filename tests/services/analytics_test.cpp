#include <gtest/gtest.h>

#include "app/game_logger.h"
#include "platform/services/analytics_service.h"
#include "platform/storage/data_folder.h"
#include "services/analytics_manager.h"
#include "services/tavvo_manager.h"
#include "support/test_runtime.h"

using namespace platform;
using namespace salon;
using testing_support::TestRuntime;

namespace {

TEST(AnalyticsTest, EventsBeforeSetUpAreDroppedButAppEventsStillGetThem) {
  TestRuntime rt;
  AppEventsService::ResetForTests();
  auto* am = GameObject::Create("Analytics")->AddComponent<AnalyticsManager>();
  GameObject::Create("Fb")->AddComponent<FacebookAnalytics>();
  GameObject::Create("Tavvo")->AddComponent<TavvoManager>();
  am->AnalyticsLogEvent("early");
  EXPECT_FALSE(rt.Logged("Logging a login event."));
  rt.RunFrames(1);  // starts the dependency check and lets the scene base find its parties
  AnalyticsService::Join();
  ASSERT_TRUE(am->firebaseInitialized);
  EXPECT_TRUE(rt.Logged("Enabling data collection."));
  GameLogger::DisplayLoadScene("CleanScene");
  EXPECT_TRUE(rt.Logged("Logging a login event.Scene_CleanScene"));
  std::string app;
  ASSERT_TRUE(ReadFile(rt.dataDir() / "analytics" / "app_events.jsonl", app));
  EXPECT_NE(app.find("Scene_CleanScene"), std::string::npos);
  EXPECT_NE(app.find("activateApp"), std::string::npos);
}

}  // namespace
