/*
 * Builds interface objects in code, each helper resting on a smaller one: MakeRect creates and
 * places the object, MakePicture puts an image on it, and the button and panel builders add their
 * parts to that image's object. The pointers returned are to components on the new objects, so a
 * caller can go on adjusting them. Click sounds take two ways: a UIButton_Tavvo carries its clip
 * for its handlers, while a plain button made from a finished picture plays it through the shared
 * sound object.
 */
#include "app/ui_kit.h"

#include "app/sound_controller.h"
#include "content_paths.h"
#include "platform/core/game_object.h"
#include "platform/ui/button.h"

namespace salon::ui {

using platform::GameObject;
using platform::RectTransform;
using platform::Vector2;

platform::Color Plum() {
  return platform::Color::Hex("#5B3A5E");
}

platform::Canvas* MakeCanvas(const std::string& name, int sortingOrder) {
  GameObject* go = GameObject::Create(name);
  auto* canvas = go->AddComponent<platform::Canvas>();
  canvas->sortingOrder = sortingOrder;
  return canvas;
}

RectTransform* MakeRect(platform::Transform* parent, const std::string& name, Vector2 anchor,
                        Vector2 position, Vector2 size) {
  GameObject* go = GameObject::Create(name, parent);
  RectTransform* rect = RectTransform::Of(go);
  // Both anchor corners get the same point, so the rectangle keeps its own size instead of
  // stretching with its parent.
  rect->SetAnchors(anchor, anchor);
  rect->SetSizeDelta(size);
  rect->SetAnchoredPosition(position);
  return rect;
}

platform::UIImage* MakePicture(platform::Transform* parent, const std::string& name,
                               const std::string& picture, Vector2 anchor, Vector2 position,
                               Vector2 fallbackSize) {
  RectTransform* rect = MakeRect(parent, name, anchor, position, fallbackSize);
  auto* image = rect->gameObject()->AddComponent<platform::UIImage>();
  // No path: a picture handed in later (a puzzle cell), so there is nothing to look for yet.
  if (!picture.empty()) image->sprite = platform::Sprite::Load(picture);
  if (image->sprite) {
    // The sprite's own size replaces fallbackSize here.
    image->SetNativeSize();
  } else {
    // Zero alpha hides the empty image. Code that assigns a sprite later must raise the alpha and
    // set the size itself.
    image->color = platform::Color(1, 1, 1, 0);
  }
  return image;
}

platform::UIImage* MakeFill(platform::Transform* parent, const std::string& name,
                            const std::string& picture) {
  GameObject* go = GameObject::Create(name, parent);
  RectTransform::Of(go)->Stretch();
  auto* image = go->AddComponent<platform::UIImage>();
  image->sprite = platform::Sprite::Load(picture);
  return image;
}

platform::Text* MakeLabel(platform::Transform* parent, const std::string& name,
                          const std::string& text, int fontSize, Vector2 anchor, Vector2 position,
                          Vector2 size) {
  RectTransform* rect = MakeRect(parent, name, anchor, position, size);
  auto* label = rect->gameObject()->AddComponent<platform::Text>();
  label->text = text;
  label->fontSize = fontSize;
  label->color = Plum();
  label->alignment = platform::TextAnchor::MiddleCenter;
  // The text takes no touches, so a label lying over a button does not swallow its press.
  label->raycastTarget = false;
  return label;
}

platform::Button* MakePlainButton(platform::Transform* parent, const std::string& name,
                                  const std::string& picture, Vector2 position) {
  return MakePicture(parent, name, picture, kCentre, position)
      ->gameObject()
      ->AddComponent<platform::Button>();
}

UIButton_Tavvo* MakeTavvoButton(platform::Transform* parent, const std::string& name,
                                const std::string& picture, Vector2 anchor, Vector2 position,
                                platform::AudioClipRef clickSound) {
  platform::UIImage* image = MakePicture(parent, name, picture, anchor, position);
  GameObject* go = image->gameObject();
  auto* button = go->AddComponent<platform::Button>();
  auto* tavvo = go->AddComponent<UIButton_Tavvo>();
  // Set before the wrapper's Start, which subscribes to this button and searches for one itself if
  // the field is empty.
  tavvo->selfButton = button;
  tavvo->disableDoubleClickTime = 0.5f;
  tavvo->UsePunchScale = true;
  // At a resting scale of 1 the punch swings towards 1.14 and is back at 1 after 0.35 seconds.
  tavvo->scaleVector = {0.14f, 0.14f, 0};
  tavvo->scaleDuration = 0.35f;
  tavvo->scaleVibrato = 6;
  tavvo->scaleElasticity = 0.7f;
  tavvo->clickSound = std::move(clickSound);
  return tavvo;
}

platform::UIImage* MakePanel(platform::Transform* parent, const std::string& name, Vector2 size,
                             const std::string& heading) {
  platform::UIImage* panel = MakePicture(parent, name, content::kPopupPanel, kCentre, {0, 0}, size);
  panel->type = platform::UIImage::Type::Sliced;
  panel->border = {70, 80, 70, 200};
  // A loaded sprite has just reset the rectangle to its native size, so the requested size is
  // applied again.
  panel->rectTransform()->SetSizeDelta(size);
  // The label stays 140 clear of both sides: a panel 900 wide gets a heading 620 wide. The width
  // must exceed 280.
  MakeLabel(panel->transform(), "Heading", heading, 70, kTop, {0, -95}, {size.x - 280, 110});
  return panel;
}

platform::Button* MakePlainButton(platform::UIImage* picture, platform::AudioClipRef clickSound) {
  auto* button = picture->gameObject()->AddComponent<platform::Button>();
  // The handler owns its copy of the clip reference, so the caller's may go away.
  button->onClick.Add([clip = std::move(clickSound)] { PlayClick(clip); });
  return button;
}

void PlayClick(const platform::AudioClipRef& clip) {
  if (!clip) return;
  SoundController* sound = SoundController::instance.get();
  if (!sound || !sound->effectAudioSource) return;
  // The effects source holds one clip, so a click takes over from the effect before it, where
  // PlaySoundEffect would drop the new clip.
  sound->effectAudioSource->clip = clip;
  sound->effectAudioSource->Play();
}

}  // namespace salon::ui
