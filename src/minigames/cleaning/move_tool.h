// A shelf tool lying on the floor: dropped on its own outline it stays there (the outline shows
// the tool in its colours) for a point; any other outline does not take it.
#pragma once

#include <string>

#include "platform/audio/audio_clip.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace salon {

class CleanRoomController;
class CleaningScoreManager;

class MoveTool : public platform::Component {
 public:
  static constexpr const char* kOutlineTag = "ClickTool";

  // The name of the outline this tool belongs on.
  std::string toolName;
  platform::AudioClipRef clips;
  platform::Ref<CleanRoomController> control;
  platform::Ref<CleaningScoreManager> scoreManager;

  void OnTriggerEnter2D(platform::Collider2D* other) override;

  bool placed() const { return placed_; }

 private:
  bool placed_ = false;
};

}  // namespace salon
