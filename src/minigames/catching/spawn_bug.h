// A bug spawner: every `repeat` seconds it drops a group of `num` bugs, `timeToFall` seconds
// apart. A top spawner places them along its row, a bottom one (`down`) in one of the two bands
// beside the bin, a side one (`left`) at its own X and a random height, pushing them left.
#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/prefab.h"
#include "platform/core/routine.h"

namespace salon {

class CatchingController;

class SpawnBug : public platform::Component {
 public:
  // The bands of a bottom spawner, either side of the bin.
  static constexpr float kBandInner = 1.35f, kBandOuter = 3.75f;
  static constexpr float kSidePush = -3;

  platform::PrefabRef hair;
  float maxX = 1;
  float timeToFall = 1;
  int num = 1;
  float repeat = 3;
  bool left = false;
  bool down = false;
  float zz = 0;
  // Handed to every bug (it reads how long bugs stay from the settings).
  platform::Ref<CatchingController> controller;
  // The bugs are made under this object of the game's scene, so they go with it.
  platform::Ref<platform::Transform> holder;
  // Where bug centres may be, so a whole bug shows (empty: anywhere). A place drawn outside it,
  // or on top of a bug already there, is drawn again a few times; a walking bug stops at its edge.
  platform::Rect area;
  // The least distance between a new bug's centre and any other bug's under `holder`.
  float spacing = 0;

  // The first group after 0.5 s, then one every `repeat` seconds. Starting again restarts the
  // rhythm instead of adding a second one.
  void StartSpawning();
  void SpawnHairGroups();
  // Ends the rhythm and any group still being dropped.
  void StopSpawning();
  void InvokeHair();
  bool spawning() const { return rhythm_.running(); }

 private:
  platform::Routine Rhythm();
  platform::Routine Group();
  platform::Routine Delayed();
  void FixedUpdate() override;
  // One place by the rules' draws (in their order), and how far it is from the nearest bug.
  platform::Vector3 Draw() const;
  float Clearance(platform::Vector3 place) const;
  bool Inside(platform::Vector3 place) const;
  std::vector<platform::Ref<platform::GameObject>> walkers_;
  platform::RoutineHandle rhythm_;
};

}  // namespace salon
