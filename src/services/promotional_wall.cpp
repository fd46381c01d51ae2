/*
 * Builds a wall of buttons from a JSON text, one per game entry. Start calls LoadWall, which picks
 * the downloaded or the shipped set, finds the language's section and passes its entries to
 * AddAllElements and AddElement. The choice stays in isLoadDefault and resourcePath, which LoadPNG
 * reads later, so icons come from the same set as the text. A problem with the text ends loading
 * before the existing children are touched, while a bad entry costs only itself.
 */
#include "services/promotional_wall.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/runtime.h"
#include "platform/core/transform.h"
#include "platform/render/image.h"
#include "platform/services/web_link.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/json_bounds.h"
#include "platform/storage/resources.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_image.h"

namespace salon {

namespace fs = std::filesystem;
using nlohmann::json;
using platform::Log;

namespace {

// The text of a value: strings as they are, nothing for null or a missing key, other values as
// their JSON text.
std::string TextOf(const json& object, const char* key) {
  const auto it = object.find(key);
  if (it == object.end() || it->is_null()) return "";
  if (it->is_string()) return it->get<std::string>();
  return it->dump();
}

// Missing fields only cause a warning here: the entry is still returned, and AddElement drops it
// if its icon does not load.
ItemPromotionalWall Convert(const json& entry) {
  ItemPromotionalWall item;
  item.Name = TextOf(entry, "name");
  Log::Debug("The language: " + item.Name);
  item.Type = TextOf(entry, "type");
  item.IconAndroid = TextOf(entry, "icon");
  item.DownloadAndroid = TextOf(entry, "downloadAndroid");
  if (item.Name.empty() || item.IconAndroid.empty() || item.DownloadAndroid.empty())
    Log::Warning("Problem with one of the elements.");
  return item;
}

// Cuts one ending, in lower case only: "new.png" becomes "new", while "new.PNG" stays as it is.
std::string WithoutPng(const std::string& name) {
  const std::string ext = ".png";
  if (name.size() >= ext.size() && name.compare(name.size() - ext.size(), ext.size(), ext) == 0)
    return name.substr(0, name.size() - ext.size());
  return name;
}

}  // namespace

bool PromotionalWall::IsPlainFileName(const std::string& name) {
  if (name.empty() || name == "." || name == "..") return false;
  // Refuses two dots anywhere, so "a..b.png" fails too, although it names no folder.
  if (name.find("..") != std::string::npos) return false;
  // Read as unsigned char because a signed char would make the bytes of non-ASCII UTF-8 letters
  // negative, and c < 0x20 would then refuse them.
  for (unsigned char c : name)
    if (c == '/' || c == '\\' || c == ':' || c < 0x20 || c == 0x7f) return false;
  return true;
}

void PromotionalWall::Awake() {
  instance = this;
  // A folder set before Awake is kept. This has to happen before Start, as LoadWall builds its
  // paths from it.
  if (dataFolder.empty()) dataFolder = platform::DataFolder::Path();
}

void PromotionalWall::Start() {
  LoadWall();
}

void PromotionalWall::OnDestroy() {
  // A newer wall may have taken over instance in its own Awake; that one must stay registered.
  if (instance.get() == this) instance = nullptr;
}

void PromotionalWall::LoadWall() {
  // Joined as strings because the constants begin with a slash: the path operator / would treat
  // them as absolute and drop the folder in front.
  const fs::path folder = dataFolder.string() + moreGamesFolderPath;
  const fs::path p = folder.string() + moreGameConfigFile;
  std::error_code ec;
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
    // "CrossPromotion/defaultMoreGames/moregames.json" loses its last five characters and ends in
    // "/moregames".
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

  // A wall is a few levels deep ({"English":{"items":[{"name":...}]}}); a downloaded text nested
  // far deeper or far larger than any wall is not read at all.
  std::string tooBig;
  if (!platform::CheckJsonBounds(text, {kMaxWallBytes, 8}, &tooBig)) {
    Log::Error("Invalid JSON file: " + tooBig);
    return;
  }
  // With exceptions turned off, a syntax error comes back as a discarded value, which the next
  // check catches.
  const json root = json::parse(text, nullptr, false);
  if (root.is_discarded() || !root.is_object()) {
    Log::Error("Invalid JSON file");
    return;
  }
  std::string lang = language;
  if (!root.contains(lang)) {
    Log::Info("The language: " + lang + " was not found. English is now default.");
    lang = "English";
  }
  if (!root.contains(lang)) {
    Log::Error("Invalid JSON file");
    return;
  }
  // The const operator[] must not be asked for a missing key, hence the contains checks before
  // this and the look-ups below.
  const json& section = root[lang];
  if (!section.is_object()) {
    Log::Error("Invalid JSON file: the section '" + lang + "' is not an object");
    return;
  }
  for (const char* key : {"items", "moreGame", "numberOfShownItems"})
    if (!section.contains(key))
      Log::Warning("PromotionalWall: the section '" + lang + "' has no '" + key + "'");
  // A null value that takes the place of a missing key; it is neither array nor object, so the
  // checks further down skip it.
  const json none;
  const json& items = section.contains("items") ? section["items"] : none;
  const json& more = section.contains("moreGame") ? section["moreGame"] : none;
  int n = 0;
  if (section.contains("numberOfShownItems") && section["numberOfShownItems"].is_number_integer()) {
    const auto v = section["numberOfShownItems"].get<long long>();
    // Brought into int range: -3 becomes 0 and anything above 1048576 becomes 1048576.
    // AddAllElements takes 0 to mean the whole list.
    n = v < 0 ? 0 : static_cast<int>(std::min<long long>(v, 1 << 20));
  }

  if (items.is_array() && !items.empty()) {
    std::vector<ItemPromotionalWall> list;
    json logged = json::array();
    for (const json& entry : items) {
      if (!entry.is_object()) {
        Log::Warning("PromotionalWall: an entry of '" + lang + "' is not an object; left out");
        continue;
      }
      list.push_back(Convert(entry));
      logged.push_back({{"Name", list.back().Name},
                        {"Type", list.back().Type},
                        {"IconAndroid", list.back().IconAndroid},
                        {"DownloadAndroid", list.back().DownloadAndroid}});
    }
    Log::Debug(logged.dump());
    AddAllElements(std::move(list), n);
  }
  // Added after the list, since AddAllElements clears the wall first and would remove it. It
  // therefore comes last and does not count towards n.
  if (more.is_object() && more.contains("name")) AddElement(Convert(more));
}

void PromotionalWall::AddAllElements(std::vector<ItemPromotionalWall> list, int numberOfShownItem) {
  platform::Transform* wall = transform();
  // Runs from the end because SetParent takes the child out of the wall, which would shift the
  // indexes of the children after it.
  for (int i = wall->childCount() - 1; i >= 0; --i) {
    platform::GameObject* child = wall->GetChild(i)->gameObject();
    // Gone at the end of the frame; out of the wall at once so the new entries keep their order.
    child->SetActive(false);
    child->transform()->SetParent(nullptr, false);
    platform::Destroy(child);
  }
  const int count = static_cast<int>(list.size());
  // Draws without repeating an entry: with 3 of 10, the picks are made from 10, then 9, then 8
  // entries, as each pick is erased from this method's own list. A number of 0, or one not below
  // the count, shows all entries in their JSON order.
  if (numberOfShownItem > 0 && numberOfShownItem < count) {
    platform::RandomSource& random = platform::Runtime::Current()->random();
    for (int k = 0; k < numberOfShownItem; ++k) {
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
  // The copy already sits in the wall at this point, so a failed icon means taking it out again at
  // once; Destroy alone would leave it among the children until the frame ends.
  if (!_returnIcon(entry.IconAndroid, entry.Type, copy)) {
    Log::Error("PromotionalWall: the icon '" + entry.IconAndroid + "' of '" + entry.Name +
               "' did not load; the entry is left out");
    copy->SetActive(false);
    copy->transform()->SetParent(nullptr, false);
    platform::Destroy(copy);
    return;
  }
  if (auto* button = copy->GetComponent<platform::Button>()) {
    // The handler outlives this call, so it holds a Ref that it tests at each press and its own
    // copy of the address instead of a reference to entry.
    platform::Ref<PromotionalWall> self(this);
    const std::string url = entry.DownloadAndroid;
    button->onClick.Add([self, url] {
      if (!self) return;
      if (!platform::WebLink::IsWebAddress(url)) {
        Log::Error("PromotionalWall: '" + url + "' is not an http or https address; not opened");
        return;
      }
      if (self->openLink) self->openLink(url);
    });
  }
}

// Returns false only when the icon cannot be shown. Badge trouble, such as a missing "TypeImg"
// child, still returns true, so the entry stays.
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
  // Badges take the same route as icons, so a downloaded set has to bring its own new.png and
  // hot.png.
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

// Checks the name before any path is built from it, then loads from the set LoadWall chose.
// Returns null on failure, which createSprite passes on.
platform::TextureRef PromotionalWall::LoadPNG(const std::string& name) {
  if (!IsPlainFileName(name)) {
    Log::Error("PromotionalWall: refused the picture name '" + name + "'");
    return nullptr;
  }
  // Shipped pictures are resources and go without extension: "icon.png" is loaded as
  // "CrossPromotion/defaultMoreGames/icon". The size limit below applies to downloaded files only.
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
  // The size is read ahead of the pixels, so a picture 1025 pixels wide is turned down without
  // being decoded.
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
