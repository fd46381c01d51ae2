// Scene names shared by the salon and the mini games, and the mini games' last results kept in
// the settings store (1 = won or never played, 0 = lost last time).
#pragma once

namespace salon {

class TavvoDataManager {
 public:
  TavvoDataManager() = delete;

  static constexpr const char* HOME_SCENE = "HomeScene";
  static constexpr const char* CHOOSE_CHAR_SCENE = "ChooseCharScene";
  static constexpr const char* CLEAN_SCENE = "CleanScene";
  static constexpr const char* CUT_SCENE = "CutScene";
  static constexpr const char* PHOTO_SCENE = "PhotoScene";
  static constexpr const char* MAKEUP_SCENE = "MakeUpScene";
  static constexpr const char* GALLERY_SCENE = "GalleryScene";
  static constexpr const char* MINIGAME_CATCHING = "Catching";
  static constexpr const char* MINIGAME_CLEANING = "Cleanning";
  static constexpr const char* MINIGAME_CUTTING = "CuttingGame";
  static constexpr const char* MINIGAME_MATCHING = "MatchingGame";
  static constexpr const char* MINIGAME_PUZZLE = "Puzzle";

  static constexpr const char* kResultCatching = "MiniGameResultLastTime_Catching";
  static constexpr const char* kResultCleanning = "MiniGameResultLastTime_Cleanning";
  static constexpr const char* kResultCutting = "MiniGameResultLastTime_Cutting";
  static constexpr const char* kResultMatching = "MiniGameResultLastTime_Matching";
  static constexpr const char* kResultPuzzle = "MiniGameResultLastTime_Puzzle";

  static bool MiniGameWinLastTime_Catching() { return Read(kResultCatching); }
  static void MiniGameWinLastTime_Catching(bool won) { Write(kResultCatching, won); }
  static bool MiniGameWinLastTime_Cleanning() { return Read(kResultCleanning); }
  static void MiniGameWinLastTime_Cleanning(bool won) { Write(kResultCleanning, won); }
  static bool MiniGameWinLastTime_Cutting() { return Read(kResultCutting); }
  static void MiniGameWinLastTime_Cutting(bool won) { Write(kResultCutting, won); }
  static bool MiniGameWinLastTime_Matching() { return Read(kResultMatching); }
  static void MiniGameWinLastTime_Matching(bool won) { Write(kResultMatching, won); }
  static bool MiniGameWinLastTime_Puzzle() { return Read(kResultPuzzle); }
  static void MiniGameWinLastTime_Puzzle(bool won) { Write(kResultPuzzle, won); }

  // The same by key, for code that holds a game's key in a table.
  static bool Read(const char* key);
  static void Write(const char* key, bool won);
};

}  // namespace salon
