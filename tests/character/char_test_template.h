// A character template without art for the rig's tests: a CharacterReferenceData with a chosen
// number of hair anchors in an arc over a head at (0, 1.5) and a face circle at its centre.
#pragma once

#include <cmath>
#include <string>

#include "character/character_reference_data.h"
#include "platform/core/game_object.h"
#include "platform/core/prefab.h"

namespace salon::testing_character {

inline platform::PrefabRef TestCharacterPrefab(int anchorCount) {
  return platform::MakePrefab("TestChar", [anchorCount](platform::GameObject& go) {
    go.SetActive(false);
    auto* ref = go.AddComponent<CharacterReferenceData>();
    for (int i = 0; i < anchorCount; ++i) {
      const float angle =
          3.1415927f * (0.1f + 0.8f * static_cast<float>(i) /
                                   static_cast<float>(anchorCount > 1 ? anchorCount - 1 : 1));
      auto* a = platform::GameObject::Create("HairPos_" + std::to_string(i), go.transform());
      a->transform()->SetLocalPosition({std::cos(angle), 1.5f + std::sin(angle), 0});
      ref->listNodeHairPos.emplace_back(a->transform());
    }
    auto* circle = platform::GameObject::Create("HairCircle", go.transform());
    circle->transform()->SetLocalPosition({0, 1.5f, 0});
    ref->hairCircleColliderPos = circle->transform();
    ref->hairCircleColliderHardRadius = 0.8f;
    ref->hairCircleColliderSoftRadius = 0.9f;
  });
}

}  // namespace salon::testing_character
