/*
 * Builds an ad screen in code and hands it over to a view that runs it. Both Show methods lead
 * into Open, which tells the two kinds apart by length: 0 seconds gives no bar, a positive length
 * adds one. Open creates the root object, its canvas and images, then moves the callbacks into an
 * AdOverlayView on that same root, so this object plays no further part in reporting. Between ads
 * it keeps just the art and the counter that picks the next picture.
 */
#include "platform/services/ad_overlay.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/runtime.h"
#include "platform/render/sprite.h"
#include "platform/services/ad_overlay_view.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_image.h"

namespace platform {

namespace {

// Behind the picture, where the screen is wider or taller than the picture.
constexpr Color kBackdrop{0.13f, 0.08f, 0.15f, 1};
constexpr Color kBarTrack{1, 1, 1, 0.6f};
constexpr Color kBarEdge{0.357f, 0.227f, 0.369f, 1};  // the outline plum
constexpr Color kBarFill{1.0f, 0.788f, 0.302f, 1};    // sunflower

UIImage* AddImage(Transform* parent, const std::string& name, Color color) {
  GameObject* go = GameObject::Create(name, parent);
  auto* image = go->AddComponent<UIImage>();
  image->color = color;
  return image;
}

// An empty path quietly gives no sprite, while a path that fails to load is logged too. Either way
// the caller gets null and the ad still opens.
SpriteRef LoadPicture(const std::string& path) {
  if (path.empty()) return nullptr;
  SpriteRef s = Sprite::Load(path);
  if (!s) Log::Warning("Ad picture '" + path + "' is missing");
  return s;
}

}  // namespace

AdOverlay::AdOverlay(AdOverlayArt art) : art_(std::move(art)) {}

AdOverlayView* AdOverlay::Current() {
  return FindObjectOfType<AdOverlayView>();
}

void AdOverlay::ShowInterstitial(const std::string&, std::function<void()> closed) {
  Open(0, nullptr, std::move(closed));
}

// Lengths under 0.1 s are raised to it. With 0, Open would leave out the bar and the view would
// treat the ad as an interstitial, whose reward is not reported.
void AdOverlay::ShowRewarded(const std::string&, float seconds, std::function<void()> rewarded,
                             std::function<void()> closed) {
  // A video always takes some time: the reward is never reported in the call that shows it.
  Open(std::max(seconds, 0.1f), std::move(rewarded), std::move(closed));
}

AdOverlayView* AdOverlay::Open(float seconds, std::function<void()> rewarded,
                               std::function<void()> closed) {
  // Here `closed` runs inside the Show call itself, and `rewarded` is dropped without being
  // called.
  if (!Runtime::Current()) {
    Log::Warning("No running game to show an ad in; closing it at once");
    if (closed) closed();
    return nullptr;
  }
  GameObject* root = GameObject::Create("AdOverlay");
  DontDestroyOnLoad(root);
  auto* canvas = root->AddComponent<Canvas>();
  canvas->sortingOrder = kSortingOrder;
  Transform* t = root->transform();

  // The backdrop takes every press, so nothing under the ad reacts while it shows.
  AddImage(t, "Backdrop", kBackdrop)->rectTransform()->Stretch();
  UIImage* picture = AddImage(t, "HouseAd", Color::white());
  picture->rectTransform()->Stretch();
  picture->preserveAspect = true;
  if (!art_.houseAds.empty()) {
    // The counter keeps growing and the remainder wraps it: with 3 pictures the fourth ad has
    // next_ = 3, and 3 % 3 = 0 shows the first again. The check for an empty list also keeps the
    // remainder from dividing by zero.
    picture->sprite = LoadPicture(art_.houseAds[next_ % art_.houseAds.size()]);
    ++next_;
  }

  auto* view = root->AddComponent<AdOverlayView>();
  view->duration = seconds;
  view->onRewarded = std::move(rewarded);
  view->onClosed = std::move(closed);

  if (seconds > 0) {
    UIImage* edge = AddImage(t, "ProgressBar", kBarEdge);
    RectTransform* bar = edge->rectTransform();
    bar->SetAnchors({0, 0}, {1, 0});
    bar->SetPivot({0.5f, 0});
    // The anchors span the bottom edge, so the width is relative to the parent: -2 * 90 = -180
    // leaves 90 free on each side. With the pivot on the lower edge, kBarBottom measures up to the
    // bar's underside.
    bar->SetSizeDelta({-2 * kBarMargin, kBarHeight});
    bar->SetAnchoredPosition({0, kBarBottom});
    edge->raycastTarget = false;
    UIImage* track = AddImage(bar->transform(), "Track", kBarTrack);
    track->rectTransform()->Stretch();
    // The inset of 6 on each side lets the edge colour show as a frame around the track.
    track->rectTransform()->SetOffsetMin({6, 6});
    track->rectTransform()->SetOffsetMax({-6, -6});
    track->raycastTarget = false;
    UIImage* fill = AddImage(track->transform(), "Fill", kBarFill);
    RectTransform* fillRect = fill->rectTransform();
    fillRect->SetPivot({0, 0.5f});
    // Both anchors start at x = 0 with no extra size, so the fill begins with no width. The view
    // then moves the right anchor alone: progress 0.25 covers a quarter of the track.
    fillRect->SetAnchors({0, 0}, {0, 1});
    fillRect->SetSizeDelta({0, 0});
    fillRect->SetAnchoredPosition({0, 0});
    fill->raycastTarget = false;
    view->progressFill = fillRect;
  }

  UIImage* close = AddImage(t, "CloseButton", Color::white());
  close->sprite = LoadPicture(art_.closeButton);
  RectTransform* closeRect = close->rectTransform();
  closeRect->SetAnchors({1, 1}, {1, 1});
  closeRect->SetSizeDelta({kCloseSize, kCloseSize});
  // The offset goes to the button's centre, hence the half size: x = -65 - 24 = -89 and y = -65 -
  // 100 = -165 from the top-right corner.
  closeRect->SetAnchoredPosition(
      {-kCloseSize * 0.5f - kCloseRight, -kCloseSize * 0.5f - kCloseTop});
  // The view hooks its click handler in Start, so the button has to be set before Start runs.
  view->closeButton = close->gameObject()->AddComponent<Button>();
  return view;
}

}  // namespace platform
