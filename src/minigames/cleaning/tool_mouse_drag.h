// A tool the finger drags: the cloth, the sprayer ("MovingTube"), the vacuum ("vacuum") and the
// shelf tools lying on the floor. It follows the finger while tools may move and goes back to
// where it rests when the finger lets go. A held tool is put back as soon as tools may no longer
// move (the help is shown, the game is decided) or the tool is switched off, so nothing hangs in
// the air and the vacuum never hums on alone.
#pragma once

#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

namespace salon {

class CleanRoomController;

class ToolMouseDrag : public platform::Component {
 public:
  static constexpr const char* kVacuum = "vacuum";
  static constexpr const char* kSprayer = "MovingTube";
  static constexpr const char* kClumpTag = "Player";
  static constexpr int kSprayerOrderHeld = 18, kSprayerOrderResting = 16;
  static constexpr float kVacuumRestingScale = 0.5f;
  static constexpr float kVacuumRestingTurn = 10.73f;

  platform::Vector3 curPos;
  // Depth of the dragged tool in front of the camera.
  float distance = 10;
  float speed = 2;
  platform::Ref<platform::GameObject> sparkle;
  std::vector<platform::Ref<platform::GameObject>> hairOnFloor;
  platform::AudioClipRef clips;
  platform::Ref<CleanRoomController> control;

  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void OnDisable() override;
  void OnMouseDown() override;
  void OnMouseDrag() override;
  void OnMouseUp() override;

  // A finger holds this tool.
  bool held() const { return held_; }
  // The tool's look at rest, back where it rests.
  void PutBack();

 private:
  platform::Routine TakeRestingPlace();
  bool mayMove() const;
  bool isVacuum() const;
  bool isSprayer() const;
  bool held_ = false;
};

}  // namespace salon
