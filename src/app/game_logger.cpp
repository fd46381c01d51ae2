/*
 * Joins a fixed prefix or suffix to the caller's text and hands the name to the sink found at that
 * moment. The sink is looked up anew for each event, so no pointer to one is kept across scene
 * loads.
 */
#include "app/game_logger.h"

#include "platform/core/game_object.h"

namespace salon {

namespace {

void Send(const std::string& name) {
  if (GameEventSink* sink = GameLogger::FindSink()) sink->LogEvent(name);
}

}  // namespace

GameEventSink* GameLogger::FindSink() {
  return platform::FindObjectOfType<GameEventSink>();
}

void GameLogger::DisplayLoadScene(const std::string& sceneName) {
  Send("Scene_" + sceneName);
}

void GameLogger::DisplayTutorialStep(const std::string& toolTypeName) {
  Send("tutorial_" + toolTypeName);
}

void GameLogger::DisplayCurrentTool(const std::string& toolTypeName) {
  Send("Tool_" + toolTypeName);
}

void GameLogger::LogChooseCharacterName(const std::string& characterName) {
  Send("Character_" + characterName);
}

// Here the game's name comes first, as in "Puzzle_Win"; a replay puts its own prefix before it, as
// in "ReplayMiniGame_Puzzle_Win".
void GameLogger::LogWinLoseForMinigame(const std::string& miniGameName, bool isWin) {
  Send(miniGameName + (isWin ? "_Win" : "_Lose"));
}

void GameLogger::LogReplayForMinigame(const std::string& miniGameName, bool isWin) {
  Send("ReplayMiniGame_" + miniGameName + (isWin ? "_Win" : "_Lose"));
}

}  // namespace salon
