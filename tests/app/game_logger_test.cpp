/*
 * Checks the event names GameLogger builds and where it delivers them. Its static calls look up a
 * GameEventSink among the loaded objects, so each test places a RecordingSink in the scene, makes
 * a call and compares the recorded names. The fixture gives each test a new runtime, so no sink is
 * carried over.
 */
#include "app/game_logger.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/engine.h"
#include "support/test_runtime.h"

namespace salon {
namespace {

using testing_support::TestRuntime;

// Keeps the names in the order they arrive, so a test can check order and count as well as text.
class RecordingSink : public GameEventSink {
 public:
  void LogEvent(const std::string& name) override { events.push_back(name); }
  std::vector<std::string> events;
};

class GameLoggerTest : public ::testing::Test {
 protected:
  // The sink has to sit on an object in the scene, because that is where GameLogger finds it;
  // nothing registers it by hand.
  RecordingSink* AddSink() {
    auto* go = platform::GameObject::Create("TavvoManager");
    return go->AddComponent<RecordingSink>();
  }
  TestRuntime rt;
};

TEST_F(GameLoggerTest, BuildsEachEventName) {
  using Call = std::function<void()>;
  // Names are passed on letter for letter behind a fixed prefix. The prefix is added even when the
  // name already starts with it, so "Tool_Soap" becomes "Tool_Tool_Soap".
  const std::vector<std::pair<Call, std::string>> cases = {
      {[] { GameLogger::DisplayLoadScene("CleanScene"); }, "Scene_CleanScene"},
      {[] { GameLogger::DisplayTutorialStep("Tool_Comb"); }, "tutorial_Tool_Comb"},
      {[] { GameLogger::DisplayTutorialStep("42"); }, "tutorial_42"},
      {[] { GameLogger::DisplayCurrentTool("Tool_Soap"); }, "Tool_Tool_Soap"},
      {[] { GameLogger::LogChooseCharacterName("char3"); }, "Character_char3"},
      {[] { GameLogger::LogWinLoseForMinigame("Puzzle", true); }, "Puzzle_Win"},
      {[] { GameLogger::LogWinLoseForMinigame("Cleaning", false); }, "Cleaning_Lose"},
      {[] { GameLogger::LogReplayForMinigame("Cleanning", true); }, "ReplayMiniGame_Cleanning_Win"},
      {[] { GameLogger::LogReplayForMinigame("Catching", false); }, "ReplayMiniGame_Catching_Lose"},
  };
  RecordingSink* sink = AddSink();
  for (const auto& [call, name] : cases) {
    // Emptied for each case, so comparing with a one-element list also proves that the call sent
    // exactly one event.
    sink->events.clear();
    call();
    EXPECT_EQ(sink->events, std::vector<std::string>{name});
  }
}

TEST_F(GameLoggerTest, ItemsGoOutOneEventPerValueInOrder) {
  RecordingSink* sink = AddSink();
  // Only the second half of each pair reaches the event name; the first, such as "hat", is left
  // out.
  const std::vector<std::pair<std::string, std::string>> worn = {
      {"hat", "hat4"}, {"glasses", "glasses2"}, {"earring", "earringBoy3"}};
  GameLogger::LogChooseItem(worn, true);
  EXPECT_EQ(sink->events,
            (std::vector<std::string>{"BoyItem_hat4", "BoyItem_glasses2", "BoyItem_earringBoy3"}));

  sink->events.clear();
  // The same call takes a map as well, and false selects the girls' prefix.
  GameLogger::LogChooseItem(std::map<std::string, std::string>{{"flower", "flower12"}}, false);
  EXPECT_EQ(sink->events, std::vector<std::string>{"GirlItem_flower12"});

  sink->events.clear();
  // Nothing worn means no event at all, not one with an empty name.
  GameLogger::LogChooseItem(std::vector<std::pair<std::string, std::string>>{}, true);
  EXPECT_TRUE(sink->events.empty());
}

TEST_F(GameLoggerTest, WithoutAnActiveSinkEventsAreDropped) {
  // Nothing loaded at all.
  GameLogger::DisplayLoadScene("HomeScene");
  EXPECT_EQ(GameLogger::FindSink(), nullptr);

  // A sink that is switched off or whose object is inactive does not count.
  RecordingSink* disabled = AddSink();
  // Two separate ways to be off: here the component is disabled on an active object, below the
  // component is enabled but its object is inactive.
  disabled->SetEnabled(false);
  RecordingSink* hidden = AddSink();
  hidden->gameObject()->SetActive(false);
  GameLogger::DisplayCurrentTool("Tool_Comb");
  GameLogger::LogChooseItem(std::vector<std::pair<std::string, std::string>>{{"a", "b"}}, false);
  EXPECT_TRUE(disabled->events.empty());
  EXPECT_TRUE(hidden->events.empty());

  // Events raised while no sink was there are not replayed later.
  RecordingSink* live = AddSink();
  // The two switched-off sinks are still in the scene, so the lookup has to pass over them to
  // reach this one.
  GameLogger::LogChooseCharacterName("char1");
  EXPECT_EQ(live->events, std::vector<std::string>{"Character_char1"});
}

TEST_F(GameLoggerTest, SinkOfAnotherLoadedSceneIsFound) {
  rt.scenes().RegisterScene("Services", [](platform::Scene&) {
    platform::GameObject::Create("TavvoManager")->AddComponent<RecordingSink>();
  });
  rt.scenes().RegisterScene("Game", [](platform::Scene&) { platform::GameObject::Create("X"); });
  rt.LoadScene("Services");
  // Additive keeps "Services" loaded. "Game" has no sink of its own, so the event can only arrive
  // if the search goes beyond the scene loaded last.
  rt.LoadScene("Game", platform::LoadSceneMode::Additive);
  GameLogger::DisplayLoadScene("CutScene");
  // FindSink returns the base type; the cast is needed to read the recorded events.
  auto* sink = dynamic_cast<RecordingSink*>(GameLogger::FindSink());
  ASSERT_NE(sink, nullptr);
  EXPECT_EQ(sink->events, std::vector<std::string>{"Scene_CutScene"});
}

}  // namespace
}  // namespace salon
