/*
 * Starts the shared CharScripts selfie animation on a press, provided a scene is active, its name
 * is the photo scene's, CanTouchPlayerForAnim is set and the instance exists.
 */
#include "character/click_anim.h"

#include "app/global_value.h"
#include "character/char_scripts.h"
#include "platform/core/runtime.h"
#include "platform/core/scene.h"

namespace salon {

void ClickAnim::OnMouseDown() {
  platform::Runtime* rt = platform::Runtime::Current();
  platform::Scene* active = rt ? rt->scenes().GetActiveScene() : nullptr;
  if (!active || active->name() != EnumExtension::SceneName(SceneType::PHOTO_SCENE)) return;
  if (!GlobalValue::CanTouchPlayerForAnim) return;
  if (CharScripts::instance) CharScripts::instance->PlaySelfieAnim();
}

}  // namespace salon
