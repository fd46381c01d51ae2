/*
 * Builds one heart image per life and repaints them from the lives left whenever the loss event
 * fires. The subscription made in Start is removed in OnDestroy, so the event does not call a
 * destroyed component.
 */
#include "minigames/cutting/hearts.h"

#include "minigames/cutting/cutting_game_controller.h"
#include "minigames/cutting/health_lost.h"
#include "platform/core/game_object.h"
#include "platform/ui/rect_transform.h"

namespace salon {

void Hearts::Start() {
  // Taken from the settings, not from `lost`, whose own Start may not have run yet.
  if (controller) livesQty = controller->config.Lives;
  if (lost) token_ = lost->OnChangeHeart.Add(this, &Hearts::ChangeHeart);
  SpawnHeart();
}

void Hearts::OnDestroy() {
  if (lost && token_) lost->OnChangeHeart.Remove(token_);
}

void Hearts::SpawnHeart() {
  for (auto& heart : heartList)
    if (heart) platform::Destroy(heart->gameObject());
  heartList.clear();
  if (!heartPrefab) return;
  for (int i = 0; i < livesQty; ++i) {
    platform::GameObject* go = platform::Instantiate(heartPrefab, transform());
    auto* image = go->GetComponent<platform::UIImage>();
    if (!image) continue;
    image->sprite = heartOnSprite;
    // Heart 7 lands in column 2, row 1, at (208, -104).
    const float col = static_cast<float>(i % kPerRow), row = static_cast<float>(i / kPerRow);
    image->rectTransform()->SetAnchoredPosition({col * kSpacing, -row * kSpacing});
    heartList.emplace_back(image);
  }
}

void Hearts::ChangeHeart() {
  const int left = lost ? lost->curhealth : livesQty;
  // With 2 of 5 lives left, hearts 2, 3 and 4 show as spent.
  for (int i = left < 0 ? 0 : left; i < static_cast<int>(heartList.size()); ++i)
    if (heartList[static_cast<size_t>(i)])
      heartList[static_cast<size_t>(i)]->sprite = heartOffSprite;
}

}  // namespace salon
