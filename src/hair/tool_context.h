// What a hair tool may call besides the strand: the lesson steps of the room it works in, the
// character's reaction and the tool's sound. The scene that builds the room fills it in; a call
// left empty reaches nobody.
#pragma once

#include <functional>

namespace salon {

// The character's reactions the hair tools ask for (a nod to the comb, a shiver at the dryer...).
enum class HairReaction { Soap, Towel, Comb, Wind, GrowHair, Curl, Color, Magic };

struct HairToolContext {
  // SetActiveTools(step) on the washing room's controller: the step the lesson shows next.
  std::function<void(int)> washLesson;
  // SetActiveTools(step) on the cutting room's controller.
  std::function<void(int)> cutLesson;
  // The shown character's reaction animation.
  std::function<void(HairReaction)> characterReaction;
  // The picked tool's sound (never restarted while it plays).
  std::function<void()> toolSound;

  void WashLesson(int step) const {
    if (washLesson) washLesson(step);
  }
  void CutLesson(int step) const {
    if (cutLesson) cutLesson(step);
  }
  void React(HairReaction reaction) const {
    if (characterReaction) characterReaction(reaction);
  }
  void PlaySound() const {
    if (toolSound) toolSound();
  }
};

}  // namespace salon
