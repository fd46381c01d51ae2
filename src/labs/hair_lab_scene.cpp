#include "labs/hair_lab_scene.h"

#include <cmath>
#include <cstdint>
#include <string>
#include "content_paths.h"

#include "app/sound_controller.h"
#include "hair/hair_controller.h"
#include "hair/strand_prefab.h"
#include "hair/texture_manager.h"
#include "hair/touch_controller.h"
#include "hair/touch_controller_setup.h"
#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"
#include "platform/core/input_state.h"
#include "platform/core/log.h"
#include "platform/core/transform.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/sprite.h"
#include "platform/render/texture.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

namespace salon {

using platform::Color;
using platform::GameObject;
using platform::Vector2;
using platform::Vector3;

namespace {

constexpr Vector2 kHeadCentre{0.0f, 1.5f};
constexpr float kHeadRadius = 1.25f;
constexpr int kFrontStrands = 16;
constexpr int kBackStrands = 9;
constexpr float kShowerAboveFinger = 0.9f;
// Reference pixels of the interface per scene unit (1920 pixels over the 10 units shown).
constexpr float kCanvasPixelsPerUnit = 192.0f;

// The picker is an interface picture: it takes its own presses, so they never reach the hair,
// and each one picks the next tool right away.
class LabToolPicker : public platform::Component {
 public:
  platform::Ref<HairLabScene> lab;
  void OnPointerDown(const platform::PointerEventData&) override {
    if (lab) lab->PickNextTool();
  }
};

// A round picture with a soft plum outline, drawn once per colour.
// With `keepTop` below 1 only that upper share of the disc is drawn (the scalp cap).
platform::SpriteRef Disc(Color fill, float radiusUnits, bool outline, float keepTop = 1.0f) {
  const int r = static_cast<int>(radiusUnits * platform::kDefaultPixelsPerUnit);
  const int size = 2 * r + 4;
  const Color plum = Color::Hex("#5B3A5E");
  const float edge = outline ? 6.0f : 0.0f;
  std::vector<std::uint8_t> px(static_cast<size_t>(size * size * 4), 0);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const float dx = static_cast<float>(x) - size / 2.0f + 0.5f;
      const float dy = static_cast<float>(y) - size / 2.0f + 0.5f;
      const float d = std::sqrt(dx * dx + dy * dy);
      float cover = std::clamp(static_cast<float>(r) - d + 0.5f, 0.0f, 1.0f);
      // Rows run from the top of the picture; the cap fades out over a few pixels.
      const float cut = static_cast<float>(size) * keepTop - static_cast<float>(y);
      cover *= std::clamp(cut / 8.0f, 0.0f, 1.0f);
      if (cover <= 0) continue;
      const Color c = (d > static_cast<float>(r) - edge) ? plum : fill;
      auto* p = &px[static_cast<size_t>((y * size + x) * 4)];
      p[0] = static_cast<std::uint8_t>(c.r * 255);
      p[1] = static_cast<std::uint8_t>(c.g * 255);
      p[2] = static_cast<std::uint8_t>(c.b * 255);
      p[3] = static_cast<std::uint8_t>(cover * c.a * 255);
    }
  auto tex = std::make_shared<platform::Texture>(size, size, std::move(px), "LabDisc");
  return platform::Sprite::Create(
      tex, platform::Rect(0, 0, static_cast<float>(size), static_cast<float>(size)));
}

GameObject* Picture(const char* name, platform::SpriteRef sprite, Vector3 at, int order) {
  GameObject* go = GameObject::Create(name);
  go->transform()->SetPosition(at);
  auto* sr = go->AddComponent<platform::SpriteRenderer>();
  sr->sprite = std::move(sprite);
  sr->sortingOrder = order;
  return go;
}

// A warm chestnut that lightens toward the tips.
void ColourStrand(HairController& hc) {
  const Color root = Color::Hex("#7A4A2E"), tip = Color::Hex("#C98B55");
  Color c[8];
  for (int i = 0; i < 8; ++i) c[i] = Color::Lerp(root, tip, static_cast<float>(i) / 7.0f);
  hc.SetGradientColorArray(c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7]);
  hc.SetGradient();
}

HairController* MakeStrand(platform::Transform* anchor, int index, bool back,
                           platform::Transform* face) {
  // Crown strands are short bangs so that the face stays in view; the sides and the back hang long.
  const float angle =
      std::atan2(anchor->position().y - kHeadCentre.y, anchor->position().x - kHeadCentre.x) *
      platform::kRad2Deg;
  const bool bangs = !back && angle > 55.0f && angle < 125.0f;
  GameObject* go = platform::Instantiate(bangs ? ShortStrandPrefab() : LongStrandPrefab(),
                                         anchor->position(), platform::Quaternion::identity());
  go->SetName(anchor->gameObject()->name());
  auto* hc = go->GetComponent<HairController>();
  hc->SetTransformParent(anchor);
  if (!back) hc->SetLeftHair(index % 2 == 1);
  hc->SetFaceCircleCollider(face, kHeadRadius * 0.6f, kHeadRadius * 0.8f);
  hc->SetBackHair(back);
  if (back) hc->lineRenderer->sortingOrder = 1;
  ColourStrand(*hc);
  hc->UpdateTextureForHair();
  hc->EnablePhysicOnHair();
  return hc;
}

}  // namespace

