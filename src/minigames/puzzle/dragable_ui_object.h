// A piece of the picture puzzle in one of the three slots: dragged by the finger, it always flies
// back to its slot; dropped close enough to its silhouette ("ImageShow_<its name>") it colours the
// silhouette in, turns invisible and counts towards the turn (three placed start the next turn).
// A piece that is fully transparent takes no presses.
#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_image.h"

namespace salon {

class DragableUIObject : public platform::Component {
 public:
  static constexpr const char* kCanvasTag = "MasterCanvasPuzzle";

  platform::Vector3 beginPos;
  // Largest distance in scene units from the silhouette that counts as a hit.
  float distance = 0.3f;
  platform::Ref<platform::Canvas> myCanvas;
  platform::AudioClipRef clips;
  platform::AudioClipRef clips2;

  void Start() override;
  void Update() override;
  void OnBeginDrag(const platform::PointerEventData& data) override;
  void OnDrag(const platform::PointerEventData& data) override;
  void OnEndDrag(const platform::PointerEventData& data) override;

  // The drop itself, from a world point (the end of a drag lands here).
  void DropAt(platform::Vector3 world);

 private:
  platform::Routine Pulse(platform::Ref<platform::Transform> silhouette);
  platform::UIImage* image() const;
};

}  // namespace salon
