/*
 * Assembles the panel's object tree in code and hands the finished references to a
 * LuckyDrawManager on the root. MakeLuckyDrawPrefab gives the prefab a builder that calls
 * BuildPanel with a kept copy of the layout. Wheel parts are placed by angle through OnWheel, and
 * LuckyDrawManager::SlotFromAngle reads the same 45-degree grid back when the wheel stops, so the
 * two have to change together. Pegs turn with the wheel while the trigger in the pointer stands
 * still, which is how LuckySound gets its ticks.
 */
#include "unlock/lucky_draw_layout.h"

#include <cmath>
#include <string>

#include "app/ui_kit.h"
#include "content_paths.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/game_object.h"
#include "platform/physics/collider_2d.h"
#include "platform/ui/button.h"
#include "unlock/lucky_draw_manager.h"
#include "unlock/lucky_sound.h"

namespace salon {

using platform::GameObject;
using platform::Vector2;
namespace paths = salon::content;

namespace {

constexpr float kPi = 3.14159265f;
constexpr float kSlotSize = 150;
constexpr Vector2 kButtonsRow{230, -590};

// Angles run counter-clockwise from the positive x axis, so 90 degrees is the top of the wheel. A
// radius of 208 at 135 degrees gives about (-147, 147).
Vector2 OnWheel(float radius, float degrees) {
  const float a = degrees * kPi / 180;
  return {radius * std::cos(a), radius * std::sin(a)};
}

platform::Button* MakeButton(platform::Transform* parent, const std::string& name,
                             const std::string& picture, Vector2 position,
                             const platform::AudioClipRef& click) {
  return ui::MakePlainButton(ui::MakePicture(parent, name, picture, ui::kCentre, position), click);
}

void BuildPanel(GameObject& root, const LuckyDrawLayout& layout) {
  const platform::AudioClipRef click = platform::AudioClip::Load(paths::kClick);
  auto* rootRect = platform::RectTransform::Of(&root);
  rootRect->Stretch();
  // The dimmer takes every touch outside the panel.
  ui::MakeFill(root.transform(), "Dim", paths::kPopupDim);

  platform::UIImage* frame = ui::MakePanel(root.transform(), "SpinPanel",
                                           {kLuckyPanelWidth, kLuckyPanelHeight}, "Lucky Wheel");
  platform::Transform* panel = frame->transform();

  // LuckyDrawManager::Start binds the buttons and records the slots' resting places, so everything
  // assigned below must be in place before it runs.
  auto* draw = root.AddComponent<LuckyDrawManager>();
  draw->spinPanel = frame->rectTransform();
  draw->openerButton = layout.openerButton;
  draw->hideLuckyWheel = layout.hideLuckyWheel;

  platform::UIImage* wheel = ui::MakePicture(panel, "Wheel", paths::kLuckyWheel, ui::kCentre,
                                             {0, kLuckyWheelY}, {kLuckyWheelSize, kLuckyWheelSize});
  wheel->raycastTarget = false;
  draw->wheelTransform = wheel->transform();
  for (int k = 0; k < LuckyDrawManager::kSlots; ++k) {
    // Slot k stands on 90 + 45 k degrees, its top pointing out of the wheel.
    const float mid = 90 + LuckyDrawManager::kSlotDegrees * static_cast<float>(k);
    GameObject* slot = GameObject::Create("Slot" + std::to_string(k), wheel->transform());
    auto* rect = platform::RectTransform::Of(slot);
    rect->SetSizeDelta({kSlotSize, kSlotSize});
    rect->SetAnchoredPosition(OnWheel(kLuckySlotRadius, mid));
    // At k = 1, mid is 135 and the picture is turned by 45, so it stands upright at the top once
    // the wheel has turned by 315 degrees.
    slot->transform()->SetLocalEulerAngles({0, 0, mid - 90});
    auto* image = slot->AddComponent<platform::UIImage>();
    image->preserveAspect = true;
    image->raycastTarget = false;
    // The push order makes the list index equal to the slot number that SlotFromAngle returns.
    draw->spinItemList.push_back(image);

    GameObject* peg = GameObject::Create("Peg" + std::to_string(k), wheel->transform());
    peg->SetTag(LuckySound::kPegTag);
    // Half a slot further on puts peg 0 at 112.5 degrees, on the border between slots 0 and 1.
    platform::RectTransform::Of(peg)->SetAnchoredPosition(
        OnWheel(kLuckyPegRadius, mid + LuckyDrawManager::kSlotDegrees / 2));
    auto* pegCollider = peg->AddComponent<platform::CircleCollider2D>();
    pegCollider->SetRadius(10);
    pegCollider->SetIsTrigger(true);
  }

  platform::UIImage* pointer =
      ui::MakePicture(panel, "Pointer", paths::kLuckyPointer, ui::kCentre,
                      {0, kLuckyWheelY + kLuckyPegRadius + 30}, {110, 150});
  pointer->raycastTarget = false;
  // The pointer's tip reaches over the pegs; each one that passes it ticks.
  GameObject* tip = GameObject::Create("Tip", pointer->transform());
  // The pointer sits 30 above the peg circle and the tip 30 below the pointer's origin, which
  // brings the trigger back to 341 from the wheel's centre, the radius the pegs travel on.
  platform::RectTransform::Of(tip)->SetAnchoredPosition({0, -30});
  auto* tipCollider = tip->AddComponent<platform::BoxCollider2D>();
  tipCollider->SetSize({70, 40});
  tipCollider->SetIsTrigger(true);
  tip->AddComponent<LuckySound>()->clips = platform::AudioClip::Load(paths::kTick);

  platform::UIImage* glow = ui::MakePicture(panel, "WinBkgr", paths::kLuckyWinGlow, ui::kCentre,
                                            {0, kLuckyWheelY}, {720, 720});
  glow->raycastTarget = false;
  glow->gameObject()->SetActive(false);
  draw->winBkgr = glow->gameObject();

  // Front shares the wheel's centre and is both the new parent and the target of a won slot. Being
  // outside the wheel, it does not turn with it.
  GameObject* front = GameObject::Create("Front", panel);
  platform::RectTransform::Of(front)->SetAnchoredPosition({0, kLuckyWheelY});
  draw->frontLayer = front->transform();
  draw->chosenPosition = front->transform();

  platform::UIImage* lock = ui::MakePicture(panel, "LockIcon", paths::kLock, ui::kCentre,
                                            {120, kLuckyWheelY - 120}, {120, 150});
  lock->raycastTarget = false;
  lock->gameObject()->SetActive(false);
  draw->lockIcon = lock;
  draw->lockOpen = platform::Sprite::Load(paths::kLockOpen);

  draw->spinBtn =
      MakeButton(panel, "SpinBtn", paths::kLuckySpin, {-kButtonsRow.x, kButtonsRow.y}, click);
  draw->replayBtn =
      MakeButton(panel, "ReplayBtn", paths::kPopupVideo, {kButtonsRow.x, kButtonsRow.y}, click);
  platform::Button* close =
      MakeButton(panel, "CloseBtn", paths::kPopupClose,
                 {kLuckyPanelWidth / 2 - 70, kLuckyPanelHeight / 2 - 70}, click);
  draw->closeBtn = close;
}

}  // namespace

platform::PrefabRef MakeLuckyDrawPrefab(LuckyDrawLayout layout) {
  // The lambda owns its copy of layout, but openerButton in it is a bare pointer, so that
  // transform has to be alive when the builder runs.
  return platform::MakePrefab("LuckyDraw",
                              [layout](GameObject& root) { BuildPanel(root, layout); });
}

}  // namespace salon
