// What tells the five mini games apart in their shared protocol: scene, settings key, the
// settings-store keys, the names they log under and their advertisement placement.
#pragma once

#include "minigames/tavvo_data_manager.h"

namespace salon {

struct MiniGameInfo {
  const char* sceneName;
  // Remote-configuration key; the shipped text is "RemoteConfig/" followed by it.
  const char* configKey;
  // Settings-store key, 0 until the game was played once.
  const char* firstPlayKey;
  const char* logName;
  const char* replayName;
  const char* placement;
  // TavvoDataManager's key for the last result.
  const char* resultKey;
};

inline constexpr MiniGameInfo kPuzzleGame{
    TavvoDataManager::MINIGAME_PUZZLE, "MiniGame_PuzzleConfig",        "Puzzle", "Puzzle", "Puzzle",
    "Puzzle_Minigame_TryAgain_Button", TavvoDataManager::kResultPuzzle};
inline constexpr MiniGameInfo kMatchingGame{TavvoDataManager::MINIGAME_MATCHING,
                                            "MiniGame_MatchingConfigList",
                                            "Matching",
                                            "Matching",
                                            "Matching",
                                            "Matching_Minigame_TryAgain_Button",
                                            TavvoDataManager::kResultMatching};
inline constexpr MiniGameInfo kCuttingGame{TavvoDataManager::MINIGAME_CUTTING,
                                           "MiniGame_CuttingConfig",
                                           "Cutting",
                                           "Cutting",
                                           "Cutting",
                                           "Cutting_Minigame_TryAgain_Button",
                                           TavvoDataManager::kResultCutting};
inline constexpr MiniGameInfo kCatchingGame{TavvoDataManager::MINIGAME_CATCHING,
                                            "MiniGame_CatchingConfig",
                                            "Catching",
                                            "Catching",
                                            "Catching",
                                            "Catching_Minigame_TryAgain_Button",
                                            TavvoDataManager::kResultCatching};
// The scene and the replay name are spelled with two n, the rest with one.
inline constexpr MiniGameInfo kCleaningGame{TavvoDataManager::MINIGAME_CLEANING,
                                            "MiniGame_CleaningConfig",
                                            "Cleaning",
                                            "Cleaning",
                                            "Cleanning",
                                            "Cleaning_Minigame_TryAgain_Button",
                                            TavvoDataManager::kResultCleanning};

}  // namespace salon
