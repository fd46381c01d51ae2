/*
 * Plans one gesture at a time as a queue of timed steps, then plays it back as SDL events. Each
 * call of Turn advances a counter, asks Plan for a new gesture if the queue is empty, and hands
 * the steps that have come due to Push, which turns each into one event. Time is counted in calls,
 * not seconds, and all choices draw on one seeded generator, so adding or reordering a draw
 * changes every later gesture of a seed.
 */
#include "platform/host/random_input.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// The finger the random input touches with (any id does; one is enough for the game's pointer).
constexpr SDL_FingerID kFinger = 1;
constexpr SDL_TouchID kTouchDevice = 1;

// Keys a child's fingers or a device's buttons may send: back, menu, enter, space, arrows, letters.
constexpr SDL_Keycode kKeys[] = {SDLK_ESCAPE, SDLK_AC_BACK, SDLK_MENU, SDLK_RETURN,   SDLK_SPACE,
                                 SDLK_LEFT,   SDLK_RIGHT,   SDLK_UP,   SDLK_DOWN,     SDLK_a,
                                 SDLK_z,      SDLK_TAB,     SDLK_F1,   SDLK_BACKSPACE};

}  // namespace

RandomInput::RandomInput(std::uint32_t seed, SDL_Window* window) : random_(seed), window_(window) {}

float RandomInput::Uniform(float low, float high) {
  return std::uniform_real_distribution<float>(low, high)(random_);
}

// Both ends are included: Between(0, 1) is a coin toss.
int RandomInput::Between(int low, int high) {
  return std::uniform_int_distribution<int>(low, high)(random_);
}

void RandomInput::Turn() {
  ++turn_;
  if (planned_.empty()) Plan();
  // Looking at the front alone is enough because steps are queued with turns that never decrease.
  // Steps sharing a turn go out together, in the order planned.
  while (!planned_.empty() && planned_.front().turn <= turn_) {
    Push(planned_.front());
    planned_.pop_front();
  }
}

void RandomInput::PlanDrag(bool finger, int& at) {
  float x = Uniform(0.02f, 0.98f), y = Uniform(0.02f, 0.98f);
  const float toX = Uniform(0.02f, 0.98f), toY = Uniform(0.02f, 0.98f);
  planned_.push_back({at, Kind::Press, finger, x, y});
  const int steps = Between(3, 45);
  for (int s = 1; s <= steps; ++s) {
    // Along the line with a little wobble, the way a hand draws.
    const float t = static_cast<float>(s) / static_cast<float>(steps);
    // The step is taken from the current point, not from the start, so the drag closes in on its
    // target faster than evenly. With 4 steps and no wobble, 0.75, 0.375, 0.09 and then 0 of the
    // distance is left; at t = 1 only the wobble separates it from the target.
    x = std::clamp(x + (toX - x) * t + Uniform(-0.01f, 0.01f), 0.0f, 1.0f);
    y = std::clamp(y + (toY - y) * t + Uniform(-0.01f, 0.01f), 0.0f, 1.0f);
    at += Between(0, 2) == 0 ? 0 : 1;  // sometimes two moves in one frame
    planned_.push_back({at, Kind::Move, finger, x, y});
  }
  at += Between(0, 3);
  planned_.push_back({at, Kind::Release, finger, x, y});
}

