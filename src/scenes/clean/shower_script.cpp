/*
 * Moves the shower head by way of a separate target: the mouse handlers only place the target, and
 * Update pulls the head towards it. Pressing also starts the rain and the looping water sound,
 * dragging passes the head's position to the hair strands, and releasing undoes the press and
 * reports the next lesson step. During the tutorial, steps broadcast by the scene controller
 * switch the collider, and with it the presses, on or off.
 */
#include "scenes/clean/shower_script.h"

#include <algorithm>

#include "app/game_logger.h"
#include "app/sound_controller.h"
#include "character/char_scripts.h"
#include "hair/hair_controller.h"
#include "hair/touch_controller.h"
#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"
#include "platform/core/input_state.h"
#include "platform/render/camera.h"
#include "scenes/clean/clean_mode_scripts.h"

namespace salon {

namespace {

platform::AudioSource* EffectSource() {
  SoundController* sound = SoundController::instance.get();
  return sound ? sound->effectAudioSource.get() : nullptr;
}

}  // namespace

void ShowerScript::Start() {
  if (sceneController) {
    sceneController->SetActiveButton.Add(this, &ShowerScript::SetActiveShower);
    // Kept apart from sceneController so that OnDestroy removes the handler from the same
    // controller it was added to.
    subscribed_ = sceneController;
  }
}

void ShowerScript::OnDestroy() {
  if (subscribed_) subscribed_->SetActiveButton.Remove(this, &ShowerScript::SetActiveShower);
}

void ShowerScript::SetActiveShower(int step) {
  if (step > 100 || !GlobalValue::isOnTutorialMode) return;
  // Step 2 is the shower's own lesson, so it opens the collider even when it lies below the unlock
  // value.
  if (step != 2 && step < static_cast<int>(unlockTutorialToolType)) {
    if (boxCollider) boxCollider->SetEnabled(false);
    return;
  }
  if (boxCollider) boxCollider->SetEnabled(true);
  if (step == 2 && hand) hand->gameObject()->SetActive(true);
}

void ShowerScript::MoveTargetToPointer() {
  if (!target) return;
  platform::Camera* cam = platform::Camera::main();
  const platform::Vector3 p = platform::Input::mousePosition();
  // Only x follows the pointer; with no main camera the target goes to x = 0.
  const float x = cam ? cam->ScreenToWorldPoint(p).x : 0.0f;
  target->SetPosition({x, kHoldHeight, 0});
  target->SetRotation(platform::Quaternion::identity());
}

void ShowerScript::OnMouseDown() {
  if (GlobalValue::CurrentPickedTool != ToolEnum::Tool_Shower)
    GameLogger::DisplayCurrentTool(ToString(ToolEnum::Tool_Shower));
  GlobalValue::CurrentPickedTool = ToolEnum::Tool_Shower;
  MoveTargetToPointer();
  if (platform::AudioSource* source = EffectSource()) {
    source->clip = clip;
    source->loop = true;
    source->Play();
  }
  if (parRain) parRain->Play();
  if (hand) hand->gameObject()->SetActive(false);
  if (sceneController) sceneController->ButtonListener("Tool_Shower");
}

void ShowerScript::OnMouseDrag() {
  if (CharScripts::instance) CharScripts::instance->PlayShowerAnim();
  if (touch) touch->PlaySound();
  newHairColor = {0.7f, 0.7f, 0.7f, newHairColor.a};
  if (CharScripts::instance) {
    // Read before the target moves, so strands get the x where the head hangs now, not where the
    // finger is.
    const float showerX = transform()->position().x;
    for (auto& strand : CharScripts::instance->ListMyRope)
      if (strand) strand->UpdateHair_OnShower(newHairColor, showerX);
  }
  MoveTargetToPointer();
}

void ShowerScript::OnMouseUp() {
  if (target && posBeginHoaSen) target->SetPosition(posBeginHoaSen->position());
  if (parRain) parRain->Stop();
  if (platform::AudioSource* source = EffectSource()) {
    source->clip = nullptr;
    source->Stop();
    // The effects source is shared, so a loop left on would repeat the next sound.
    source->loop = false;
  }
  if (sceneController) sceneController->SetActiveTools(3);
}

void ShowerScript::Update() {
  if (!target) return;
  // The share of the remaining gap covered per update, capped at 1 to prevent overshooting: 0.25
  // covers a quarter, while the default speed of 2 gives 1 and closes it at once.
  const float f = std::min(speed, 1.0f);
  const platform::Vector3 at = transform()->position();
  transform()->SetPosition(at + (target->position() - at) * f);
}

}  // namespace salon