const std::vector<ToolEnum>& HairLabScene::PickerTools() {
  static const std::vector<ToolEnum> tools{
      ToolEnum::Tool_Comb,
      ToolEnum::Tool_Brush,
      ToolEnum::Tool_Towel,
      ToolEnum::Tool_Wind,
      ToolEnum::Tool_Spray,
      ToolEnum::Tool_Soap,
      ToolEnum::Tool_Shower,
      ToolEnum::Tool_Scissors_Thining,
      ToolEnum::Tool_Scissors_Straight,
      ToolEnum::Tool_Trimmer,
      ToolEnum::Tool_Razor,
      ToolEnum::Tool_GrowHair,
      ToolEnum::Tool_Wavy,
      ToolEnum::Tool_Straightener,
      ToolEnum::Tool_Curl,
      ToolEnum::Tool_Braid,
      ToolEnum::Tool_Colors,
      ToolEnum::Tool_Magic1,
      ToolEnum::Tool_Magic2,
  };
  return tools;
}

void HairLabScene::Start() {
  pickedIndex = 0;
  ShowPickedTool();
  StartRoutine(DressStrandsWhenTexturesLoaded());
}

platform::Routine HairLabScene::DressStrandsWhenTexturesLoaded() {
  // BraidSun is the last set of the load sequence.
  co_await platform::WaitUntil{[] {
    return TextureManager::instance && !TextureManager::instance->texture_BraidSun.empty();
  }};
  for (auto& s : strands)
    if (s) s->UpdateTextureForHair();
}

void HairLabScene::Update() {
  UpdateShower();
}

void HairLabScene::UpdateShower() {
  TouchController* tc = touch.get();
  const bool on =
      tc && tc->isTouching && GlobalValue::CurrentPickedTool == ToolEnum::Tool_Shower && shower;
  if (shower) shower->SetActive(on);
  if (!on) return;
  // The head hangs a little above the finger, so the water falls where the finger points.
  shower->transform()->SetPosition({tc->currentPosX, tc->currentPosY + kShowerAboveFinger, 0});
  if (showerWater && !showerWater->isEmitting()) showerWater->Play();
  tc->PlaySound();
  for (auto& s : strands)
    if (s) s->UpdateHair_OnShower(HairController::kWetHairColor, tc->currentPosX);
}

void HairLabScene::PickNextTool() {
  pickedIndex = (pickedIndex + 1) % static_cast<int>(PickerTools().size());
  ShowPickedTool();
}

void HairLabScene::ShowPickedTool() {
  const ToolEnum tool = PickerTools()[static_cast<size_t>(pickedIndex)];
  GlobalValue::CurrentPickedTool = tool;
  // Pick the colour the colour tool paints with right away, so it can be tried at once.
  GlobalValue::HasPickedColor = true;
  platform::Log::Info("HairLab: picked " + ToString(tool));
  if (pickerIcon) {
    // One hue per tool, so the picked tool can be told apart without text.
    const float hue = static_cast<float>(pickedIndex) / static_cast<float>(PickerTools().size());
    pickerIcon->color = TextureManager::HSVToRGB({hue, 0.55f, 1.0f});
  }
}