void RandomInput::Plan() {
  int at = turn_ + Between(0, 20);  // a pause before each gesture, as a player looks
  const bool finger = Between(0, 1) == 1;
  // Out of 200: taps 90, double taps 20, drags 64, keys 20, trips to the background 6.
  const int pick = Between(0, 199);
  if (pick < 110) {
    // A pick of 95 falls in 90..109 and taps twice at the same point. The release comes at least
    // one turn after its press, and the second press at least two turns after that.
    const bool twice = pick >= 90;
    const float x = Uniform(0.0f, 1.0f), y = Uniform(0.0f, 1.0f);
    for (int n = 0; n < (twice ? 2 : 1); ++n) {
      planned_.push_back({at, Kind::Press, finger, x, y});
      at += Between(1, 4);
      planned_.push_back({at, Kind::Release, finger, x, y});
      at += Between(2, 8);
    }
  } else if (pick < 174) {
    PlanDrag(finger, at);
  } else if (pick < 194) {
    const int key = static_cast<int>(kKeys[Between(0, static_cast<int>(std::size(kKeys)) - 1)]);
    planned_.push_back({at, Kind::KeyDown, false, 0, 0, key});
    planned_.push_back({at + Between(1, 6), Kind::KeyUp, false, 0, 0, key});
  } else {
    // A trip away from the game: focus lost or the window minimised, and back a little later.
    backgroundByMinimising_ = Between(0, 1) == 1;
    // Both steps share backgroundByMinimising_, which holds because Plan runs only once the queue
    // is empty. Turn must go on being called while the game is paused, or the way back never comes
    // due.
    planned_.push_back({at, Kind::ToBackground});
    planned_.push_back({at + Between(2, 10), Kind::FromBackground});
  }
}

void RandomInput::Push(const Planned& p) {
  SDL_Event e{};
  const Uint32 windowId = window_ ? SDL_GetWindowID(window_) : 0;
  int w = 1, h = 1;
  if (window_) SDL_GetWindowSize(window_, &w, &h);
  // Mouse events carry window coordinates, finger events keep the 0..1 position. Scaling by size -
  // 1 keeps 1.0 inside: in a window 540 wide it gives 539, the last column.
  const int px = static_cast<int>(std::lround(p.x * static_cast<float>(std::max(1, w) - 1)));
  const int py = static_cast<int>(std::lround(p.y * static_cast<float>(std::max(1, h) - 1)));
  switch (p.kind) {
    case Kind::Press:
    case Kind::Release:
    case Kind::Move:
      if (p.finger) {
        e.type = p.kind == Kind::Press     ? SDL_FINGERDOWN
                 : p.kind == Kind::Release ? SDL_FINGERUP
                                           : SDL_FINGERMOTION;
        e.tfinger.touchId = kTouchDevice;
        e.tfinger.fingerId = kFinger;
        e.tfinger.x = p.x;
        e.tfinger.y = p.y;
        e.tfinger.pressure = p.kind == Kind::Release ? 0.0f : 1.0f;
        e.tfinger.windowID = windowId;
      } else if (p.kind == Kind::Move) {
        e.type = SDL_MOUSEMOTION;
        e.motion.windowID = windowId;
        // Moves are planned only between a drag's press and release, so the left button is down.
        e.motion.state = SDL_BUTTON_LMASK;
        e.motion.x = px;
        e.motion.y = py;
      } else {
        e.type = p.kind == Kind::Press ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.windowID = windowId;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = p.kind == Kind::Press ? SDL_PRESSED : SDL_RELEASED;
        e.button.clicks = 1;
        e.button.x = px;
        e.button.y = py;
      }
      break;
    case Kind::KeyDown:
    case Kind::KeyUp:
      e.type = p.kind == Kind::KeyDown ? SDL_KEYDOWN : SDL_KEYUP;
      e.key.windowID = windowId;
      e.key.state = p.kind == Kind::KeyDown ? SDL_PRESSED : SDL_RELEASED;
      e.key.keysym.sym = p.key;
      e.key.keysym.scancode = SDL_GetScancodeFromKey(p.key);
      break;
    case Kind::ToBackground:
    case Kind::FromBackground: {
      const bool away = p.kind == Kind::ToBackground;
      e.type = SDL_WINDOWEVENT;
      e.window.windowID = windowId;
      e.window.event = static_cast<Uint8>(
          backgroundByMinimising_
              ? (away ? SDL_WINDOWEVENT_MINIMIZED : SDL_WINDOWEVENT_RESTORED)
              : (away ? SDL_WINDOWEVENT_FOCUS_LOST : SDL_WINDOWEVENT_FOCUS_GAINED));
      break;
    }
  }
  SDL_PushEvent(&e);
}

}  // namespace platform
