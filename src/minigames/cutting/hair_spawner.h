// Drops groups of falling items from its own height: two locks per group for the hair spawner,
// three tools for the tool spawner, `timeToFall` seconds apart, a group every 3 s. Every drop
// falls with the gravity scale of the settings.
#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/prefab.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

namespace salon {

class CuttingGameController;

class HairSpawner : public platform::Component {
 public:
  static constexpr float kStartDelay = 1.0f;
  static constexpr float kFirstGroupDelay = 0.5f;
  static constexpr float kGroupEvery = 3.0f;
  static constexpr int kToolsPerGroup = 3, kLocksPerGroup = 2;

  std::vector<platform::PrefabRef> dropItems;
  float maxX = 2;
  float timeToFall = 0.5f;
  bool isTool = false;
  int num = 0;
  platform::Ref<CuttingGameController> controller;

  // StartSpawning after 1 s.
  void InvokeHair();
  // The first group after 0.5 s, then one every 3 s.
  void StartSpawning();
  void SpawnHairGroups();
  // Cancels the delayed start, the repeated groups and every group still dropping.
  void StopSpawning();

  // Whether a start or a group is still pending (for the game and its checks).
  bool isSpawning() const;
  // Drops one item now at world X `x` (a uniformly chosen template).
  platform::GameObject* Drop(float x);

 private:
  platform::Routine InvokeAfter();
  platform::Routine RepeatGroups();
  platform::Routine SpawnHair();

  platform::RoutineHandle invoke_, repeat_;
  std::vector<platform::RoutineHandle> groups_;
};

}  // namespace salon
