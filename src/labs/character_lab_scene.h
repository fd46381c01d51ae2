// A bench for looking at a character: the chosen character standing at the centre with its hair,
// built the way the clean scene builds it once the hair textures are loaded. Started with
// `--scene CharacterLab`; the environment variable SALON_LAB_CHARACTER ("char1" ... "char9")
// picks the character (else the one already chosen, else "char1") and SALON_LAB_FRESH=1 grows
// fresh hair instead of the default hairstyle.
#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/core/scene.h"
#include "platform/core/scene_manager.h"
#include "platform/core/transform.h"

namespace salon {

inline constexpr const char* kCharacterLabSceneName = "CharacterLab";

class CharacterLabScene : public platform::Component {
 public:
  // Where the character stands; its root, so the head centre is near y = +1.5.
  platform::Ref<platform::Transform> marker;
  std::string characterId = "char1";
  bool freshHair = false;

  void Start() override;

  // The character the lab shows: a valid `requested` id, else a valid `current` one, else char1.
  static std::string PickCharacter(const char* requested, const std::string& current);

 private:
  platform::Routine BuildWhenTexturesLoaded();
};

void BuildCharacterLabScene(platform::Scene& scene);
void RegisterCharacterLabScene(platform::SceneManager& scenes);

}  // namespace salon
