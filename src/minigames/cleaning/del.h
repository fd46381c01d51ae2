// A hair clump on the floor: the vacuum's mouth takes it away for a point, once.
#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace salon {

class CleanRoomController;
class CleaningScoreManager;

class Del : public platform::Component {
 public:
  static constexpr const char* kMouthTag = "del";

  platform::Ref<CleanRoomController> control;
  platform::Ref<CleaningScoreManager> scoreManager;

  void OnTriggerEnter2D(platform::Collider2D* other) override;

 private:
  bool gone_ = false;
};

}  // namespace salon
