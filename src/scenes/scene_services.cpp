/*
 * Creates the helper and service objects a scene needs and connects them where one needs another.
 * AddSalonHelpers makes the full set and calls AddSceneServices for the service part; the photo
 * booth calls AddSceneServices from its own helper function instead.
 */
#include "scenes/scene_services.h"

#include "app/persistent_objects.h"
#include "character/char_scripts.h"
#include "hair/texture_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/prefab.h"
#include "services/ads_bridge_script.h"
#include "services/ads_manager.h"
#include "services/analytics_manager.h"
#include "services/error_popup_ui.h"
#include "services/loader.h"
#include "services/tavvo_firebase_remote_config.h"
#include "services/tavvo_game_services.h"
#include "services/tavvo_manager.h"
#include "unlock/lock_item_manager.h"

namespace salon {

void AddSceneServices() {
  using platform::GameObject;
  auto* loader = GameObject::Create("Loader")->AddComponent<Loader>();
  // The loader gets prefabs, not live objects: the three managers are not created here, and Loader
  // holds what it needs to make them.
  loader->adsManager =
      platform::MakePrefab("AdsManager", [](GameObject& g) { g.AddComponent<AdsManager>(); });
  loader->analyticsManager = platform::MakePrefab(
      "AnalyticsManager", [](GameObject& g) { g.AddComponent<AnalyticsManager>(); });
  loader->fbAnalytics = platform::MakePrefab(
      "FacebookAnalytics", [](GameObject& g) { g.AddComponent<FacebookAnalytics>(); });
  GameObject::Create("TavvoManager")->AddComponent<TavvoManager>();
  auto* bridge = GameObject::Create("AdsBridgeScript")->AddComponent<AdsBridgeScript>();
  bridge->errorPopup = ErrorPopupUi::MakeTemplate();
  // Remote configuration starts with the first scene; the games read their tuning from it.
  if (!Tavvo_FirebaseRemoteConfig::instance)
    GameObject::Create("Tavvo_FirebaseRemoteConfig")->AddComponent<Tavvo_FirebaseRemoteConfig>();
  // Checked first, so that a scene entered later does not make a second copy while one is alive.
  if (!Tavvo_GameServices::instance)
    GameObject::Create("Tavvo_GameServices")->AddComponent<Tavvo_GameServices>();
}

void AddSalonHelpers() {
  using platform::GameObject;
  GameObject::Create("TextureManager")->AddComponent<TextureManager>();
  AddPersistentObjects();
  GameObject::Create("LockItemManager")->AddComponent<LockItemManager>();
  AddSceneServices();
  GameObject::Create("CharScripts")->AddComponent<CharScripts>();
}

}  // namespace salon
