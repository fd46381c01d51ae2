// The shower head: pressed, it follows the finger along the top of the screen and rains on the
// hair; released, it flies back to its hook and the tutorial moves on to the towel.
#pragma once

#include "app/global_value.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/core/transform.h"
#include "platform/physics/collider_2d.h"
#include "platform/render/particle_system.h"

namespace salon {

class CleanModeScripts;
class TouchController;

class ShowerScript : public platform::Component {
 public:
  static constexpr ToolEnum toolType = ToolEnum::Tool_Shower;
  // The height the head hangs from while it is held (scene units, just above the screen).
  static constexpr float kHoldHeight = 6.0f;

  platform::Ref<platform::Transform> target;
  float speed = 2.0f;
  platform::Ref<platform::ParticleSystem> parRain;
  platform::Ref<platform::Transform> posBeginHoaSen;
  platform::Ref<platform::Transform> hand;
  platform::AudioClipRef clip;
  platform::Ref<CleanModeScripts> sceneController;
  // The room's touch controller, whose tool sound the running water plays.
  platform::Ref<TouchController> touch;
  platform::Ref<platform::BoxCollider2D> boxCollider;
  ToolEnum unlockTutorialToolType = ToolEnum::Tool_Shower;
  platform::Color newHairColor = platform::Color::white();

  // Subscribes at Start, once the scene builder has set the controller.
  void Start() override;
  void OnDestroy() override;
  void Update() override;

  void SetActiveShower(int step);
  void OnMouseDown() override;
  void OnMouseDrag() override;
  void OnMouseUp() override;

 private:
  void MoveTargetToPointer();

  platform::Ref<CleanModeScripts> subscribed_;
};

}  // namespace salon
