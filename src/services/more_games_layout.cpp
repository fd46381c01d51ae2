/*
 * Builds the whole more-games panel in code: a scrolling grid of games, a row of link buttons, a
 * close button and the parental gate. BuildMoreGames creates the objects and hands them back in
 * MoreGamesParts. The wall and the link row share one callback, askFirst, which puts the address
 * to the gate and opens it only when the gate runs the action it was given. Components are added
 * first and their fields filled right after, so the fields must be complete before the components
 * start.
 */
#include "services/more_games_layout.h"

#include "app/ui_kit.h"
#include "content_paths.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/game_object.h"
#include "platform/render/texture.h"
#include "platform/services/device_language.h"
#include "platform/services/web_link.h"
#include "platform/ui/button.h"
#include "platform/ui/grid_layout_group.h"
#include "platform/ui/scroll_rect.h"
#include "services/link_script.h"
#include "services/parental_gate.h"
#include "services/promotional_wall.h"

namespace salon {

using platform::GameObject;
using platform::Vector2;
namespace paths = salon::content;

namespace {

constexpr Vector2 kCardSize{300, 340};
constexpr Vector2 kIconSize{220, 220};
constexpr Vector2 kBadgeSize{96, 96};
constexpr float kHoldWidth = 520;

platform::Button* AddButton(platform::UIImage* image, const platform::AudioClipRef& click) {
  return ui::MakePlainButton(image, click);
}

// One game: the card is the button, the icon on it, the badge at the icon's top-right corner.
platform::PrefabRef EntryTemplate(const platform::AudioClipRef& click) {
  // The click sound is captured by value, because the builder may run after this function has
  // returned.
  return platform::MakePrefab("MoreGamesItem", [click](GameObject& root) {
    auto* rect = platform::RectTransform::Of(&root);
    rect->SetSizeDelta(kCardSize);
    auto* card = root.AddComponent<platform::UIImage>();
    card->sprite = platform::Sprite::Load(paths::kMoreGamesCard);
    AddButton(card, click);
    GameObject* logo = GameObject::Create("LogoImg", root.transform());
    auto* logoRect = platform::RectTransform::Of(logo);
    logoRect->SetSizeDelta(kIconSize);
    logoRect->SetAnchoredPosition({0, 6});
    auto* logoImage = logo->AddComponent<platform::UIImage>();
    logoImage->preserveAspect = true;
    // The icon and the badge ignore presses, so a tap on them reaches the card, which is the
    // button.
    logoImage->raycastTarget = false;
    GameObject* badge = GameObject::Create("TypeImg", logo->transform());
    auto* badgeRect = platform::RectTransform::Of(badge);
    // Anchored to the icon's top-right corner. With a centred pivot the 96-unit badge reaches 48 -
    // 14 = 34 units past the icon's edges.
    badgeRect->SetAnchors({1, 1}, {1, 1});
    badgeRect->SetSizeDelta(kBadgeSize);
    badgeRect->SetAnchoredPosition({-14, -14});
    badge->AddComponent<platform::UIImage>()->raycastTarget = false;
    // Hidden by default, since an entry need not have a badge.
    badge->SetActive(false);
  });
}

// Builds the gate as a full-size layer with its own dimming, a hold button with a progress bar
// inside, and a close button. It returns the component with these parts already wired.
ParentalGate* BuildGate(platform::Transform* parent, const platform::AudioClipRef& click) {
  GameObject* root = GameObject::Create("ParentalGate", parent);
  platform::RectTransform::Of(root)->Stretch();
  ui::MakeFill(root->transform(), "Dim", paths::kPopupDim);
  platform::Transform* p =
      ui::MakePanel(root->transform(), "GatePanel", {820, 760}, "Ask a grown-up")->transform();
  ui::MakeLabel(p, "Hint", "Hold the button for three seconds", 46, ui::kCentre, {0, 60},
                {680, 140});
  platform::UIImage* hold = ui::MakePicture(p, "HoldButton", paths::kMoreGamesCard, ui::kCentre,
                                            {0, -170}, {kHoldWidth, 150});
  hold->rectTransform()->SetSizeDelta({kHoldWidth, 150});
  hold->type = platform::UIImage::Type::Sliced;
  hold->border = {50, 50, 50, 50};
  auto* gate = root->AddComponent<ParentalGate>();
  gate->holdButton = AddButton(hold, click);
  // The button keeps its size while it is held, so the bar inside it does not shrink during the
  // long press.
  gate->holdButton->pressedScale = 1;
  GameObject* fill = GameObject::Create("Fill", hold->transform());
  auto* fillRect = platform::RectTransform::Of(fill);
  // Anchor and pivot both sit at the left middle, so widening the bar moves only its right end. It
  // starts 30 units in with no width.
  fillRect->SetAnchors({0, 0.5f}, {0, 0.5f});
  fillRect->SetPivot({0, 0.5f});
  fillRect->SetAnchoredPosition({30, 0});
  fillRect->SetSizeDelta({0, 60});
  auto* fillImage = fill->AddComponent<platform::UIImage>();
  fillImage->sprite = platform::Sprite::Create(
      platform::Texture::Solid(4, 4, 0x4DD6A6FF, "GateFill"), {0, 0, 4, 4});
  fillImage->raycastTarget = false;
  gate->fill = fillRect;
  // The full bar is 520 - 60 = 460 wide. Starting at 30 it ends at 490, which leaves 30 on the
  // right as well.
  gate->fillWidth = kHoldWidth - 60;
  // Created after the bar so that it draws over it, and it takes no presses, which would otherwise
  // miss the button's own image.
  ui::MakeLabel(hold->transform(), "Label", "Hold", 52, ui::kCentre, {0, 0}, {400, 100})
      ->raycastTarget = false;
  platform::UIImage* close =
      ui::MakePicture(p, "CloseBtn", paths::kPopupClose, ui::kTopRight, {-70, -70});
  gate->closeButton = AddButton(close, click);
  // The gate stays hidden until it is needed.
  root->SetActive(false);
  return gate;
}

}  // namespace

// Builds the panel under the given canvas and returns its root, gate, wall and links. Empty
// options fall back to the device language, the platform's web opener and destroying the panel on
// close.
MoreGamesParts BuildMoreGames(platform::Transform* canvas, MoreGamesOptions options) {
  const platform::AudioClipRef click = platform::AudioClip::Load(paths::kClick);
  MoreGamesParts parts;
  parts.root = GameObject::Create("MoreGames", canvas);
  platform::RectTransform::Of(parts.root)->Stretch();
  platform::Transform* root = parts.root->transform();
  ui::MakeFill(root, "Dim", paths::kPopupDim);
  platform::Transform* panel =
      ui::MakePanel(root, "Panel", {kMoreGamesPanelWidth, kMoreGamesPanelHeight}, "More Games")
          ->transform();

  // The games scroll up and down inside a window of two rows when there are more of them.
  const Vector2 viewSize{kMoreGamesPanelWidth - 80, 760};
  // Two rows of cards need 2 * 340 + 30 = 710 units, so they fit the 760-unit window with 50 to
  // spare.
  platform::RectTransform* view = ui::MakeRect(panel, "WallView", ui::kTop, {0, -600}, viewSize);
  view->gameObject()->AddComponent<platform::RectMask2D>();
  // The window takes the drags that start between cards.
  view->gameObject()->AddComponent<platform::UIImage>()->color = {1, 1, 1, 0};
  // The height starts at 0 because the size fitter below sets it from the grid's rows.
  platform::RectTransform* content =
      ui::MakeRect(view->transform(), "Wall", ui::kTop, {0, 0}, {viewSize.x, 0});
  // The pivot at the top edge makes added rows extend downwards, so the first row stays at the top
  // of the window.
  content->SetPivot({0.5f, 1});
  content->SetAnchoredPosition({0, 0});
  content->gameObject()->AddComponent<platform::ContentSizeFitter>()->verticalFit =
      platform::ContentSizeFitter::FitMode::PreferredSize;
  auto* scroll = view->gameObject()->AddComponent<platform::ScrollRect>();
  scroll->content = content;
  scroll->horizontal = false;
  auto* grid = content->gameObject()->AddComponent<platform::GridLayoutGroup>();
  grid->cellSize = kCardSize;
  grid->spacing = {20, 30};
  grid->constraint = platform::GridLayoutGroup::Constraint::FixedColumnCount;
  grid->constraintCount = kMoreGamesColumns;
  grid->childAlignment = platform::TextAnchor::UpperCenter;

  parts.gate = BuildGate(root, click);
  std::function<void(const std::string&)> openWebPage =
      options.openWebPage ? options.openWebPage
                          : [](const std::string& url) { platform::WebLink::Open(url); };
  platform::Ref<ParentalGate> gate(parts.gate);
  // The gate is held by Ref and tested, so a press after it is gone opens nothing. The inner
  // callback copies the address because it runs later, when the reference passed in may no longer
  // be valid.
  auto askFirst = [gate, openWebPage](const std::string& url) {
    if (!gate) return;
    gate->Ask([openWebPage, url] { openWebPage(url); });
  };

  // The wall sits on the scrolled content itself, beside the grid that lays out its entries.
  parts.wall = content->gameObject()->AddComponent<PromotionalWall>();
  parts.wall->item = EntryTemplate(click);
  parts.wall->language =
      options.language.empty() ? platform::DeviceLanguage::Name() : options.language;
  parts.wall->openLink = askFirst;

  GameObject* linkRow = GameObject::Create("Links", panel);
  auto* links = linkRow->AddComponent<LinkScript>();
  links->openLink = askFirst;
  // The order must match kMoreGamesLinks, since index i pairs a picture with the button whose
  // address it opens. More than four names would run past this array.
  platform::Ref<platform::Button>* buttons[] = {&links->tavvoWeb, &links->tavvoFB, &links->android,
                                                &links->ios};
  for (size_t i = 0; i < paths::kMoreGamesLinks.size(); ++i) {
    // Centres four buttons: x is -270, -90, 90 and 270. At 140 wide they stand 40 apart.
    const float x = (static_cast<float>(i) - 1.5f) * 180;
    platform::UIImage* image = ui::MakePicture(
        panel, std::string("Link_") + paths::kMoreGamesLinks[i],
        paths::MoreGamesLink(paths::kMoreGamesLinks[i]), ui::kBottom, {x, 150}, {140, 140});
    *buttons[i] = AddButton(image, click);
  }
  parts.links = links;

  platform::UIImage* close =
      ui::MakePicture(panel, "CloseBtn", paths::kPopupClose, ui::kTopRight, {-70, -70});
  // The close handler holds a Ref to the root, as the panel may already have been destroyed
  // elsewhere. When onClose is given, the panel is not destroyed here and removing it is left to
  // that callback.
  platform::Ref<GameObject> self(parts.root);
  std::function<void()> onClose = options.onClose;
  AddButton(close, click)->onClick.Add([self, onClose] {
    if (onClose)
      onClose();
    else if (self)
      platform::Destroy(self.get());
  });
  // The gate draws over everything else on the panel.
  parts.gate->transform()->SetAsLastSibling();
  return parts;
}

}  // namespace salon
