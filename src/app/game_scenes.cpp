/*
 * Passes one scene manager by reference through the registration function of each scene, so a new
 * scene needs its header included and its call added here. The picture lookup stands apart: it
 * takes only a scene name and does not consult the manager.
 */
#include "app/game_scenes.h"

#include "character/choice/choose_char_scene.h"
#include "labs/character_lab_scene.h"
#if SALON_LABS
#include "labs/character_lab_scene.h"
#include "labs/hair_lab_scene.h"
#endif
#include "minigames/catching/catching_scene.h"
#include "minigames/cleaning/cleanning_scene.h"
#include "minigames/cutting/cutting_game_scene.h"
#include "minigames/memory/matching_game_scene.h"
#include "minigames/puzzle/puzzle_scene.h"
#include "platform/core/engine.h"
#include "platform/render/camera.h"
#include "scenes/clean/clean_scene.h"
#include "scenes/cut/cut_scene_builder.h"
#include "scenes/gallery/gallery_scene_builder.h"
#include "scenes/home/home_scene.h"
#include "scenes/make_up/make_up_scene_builder.h"
#include "scenes/more_games/more_games_scene.h"
#include "scenes/photo/photo_scene_builder.h"

namespace salon {

// The preprocessor reads an undefined SALON_LABS as 0, so a build that doesn't set it compiles
// without the two lab calls.
void RegisterGameScenes(platform::SceneManager& scenes) {
#if SALON_LABS
  // Only the labs executable carries the developer scenes.
  RegisterHairLabScene(scenes);
  RegisterCharacterLabScene(scenes);
#endif
  RegisterCutScene(scenes);
  RegisterMakeUpScene(scenes);
  RegisterHomeScene(scenes);
  RegisterChooseCharScene(scenes);
  RegisterCleanScene(scenes);
  RegisterMatchingGameScene(scenes);
  RegisterCuttingGameScene(scenes);
  RegisterCatchingScene(scenes);
  RegisterMoreGamesScene(scenes);
  RegisterPuzzleScene(scenes);
  RegisterCleanningScene(scenes);
  RegisterPhotoScene(scenes);
  RegisterGalleryScene(scenes);
}

std::vector<std::string> OpeningPictures(const std::string& scene) {
  // The match is exact and case-sensitive: "HomeScene" gets the home list, while "homescene" or an
  // empty name falls through to the empty vector.
  if (scene == "HomeScene") return HomeScenePictures();
  return {};
}

}  // namespace salon
