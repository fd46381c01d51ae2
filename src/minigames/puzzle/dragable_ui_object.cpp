/*
 * Judges the drop of a dragged picture as a hit or a miss against the silhouette that carries its
 * name. OnDrag keeps the piece under the pointer and OnEndDrag passes its last position to DropAt.
 * Hits are counted in GlobalValue::isCheckNext, which the pieces share, and the third raises
 * GlobalValue::isNextTurn for PuzzleController to act on. Colour doubles as the lock: a hit makes
 * the piece invisible, and Update keeps it from taking presses until it is coloured again.
 */
#include "minigames/puzzle/dragable_ui_object.h"

#include "app/global_value.h"
#include "app/sound_controller.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/input/pointer_event_data.h"
#include "platform/tween/tween.h"

#include <cmath>

namespace salon {

using platform::GameObject;

namespace {
const platform::Color kInvisible{1, 1, 1, 0};

// The exact comparison works because the colour is assigned from the constant, not faded towards
// it. Transparent black, for example, does not count as invisible.
bool IsInvisible(const platform::Color& c) {
  return c.r == kInvisible.r && c.g == kInvisible.g && c.b == kInvisible.b && c.a == kInvisible.a;
}

void PlayEffect(const platform::AudioClipRef& clip) {
  if (SoundController* sound = SoundController::instance.get()) sound->PlaySoundEffect(clip);
}
}  // namespace

platform::UIImage* DragableUIObject::image() const {
  return gameObject()->GetComponent<platform::UIImage>();
}

void DragableUIObject::Start() {
  GlobalValue::isCheckNext = 0;
  // The slot position is taken once, in world space, so the piece must already stand in its slot
  // when Start runs.
  beginPos = transform()->position();
  if (GameObject* canvasGo = platform::GameObject::FindWithTag(kCanvasTag))
    myCanvas = canvasGo->GetComponent<platform::Canvas>();
}

void DragableUIObject::Update() {
  if (platform::UIImage* img = image()) img->raycastTarget = !IsInvisible(img->color);
}

void DragableUIObject::OnBeginDrag(const platform::PointerEventData&) {}

void DragableUIObject::OnDrag(const platform::PointerEventData& data) {
  platform::Log::Debug("Input position: " + std::to_string(data.position.x) + ", " +
                       std::to_string(data.position.y));
  if (!myCanvas) return;
  platform::Vector3 p = myCanvas->ScreenToWorldPoint(data.position);
  // The pointer gives only a place on the screen, so the piece keeps its own depth.
  p.z = transform()->position().z;
  transform()->SetPosition(p);
}

void DragableUIObject::OnEndDrag(const platform::PointerEventData&) {
  DropAt(transform()->position());
}

void DragableUIObject::DropAt(platform::Vector3 world) {
  // The flight home starts before the test, so it happens on a hit, on a miss and when no
  // silhouette is found. The test uses the world argument, which the tween cannot change.
  platform::Tween::Move(transform(), beginPos, 0.3f);
  GameObject* silhouette = platform::GameObject::Find("ImageShow_" + gameObject()->name());
  if (!silhouette) {
    PlayEffect(clips2);
    return;
  }
  const platform::Vector3 target = silhouette->transform()->position();
  const float dx = world.x - target.x, dy = world.y - target.y;
  // Depth is ignored and the limit itself is a miss. With distance 0.3, offsets of 0.1 and 0.2
  // give about 0.22 and hit, while 0.2 and 0.25 give about 0.32 and miss.
  if (!(std::sqrt(dx * dx + dy * dy) < distance)) {
    PlayEffect(clips2);
    return;
  }
  if (++GlobalValue::isCheckNext == 3) {
    GlobalValue::isCheckNext = 0;
    GlobalValue::isNextTurn = true;
  }
  platform::Log::Info("OK");
  if (auto* shown = silhouette->GetComponent<platform::UIImage>()) shown->color = {1, 1, 1, 1};
  if (platform::UIImage* img = image()) img->color = kInvisible;
  StartRoutine(Pulse(silhouette->transform()));
  PlayEffect(clips);
}

// The silhouette may be destroyed during a wait, so the Ref is tested again after each one.
platform::Routine DragableUIObject::Pulse(platform::Ref<platform::Transform> silhouette) {
  if (!silhouette) co_return;
  platform::Tween::Scale(silhouette.get(), {0.9f, 0.9f, 0}, 0.3f);
  co_await platform::Wait{0.3f};
  if (!silhouette) co_return;
  platform::Tween::Scale(silhouette.get(), {0.6f, 0.6f, 0}, 0.3f);
  co_await platform::Wait{0.3f};
  if (!silhouette) co_return;
  platform::Tween::Scale(silhouette.get(), {0.7f, 0.7f, 0}, 0.3f);
}

}  // namespace salon
