// The row of hearts of the hair-cutting game: one per life, a spent heart for every life lost.
#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/prefab.h"
#include "platform/core/ref.h"
#include "platform/render/sprite.h"
#include "platform/ui/ui_image.h"

namespace salon {

class CuttingGameController;
class HealthLost;

class Hearts : public platform::Component {
 public:
  // Hearts in a row before the next row starts, and their spacing in canvas units.
  static constexpr int kPerRow = 5;
  static constexpr float kSpacing = 104;

  platform::Ref<HealthLost> lost;
  // A UI image.
  platform::PrefabRef heartPrefab;
  platform::SpriteRef heartOnSprite, heartOffSprite;
  std::vector<platform::Ref<platform::UIImage>> heartList;
  int livesQty = 3;
  platform::Ref<CuttingGameController> controller;

  void Start() override;
  void OnDestroy() override;

  // A fresh full row of `livesQty` hearts.
  void SpawnHeart();
  // Every heart from the lives left on shows as spent.
  void ChangeHeart();

 private:
  platform::EventToken token_ = 0;
};

}  // namespace salon
