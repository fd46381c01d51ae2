/*
 * Builds the error popup's object tree in code and gives ErrorPopup null-tolerant helpers for its
 * buttons and text. MakeTemplate wraps Build as a prefab; Build adds the canvas and the popup
 * component to the root, then creates the children and stores them in the popup's fields. The grey
 * background is created before the panel, so the panel lies above it and everything else hangs
 * under the panel.
 */
#include "services/error_popup_ui.h"

#include "content_paths.h"
#include "platform/render/sprite.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_image.h"
#include "services/error_popup.h"

namespace salon {

using namespace platform;

namespace {

// Layout at the reference resolution, from the centre of the screen.
constexpr Vector2 kPanelSize{880, 1000};
constexpr Vector2 kIconSize{300, 300};
// The icon reaches down to 90 - 150 = -60 and the text starts at -250 + 130 = -120, which leaves a
// gap of 60 between them.
constexpr Vector2 kIconPosition{0, 90};
constexpr Vector2 kTextSize{720, 260};
constexpr Vector2 kTextPosition{0, -250};
// With half of its 130 added, the button ends at 445 and 505, so it overhangs the panel's corner
// (440, 500) by 5 each way.
constexpr Vector2 kClosePosition{380, 440};
constexpr Vector2 kCloseSize{130, 130};
// The panel's nine slices (pixels of the picture): band on top, rounded corners.
constexpr UIImage::Border kPanelBorder{70, 80, 70, 200};

UIImage* AddImage(Transform* parent, const std::string& name, const char* picture, Vector2 position,
                  Vector2 size) {
  GameObject* go = GameObject::Create(name, parent);
  RectTransform* rt = RectTransform::Of(go);
  rt->SetSizeDelta(size);
  rt->SetAnchoredPosition(position);
  auto* image = go->AddComponent<UIImage>();
  image->sprite = Sprite::Load(picture);
  // A missing picture is only logged; the image is still returned, so the layout and the wiring go
  // on without it.
  if (!image->sprite) Log::Warning(std::string("Error popup picture '") + picture + "' is missing");
  return image;
}

void Build(GameObject& root) {
  auto* canvas = root.AddComponent<Canvas>();
  canvas->sortingOrder = ErrorPopupUi::kSortingOrder;
  auto* popup = root.AddComponent<ErrorPopup>();
  Transform* t = root.transform();

  // The dimmed screen: pressing anywhere outside the panel closes the popup.
  UIImage* grey = AddImage(t, "GreyBG", content::kPopupDim, {}, {});
  grey->rectTransform()->Stretch();
  auto* greyButton = grey->gameObject()->AddComponent<Button>();
  // No transition and a pressed scale of 1 keep the whole background from visibly reacting to a
  // press.
  greyButton->transition = Button::Transition::None;
  greyButton->pressedScale = 1;
  popup->greyBGButton = greyButton;

  // The panel takes presses itself, so they do not reach the dimmed screen under it.
  UIImage* panel = AddImage(t, "Panel", content::kPopupPanel, {}, kPanelSize);
  panel->type = UIImage::Type::Sliced;
  panel->border = kPanelBorder;
  Transform* p = panel->transform();

  // Both icons share one place and start active; SetupErrorPopup hides the one that does not
  // apply.
  popup->noAdsIcon =
      AddImage(p, "NoAdsIcon", content::kPopupNoAds, kIconPosition, kIconSize)->gameObject();
  popup->noInternetIcon =
      AddImage(p, "NoInternetIcon", content::kPopupNoInternet, kIconPosition, kIconSize)
          ->gameObject();

  GameObject* textObject = GameObject::Create("ErrorText", p);
  RectTransform* textRect = RectTransform::Of(textObject);
  textRect->SetSizeDelta(kTextSize);
  textRect->SetAnchoredPosition(kTextPosition);
  auto* text = textObject->AddComponent<Text>();
  text->fontSize = 56;
  text->alignment = TextAnchor::MiddleCenter;
  text->color = Color::Hex("#5B3A5E");
  // The text takes no presses, so they go to the panel behind it.
  text->raycastTarget = false;
  popup->errorText = text;

  UIImage* close = AddImage(p, "CloseButton", content::kPopupClose, kClosePosition, kCloseSize);
  popup->closeButton = close->gameObject()->AddComponent<Button>();
}

}  // namespace

EventToken ErrorPopupUi::OnPress(const Ref<Button>& b, std::function<void()> fn) {
  // 0 stands for "nothing registered", which RemovePress checks for.
  return b ? b->onClick.Add(std::move(fn)) : 0;
}

void ErrorPopupUi::RemovePress(const Ref<Button>& b, EventToken token) {
  if (b && token) b->onClick.Remove(token);
}

void ErrorPopupUi::SetText(const Ref<Text>& t, const std::string& text) {
  if (t) t->text = text;
}

PrefabRef ErrorPopupUi::MakeTemplate() {
  return MakePrefab("ErrorPopup", Build);
}

}  // namespace salon
