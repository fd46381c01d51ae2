/*
 * Runs the character choice screen from the first press to the next scene. GlobalValue::sttCHAR is
 * both the result and the lock: Start empties it, the first accepted card press fills it, and from
 * then on card presses and the home button are ignored. An accepted press spins the picture and
 * starts a routine that waits, raises the cover and loads the clean scene. A separate routine
 * shows the hint hand on the first visit, and OnDestroy takes back the subscriptions made in
 * Start.
 */
#include "character/choice/choose_char_controller.h"

#include "app/game_logger.h"
#include "app/global_value.h"
#include "app/helping_hand.h"
#include "app/scene_controller.h"
#include "app/scene_load_cover.h"
#include "app/ui_kit.h"
#include "platform/core/log.h"
#include "platform/skeleton/skeleton_graphic.h"
#include "platform/storage/settings_store.h"
#include "platform/tween/tween.h"

namespace salon {

void ChooseCharController::Awake() {
  // The next clean scene builds a new character.
  if (platform::GameObject* myChar = platform::GameObject::Find("MyChar"))
    platform::Destroy(myChar);
}

void ChooseCharController::Start() {
  GlobalValue::sttCHAR = "";
  GlobalValue::currentScene = SceneType::CHOOSE_CHAR_SCENE;

  for (size_t i = 0; i < listButton.size(); ++i) {
    platform::Button* b = listButton[i].get();
    // An empty slot is skipped without closing the gap, so the index still matches listImage.
    if (!b) continue;
    const int index = static_cast<int>(i);
    // The callback holds a Ref and tests it instead of using a bare this, so a press after the
    // controller is gone does nothing.
    platform::Ref<ChooseCharController> self(this);
    pressTokens_.emplace_back(b, b->onClick.Add([self, index] {
      if (self) self->ClickButtonMenuItem(index);
    }));
  }
  if (btnHome) {
    btnHome->onClickEvent.Add(this, &ChooseCharController::BackToHomeScene);
    // Remembers the button actually subscribed to, because btnHome is public and could be pointing
    // elsewhere by OnDestroy.
    homeSubscribed_ = btnHome;
  }

  if (platform::Settings::GetInt(ChooseChar, 0) == 0) {
    if (hand) hand->SetActive(true);
    // The visit is recorded before the hint runs, so leaving early does not bring the hint back.
    platform::Settings::SetInt(ChooseChar, 1);
    if (curCo.running()) StopRoutine(curCo);
    curCo = StartRoutine(HintRoutine());
  }
}

void ChooseCharController::OnDestroy() {
  if (homeSubscribed_)
    homeSubscribed_->onClickEvent.Remove(this, &ChooseCharController::BackToHomeScene);
  for (auto& [button, token] : pressTokens_)
    if (button) button->onClick.Remove(token);
  pressTokens_.clear();
}

void ChooseCharController::ClickButtonMenuItem(int btnIndex) {
  if (!GlobalValue::sttCHAR.empty()) return;
  // A bad index is refused before sttCHAR is set, so the other cards can still be pressed.
  if (btnIndex < 0 || btnIndex >= static_cast<int>(listButton.size()) || !listButton[btnIndex]) {
    platform::Log::Error("ChooseCharController: no character button " + std::to_string(btnIndex));
    return;
  }
  // The button's object name is the character id that later scenes read.
  GlobalValue::sttCHAR = listButton[btnIndex]->gameObject()->name();

  for (size_t j = 0; j < listImage.size(); ++j) {
    platform::Transform* picture = listImage[j].get();
    if (!picture) continue;
    if (static_cast<int>(j) != btnIndex) {
      picture->gameObject()->SetActive(false);
      continue;
    }
    if (hand) hand->SetActive(false);
    // The rotation is reset first so that the spin starts from a known angle.
    picture->SetLocalEulerAngles({0, 0, 0});
    picture->gameObject()->SetActive(true);
    platform::Tween::LocalRotate(picture, {0, 0, 180}, kSpinTime, platform::RotateMode::Fast);
  }

  ui::PlayClick(clickButtonSound);
  GameLogger::LogChooseCharacterName(GlobalValue::sttCHAR);
  StartRoutine(LeaveAfterTheSpin());
}

platform::Routine ChooseCharController::LeaveAfterTheSpin() {
  // The chosen card spins where the child sees it; only then the cover comes up softly and the
  // washing room loads behind it.
  co_await platform::Wait{kSpinTime};
  SceneLoadCover* cover = SceneLoadCover::Get();
  cover->FadeIn(kCoverFadeInTime);
  co_await platform::Wait{kCoverFadeInTime};
  // Without a washing room to go to (logged) the choice stays playable: the cover goes again.
  if (!LoadSalonScene("CleanScene")) cover->Cover(nullptr);
}

void ChooseCharController::BackToHomeScene(platform::AudioClipRef clickSound) {
  // Once a card is picked, the leaving routine is already on its way to the clean scene, so going
  // home is refused.
  if (!GlobalValue::sttCHAR.empty()) return;
  ui::PlayClick(clickSound);
  LoadSalonScene("HomeScene");
}

platform::Routine ChooseCharController::HintRoutine() {
  co_await platform::NextFrame{};
  // The hand is tested again after each wait, since it can be destroyed while the routine sleeps.
  if (!hand) co_return;
  if (auto* skeleton = hand->GetComponentInChildren<platform::SkeletonGraphic>(true);
      skeleton && skeleton->state())
    skeleton->state()->SetAnimation(1, "Click", true);
  if (listButton.size() >= 9 && listButton[8]) {
    // Subtracting the offset moves the hand right and down: a card at (2, -3) puts it at (2.9,
    // -4.3).
    const platform::Vector3 at = listButton[8]->transform()->position() - kHandOffset;
    if (auto* helper = hand->GetComponent<HelpingHand>())
      helper->SetPosition(at.x, at.y, at.z);
    else
      hand->transform()->SetPosition(at);
  }
  co_await platform::Wait{6.0f};
  if (!hand) co_return;
  platform::Tween::Scale(hand->transform(), {0.05f, 0.05f, 0.05f}, 0.5f);
  // The one-second wait outlasts the half-second shrink, so the hand is switched off only once it
  // is tiny, about seven seconds after being placed.
  co_await platform::Wait{1.0f};
  if (hand) hand->SetActive(false);
}

}  // namespace salon
