/*
 * Guards both spawners with one flag: GameStart does nothing until a caller clears it, and
 * GameOver stops the drops and sets it again.
 */
#include "minigames/cutting/game_manager.h"

#include "minigames/cutting/hair_spawner.h"

namespace salon {

void GameManager::Start() {
  gameOver = true;
}

void GameManager::GameStart() {
  if (gameOver) return;
  if (hairSpawner) hairSpawner->InvokeHair();
  if (toolSpawner) toolSpawner->InvokeHair();
}

void GameManager::GameOver() {
  if (hairSpawner) hairSpawner->StopSpawning();
  if (toolSpawner) toolSpawner->StopSpawning();
  gameOver = true;
}

}  // namespace salon
