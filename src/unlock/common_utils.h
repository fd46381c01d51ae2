// Item icons by item name, and hiding or showing a whole loaded scene (mini games play on top
// of a salon scene and hide it meanwhile).
#pragma once

#include <string>

#include "platform/render/sprite.h"

namespace salon {

class CommonUtils {
 public:
  // The resource folder of a decoration stem ("hat12" -> "hat"); "" for other names.
  static std::string GetDirectory(const std::string& itemName);
  // The icon's resource path, e.g. "MakeUp/earringBoy/icon/earringBoy7",
  // "MakeUp/Clothes/GirlClothes/clothes7", "MakeUp/hat/hat12".
  static std::string GetMakeupItemPath(const std::string& itemName);
  // The icon picture; null (and a log line) when there is no such resource.
  static platform::SpriteRef LoadMakeupItem(const std::string& itemName);

  // Deactivates / activates every root object of the loaded scene of that name.
  static void HideAllObjectsOfScene(const std::string& sceneName);
  static void ShowAllObjectsofScene(const std::string& sceneName);
};

}  // namespace salon
