#include "platform/input/event_system.h"

#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/input/collider_picker.h"
#include "platform/input/pointer_handler_mask.h"

namespace platform {

bool HandlesPointerEvents(const Component* c, unsigned mask) {
  if (!c || !c->IsBehaviour() || c->IsDestroyRequested() || !c->isActiveAndEnabled()) return false;
  if (auto* m = dynamic_cast<const PointerHandlerMask*>(c))
    return (m->HandledPointerEvents() & mask) != 0;
  return true;
}

namespace {

// Calls `fn` on every component of `target` that takes `event`. The list is walked by index and
// the target re-checked each time: a handler may destroy the object or add components.
template <class Fn>
void Deliver(const Ref<GameObject>& target, unsigned event, Fn fn) {
  GameObject* go = target.get();
  if (!go) return;
  for (size_t i = 0; i < go->components().size(); ++i) {
    Component* c = go->components()[i].get();
    if (!HandlesPointerEvents(c, event)) continue;
    fn(c);
    if (!target) return;
  }
}

// Collider messages go to every active, enabled behaviour on the object.
template <class Fn>
void SendMouse(const Ref<GameObject>& target, Fn fn) {
  GameObject* go = target.get();
  if (!go || !go->activeInHierarchy()) return;
  for (size_t i = 0; i < go->components().size(); ++i) {
    Component* c = go->components()[i].get();
    if (!c->IsBehaviour() || c->IsDestroyRequested() || !c->isActiveAndEnabled()) continue;
    fn(c);
    if (!target) return;
  }
}

}  // namespace

EventSystem* EventSystem::Install(Runtime& runtime) {
  if (auto* es = runtime.GetSystem<EventSystem>()) return es;
  auto* es = runtime.AddSystem(std::make_unique<EventSystem>());
  // Colliders are found through the main camera unless the host says otherwise.
  ColliderPicker::Install(*es);
  return es;
}

EventSystem* EventSystem::current() {
  Runtime* rt = Runtime::Current();
  return rt ? rt->GetSystem<EventSystem>() : nullptr;
}

GameObject* EventSystem::FindHandler(GameObject* go, unsigned mask) {
  for (; go; go = go->transform()->parent() ? go->transform()->parent()->gameObject() : nullptr) {
    if (!go->activeInHierarchy()) continue;
    for (auto& c : go->components())
      if (HandlesPointerEvents(c.get(), mask)) return go;
  }
  return nullptr;
}

void EventSystem::PollInput(Runtime& rt) {
  const InputState& in = rt.input();
  const Vector2 pos = in.position;
  // The frame after a release the press belongs to nobody any more.
  if (!uiPress_) pressTakenByUI_ = false;
  if (in.down) {
    // A press that went down and up between two frames is still a full press and release.
    Press(rt, pos);
    if (in.up) {
      Release(rt, pos);
      return;
    }
  } else if (in.held) {
    Move(rt, pos, true);
  } else if (in.up) {
    // The last step of a drag still counts for the UI; colliders only hear held frames.
    Move(rt, pos, false);
    Release(rt, pos);
  } else {
    // A press withdrawn by a scene load ends here, with no click and no drag end.
    if (uiPress_ || colliderPress_) Withdraw();
    pointer_.position = pos;
    pointer_.delta = hasLastPosition_ ? pos - lastPosition_ : Vector2{};
    GameObject* hit = RaycastUI(pos);
    pointer_.pointerEnter = hit;
    pointerOverUI_ = hit != nullptr;
  }
  lastPosition_ = pos;
  hasLastPosition_ = true;
}

void EventSystem::Press(Runtime& rt, Vector2 pos) {
  (void)rt;
  // Click counting spans presses.
  const int clickCount = pointer_.clickCount;
  const float clickTime = pointer_.clickTime;
  pointer_ = PointerEventData{};
  pointer_.clickCount = clickCount;
  pointer_.clickTime = clickTime;
  pointer_.position = pos;
  pointer_.pressPosition = pos;
  lastPosition_ = pos;
  hasLastPosition_ = true;
  uiPress_ = false;
  colliderPress_.reset();

  GameObject* hit = RaycastUI(pos);
  pointer_.pointerEnter = hit;
  pointerOverUI_ = hit != nullptr;
  if (hit) {
    // Any raycast target takes the press away from the world, handler or not.
    uiPress_ = true;
    pressTakenByUI_ = true;
    pointer_.rawPointerPress = hit;
    pointer_.eligibleForClick = true;
    Ref<GameObject> press = FindHandler(hit, kPointerDownEvent);
    if (press) {
      Deliver(press, kPointerDownEvent, [&](Component* c) { c->OnPointerDown(pointer_); });
    } else {
      press = FindHandler(hit, kPointerClickEvent);
    }
    pointer_.pointerPress = press;
    pointer_.pointerDrag = FindHandler(hit, kDragEvents);
    return;
  }
  if (colliderPicker) {
    colliderPress_ = colliderPicker(pos);
    SendMouse(colliderPress_, [](Component* c) { c->OnMouseDown(); });
  }
}

void EventSystem::Move(Runtime& rt, Vector2 pos, bool held) {
  (void)rt;
  pointer_.delta = hasLastPosition_ ? pos - lastPosition_ : Vector2{};
  pointer_.position = pos;
  GameObject* hit = RaycastUI(pos);
  pointer_.pointerEnter = hit;
  pointerOverUI_ = hit != nullptr;

  if (uiPress_ && pointer_.pointerDrag) {
    if (!pointer_.dragging && (pos - pointer_.pressPosition).magnitude() >= pixelDragThreshold) {
      pointer_.dragging = true;
      Deliver(pointer_.pointerDrag, kBeginDragEvent,
              [&](Component* c) { c->OnBeginDrag(pointer_); });
      // The drag takes the press over: the pressed object is released without a click.
      if (pointer_.pointerPress && pointer_.pointerPress != pointer_.pointerDrag) {
        Ref<GameObject> press = pointer_.pointerPress;
        Deliver(press, kPointerUpEvent, [&](Component* c) { c->OnPointerUp(pointer_); });
        pointer_.pointerPress.reset();
      }
      pointer_.eligibleForClick = false;
    }
    if (pointer_.dragging && pointer_.IsPointerMoving())
      Deliver(pointer_.pointerDrag, kDragEvent, [&](Component* c) { c->OnDrag(pointer_); });
  }
  // Colliders hear about every held frame, moved or not, like a held finger.
  if (held && colliderPress_) SendMouse(colliderPress_, [](Component* c) { c->OnMouseDrag(); });
}

void EventSystem::Withdraw() {
  // A pressed object that outlived the load (a persistent one) gets its press back, no click.
  Ref<GameObject> press = pointer_.pointerPress;
  Deliver(press, kPointerUpEvent, [&](Component* c) { c->OnPointerUp(pointer_); });
  pointer_.dragging = false;
  pointer_.eligibleForClick = false;
  pointer_.pointerPress.reset();
  pointer_.pointerDrag.reset();
  pointer_.rawPointerPress.reset();
  uiPress_ = false;
  colliderPress_.reset();
}

void EventSystem::Release(Runtime& rt, Vector2 pos) {
  pointer_.position = pos;
  if (uiPress_) {
    Ref<GameObject> press = pointer_.pointerPress;
    Deliver(press, kPointerUpEvent, [&](Component* c) { c->OnPointerUp(pointer_); });
    GameObject* hit = RaycastUI(pos);
    GameObject* clickTarget = hit ? FindHandler(hit, kPointerClickEvent) : nullptr;
    if (press && pointer_.eligibleForClick && clickTarget == press.get()) {
      float now = static_cast<float>(rt.time().realtime);
      pointer_.clickCount = (now - pointer_.clickTime < 0.3f) ? pointer_.clickCount + 1 : 1;
      pointer_.clickTime = now;
      Deliver(press, kPointerClickEvent, [&](Component* c) { c->OnPointerClick(pointer_); });
    }
    if (pointer_.dragging) {
      Ref<GameObject> drag = pointer_.pointerDrag;
      Deliver(drag, kEndDragEvent, [&](Component* c) { c->OnEndDrag(pointer_); });
    }
    pointer_.dragging = false;
    pointer_.pointerPress.reset();
    pointer_.pointerDrag.reset();
    pointer_.rawPointerPress.reset();
    uiPress_ = false;
  }
  if (colliderPress_) {
    Ref<GameObject> target = colliderPress_;
    colliderPress_.reset();
    SendMouse(target, [](Component* c) { c->OnMouseUp(); });
    GameObject* under = colliderPicker ? colliderPicker(pos) : nullptr;
    if (target && under == target.get())
      SendMouse(target, [](Component* c) { c->OnMouseUpAsButton(); });
  }
  pointerOverUI_ = RaycastUI(pos) != nullptr;
}

}  // namespace platform
