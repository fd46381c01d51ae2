/*
 * Maps item names to icon paths by searching them for known stems, and switches the root objects
 * of a loaded scene on or off. LoadMakeupItem builds on GetMakeupItemPath, which falls back on
 * GetDirectory for the plain decorations. The two scene methods differ only in the flag they give
 * SetRootsActive.
 */
#include "unlock/common_utils.h"

#include <utility>

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/runtime.h"
#include "platform/core/scene.h"
#include "platform/storage/resources.h"

namespace salon {

using platform::Log;

std::string CommonUtils::GetDirectory(const std::string& itemName) {
  // Order matters: "necklaceBoy" also contains "necklace".
  for (const char* stem : {"flower", "headBand", "hat", "necklaceBoy", "necklace", "glasses"})
    if (itemName.find(stem) != std::string::npos) return stem;
  return "";
}

std::string CommonUtils::GetMakeupItemPath(const std::string& itemName) {
  auto has = [&](const char* s) { return itemName.find(s) != std::string::npos; };
  // Earrings are handled here because GetDirectory has no stem for them. The longer stem goes
  // first, since "earringBoy7" also contains "earring".
  if (has("earringBoy")) return platform::Format("MakeUp/earringBoy/icon/{0}", itemName);
  if (has("earring")) return platform::Format("MakeUp/earring/icon/{0}", itemName);
  for (const char* group : {"GirlClothes", "BoysClothes"}) {
    if (!has(group)) continue;
    // The part before the first underscore only names the group: "GirlClothes_clothes7" leaves
    // "clothes7". Without an underscore the rest is empty and the path ends in a slash.
    size_t underscore = itemName.find('_');
    std::string rest = underscore == std::string::npos ? "" : itemName.substr(underscore + 1);
    return platform::Format("MakeUp/Clothes/{0}/{1}", std::string(group), rest);
  }
  // A name with no known stem gets an empty folder, giving "MakeUp//" and the name.
  return platform::Format("MakeUp/{0}/{1}", GetDirectory(itemName), itemName);
}

platform::SpriteRef CommonUtils::LoadMakeupItem(const std::string& itemName) {
  const std::string path = GetMakeupItemPath(itemName);
  // Looking the texture up first lets the warning name both the item and the path tried.
  if (!platform::Resources::FindTexture(path)) {
    Log::Warning("No icon for item '" + itemName + "' at '" + path + "'");
    return nullptr;
  }
  return platform::Sprite::Load(path);
}

namespace {
void SetRootsActive(const std::string& sceneName, bool active) {
  platform::Runtime* rt = platform::Runtime::Current();
  platform::Scene* scene = rt ? rt->scenes().GetSceneByName(sceneName) : nullptr;
  if (!scene || !scene->isLoaded()) {
    Log::Warning("Scene '" + sceneName + "' is not loaded; nothing to " +
                 (active ? "show" : "hide"));
    return;
  }
  // No earlier state is remembered: showing activates every root, including one that was inactive
  // before the scene was hidden.
  for (platform::GameObject* root : scene->GetRootGameObjects()) root->SetActive(active);
}
}  // namespace

void CommonUtils::HideAllObjectsOfScene(const std::string& sceneName) {
  SetRootsActive(sceneName, false);
}

void CommonUtils::ShowAllObjectsofScene(const std::string& sceneName) {
  Log::Info("========================");
  Log::Info("Show all root object of scene: " + sceneName);
  SetRootsActive(sceneName, true);
}

}  // namespace salon
