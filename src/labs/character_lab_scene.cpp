/*
 * Sets up a scene around one character and builds that character only once the hair textures are
 * in. The builder creates the camera, marker and lab component, and makes a texture manager or rig
 * only when no instance exists yet. The choices it reads from the environment wait in the lab's
 * fields until the start routine hands them to the rig.
 */
#include "labs/character_lab_scene.h"

#include <cstdlib>

#include "app/global_value.h"
#include "character/char_scripts.h"
#include "character/character_data_json.h"
#include "character/character_reference_data.h"
#include "hair/texture_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/render/camera.h"

namespace salon {

using platform::GameObject;

std::string CharacterLabScene::PickCharacter(const char* requested, const std::string& current) {
  // A number of 0 means the id names no character. With `requested` unset and `current` "char3"
  // the result is "char3"; the null test has to come first.
  if (requested && CharacterDataJson::CharacterNoFor(requested) != 0) return requested;
  if (CharacterDataJson::CharacterNoFor(current) != 0) return current;
  return "char1";
}

void CharacterLabScene::Start() {
  StartRoutine(BuildWhenTexturesLoaded());
}

platform::Routine CharacterLabScene::BuildWhenTexturesLoaded() {
  // A character left from another scene goes first, so the chosen one is built anew.
  if (CharScripts::instance && CharScripts::instance->myChar) {
    platform::Destroy(CharScripts::instance->myChar->gameObject());
    // Gives the destruction a frame to take effect before the rig builds the next character.
    co_await platform::NextFrame{};
  }
  // BraidSun is the last set the texture manager loads.
  co_await platform::WaitUntil{[] {
    return TextureManager::instance && !TextureManager::instance->texture_BraidSun.empty();
  }};
  CharScripts* rig = CharScripts::instance.get();
  if (!rig) {
    platform::Log::Error("CharacterLab: no character rig");
    co_return;
  }
  // Both rig calls receive only the marker, so the chosen id has to be in this global before
  // either runs.
  GlobalValue::sttCHAR = characterId;
  platform::Log::Info("CharacterLab: " + characterId + (freshHair ? " with fresh hair" : ""));
  if (freshHair)
    rig->CreateCHAR(marker.get());
  else
    rig->LoadDefaultData(marker.get());
}

void BuildCharacterLabScene(platform::Scene& /*scene*/) {
  GameObject* cam = GameObject::Create("Main Camera");
  cam->SetTag("MainCamera");
  cam->transform()->SetPosition({0, 0, -10});
  cam->AddComponent<platform::Camera>()->backgroundColor = platform::Color::Hex("#E0F7F1");

  if (!TextureManager::instance)
    GameObject::Create("TextureManager")->AddComponent<TextureManager>();
  const platform::Vector3 stand{0, -0.3f, 0};
  if (!CharScripts::instance) {
    // The character is made where it stands, so the lab shows it at once.
    GameObject* rig = GameObject::Create("CharScripts");
    rig->transform()->SetPosition(stand);
    rig->AddComponent<CharScripts>();
  }

  GameObject* marker = GameObject::Create("MyCharPos");
  marker->transform()->SetPosition(stand);

  auto* lab = GameObject::Create("CharacterLab")->AddComponent<CharacterLabScene>();
  lab->marker = marker->transform();
  lab->characterId =
      CharacterLabScene::PickCharacter(std::getenv("SALON_LAB_CHARACTER"), GlobalValue::sttCHAR);
  const char* fresh = std::getenv("SALON_LAB_FRESH");
  // Only the exact text "1" counts; unset, empty or "true" keeps the default hairstyle.
  lab->freshHair = fresh && std::string(fresh) == "1";
}

void RegisterCharacterLabScene(platform::SceneManager& scenes) {
  scenes.RegisterScene(kCharacterLabSceneName, BuildCharacterLabScene);
}

}  // namespace salon
