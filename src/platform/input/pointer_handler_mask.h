// Which UI pointer events a component takes. The event system hands an event to the nearest
// object up the hierarchy that has a component taking it, so a drag that starts on a button in
// a scroll view reaches the scroll view while the press still reaches the button.
//
// Components that do not derive from PointerHandlerMask are taken to handle every event (game
// behaviours override the handlers they need); engine pieces that only draw or lay out declare
// that they take none.
#pragma once

namespace platform {

class Component;

enum PointerEvents : unsigned {
  kPointerDownEvent = 1u << 0,
  kPointerUpEvent = 1u << 1,
  kPointerClickEvent = 1u << 2,
  kBeginDragEvent = 1u << 3,
  kDragEvent = 1u << 4,
  kEndDragEvent = 1u << 5,
  kDragEvents = kBeginDragEvent | kDragEvent | kEndDragEvent,
  kPressEvents = kPointerDownEvent | kPointerUpEvent | kPointerClickEvent,
  kAllPointerEvents = kPressEvents | kDragEvents,
};

class PointerHandlerMask {
 public:
  virtual ~PointerHandlerMask() = default;
  virtual unsigned HandledPointerEvents() const = 0;
};

// True when `c` is an active, enabled behaviour that takes any of the events in `mask`.
bool HandlesPointerEvents(const Component* c, unsigned mask);

}  // namespace platform
