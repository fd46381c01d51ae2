/*
 * A press marks a colour as picked, stores it in the texture manager, slides the board away and
 * hides the grey backdrop. Each outside object is tested first, so a missing one skips its own
 * step and the flags are still set.
 */
#include "scenes/cut/select_color.h"

#include "app/global_value.h"
#include "hair/texture_manager.h"
#include "platform/core/log.h"
#include "platform/tween/tween.h"
#include "platform/ui/button.h"
#include "scenes/cut/cut_scene_controller.h"

namespace salon {

void SelectColor::Start() {
  // A board found by name replaces what the field held; when none is found, the field keeps its
  // value.
  if (platform::GameObject* board = platform::GameObject::Find("PopUpItemClickedColor"))
    PopupCheckColor = board;
  if (auto* button = GetComponent<platform::Button>()) {
    platform::Ref<SelectColor> self(this);
    token_ = button->onClick.Add([self] {
      if (self) self->Select();
    });
  }
}

void SelectColor::OnDestroy() {
  if (auto* button = GetComponent<platform::Button>()) button->onClick.Remove(token_);
}

void SelectColor::Select() {
  GlobalValue::HasPickedColor = true;
  isClicked = true;
  if (TextureManager* textures = TextureManager::instance.get())
    textures->colorForColorTouch = color;
  else
    platform::Log::Warning("SelectColor: no texture manager, colour not handed on");
  if (PopupCheckColor)
    platform::Tween::LocalMoveY(PopupCheckColor->transform(), kClosedY, kSlideSeconds);
  if (CutSceneController* scene = CutSceneController::instance.get())
    if (scene->GreyBG) scene->GreyBG->SetActive(false);
  GlobalValue::IsOpenColorBoard = false;
}

}  // namespace salon
