// The more-games wall: one button per game of the wall's JSON, its icon and a "new" or "hot"
// badge. The JSON and icons come from the downloaded set in the data folder when one is
// installed, else from the set shipped with the game. The JSON holds one section per language;
// the device's language is used when present, else English.
//
// A downloaded set is outside input: icon names with folders or ".." are refused, a section or
// entry that lacks keys or whose icon will not load is left out with a log line and the rest of
// the wall still shows, and a link is only handed on when it is an http or https address.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/prefab.h"
#include "platform/core/ref.h"
#include "platform/input/pointer_handler_mask.h"
#include "platform/render/sprite.h"
#include "platform/render/texture.h"
#include "services/item_promotional_wall.h"

namespace salon {

class PromotionalWall : public platform::Component, public platform::PointerHandlerMask {
 public:
  // The games' buttons take the presses; drags go on to the scroll view around the wall.
  unsigned HandledPointerEvents() const override { return 0; }
  static inline platform::Ref<PromotionalWall> instance;
  static constexpr const char* defaultMoreGamesPath = "CrossPromotion/defaultMoreGames";
  static constexpr const char* moreGameConfigFile = "/moregames.json";
  static constexpr const char* moreGamesFolderPath = "/CrossPromotion";
  // Downloaded pictures larger than this on either side are not decoded.
  static constexpr int kMaxIconSide = 1024;

  // One entry: a button with a child image "LogoImg", which has a child image "TypeImg" (the
  // badge, inactive in the template).
  platform::PrefabRef item;
  bool isLoadDefault = true;
  std::string resourcePath;
  // The device language's name ("English"); set by whoever builds the wall.
  std::string language = "English";
  // The persistent data folder the downloaded set lives in.
  std::filesystem::path dataFolder;
  // Called with an entry's store address when its button is pressed (a parental gate stands
  // in front of the browser); only http and https addresses reach it.
  std::function<void(const std::string&)> openLink;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void LoadWall();
  void AddAllElements(std::vector<ItemPromotionalWall> list, int numberOfShownItem);
  void AddElement(const ItemPromotionalWall& entry);
  platform::SpriteRef createSprite(const std::string& name);
  platform::TextureRef LoadPNG(const std::string& name);

  // An icon or badge file name as the wall accepts it: a plain name, no folders, no "..".
  static bool IsPlainFileName(const std::string& name);

 private:
  bool _returnIcon(const std::string& iconName, const std::string& type,
                   platform::GameObject* copy);
};

}  // namespace salon
