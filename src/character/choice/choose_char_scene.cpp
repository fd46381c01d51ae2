#include "character/choice/choose_char_scene.h"

#include <string>
#include <vector>

#include "app/check_scene_device.h"
#include "app/helping_hand.h"
#include "app/persistent_objects.h"
#include "app/ui_kit.h"
#include "character/choice/choose_char_controller.h"
#include "content_paths.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/game_object.h"
#include "platform/render/camera.h"
#include "platform/render/sprite.h"
#include "platform/render/texture.h"
#include "platform/skeleton/skeleton_graphic.h"
#include "platform/ui/button.h"

namespace salon {

using platform::GameObject;
using platform::Vector2;
namespace paths = salon::content;

namespace {

// Cards in three rows of three, in reference pixels from the centre of the screen.
constexpr Vector2 kCardStep{345, 480};
constexpr Vector2 kGridCentre{0, -90};
constexpr Vector2 kCardSize{320, 440};
constexpr Vector2 kPictureInCard{0, 30};
constexpr Vector2 kPictureSize{300, 340};
// Where the hint hand's fingertip presses, from the centre of the ninth card: on the white foot
// of the card below its picture, so that the hand, hanging down from there, hides no face and
// still fits above the bottom of the screen. (The finger reaches 16 above the tip's point, the
// cuff 229 below it at the bottom of a press.)
constexpr Vector2 kFingertipOnCard{15, kPictureInCard.y - kPictureSize.y / 2 - 18};
constexpr Vector2 kHomePos{105, -105};

}  // namespace

void BuildChooseCharScene(platform::Scene& /*scene*/) {
  GameObject* cam = GameObject::Create("Main Camera");
  cam->SetTag("MainCamera");
  cam->transform()->SetPosition({0, 0, -10});
  cam->AddComponent<platform::Camera>()->backgroundColor = platform::Color::Hex("#E0F7F1");

  AddPersistentObjects();

  const platform::AudioClipRef click = platform::AudioClip::Load(paths::kClick);

  // Every picture of the screen decoded at once, held until the layout below has taken them.
  std::vector<std::string> pictures = {paths::kChooseCharBackground, paths::kChooseCharCard,
                                       paths::kNavHome};
  for (int i = 1; i <= 9; ++i) pictures.push_back("UI/ChooseChar/char" + std::to_string(i));
  const auto decoded = platform::Texture::LoadMany(pictures);

  // World positions of this canvas read as scene units, so the hint hand is placed in them.
  platform::Canvas* canvas = ui::MakeCanvas("Canvas");
  canvas->renderMode = platform::Canvas::RenderMode::ScreenSpaceCamera;
  platform::Transform* root = canvas->transform();
  ui::MakeFill(root, "Background", paths::kChooseCharBackground)->raycastTarget = false;

  GameObject* safe = GameObject::Create("SafeArea", root);
  platform::RectTransform::Of(safe)->Stretch();
  safe->AddComponent<CheckSceneDevice>();
  platform::Transform* area = safe->transform();

  auto* controller =
      GameObject::Create("ChooseCharController")->AddComponent<ChooseCharController>();
  controller->clickButtonSound = click;
  controller->btnHome =
      ui::MakeTavvoButton(area, "btnHome", paths::kNavHome, ui::kTopLeft, kHomePos, click);

  for (int i = 0; i < 9; ++i) {
    const std::string id = "char" + std::to_string(i + 1);
    const Vector2 pos{kGridCentre.x + kCardStep.x * static_cast<float>(i % 3 - 1),
                      kGridCentre.y - kCardStep.y * static_cast<float>(i / 3 - 1)};
    platform::UIImage* card =
        ui::MakePicture(area, id, paths::kChooseCharCard, ui::kCentre, pos, kCardSize);
    auto* button = card->gameObject()->AddComponent<platform::Button>();
    platform::UIImage* picture =
        ui::MakePicture(card->transform(), "Picture", "UI/ChooseChar/" + id, ui::kCentre,
                        kPictureInCard, kPictureSize);
    picture->raycastTarget = false;
    controller->listButton.emplace_back(button);
    controller->listImage.emplace_back(picture->transform());
  }

  // The hint hand, over everything, shown by the controller on the first visit only. The
  // controller places the hand object beside the ninth card; the drawn hand inside it is shifted
  // back so that its fingertip presses on the foot of that card.
  platform::RectTransform* handRect = ui::MakeRect(root, "Hand", ui::kCentre, {0, 0}, {0, 0});
  GameObject* hand = handRect->gameObject();
  const platform::Vector3 beside =
      ChooseCharController::kHandOffset * platform::kDefaultPixelsPerUnit;
  const Vector2 back{kFingertipOnCard.x + beside.x, kFingertipOnCard.y + beside.y};
  platform::RectTransform* drawn =
      ui::MakeRect(hand->transform(), "HandPicture", ui::kCentre, back, {220, 260});
  auto* skeleton = drawn->gameObject()->AddComponent<platform::SkeletonGraphic>();
  skeleton->skeletonDataPath = paths::kHandSkeleton;
  skeleton->startingAnimation = "Idle";
  hand->AddComponent<HelpingHand>();
  hand->SetActive(false);
  controller->hand = hand;
}

void RegisterChooseCharScene(platform::SceneManager& scenes) {
  scenes.RegisterScene("ChooseCharScene", BuildChooseCharScene);
}

}  // namespace salon
