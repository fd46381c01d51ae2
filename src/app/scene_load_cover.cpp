/*
 * Builds a veil on first use and drives its opacity through a single tween. Cover makes it opaque
 * at once and leaves the fade-out to the load's completion callback, while FadeIn raises it from
 * clear. FadeOut deactivates the object at its end, and that active flag is what isCovering
 * reports. The object is kept across scene loads, so it outlives the switch it hides.
 */
#include "app/scene_load_cover.h"

#include "app/persistent_singleton.h"

#include "platform/core/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_image.h"

namespace salon {

SceneLoadCover* SceneLoadCover::Get() {
  if (instance) return instance.get();
  platform::GameObject* go = platform::GameObject::Create("SceneLoadCover");
  auto* canvas = go->AddComponent<platform::Canvas>();
  canvas->sortingOrder = kSortingOrder;
  auto* group = go->AddComponent<platform::CanvasGroup>();
  group->blocksRaycasts = false;
  group->interactable = false;
  platform::GameObject* veil = platform::GameObject::Create("Veil", go->transform());
  platform::RectTransform::Of(veil)->Stretch();
  auto* image = veil->AddComponent<platform::UIImage>();
  image->color = platform::Color::Hex("#F3E5F5");  // lilac room pastel
  image->raycastTarget = false;
  auto* cover = go->AddComponent<SceneLoadCover>();
  cover->group = group;
  go->SetActive(false);
  return cover;
}

void SceneLoadCover::Awake() {
  ClaimPersistentInstance(instance, this);
}

void SceneLoadCover::OnDestroy() {
  if (instance.get() == this) instance.reset();
}

bool SceneLoadCover::isCovering() const {
  return gameObject()->activeSelf();
}

void SceneLoadCover::Cover(const platform::AsyncOperationRef& load) {
  // A fade still running would go on changing alpha, or deactivate the object at its end, under
  // the new cover.
  if (fade_.IsActive()) fade_.Kill();
  if (group) group->alpha = 1;
  gameObject()->SetActive(true);
  if (!load || load->isDone()) {
    FadeOut();
    return;
  }
  // The callback tests a Ref instead of using a bare this, since the cover could be destroyed
  // before the load completes.
  platform::Ref<SceneLoadCover> self(this);
  load->completed.Add([self](platform::AsyncOperation*) {
    if (self) self->FadeOut();
  });
}

void SceneLoadCover::FadeIn(float seconds) {
  if (fade_.IsActive()) fade_.Kill();
  gameObject()->SetActive(true);
  if (!group) return;
  group->alpha = 0;
  fade_ = platform::Tween::Fade(group.get(), 1, seconds);
}

void SceneLoadCover::FadeOut() {
  // Without a group there is no alpha to fade, so the object is hidden directly.
  if (!group) {
    gameObject()->SetActive(false);
    return;
  }
  platform::Ref<SceneLoadCover> self(this);
  fade_ = platform::Tween::Fade(group.get(), 0, kFadeOutTime).OnComplete([self] {
    if (self) self->gameObject()->SetActive(false);
  });
}

}  // namespace salon
