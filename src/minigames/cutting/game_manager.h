// Starts and stops the two spawners of the hair-cutting game. Until the scissors are first
// pressed nothing falls (`gameOver` is true from the start).
#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace salon {

class HairSpawner;

class GameManager : public platform::Component {
 public:
  bool gameOver = true;
  platform::Ref<HairSpawner> hairSpawner, toolSpawner;

  void Start() override;

  // Both spawners begin their drops, unless the game is over (or not yet started).
  void GameStart();
  // Both spawners stop; the game counts as over.
  void GameOver();
};

}  // namespace salon
