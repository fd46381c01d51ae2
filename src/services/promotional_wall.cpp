/*
 * Fills the more-games wall with one button per game, taken from a downloaded set in the data
 * folder or else from the shipped resources. LoadWall picks the source and reads its config text;
 * each parsed entry then becomes a copy of the item template with icon, badge and press handler.
 * The source choice is kept in isLoadDefault and resourcePath, which LoadPNG reads later, so
 * LoadWall has to run before pictures are loaded. An entry whose icon fails is dropped without
 * stopping the others.
 */
#include "services/promotional_wall.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/runtime.h"
#include "platform/core/transform.h"
#include "platform/render/image.h"
#include "platform/services/web_link.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/resources.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_image.h"
#include "services/promotional_wall_text.h"

namespace salon {

namespace fs = std::filesystem;
using platform::Log;

namespace {

// Case-sensitive: "new.png" becomes "new", while "new.PNG" comes back unchanged.
std::string WithoutPng(const std::string& name) {
  const std::string ext = ".png";
  if (name.size() >= ext.size() && name.compare(name.size() - ext.size(), ext.size(), ext) == 0)
    return name.substr(0, name.size() - ext.size());
  return name;
}

}  // namespace

// Names come from the wall's config and are joined to a folder path, so separators, colons and
// control characters are refused. Two dots in a row are refused anywhere, which also rules out
// "a..b.png".
bool PromotionalWall::IsPlainFileName(const std::string& name) {
  if (name.empty() || name == "." || name == "..") return false;
  if (name.find("..") != std::string::npos) return false;
  // Read as unsigned so that bytes of 0x80 and above, as in UTF-8 names, don't turn negative and
  // fail the control character test.
  for (unsigned char c : name)
    if (c == '/' || c == '\\' || c == ':' || c < 0x20 || c == 0x7f) return false;
  return true;
}

void PromotionalWall::Awake() {
  instance = this;
  if (dataFolder.empty()) dataFolder = platform::DataFolder::Path();
}

void PromotionalWall::Start() {
  LoadWall();
}

void PromotionalWall::OnDestroy() {
  // Cleared only while it still points here; a wall that woke later has already put itself in its
  // place.
  if (instance.get() == this) instance = nullptr;
}

void PromotionalWall::LoadWall() {
  // Plain string joins add no separator, so the constants must bring their own leading slash.
  const fs::path folder = dataFolder.string() + moreGamesFolderPath;
  const fs::path p = folder.string() + moreGameConfigFile;
  std::error_code ec;
  // With the error code passed in, a failed lookup gives false instead of throwing, and the
  // shipped set is used.
  if (fs::is_regular_file(p, ec)) {
    isLoadDefault = false;
    resourcePath = folder.string();
  } else {
    isLoadDefault = true;
  }
  Log::Info("Cross Promotion resource config file: " + p.string());
  Log::Info("Process resource config file: " + p.string());

  std::string text;
  if (isLoadDefault) {
    // The resource "moregames" beside the shipped icons (resources go without extension).
    std::string resource = std::string(defaultMoreGamesPath) + moreGameConfigFile;
    // Cuts five characters without looking at them, so the config file's name has to end in
    // ".json".
    resource.resize(resource.size() - std::string(".json").size());
    auto loaded = platform::Resources::LoadText(resource);
    if (!loaded) {
      Log::Error("PromotionalWall: the shipped wall '" + resource + "' is missing");
      return;
    }
    text = *loaded;
    Log::Debug("dataAsJson: " + text);
  } else if (!platform::ReadFile(p, text)) {
    Log::Error("PromotionalWall: cannot read '" + p.string() + "'");
    return;
  }

  const std::optional<WallText> wall = ReadWallText(text, language);
  // Leaving here, or at the returns above, keeps the entries already on the wall, because only
  // AddAllElements clears them.
  if (!wall) return;
  if (!wall->items.empty()) AddAllElements(wall->items, wall->numberOfShownItems);
  if (wall->moreGame) AddElement(*wall->moreGame);
}

void PromotionalWall::AddAllElements(std::vector<ItemPromotionalWall> list, int numberOfShownItem) {
  platform::Transform* wall = transform();
  // Runs backwards because each detached child shortens the list; the lower indices stay valid.
  for (int i = wall->childCount() - 1; i >= 0; --i) {
    platform::GameObject* child = wall->GetChild(i)->gameObject();
    // Gone at the end of the frame; out of the wall at once so the new entries keep their order.
    child->SetActive(false);
    child->transform()->SetParent(nullptr, false);
    platform::Destroy(child);
  }
  const int count = static_cast<int>(list.size());
  // Zero, a negative number or one not below the list's size shows the whole list in its given
  // order.
  if (numberOfShownItem > 0 && numberOfShownItem < count) {
    platform::RandomSource& random = platform::Runtime::Current()->random();
    for (int k = 0; k < numberOfShownItem; ++k) {
      // Draws without repeats by erasing each pick from the by-value list: showing 3 of 8 draws
      // from 8, then 7, then 6 entries.
      const int i = random.Range(0, static_cast<int>(list.size()));
      AddElement(list[static_cast<size_t>(i)]);
      list.erase(list.begin() + i);
    }
    return;
  }
  for (const ItemPromotionalWall& entry : list) AddElement(entry);
}

void PromotionalWall::AddElement(const ItemPromotionalWall& entry) {
  if (!item) {
    Log::Error("PromotionalWall: no entry template");
    return;
  }
  platform::GameObject* copy = platform::Instantiate(item, transform());
  copy->SetName(entry.Name.empty() ? "Game" : entry.Name);
  auto* rect = platform::RectTransform::Of(copy);
  rect->SetAnchoredPosition({0, 0});
  copy->transform()->SetLocalScale({1, 1, 1});
  if (!_returnIcon(entry.IconAndroid, entry.Type, copy)) {
    Log::Error("PromotionalWall: the icon '" + entry.IconAndroid + "' of '" + entry.Name +
               "' did not load; the entry is left out");
    copy->SetActive(false);
    copy->transform()->SetParent(nullptr, false);
    platform::Destroy(copy);
    return;
  }
  if (auto* button = copy->GetComponent<platform::Button>()) {
    // The handler can run long after this call, so it holds a Ref it can test and its own copy of
    // the address; the entry may be erased from the list right after this returns.
    platform::Ref<PromotionalWall> self(this);
    const std::string url = entry.DownloadAndroid;
    button->onClick.Add([self, url] {
      if (!self) return;
      // Checked at the press, so an entry with an unusable address still appears on the wall.
      if (!platform::WebLink::IsWebAddress(url)) {
        Log::Error("PromotionalWall: '" + url + "' is not an http or https address; not opened");
        return;
      }
      if (self->openLink) self->openLink(url);
    });
  }
}

// Returns false only when the icon can't be shown; badge trouble still counts as success. The
// badge is looked up beneath the logo, and for types other than "new" and "hot" it stays as the
// template has it.
bool PromotionalWall::_returnIcon(const std::string& iconName, const std::string& type,
                                  platform::GameObject* copy) {
  platform::Transform* logo = copy->transform()->Find("LogoImg");
  auto* logoImage = logo ? logo->gameObject()->GetComponent<platform::UIImage>() : nullptr;
  if (!logoImage) return false;
  logoImage->sprite = createSprite(iconName);
  if (!logoImage->sprite) return false;
  if (type != "new" && type != "hot") return true;
  platform::Transform* badge = logo->Find("TypeImg");
  auto* badgeImage = badge ? badge->gameObject()->GetComponent<platform::UIImage>() : nullptr;
  if (!badgeImage) return true;
  badgeImage->sprite = createSprite(type == "new" ? "new.png" : "hot.png");
  // A badge that will not load is left off; the game itself still shows.
  badge->gameObject()->SetActive(badgeImage->sprite != nullptr);
  return true;
}

platform::SpriteRef PromotionalWall::createSprite(const std::string& name) {
  platform::TextureRef texture = LoadPNG(name);
  if (!texture) return nullptr;
  auto sprite = platform::Sprite::Create(
      texture, {0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())},
      {0, 0});
  sprite->name = WithoutPng(name);
  return sprite;
}

