// The washing room's controller: builds the chosen character and waits for it to walk in, then
// either starts the first-visit tutorial (soap, shower, towel, dryer, comb) or frees every tool;
// highlights the chosen tool, plays the tools' sounds, and leads home or on to the cut scene.
#pragma once

#include <string>
#include <vector>

#include "app/flow_controller.h"
#include "app/ui_button_tavvo.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/game_object.h"
#include "platform/core/prefab.h"
#include "platform/core/ref.h"
#include "platform/core/transform.h"
#include "platform/physics/collider_2d.h"
#include "platform/ui/button.h"

namespace salon {

class CleanModeScripts : public FlowController {
 public:
  static inline platform::Ref<CleanModeScripts> instance;
  // The tutorial step a first visit starts at when none was saved (the soap).
  static constexpr int kFirstStep = 1;
  // Later visits start with every clean-room tool done.
  static constexpr int kStepAfterCleaning = 6;

  platform::Ref<platform::Transform> myCharPos;   // where a girl stands
  platform::Ref<platform::Transform> myCharPos1;  // where a boy stands
  std::vector<platform::Ref<UIButton_Tavvo>> ListTool;
  platform::Ref<platform::BoxCollider2D> hoaSen;
  platform::Ref<UIButton_Tavvo> homeBtn, nextBtn;
  platform::Ref<platform::Button> SaveHairData;
  float epsilonDistance = 0.05f;
  // A freshly built character starts its walk here, at the height of its marker (content).
  float entranceX = 0.0f;
  // Dirt templates handed to the hair nodes as the strands appear (content).
  std::vector<platform::PrefabRef> dirtTemplates;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void ButtonListener(const std::string& btnName);
  void PlaySound(const platform::AudioClipRef& clip);
  void HomeClick(const platform::AudioClipRef& clickSound);
  void NextClick(const platform::AudioClipRef& clickSound);
  void SaveCharacterData();

 private:
  void OnArrived();
  void SetNavigationPressable(bool on);
  // On a first visit: next opens once the broadcast step is past the washing lesson.
  void OpenNextAfterTutorial(int step);
  // Puts a CreateDirt on every node of the front strands the character grew since the last
  // frame. Once the character shows, the nodes hidden then (hair that may be grown later) are
  // told to stay clean.
  void DirtyNewStrands();
  void Subscribe();
  void Unsubscribe();
  void LoadScene(const std::string& sceneName);

  struct Subscription {
    platform::Ref<UIButton_Tavvo> button;
    platform::EventToken token = 0;
  };
  std::vector<Subscription> subscriptions_;
  platform::Ref<platform::Button> saveButton_;
  platform::EventToken saveToken_ = 0;
  size_t strandsSeen_ = 0;
  bool dirtDecided_ = false;
  bool isInstance_ = false;
};

}  // namespace salon