void BuildHairLabScene(platform::Scene& /*scene*/) {
  GameObject* cam = GameObject::Create("Main Camera");
  cam->SetTag("MainCamera");
  cam->AddComponent<platform::Camera>();

  GameObject* textures = GameObject::Create("TextureManager");
  textures->AddComponent<TextureManager>();

  GameObject* soundGo = GameObject::Create("SoundController");
  auto* effect = soundGo->AddComponent<platform::AudioSource>();
  auto* music = soundGo->AddComponent<platform::AudioSource>();
  music->outputGroup = "musicVolume";
  auto* minigame = soundGo->AddComponent<platform::AudioSource>();
  minigame->outputGroup = "musicVolume";
  auto* sound = soundGo->AddComponent<SoundController>();
  sound->effectAudioSource = effect;
  sound->musicAudioSource = music;
  sound->minigameBGAudioSource = minigame;

  TouchController* touch = MakeTouchController();

  // The picker button in the top-left corner of the interface.
  GameObject* canvas = GameObject::Create("LabCanvas");
  canvas->AddComponent<platform::Canvas>();
  GameObject* picker = GameObject::Create("ToolPicker", canvas->transform());
  auto* pickerRect = platform::RectTransform::Of(picker);
  const float pickerSide = HairLabScene::kPickerHalfSize * 2 * kCanvasPixelsPerUnit;
  pickerRect->SetSizeDelta({pickerSide, pickerSide});
  pickerRect->SetAnchoredPosition(HairLabScene::kPickerCentre * kCanvasPixelsPerUnit);
  auto* pickerImage = picker->AddComponent<platform::UIImage>();
  pickerImage->sprite = Disc(Color::white(), 0.4f, true);
  auto* pickerPresses = picker->AddComponent<LabToolPicker>();

  // Back strands hang behind the head, the scalp cap and the face sit between.
  const Vector3 head{kHeadCentre.x, kHeadCentre.y, 0};
  GameObject* face = Picture("Face", Disc(Color::Hex("#FFE3D1"), kHeadRadius, true), head, 5);
  // The scalp cap sits on the face and under the strands, so short hair never looks bald.
  Picture("ScalpCap", Disc(Color::Hex("#6B4028"), kHeadRadius * 1.01f, false, 0.36f), head, 7);
  const Color eye = Color::Hex("#5B3A5E");
  Picture("EyeLeft", Disc(eye, 0.11f, false), head + Vector3{-0.42f, -0.15f, 0}, 6);
  Picture("EyeRight", Disc(eye, 0.11f, false), head + Vector3{0.42f, -0.15f, 0}, 6);
  const Color cheek = Color::Hex("#FF6FA8");
  Picture("CheekLeft", Disc({cheek.r, cheek.g, cheek.b, 0.45f}, 0.14f, false),
          head + Vector3{-0.7f, -0.45f, 0}, 6);
  Picture("CheekRight", Disc({cheek.r, cheek.g, cheek.b, 0.45f}, 0.14f, false),
          head + Vector3{0.7f, -0.45f, 0}, 6);

  GameObject* lab = GameObject::Create("HairLab");
  auto* controller = lab->AddComponent<HairLabScene>();
  controller->touch = touch;
  controller->pickerIcon = pickerImage;
  pickerPresses->lab = controller;

  // The shower head with its rain, shown only while the shower is used.
  GameObject* shower = GameObject::Create("LabShower");
  GameObject* showerHead =
      Picture("ShowerHead", platform::Sprite::Load(content::kShowerHead), Vector3{0, 0, 0}, 40);
  showerHead->transform()->SetParent(shower->transform(), false);
  showerHead->transform()->SetLocalScale({0.45f, 0.45f, 1});
  GameObject* rain = GameObject::Create("ShowerWater", shower->transform());
  rain->transform()->SetLocalPosition({0, -0.35f, 0});
  auto* water = rain->AddComponent<platform::ParticleSystem>();
  water->playOnAwake = false;
  water->rateOverTime = 60;
  water->startLifetime = {0.5f, 0.7f};
  water->startSpeed = {3.5f, 5.0f};
  water->startSize = {0.12f, 0.2f};
  water->shape = platform::ParticleShape::Cone;
  water->direction = {0, -1};
  water->shapeAngle = 12;
  water->shapeRadius = 0.3f;
  water->gravityModifier = 0.3f;
  water->useColorOverLifetime = true;
  water->colorOverLifetime.SetKeys({{Color::white(), 0}, {Color::white(), 1}},
                                   {{0.9f, 0}, {0.9f, 0.7f}, {0, 1}});
  water->material = platform::Material::Create("ShowerWater");
  water->material->SetMainTexture(platform::Texture::Load(content::kWaterDrop));
  water->sortingOrder = 35;
  controller->shower = shower;
  controller->showerWater = water;
  shower->SetActive(false);

  // Front anchors along the hairline, from the right temple over the crown to the left one;
  // back anchors in a lower arc behind the head.
  GameObject* anchors = GameObject::Create("HairAnchors");
  for (int i = 0; i < kFrontStrands + kBackStrands; ++i) {
    const bool back = i >= kFrontStrands;
    float angle;
    float radius;
    if (!back) {
      angle = 20.0f + 140.0f * static_cast<float>(i) / (kFrontStrands - 1);
      radius = kHeadRadius * 0.92f;
    } else {
      const int b = i - kFrontStrands;
      angle = 0.0f + 180.0f * static_cast<float>(b) / (kBackStrands - 1);
      radius = kHeadRadius * 0.98f;
    }
    const float rad = angle * platform::kDeg2Rad;
    GameObject* a = GameObject::Create("HairAnchor_" + std::to_string(i), anchors->transform());
    a->transform()->SetPosition(head + Vector3{std::cos(rad) * radius, std::sin(rad) * radius, 0});
    controller->strands.emplace_back(MakeStrand(a->transform(), i, back, face->transform()));
  }
}

void RegisterHairLabScene(platform::SceneManager& scenes) {
  scenes.RegisterScene(kHairLabSceneName, BuildHairLabScene);
}

}  // namespace salon