platform::TextureRef PromotionalWall::LoadPNG(const std::string& name) {
  // Comes before the choice of source, so shipped and downloaded names obey the same rule.
  if (!IsPlainFileName(name)) {
    Log::Error("PromotionalWall: refused the picture name '" + name + "'");
    return nullptr;
  }
  if (isLoadDefault)
    return platform::Texture::Load(std::string(defaultMoreGamesPath) + "/" + WithoutPng(name));
  const fs::path f = fs::path(resourcePath) / name;
  Log::Debug("Loading texture file: " + f.string());
  std::error_code ec;
  if (!fs::is_regular_file(f, ec)) {
    Log::Warning("PromotionalWall: no picture '" + f.string() + "'");
    return nullptr;
  }
  int width = 0, height = 0;
  // The dimensions are tested before ReadPng is called, so an oversized picture is turned away
  // without its pixels being loaded.
  if (!platform::ReadPngSize(f, width, height) || width <= 0 || height <= 0 ||
      width > kMaxIconSide || height > kMaxIconSide) {
    Log::Error("PromotionalWall: '" + f.string() + "' is not a PNG of at most " +
               std::to_string(kMaxIconSide) + " pixels a side");
    return nullptr;
  }
  auto image = platform::ReadPng(f, 4);
  if (!image) return nullptr;
  return std::make_shared<platform::Texture>(image->width, image->height, std::move(image->pixels),
                                             WithoutPng(name));
}

}  // namespace salon
