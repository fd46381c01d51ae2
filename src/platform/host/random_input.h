// Seeded random play for unattended runs: taps, double taps and drags by mouse and by finger,
// key presses, and trips to the background and back. The events go into SDL's own queue, so the
// game takes them the way it takes a player's. The same seed gives the same gestures in the same
// order (where they land depends on what the game shows at the time).
//
//   RandomInput input(seed, window);
//   ...each turn of the main loop, before the events are read:
//   input.Turn();
#pragma once

#include <cstdint>
#include <deque>
#include <random>

struct SDL_Window;

namespace platform {

class RandomInput {
 public:
  RandomInput(std::uint32_t seed, SDL_Window* window);

  // Pushes the events due this turn, and plans the next gesture when the last one is done.
  void Turn();

 private:
  enum class Kind { Press, Release, Move, KeyDown, KeyUp, ToBackground, FromBackground };
  struct Planned {
    int turn;  // the turn it is pushed in
    Kind kind;
    bool finger = false;
    float x = 0, y = 0;  // 0..1 of the window, from the top-left
    int key = 0;
  };
  void Plan();
  void PlanDrag(bool finger, int& at);
  void Push(const Planned& p);
  float Uniform(float low, float high);
  int Between(int low, int high);

  std::mt19937 random_;
  SDL_Window* window_;
  int turn_ = 0;
  bool backgroundByMinimising_ = false;
  std::deque<Planned> planned_;  // in turn order
};

}  // namespace platform
