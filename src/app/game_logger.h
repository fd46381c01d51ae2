// The one place that builds the names of the player's events. It talks to no outside service:
// each name goes to the event sink of the loaded scenes (the scene's advertising and analytics
// manager derives from GameEventSink), or is dropped when no sink is loaded.
#pragma once

#include <string>

#include "platform/core/component.h"

namespace salon {

// Receives event names; the analytics side overrides LogEvent to forward them.
class GameEventSink : public platform::Component {
 public:
  virtual void LogEvent(const std::string& name) = 0;
};

class GameLogger {
 public:
  GameLogger() = delete;

  static void DisplayLoadScene(const std::string& sceneName);
  static void DisplayTutorialStep(const std::string& toolTypeName);
  static void DisplayCurrentTool(const std::string& toolTypeName);
  static void LogChooseCharacterName(const std::string& characterName);
  // One event per value, in the container's own order; takes any sequence of (key, value)
  // pairs of texts (an insertion-ordered list of pairs keeps the order items were put on).
  template <class Dict>
  static void LogChooseItem(const Dict& itemNameDict, bool isBoy) {
    GameEventSink* sink = FindSink();
    if (!sink) return;
    for (const auto& entry : itemNameDict)
      sink->LogEvent((isBoy ? "BoyItem_" : "GirlItem_") + std::string(entry.second));
  }
  static void LogWinLoseForMinigame(const std::string& miniGameName, bool isWin);
  static void LogReplayForMinigame(const std::string& miniGameName, bool isWin);

  // The first active, enabled sink among the objects of the loaded scenes, or null.
  static GameEventSink* FindSink();
};

}  // namespace salon
